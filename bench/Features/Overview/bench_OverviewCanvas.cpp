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
// A zoom step's frame shows the picture before it scaled and leaves the
// picture at the new zoom to the canvas's render thread: beside the frame
// (what the user waits for, and what the budget is for) the time from the
// step until the frame that shows the new picture is printed. Each step
// begins from a settled picture.
//
// With KESTRUNE_BENCH_FRAMES=<folder> each scene's frame is written there as
// frame-<nodes>-<zoom>.png, and the frame after each change as
// frame-<nodes>-<zoom>-<change>.png (after a zoom step also the settled
// frame, frame-<nodes>-<zoom>-zoom-settled.png), to compare the pictures of
// two builds.

#include "Features/Overview/OverviewCanvas.h"
#include "Features/Overview/OverviewGraphBuilder.h"
#include "Features/Overview/OverviewLayout.h"
#include "support/SyntheticOverviewMenus.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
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

// The scenes made so far, by nodes and zoom in percent; emptied before the
// application goes, as the canvases and their render threads need it.
std::map<std::pair<int, int>, Scene> &scenes()
{
    static std::map<std::pair<int, int>, Scene> made;
    return made;
}

void paintFrame(Scene &entry, QImage &image);
void settle(Scene &entry);
std::pair<OverviewEdgeGeometry, OverviewEdgeGeometry> edgesInView(OverviewCanvas &canvas);

