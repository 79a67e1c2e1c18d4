// The overview canvas of made-up routers of 100, 1,000 and 10,000 nodes
// (about 1.3 edges per node), offscreen, at zoom 1.0 and 0.4: painting one
// frame of a 1100 x 700 view into an image (all edges crossing it, the
// headers and the cards), and handling one pointer move (the hover search
// over the edges and the tooltip).
//
// A frame is measured as a repaint with nothing changed (the canvas keeps
// what it drew), and as the frame after each change a user makes: another
// edge hovered, another edge selected, the zoom changed a step. No outside
// program draws this: the figures are absolute times, their growth from
// 1,000 to 10,000 nodes, and the frame budget (8 ms at 1,000 nodes, 16 ms at
// 10,000), said as met or not.
//
// With KESTRUNE_BENCH_FRAMES=<folder> each scene's frame is written there as
// frame-<nodes>-<zoom>.png, and the frame after each change as
// frame-<nodes>-<zoom>-<change>.png, to compare the pictures of two builds.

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
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QSize viewport(1100, 700);

// The frame budget for a scene of `nodes`.
double frameBudgetMs(int nodes) { return nodes >= 10000 ? 16.0 : 8.0; }

struct Scene
{
    OverviewGraph graph;
    std::unique_ptr<OverviewCanvas> canvas;
    // Two edges in view to switch the hover and the selection between.
    std::optional<std::pair<OverviewEdgeGeometry, OverviewEdgeGeometry>> switched;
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

// Two edges in view, far enough apart, to switch the hover or the
// selection between.
std::pair<OverviewEdgeGeometry, OverviewEdgeGeometry> edgesInView(const OverviewCanvas &canvas)
{
    const QRect region = exposed(canvas);
    const QRectF view(canvas.toCanvas(region.topLeft()), canvas.toCanvas(region.bottomRight()));
    QList<OverviewEdgeGeometry> inView;
    for (const OverviewEdgeGeometry &geometry : canvas.geometries()) {
        if (view.contains(geometry.start) && view.contains(geometry.end)
            && canvas.nodeAt(geometry.pointAt(0.5)) == std::nullopt)
            inView.append(geometry);
    }
    return {inView.value(inView.size() / 3), inView.value(2 * inView.size() / 3)};
}

void moveTo(OverviewCanvas &canvas, QPointF point)
{
    QMouseEvent move(QEvent::MouseMove, point, canvas.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
}

// The changes a frame follows, each made anew on every call.
enum class Change { none, hover, selection, zoom };

const char *nameOf(Change change)
{
    switch (change) {
    case Change::none: return "repaint";
    case Change::hover: return "hover";
    case Change::selection: return "selection";
    case Change::zoom: return "zoom";
    }
    return "";
}

void change(Scene &entry, Change what, double scale)
{
    if (what == Change::none)
        return;
    static bool flip = false;
    flip = !flip;
    if (!entry.switched)
        entry.switched = edgesInView(*entry.canvas);
    const OverviewEdgeGeometry &edge = flip ? entry.switched->first : entry.switched->second;
    switch (what) {
    case Change::none:
        break;
    case Change::hover:
        // The pointer on the middle of the other edge.
        moveTo(*entry.canvas, entry.canvas->toWidget(edge.pointAt(0.5)));
        break;
    case Change::selection:
        entry.canvas->setSelectedEdge(edge.edge);
        break;
    case Change::zoom:
        // A step of the zoom and back: every edge is drawn anew.
        entry.canvas->setScale(flip ? scale * 1.1 : scale);
        break;
    }
}

// The frame after the change.
void paintAfter(Scene &entry, Change what, double scale, QImage &image)
{
    change(entry, what, scale);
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

// Frames of the scene of state's arguments (nodes, zoom in percent, the
// change before each).
void BM_Frame(benchmark::State &state)
{
    const double scale = state.range(1) / 100.0;
    Scene &entry = scene(int(state.range(0)), scale);
    QImage image(viewport, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        paintAfter(entry, Change(state.range(2)), scale, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    entry.canvas->setScale(scale);
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{100, 1000, 10000}, {100, 40}, {int(Change::none), int(Change::hover), int(Change::selection), int(Change::zoom)}})
    ->Unit(benchmark::kMillisecond);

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
    std::printf("\none frame of %dx%d, 31 runs each (min / median / max ms), and one pointer move; budget 8 ms at "
                "1,000 nodes, 16 ms at 10,000\n",
                viewport.width(), viewport.height());
    const QString frames = qEnvironmentVariable("KESTRUNE_BENCH_FRAMES");
    std::map<std::pair<int, int>, double> medians; // (nodes, zoom and change) -> ms
    for (int nodes : {100, 1000, 10000}) {
        for (double scale : {1.0, 0.4}) {
            Scene &entry = scene(nodes, scale);
            QImage image(viewport, QImage::Format_ARGB32_Premultiplied);
            std::printf("  %5d nodes, %5lld edges, zoom %.1f:", nodes, qlonglong(entry.graph.edges.size()), scale);
            double worst = 0;
            for (Change what : {Change::none, Change::hover, Change::selection, Change::zoom}) {
                const RunSpread frame = RunSpread::milliseconds(
                    [&] {
                        image.fill(Qt::transparent);
                        paintAfter(entry, what, scale, image);
                    },
                    31);
                entry.canvas->setScale(scale);
                if (what != Change::none)
                    worst = std::max(worst, frame.median);
                medians[{nodes, int(scale * 100) * 10 + int(what)}] = frame.median;
                std::printf(" %s %.2f / %.2f / %.2f;", nameOf(what), frame.minimum, frame.median, frame.maximum);
                if (!frames.isEmpty()) {
                    image.fill(Qt::white);
                    paintAfter(entry, what, scale, image);
                    entry.canvas->setScale(scale);
                    const QString name = what == Change::none ? QStringLiteral("frame-%1-%2.png").arg(nodes).arg(int(scale * 100))
                                                              : QStringLiteral("frame-%1-%2-%3.png")
                                                                    .arg(nodes)
                                                                    .arg(int(scale * 100))
                                                                    .arg(QLatin1String(nameOf(what)));
                    image.save(QDir(frames).filePath(name));
                }
            }
            entry.canvas->setSelectedEdge(std::nullopt);
            moveTo(*entry.canvas, QPointF(-10, -10));
            const std::vector<QPointF> points = pointerPath(*entry.canvas);
            std::size_t next = 0;
            const RunSpread hover = RunSpread::milliseconds([&] { moveTo(*entry.canvas, points[next++ % points.size()]); }, 31);
            std::printf(" pointer move %.3f / %.3f / %.3f\n", hover.minimum, hover.median, hover.maximum);
            if (nodes >= 1000)
                std::printf("      slowest frame after a change %.2f ms: %s the %.0f ms budget\n", worst,
                            worst <= frameBudgetMs(nodes) ? "within" : "over", frameBudgetMs(nodes));
        }
    }
    for (double scale : {1.0, 0.4}) {
        std::printf("  growth 1,000 -> 10,000 nodes at zoom %.1f:", scale);
        for (Change what : {Change::none, Change::hover, Change::selection, Change::zoom}) {
            const int key = int(scale * 100) * 10 + int(what);
            std::printf(" %s %.2fx;", nameOf(what), medians[{10000, key}] / medians[{1000, key}]);
        }
        std::printf("\n");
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
