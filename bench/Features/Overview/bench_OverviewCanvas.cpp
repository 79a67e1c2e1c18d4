// The overview canvas of made-up routers of 100, 1,000 and 10,000 nodes
// (about 1.3 edges per node), offscreen, at zoom 1.0 and 0.4: painting one
// frame of a 1100 x 700 view into an image (all edges crossing it, the
// headers and the cards), and handling one pointer move (the hover search
// over the edges and the tooltip). The reference is the frame budget of a
// 120 Hz display, 8 ms.
//
// A frame is measured twice: as a repaint with nothing changed (the canvas
// may keep what it drew), and drawn anew as after a change of the edges (a
// hover, a selection, a zoom) or with moving dashes.
//
// With KESTRUNE_BENCH_FRAMES=<folder> each scene's frame is written there as
// frame-<nodes>-<zoom>.png, to compare the pictures of two builds.

#include "Features/Overview/OverviewCanvas.h"
#include "Features/Overview/OverviewGraphBuilder.h"
#include "Features/Overview/OverviewLayout.h"
#include "support/SyntheticOverviewMenus.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QSize viewport(1100, 700);
constexpr double frameBudgetMs = 8.0;

struct Scene
{
    OverviewGraph graph;
    std::unique_ptr<OverviewCanvas> canvas;
};

Scene &scene(int nodes, double scale)
{
    static std::map<std::pair<int, int>, Scene> scenes;
    Scene &entry = scenes[{nodes, int(scale * 100)}];
    if (!entry.canvas) {
        entry.graph = OverviewGraphBuilder::build(syntheticOverviewMenus(nodes));
        entry.canvas = std::make_unique<OverviewCanvas>();
        entry.canvas->setContent(entry.graph, OverviewLayout::layout(entry.graph));
        entry.canvas->setScale(scale);
        entry.canvas->setShowsResetButton(true);
    }
    return entry;
}

// The region in view: the top of the diagram, a little scrolled down.
QRect exposed(const OverviewCanvas &canvas)
{
    return QRect(QPoint(0, std::min(300, std::max(0, canvas.height() - viewport.height()))), viewport);
}

void paintFrame(Scene &entry, QImage &image)
{
    QPainter painter(&image);
    const QRect region = exposed(*entry.canvas);
    painter.translate(-region.topLeft());
    entry.canvas->paintDiagram(painter, region);
}

// The frame as drawn after a change of the edges: a selection set anew
// makes the canvas draw every edge again.
void paintFrameAnew(Scene &entry, QImage &image)
{
    entry.canvas->setSelectedEdge(std::nullopt);
    paintFrame(entry, image);
}

// Pointer positions across the view, on and off edges.
std::vector<QPointF> pointerPath(const OverviewCanvas &canvas)
{
    std::vector<QPointF> points;
    const QRect region = exposed(canvas);
    for (int i = 0; i < 64; ++i)
        points.emplace_back(region.left() + (i * 37) % region.width(), region.top() + (i * 53) % region.height());
    return points;
}

void moveTo(OverviewCanvas &canvas, QPointF point)
{
    QMouseEvent move(QEvent::MouseMove, point, canvas.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
}

// Frames of the scene of state's arguments (nodes, zoom in percent), each
// painted by `paint`.
void paintFrames(benchmark::State &state, void (*paint)(Scene &, QImage &))
{
    Scene &entry = scene(int(state.range(0)), state.range(1) / 100.0);
    QImage image(viewport, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        paint(entry, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintFrame(benchmark::State &state) { paintFrames(state, paintFrame); }
BENCHMARK(BM_PaintFrame)->ArgsProduct({{100, 1000, 10000}, {100, 40}})->Unit(benchmark::kMillisecond);

void BM_PaintFrameAnew(benchmark::State &state) { paintFrames(state, paintFrameAnew); }
BENCHMARK(BM_PaintFrameAnew)->ArgsProduct({{100, 1000, 10000}, {100, 40}})->Unit(benchmark::kMillisecond);

void BM_Hover(benchmark::State &state)
{
    Scene &entry = scene(int(state.range(0)), state.range(1) / 100.0);
    const std::vector<QPointF> points = pointerPath(*entry.canvas);
    std::size_t next = 0;
    for (auto _ : state)
        moveTo(*entry.canvas, points[next++ % points.size()]);
}
BENCHMARK(BM_Hover)->ArgsProduct({{100, 1000, 10000}, {100, 40}})->Unit(benchmark::kMicrosecond);

void summary()
{
    std::printf("\none frame of %dx%d (repainted, and drawn anew) and one pointer move, 31 runs each (min / median / "
                "max); reference: the %.0f ms frame budget\n",
                viewport.width(), viewport.height(), frameBudgetMs);
    const QString frames = qEnvironmentVariable("KESTRUNE_BENCH_FRAMES");
    for (int nodes : {100, 1000, 10000}) {
        for (double scale : {1.0, 0.4}) {
            Scene &entry = scene(nodes, scale);
            QImage image(viewport, QImage::Format_ARGB32_Premultiplied);
            const RunSpread frame = RunSpread::milliseconds(
                [&] {
                    image.fill(Qt::transparent);
                    paintFrame(entry, image);
                },
                31);
            const RunSpread anew = RunSpread::milliseconds(
                [&] {
                    image.fill(Qt::transparent);
                    paintFrameAnew(entry, image);
                },
                31);
            if (!frames.isEmpty()) {
                image.fill(Qt::white);
                paintFrame(entry, image);
                image.save(QDir(frames).filePath(QStringLiteral("frame-%1-%2.png").arg(nodes).arg(int(scale * 100))));
            }
            const std::vector<QPointF> points = pointerPath(*entry.canvas);
            std::size_t next = 0;
            const RunSpread hover = RunSpread::milliseconds([&] { moveTo(*entry.canvas, points[next++ % points.size()]); }, 31);
            std::printf("  %5d nodes, %5lld edges, zoom %.1f: frame %.2f / %.2f / %.2f ms (ratio to budget %.2f); "
                        "anew %.2f / %.2f / %.2f ms (%.2f); hover %.3f / %.3f / %.3f ms\n",
                        nodes, qlonglong(entry.graph.edges.size()), scale, frame.minimum, frame.median, frame.maximum,
                        frame.median / frameBudgetMs, anew.minimum, anew.median, anew.maximum,
                        anew.median / frameBudgetMs, hover.minimum, hover.median, hover.maximum);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();
    return 0;
}