Scene &scene(int nodes, double scale)
{
    Scene &entry = scenes()[{nodes, int(scale * 100)}];
    if (!entry.canvas) {
        entry.graph = OverviewGraphBuilder::build(syntheticOverviewMenus(nodes));
        entry.canvas = std::make_unique<OverviewCanvas>();
        entry.canvas->setContent(entry.graph, OverviewLayout::layout(entry.graph));
        entry.canvas->setScale(scale);
        entry.canvas->setShowsResetButton(true);
        // The first frame draws and keeps everything; what is measured are
        // the frames after it.
        QImage image(viewport, QImage::Format_ARGB32_Premultiplied);
        paintFrame(entry, image);
        settle(entry);
        entry.switched = edgesInView(*entry.canvas);
        paintFrame(entry, image);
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

void moveTo(OverviewCanvas &canvas, QPointF point)
{
    QMouseEvent move(QEvent::MouseMove, point, canvas.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
}

// Two edges in view to switch the hover or the selection between: the
// pointer on the middle of either hovers that one, coming from the other
// (where edges crowd, the middle of one may lie nearer another, and the
// hover sticks to the edge it is on). Nothing is hovered afterwards.
std::pair<OverviewEdgeGeometry, OverviewEdgeGeometry> edgesInView(OverviewCanvas &canvas)
{
    const QRect region = exposed(canvas);
    const QRectF view(canvas.toCanvas(region.topLeft()), canvas.toCanvas(region.bottomRight()));
    QList<OverviewEdgeGeometry> inView;
    for (const OverviewEdgeGeometry &geometry : canvas.geometries()) {
        if (view.contains(geometry.start) && view.contains(geometry.end)
            && canvas.nodeAt(geometry.pointAt(0.5)) == std::nullopt)
            inView.append(geometry);
    }
    const auto hovers = [&](const OverviewEdgeGeometry &geometry) {
        moveTo(canvas, canvas.toWidget(geometry.pointAt(0.5)));
        return canvas.hoveredEdge() == geometry.edge;
    };
    std::pair<OverviewEdgeGeometry, OverviewEdgeGeometry> found{inView.value(inView.size() / 3),
                                                                inView.value(2 * inView.size() / 3)};
    for (qsizetype step = 0; step < inView.size(); ++step) {
        const OverviewEdgeGeometry &first = inView.at((inView.size() / 3 + step) % inView.size());
        const OverviewEdgeGeometry &second = inView.at((2 * inView.size() / 3 + step) % inView.size());
        if (first.edge != second.edge && hovers(first) && hovers(second) && hovers(first)) {
            found = {first, second};
            break;
        }
    }
    moveTo(canvas, QPointF(-10, -10));
    return found;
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
        // A step of the zoom and back, a step on every call: every edge is
        // drawn anew.
        entry.canvas->setScale(qFuzzyCompare(entry.canvas->scale(), scale) ? scale * 1.1 : scale);
        break;
    }
}

// The frame after the change.
void paintAfter(Scene &entry, Change what, double scale, QImage &image)
{
    change(entry, what, scale);
    paintFrame(entry, image);
}

// Until the picture a zoom step began is drawn and taken in.
void settle(Scene &entry)
{
    while (entry.canvas->isRenderingZoom())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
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
        state.PauseTiming();
        settle(entry);
        state.ResumeTiming();
    }
    entry.canvas->setScale(scale);
    paintFrame(entry, image);
    settle(entry);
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
            // The slowest median and the slowest single frame after a change.
            double worst = 0;
            Change worstChange = Change::none;
            double slowest = 0;
            Change slowestChange = Change::none;
            RunSpread settled;
            for (Change what : {Change::none, Change::hover, Change::selection, Change::zoom}) {
                // From nothing hovered or selected, whatever ran before.
                entry.canvas->setSelectedEdge(std::nullopt);
                moveTo(*entry.canvas, QPointF(-10, -10));
                entry.canvas->setScale(scale);
                paintFrame(entry, image);
                settle(entry);
                // Each round: the frame after the change, then (untimed for
                // the frame) until the picture it began is shown.
                std::vector<double> frameTimes;
                std::vector<double> settledTimes;
                // A round after which the edges are not drawn anew (as a
                // whole or in part) measured no change.
                int unchanged = 0;
                for (int round = 0; round < 31; ++round) {
                    const int builds = entry.canvas->edgeLayerBuilds();
                    image.fill(Qt::transparent);
                    QElapsedTimer timer;
                    timer.start();
                    paintAfter(entry, what, scale, image);
                    frameTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
                    if (entry.canvas->isRenderingZoom()) {
                        settle(entry);
                        image.fill(Qt::transparent);
                        paintFrame(entry, image);
                        settledTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
                    }
                    if (what != Change::none && entry.canvas->edgeLayerBuilds() == builds)
                        ++unchanged;
                }
                const RunSpread frame = RunSpread::of(frameTimes);
                if (what == Change::zoom)
                    settled = RunSpread::of(settledTimes);
                entry.canvas->setScale(scale);
                paintFrame(entry, image);
                settle(entry);
                if (what != Change::none && frame.median > worst) {
                    worst = frame.median;
                    worstChange = what;
                }
                if (what != Change::none && frame.maximum > slowest) {
                    slowest = frame.maximum;
                    slowestChange = what;
                }
                medians[{nodes, int(scale * 100) * 10 + int(what)}] = frame.median;
                std::printf(" %s %.2f / %.2f / %.2f;", nameOf(what), frame.minimum, frame.median, frame.maximum);
                if (unchanged > 0)
                    std::printf(" (%d of its rounds changed nothing);", unchanged);
                if (!frames.isEmpty()) {
                    image.fill(Qt::white);
                    paintAfter(entry, what, scale, image);
                    const QString name = what == Change::none ? QStringLiteral("frame-%1-%2.png").arg(nodes).arg(int(scale * 100))
                                                              : QStringLiteral("frame-%1-%2-%3.png")
                                                                    .arg(nodes)
                                                                    .arg(int(scale * 100))
                                                                    .arg(QLatin1String(nameOf(what)));
                    image.save(QDir(frames).filePath(name));
                    if (entry.canvas->isRenderingZoom()) {
                        settle(entry);
                        image.fill(Qt::white);
                        paintFrame(entry, image);
                        image.save(QDir(frames).filePath(
                            QStringLiteral("frame-%1-%2-zoom-settled.png").arg(nodes).arg(int(scale * 100))));
                    }
                    entry.canvas->setScale(scale);
                    paintFrame(entry, image);
                    settle(entry);
                }
            }
            entry.canvas->setSelectedEdge(std::nullopt);
            moveTo(*entry.canvas, QPointF(-10, -10));
            const std::vector<QPointF> points = pointerPath(*entry.canvas);
            std::size_t next = 0;
            const RunSpread hover = RunSpread::milliseconds([&] { moveTo(*entry.canvas, points[next++ % points.size()]); }, 31);
            std::printf(" pointer move %.3f / %.3f / %.3f\n", hover.minimum, hover.median, hover.maximum);
            std::printf("      after a zoom step, its frame shows the picture before scaled; the new picture is shown "
                        "after %.2f / %.2f / %.2f ms\n",
                        settled.minimum, settled.median, settled.maximum);
            if (nodes >= 1000)
                std::printf("      after a change, the slowest median frame %.2f ms (%s): %s the %.0f ms budget; the "
                            "slowest single frame %.2f ms (%s): %s it\n",
                            worst, nameOf(worstChange), worst <= frameBudgetMs(nodes) ? "within" : "over",
                            frameBudgetMs(nodes), slowest, nameOf(slowestChange),
                            slowest <= frameBudgetMs(nodes) ? "within" : "over");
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
    scenes().clear();
    return 0;
}
