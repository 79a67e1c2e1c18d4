#include "Features/Overview/OverviewCanvas.h"
#include "Features/Overview/OverviewGraphBuilder.h"
#include "Features/Overview/OverviewLayout.h"
#include "Features/Shared/Style/AppPalette.h"
#include "support/AsyncTestSupport.h"
#include "support/SyntheticOverviewMenus.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace {

const QSize frameSize(700, 450);

OverviewGraph graph() { return OverviewGraphBuilder::build(syntheticOverviewMenus(60)); }

std::unique_ptr<OverviewCanvas> canvasOf(const OverviewGraph &graph)
{
    auto canvas = std::make_unique<OverviewCanvas>();
    canvas->setPalette(AppPalette::light());
    canvas->setContent(graph, OverviewLayout::layout(graph));
    return canvas;
}

// A frame of the canvas's top left, as the screen would get it.
QImage frame(const OverviewCanvas &canvas, QPoint offset = {})
{
    QImage image(frameSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-offset);
    canvas.paintDiagram(painter, QRect(offset, frameSize));
    return image;
}

// The frame once the canvas is done drawing: a zoom step's first frame
// shows the picture before it scaled and begins drawing the new one.
QImage settledFrame(const OverviewCanvas &canvas)
{
    frame(canvas);
    if (!waitUntil([&] { return !canvas.isRenderingZoom(); }))
        return {};
    return frame(canvas);
}

// A view of 1100 x 700 at the canvas's top left, on white.
QImage viewPicture(const OverviewCanvas &canvas)
{
    QImage image(1100, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    canvas.paintDiagram(painter, image.rect());
    return image;
}

QImage settledViewPicture(const OverviewCanvas &canvas)
{
    viewPicture(canvas);
    if (!waitUntil([&] { return !canvas.isRenderingZoom(); }))
        return {};
    return viewPicture(canvas);
}

// Holds the canvas's render thread until released: a picture asked for
// meanwhile waits.
class HeldRenders
{
public:
    explicit HeldRenders(const OverviewCanvas &canvas)
    {
        canvas.renderPool()->start([this] { m_gate.acquire(); });
    }
    ~HeldRenders() { release(); }
    void release()
    {
        if (!m_released)
            m_gate.release();
        m_released = true;
    }

private:
    QSemaphore m_gate;
    bool m_released = false;
};

// How many pixels of two frames differ by more than rounding.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8
                || std::abs(qBlue(p) - qBlue(q)) > 8)
                ++count;
        }
    }
    return count;
}

// The first edge between two cards in view.
OverviewEdge edgeInView(const OverviewCanvas &canvas)
{
    const QRectF view(canvas.toCanvas({0, 0}), canvas.toCanvas(QPoint(frameSize.width(), frameSize.height())));
    for (const OverviewEdgeGeometry &geometry : canvas.geometries()) {
        if (view.contains(geometry.start) && view.contains(geometry.end))
            return geometry.edge;
    }
    return canvas.geometries().first().edge;
}

} // namespace

class TestOverviewCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repaintingUnchangedKeepsTheEdges()
    {
        const OverviewGraph graph = ::graph();
        auto canvas = canvasOf(graph);
        const QImage first = frame(*canvas);
        QCOMPARE(canvas->edgeLayerBuilds(), 1);
        const QImage second = frame(*canvas);
        QCOMPARE(canvas->edgeLayerBuilds(), 1);
        QCOMPARE(second, first);
        // Cards alone change: the edges stay as drawn.
        canvas->setSelectedNodeID(graph.nodes.first().id);
        canvas->setUndimmedNodeIDs(QSet<QString>{graph.nodes.first().id});
        frame(*canvas);
        QCOMPARE(canvas->edgeLayerBuilds(), 1);
    }

    // Every change the edges follow draws them anew: the kept canvas then
    // shows what a canvas made with the final state shows from the start,
    // and something else than before the change.
    void changesOfTheEdgesDrawThemAnew_data()
    {
        using Change = std::function<void(OverviewCanvas &, const OverviewGraph &)>;
        QTest::addColumn<Change>("change");
        QTest::newRow("zoom") << Change([](OverviewCanvas &canvas, const OverviewGraph &) { canvas.setScale(0.6); });
        QTest::newRow("layout") << Change([](OverviewCanvas &canvas, const OverviewGraph &) {
            QHash<QString, QPointF> positions = canvas.positions();
            for (auto it = positions.begin(); it != positions.end(); ++it)
                it.value() += QPointF(40, 25);
            canvas.setPositions(positions);
        });
        QTest::newRow("moved card") << Change([](OverviewCanvas &canvas, const OverviewGraph &) {
            const OverviewEdge edge = edgeInView(canvas);
            canvas.moveNode(edge.to, canvas.positions().value(edge.to) + QPointF(0, 60));
        });
        QTest::newRow("data") << Change([](OverviewCanvas &canvas, const OverviewGraph &) {
            const OverviewGraph other = OverviewGraphBuilder::build(syntheticOverviewMenus(30));
            canvas.setContent(other, OverviewLayout::layout(other));
        });
        QTest::newRow("theme") << Change(
            [](OverviewCanvas &canvas, const OverviewGraph &) { canvas.setTheme(ColorTheme::highContrast); });
        QTest::newRow("dark palette") << Change(
            [](OverviewCanvas &canvas, const OverviewGraph &) { canvas.setPalette(AppPalette::dark()); });
        QTest::newRow("highlight") << Change([](OverviewCanvas &canvas, const OverviewGraph &) {
            canvas.setHighlightedNodeIDs({edgeInView(canvas).from});
        });
        QTest::newRow("selected edge") << Change(
            [](OverviewCanvas &canvas, const OverviewGraph &) { canvas.setSelectedEdge(edgeInView(canvas)); });
        QTest::newRow("reset button") << Change(
            [](OverviewCanvas &canvas, const OverviewGraph &) { canvas.setShowsResetButton(true); });
    }

    void changesOfTheEdgesDrawThemAnew()
    {
        QFETCH(std::function<void(OverviewCanvas &, const OverviewGraph &)>, change);
        const OverviewGraph graph = ::graph();
        auto kept = canvasOf(graph);
        const QImage before = frame(*kept);
        change(*kept, graph);
        const QImage after = settledFrame(*kept);
        QCOMPARE(kept->edgeLayerBuilds(), 2);

        auto fresh = canvasOf(graph);
        change(*fresh, graph);
        const QImage expected = frame(*fresh);
        QCOMPARE(differingPixels(after, expected), 0);
        QVERIFY(differingPixels(after, before) > 0);
    }

    void hoveringAnEdgeDrawsTheEdgesAnew()
    {
        const OverviewGraph graph = ::graph();
        auto canvas = canvasOf(graph);
        canvas->resize(canvas->sizeHint());
        const QImage before = frame(*canvas);
        const OverviewEdge edge = edgeInView(*canvas);
        const OverviewEdgeGeometry *geometry = nullptr;
        for (const OverviewEdgeGeometry &candidate : canvas->geometries()) {
            if (candidate.edge == edge)
                geometry = &candidate;
        }
        QVERIFY(geometry);
        const QPoint point = canvas->toWidget(geometry->pointAt(0.5)).toPoint();
        QMouseEvent move(QEvent::MouseMove, point, canvas->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas.get(), &move);
        QVERIFY(canvas->hoveredEdge());
        const QImage hovered = frame(*canvas);
        QCOMPARE(canvas->edgeLayerBuilds(), 2);
        QVERIFY(differingPixels(hovered, before) > 0);

        // The hovered edge is drawn as the selected one is.
        auto selected = canvasOf(graph);
        selected->setSelectedEdge(*canvas->hoveredEdge());
        QCOMPARE(differingPixels(hovered, frame(*selected)), 0);
    }

    // A hover or a selection draws the edges anew only where they change:
    // from one edge to another and back to none, the kept picture shows
    // each time what a canvas made in that state shows, wide lines and
    // hairlines alike, on a picture larger than the changed parts.
    void switchingTheEmphasisedEdgeDrawsWhatAFreshCanvasDraws_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("zoom 1") << 1.0;
        QTest::newRow("zoom 0.4") << 0.4;
    }

    void switchingTheEmphasisedEdgeDrawsWhatAFreshCanvasDraws()
    {
        QFETCH(double, scale);
        const OverviewGraph graph = OverviewGraphBuilder::build(syntheticOverviewMenus(300));
        const QRect view(0, 0, 1100, 700);
        const auto picture = [&view](const OverviewCanvas &canvas) {
            QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            canvas.paintDiagram(painter, view);
            return image;
        };
        auto kept = canvasOf(graph);
        kept->setScale(scale);
        const QImage plain = picture(*kept);
        const QRectF shown(kept->toCanvas(view.topLeft()), kept->toCanvas(view.bottomRight()));
        QList<OverviewEdge> inView;
        for (const OverviewEdgeGeometry &geometry : kept->geometries()) {
            if (shown.contains(geometry.start) && shown.contains(geometry.end))
                inView.append(geometry.edge);
        }
        QVERIFY(inView.size() > 10);
        const QList<std::optional<OverviewEdge>> steps{inView.at(2), inView.at(inView.size() - 3), std::nullopt};
        int builds = kept->edgeLayerBuilds();
        for (const std::optional<OverviewEdge> &edge : steps) {
            kept->setSelectedEdge(edge);
            const QImage after = picture(*kept);
            QCOMPARE(kept->edgeLayerBuilds(), ++builds);
            auto fresh = canvasOf(graph);
            fresh->setScale(scale);
            fresh->setSelectedEdge(edge);
            QCOMPARE(differingPixels(after, picture(*fresh)), 0);
            QCOMPARE(differingPixels(after, plain) == 0, !edge.has_value());
        }
    }

    // A zoom step's frame shows the picture before scaled, drawing nothing
    // anew; the picture at the new zoom, drawn meanwhile, then shows what a
    // canvas made at that zoom shows: wide lines and hairlines, zooming in
    // and out, with a card selected and cards dimmed.
    void aZoomStepEndsWithThePictureOfAFreshCanvas_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("in, hairlines") << 0.4 << 0.55;
        QTest::newRow("out, hairlines") << 0.55 << 0.4;
        QTest::newRow("hairlines to wide lines") << 0.55 << 0.7;
        QTest::newRow("wide lines to hairlines") << 1.0 << 0.4;
        QTest::newRow("in, wide lines") << 1.0 << 1.15;
    }

    void aZoomStepEndsWithThePictureOfAFreshCanvas()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        const OverviewGraph graph = OverviewGraphBuilder::build(syntheticOverviewMenus(300));
        const auto prepare = [&](OverviewCanvas &canvas, double scale) {
            canvas.setScale(scale);
            canvas.setSelectedNodeID(graph.nodes.at(3).id);
            canvas.setUndimmedNodeIDs(QSet<QString>{graph.nodes.at(3).id, graph.nodes.at(7).id});
        };
        auto kept = canvasOf(graph);
        prepare(*kept, from);
        const QImage before = viewPicture(*kept);
        QCOMPARE(kept->edgeLayerBuilds(), 1);
        kept->setScale(to);
        const QImage first = viewPicture(*kept);
        QCOMPARE(kept->edgeLayerBuilds(), 1);
        QVERIFY(kept->isRenderingZoom());
        QVERIFY(first != before);
        const QImage settled = settledViewPicture(*kept);
        QCOMPARE(kept->edgeLayerBuilds(), 2);

        auto fresh = canvasOf(graph);
        prepare(*fresh, to);
        const QImage expected = viewPicture(*fresh);
        QCOMPARE(differingPixels(settled, expected), 0);
        // The scaled picture is near the settled one, not the same.
        QVERIFY(differingPixels(first, expected) > 0);
    }

    // A second zoom step before the first one's picture is drawn ends with
    // the second one's picture; the first is never taken in.
    void aSecondZoomStepSupersedesTheFirst()
    {
        const OverviewGraph graph = OverviewGraphBuilder::build(syntheticOverviewMenus(300));
        auto kept = canvasOf(graph);
        kept->setScale(0.4);
        viewPicture(*kept);
        {
            HeldRenders held(*kept);
            kept->setScale(0.55);
            viewPicture(*kept);
            QVERIFY(kept->isRenderingZoom());
            kept->setScale(0.7);
            viewPicture(*kept);
            QVERIFY(kept->isRenderingZoom());
        }
        const QImage settled = settledViewPicture(*kept);
        QCOMPARE(kept->edgeLayerBuilds(), 2);
        auto fresh = canvasOf(graph);
        fresh->setScale(0.7);
        QCOMPARE(differingPixels(settled, viewPicture(*fresh)), 0);
    }

    // An edge selected while the zoom's picture is drawn, and another one
    // after, are drawn into it as into any kept picture.
    void selectingWhileTheZoomIsDrawnShowsTheSelection()
    {
        const OverviewGraph graph = OverviewGraphBuilder::build(syntheticOverviewMenus(300));
        auto kept = canvasOf(graph);
        kept->setScale(0.4);
        viewPicture(*kept);
        const OverviewEdge first = edgeInView(*kept);
        QList<OverviewEdge> others;
        for (const OverviewEdgeGeometry &geometry : kept->geometries()) {
            if (geometry.edge != first && geometry.start.y() < 600 && geometry.end.y() < 600)
                others.append(geometry.edge);
        }
        QVERIFY(!others.isEmpty());
        const OverviewEdge second = others.at(others.size() / 2);
        {
            HeldRenders held(*kept);
            kept->setScale(0.55);
            viewPicture(*kept);
            kept->setSelectedEdge(first);
        }
        const auto freshWith = [&](const OverviewEdge &edge) {
            auto fresh = canvasOf(graph);
            fresh->setScale(0.55);
            fresh->setSelectedEdge(edge);
            return viewPicture(*fresh);
        };
        QCOMPARE(differingPixels(settledViewPicture(*kept), freshWith(first)), 0);
        const int builds = kept->edgeLayerBuilds();
        kept->setSelectedEdge(second);
        QCOMPARE(differingPixels(viewPicture(*kept), freshWith(second)), 0);
        QCOMPARE(kept->edgeLayerBuilds(), builds + 1);
    }

    // A canvas that goes while its zoom's picture is drawn waits for the
    // drawing to stop and takes nothing in.
    void aCanvasGoesWhileItsZoomIsDrawn()
    {
        const OverviewGraph graph = OverviewGraphBuilder::build(syntheticOverviewMenus(3000));
        auto kept = canvasOf(graph);
        kept->setScale(0.4);
        viewPicture(*kept);
        kept->setScale(0.55);
        viewPicture(*kept);
        QVERIFY(kept->isRenderingZoom());
        kept.reset();
        QCoreApplication::processEvents();
    }

    // A part of the kept picture serves a later, smaller paint; a paint
    // beyond it draws the edges anew.
    void aSmallerPaintUsesThePictureALargerOneDrawsAgain()
    {
        const OverviewGraph graph = ::graph();
        auto canvas = canvasOf(graph);
        auto reference = canvasOf(graph);
        frame(*canvas);
        QImage part(200, 100, QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::white);
        {
            QPainter painter(&part);
            painter.translate(-100, -50);
            canvas->paintDiagram(painter, QRect(100, 50, 200, 100));
        }
        QCOMPARE(canvas->edgeLayerBuilds(), 1);
        QCOMPARE(differingPixels(part, frame(*reference).copy(100, 50, 200, 100)), 0);

        const QImage moved = frame(*canvas, QPoint(0, 200));
        QCOMPARE(canvas->edgeLayerBuilds(), 2);
        QCOMPARE(differingPixels(moved, frame(*reference, QPoint(0, 200))), 0);
    }

    // A strip outside the picture, as a scroll step exposes it, is drawn
    // directly and leaves the picture of the view as it is.
    void aStripOutsideThePictureIsDrawnDirectly()
    {
        const OverviewGraph graph = ::graph();
        auto canvas = canvasOf(graph);
        auto reference = canvasOf(graph);
        const QRect view(QPoint(0, 0), frameSize);
        const QRect strip(0, frameSize.height(), frameSize.width(), 40);
        QImage image(frameSize + QSize(0, 40), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            // As paint events, each clipped to what it exposes.
            QPainter painter(&image);
            painter.setClipRect(view);
            canvas->paintDiagram(painter, view);
            painter.setClipRect(strip);
            canvas->paintDiagram(painter, strip, view.united(strip));
        }
        QCOMPARE(canvas->edgeLayerBuilds(), 1);
        QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            reference->paintDiagram(painter, view.united(strip));
        }
        QCOMPARE(differingPixels(image, expected), 0);
    }
};

KESTRUNE_TEST_MAIN(TestOverviewCanvas)
#include "tst_OverviewCanvas.moc"
