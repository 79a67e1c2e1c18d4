#include "Features/Overview/OverviewLayout.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <limits>

using Category = OverviewNode::Category;

namespace {

OverviewNode node(const QString &id, Category category, const QString &kind, const QString &title)
{
    OverviewNode result;
    result.id = id;
    result.category = category;
    result.kind = kind;
    result.title = title;
    return result;
}

OverviewGraph graphOf(const QList<OverviewNode> &nodes) { return OverviewGraph{nodes, {}}; }

} // namespace

class TestOverviewLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyGraph()
    {
        const OverviewLayoutResult result = OverviewLayout::layout(OverviewGraph());
        QVERIFY(result.positions.isEmpty());
        QCOMPARE(result.canvasSize, QSizeF(1180, 152));
        QCOMPARE(result.columnWidth, 220.0);
    }

    void columnWidth_data()
    {
        QTest::addColumn<std::optional<double>>("available");
        QTest::addColumn<double>("width");
        QTest::newRow("none") << std::optional<double>() << 220.0;
        QTest::newRow("1180") << std::optional<double>(1180) << 220.0;
        QTest::newRow("1500") << std::optional<double>(1500) << 284.0;
        QTest::newRow("800") << std::optional<double>(800) << 220.0;
        QTest::newRow("1700 (full screen 2000)") << std::optional<double>(1700) << 324.0;
        QTest::newRow("not a number") << std::optional<double>(std::nan("")) << 220.0;
        QTest::newRow("infinite") << std::optional<double>(-std::numeric_limits<double>::infinity()) << 220.0;
    }

    void columnWidth()
    {
        QFETCH(std::optional<double>, available);
        QFETCH(double, width);
        const OverviewLayoutResult result = OverviewLayout::layout(OverviewGraph(), available);
        QCOMPARE(result.columnWidth, width);
        QCOMPARE(result.canvasSize.width(), 5 * width + 80);
    }

    void cardCentres()
    {
        const OverviewGraph graph = graphOf({node("a", Category::interface, "ether", "ether1"),
                                             node("p1", Category::service, "pool", "a"),
                                             node("p2", Category::service, "pool", "b")});
        const OverviewLayoutResult result = OverviewLayout::layout(graph);
        QCOMPARE(result.positions.value("a"), QPointF(130, 69));
        QCOMPARE(result.positions.value("p2"), QPointF(2 * 220 + 130, 64 + 69));
        QCOMPARE(result.positions.value("p1"), QPointF(570, 69));
        const OverviewLayoutResult wide = OverviewLayout::layout(graph, 1500);
        QCOMPARE(wide.positions.value("p2"), QPointF(2 * 284 + 130, 133));
    }

    void canvasHeightFollowsTheTallestColumn()
    {
        QList<OverviewNode> nodes;
        for (int i = 0; i < 6; ++i)
            nodes << node(QString::number(i), Category::route, "route", QString::number(i));
        nodes << node("x", Category::firewall, "filter", "x");
        QCOMPARE(OverviewLayout::layout(graphOf(nodes)).canvasSize.height(), 6 * 64 + 88.0);
        QCOMPARE(OverviewLayout::layout(graphOf({nodes.first()})).canvasSize.height(), 152.0);
    }

    void columnOrderIsKindThenTitleByScalars()
    {
        const OverviewGraph graph = graphOf({node("e2", Category::interface, "ether", "ether2"),
                                             node("e10", Category::interface, "ether", "ether10"),
                                             node("br", Category::interface, "bridge", "zzz"),
                                             node("first", Category::interface, "wlan", "w"),
                                             node("second", Category::interface, "wlan", "w")});
        const OverviewLayoutResult result = OverviewLayout::layout(graph);
        QCOMPARE(result.positions.value("br").y(), 69.0);
        QCOMPARE(result.positions.value("e10").y(), 69.0 + 64);
        QCOMPARE(result.positions.value("e2").y(), 69.0 + 128);
        // Equal kind and title keep graph order.
        QCOMPARE(result.positions.value("first").y(), 69.0 + 192);
        QCOMPARE(result.positions.value("second").y(), 69.0 + 256);
    }

    void sharedIdTakesTheLaterPlace()
    {
        const OverviewGraph graph = graphOf({node("same", Category::ipAddress, "address", "a"),
                                             node("same", Category::ipAddress, "address", "b")});
        const OverviewLayoutResult result = OverviewLayout::layout(graph);
        QCOMPARE(result.positions.size(), 1);
        QCOMPARE(result.positions.value("same"), QPointF(220 + 130, 64 + 69));
        QCOMPARE(result.canvasSize.height(), 2 * 64 + 88.0); // both count
    }
};

KESTRUNE_TEST_MAIN(TestOverviewLayout)
#include "tst_OverviewLayout.moc"
