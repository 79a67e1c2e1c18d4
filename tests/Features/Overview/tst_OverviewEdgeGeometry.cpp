#include "Features/Overview/OverviewEdgeGeometry.h"
#include "Features/Overview/OverviewEdgeHitTest.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

#include <cmath>

namespace {

OverviewEdge edge(const QString &from, const QString &to, std::optional<QString> label = std::nullopt)
{
    return OverviewEdge{from, to, std::move(label), OverviewEdgeKind::dhcp};
}

OverviewNode node(const QString &id)
{
    OverviewNode result;
    result.id = id;
    return result;
}

// A straight horizontal curve from (x0, y) to (x1, y): every control point
// on the line, so distances are easy to reason about.
OverviewEdgeGeometry straight(const OverviewEdge &e, double x0, double x1, double y)
{
    OverviewEdgeGeometry geometry;
    geometry.edge = e;
    geometry.start = QPointF(x0, y);
    geometry.control1 = QPointF(x0 + (x1 - x0) / 3, y);
    geometry.control2 = QPointF(x0 + 2 * (x1 - x0) / 3, y);
    geometry.end = QPointF(x1, y);
    return geometry;
}

} // namespace

class TestOverviewEdgeGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neighbouringColumnsUseTheMinimumReach()
    {
        const OverviewEdgeGeometry g = OverviewEdgeGeometry::between(edge("a", "b"), {130, 69}, {350, 133});
        QCOMPARE(g.start, QPointF(220, 69));
        QCOMPARE(g.end, QPointF(260, 133));
        QCOMPARE(g.control1, QPointF(250, 69)); // reach 30, not 20
        QCOMPARE(g.control2, QPointF(230, 133));
    }

    void distantColumnsReachHalfTheGap()
    {
        const OverviewEdgeGeometry g = OverviewEdgeGeometry::between(edge("a", "b"), {130, 69}, {570, 69});
        QCOMPARE(g.start, QPointF(220, 69));
        QCOMPARE(g.end, QPointF(480, 69));
        QCOMPARE(g.control1, QPointF(350, 69)); // reach 130
        QCOMPARE(g.control2, QPointF(350, 69));
    }

    void rightToLeftLeavesFromTheLeftSide()
    {
        const OverviewEdgeGeometry g = OverviewEdgeGeometry::between(edge("a", "b"), {570, 69}, {130, 133});
        QCOMPARE(g.start, QPointF(480, 69));
        QCOMPARE(g.end, QPointF(220, 133));
        QCOMPARE(g.control1, QPointF(350, 69));
        QCOMPARE(g.control2, QPointF(350, 133));
    }

    void closeCardsCrossIntoAnSCurve()
    {
        // Only 100 points apart: the ends still face each other's sides.
        const OverviewEdgeGeometry g = OverviewEdgeGeometry::between(edge("a", "b"), {130, 69}, {230, 200});
        QCOMPARE(g.start, QPointF(220, 69));
        QCOMPARE(g.end, QPointF(140, 200));
        QCOMPARE(g.control1, QPointF(260, 69)); // reach max(30, 80 / 2) = 40
        QCOMPARE(g.control2, QPointF(100, 200));
    }

    void sameColumnLoopsOnTheRight_data()
    {
        QTest::addColumn<double>("toX");
        QTest::newRow("same x") << 130.0;
        QTest::newRow("0.99 apart") << 130.99;
        QTest::newRow("-0.99 apart") << 129.01;
    }

    void sameColumnLoopsOnTheRight()
    {
        QFETCH(double, toX);
        const OverviewEdgeGeometry g = OverviewEdgeGeometry::between(edge("a", "b"), {130, 69}, {toX, 197});
        QCOMPARE(g.start, QPointF(220, 69));
        QCOMPARE(g.control1, QPointF(246, 69));
        QCOMPARE(g.control2, QPointF(toX + 116, 197));
        QCOMPARE(g.end, QPointF(toX + 90, 197));
    }

    void oneApartIsAnotherColumn()
    {
        const OverviewEdgeGeometry right = OverviewEdgeGeometry::between(edge("a", "b"), {130, 69}, {131, 197});
        QCOMPARE(right.end, QPointF(41, 197)); // left side of the `to` card
        const OverviewEdgeGeometry left = OverviewEdgeGeometry::between(edge("a", "b"), {130, 69}, {129, 197});
        QCOMPARE(left.start, QPointF(40, 69));
    }

    void edgesWithoutBothPositionsAreLeftOut()
    {
        OverviewGraph graph;
        graph.nodes = {node("a"), node("b")};
        graph.edges = {edge("a", "missing"), edge("a", "b"), edge("gone", "b")};
        const QList<OverviewEdgeGeometry> geometries =
            OverviewEdgeGeometry::geometries(graph, {{"a", {130, 69}}, {"b", {350, 69}}});
        QCOMPARE(geometries.size(), 1);
        QCOMPARE(geometries.first().edge, edge("a", "b"));
        QVERIFY(OverviewEdgeGeometry::geometries(graph, {}).isEmpty());
    }

    void distanceSamplesTheCurveWithItsEnds()
    {
        const OverviewEdgeGeometry g = straight(edge("a", "b"), 0, 240, 100);
        QCOMPARE(g.distance({240, 100}), 0.0);
        QCOMPARE(g.distance({0, 108}), 8.0);
        // Between two samples (10 apart) the distance is to the nearest sample.
        QCOMPARE(g.distance({5, 100}), 5.0);
    }

    // Below its limit the distance is the sampled one, exactly; at or
    // beyond, it is the limit or more.
    void distanceBelowALimitIsTheDistance_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("limit");
        QTest::newRow("on the curve") << QPointF(120, 100) << 8.0;
        QTest::newRow("between samples") << QPointF(5, 103) << 8.0;
        QTest::newRow("just inside") << QPointF(60, 107.99) << 8.0;
        QTest::newRow("at the limit") << QPointF(60, 108) << 8.0;
        QTest::newRow("beyond an end") << QPointF(250, 106) << 16.0;
        QTest::newRow("far") << QPointF(120, 400) << 16.0;
    }

    void distanceBelowALimitIsTheDistance()
    {
        QFETCH(QPointF, point);
        QFETCH(double, limit);
        OverviewEdgeGeometry g = straight(edge("a", "b"), 0, 240, 100);
        // A curve, not only a line: its samples are unevenly spread.
        g.control1 += QPointF(0, 40);
        const double distance = g.distance(point);
        const double below = g.distanceBelow(point, limit);
        if (distance < limit)
            QCOMPARE(below, distance);
        else
            QVERIFY(below >= limit);
    }

    void hitNeedsLessThanEightPoints()
    {
        const QList<OverviewEdgeGeometry> candidates{straight(edge("a", "b"), 0, 240, 100)};
        QCOMPARE(OverviewEdgeHitTest::nearestEdge(candidates, {120, 108}), std::nullopt);
        QCOMPARE(OverviewEdgeHitTest::nearestEdge(candidates, {120, 107.99}), std::optional(edge("a", "b")));
        QCOMPARE(OverviewEdgeHitTest::nearestEdge({}, {120, 100}), std::nullopt);
    }

    void tiesGoToTheEarlierEdge()
    {
        const QList<OverviewEdgeGeometry> candidates{straight(edge("first", "x"), 0, 240, 100),
                                                     straight(edge("second", "x"), 0, 240, 110)};
        QCOMPARE(OverviewEdgeHitTest::nearestEdge(candidates, {120, 105}), std::optional(edge("first", "x")));
        QCOMPARE(OverviewEdgeHitTest::nearestEdge(candidates, {120, 106}), std::optional(edge("second", "x")));
    }

    void hoverStaysUntilSixteenPointsAway()
    {
        const OverviewEdge a = edge("a", "x");
        const OverviewEdge b = edge("b", "x");
        const QList<OverviewEdgeGeometry> candidates{straight(a, 0, 240, 100), straight(b, 0, 240, 114)};
        // A 12 away, B 2 away: A stays.
        QCOMPARE(OverviewEdgeHitTest::stickyNearestEdge(candidates, a, {120, 112}), std::optional(a));
        // A exactly 16 away: B within 8 takes over.
        QCOMPARE(OverviewEdgeHitTest::stickyNearestEdge(candidates, a, {120, 116}), std::optional(b));
        // Nothing hovered: the plain search.
        QCOMPARE(OverviewEdgeHitTest::stickyNearestEdge(candidates, std::nullopt, {120, 112}), std::optional(b));
        // 16 away from A and nothing else within 8.
        const QList<OverviewEdgeGeometry> alone{straight(a, 0, 240, 100)};
        QCOMPARE(OverviewEdgeHitTest::stickyNearestEdge(alone, a, {120, 115.9}), std::optional(a));
        QCOMPARE(OverviewEdgeHitTest::stickyNearestEdge(alone, a, {120, 116}), std::nullopt);
    }

    void hoveredEdgeNoLongerACandidateFallsBack()
    {
        const OverviewEdge a = edge("a", "x");
        const OverviewEdge b = edge("b", "x");
        const QList<OverviewEdgeGeometry> all{straight(a, 0, 240, 100), straight(b, 0, 240, 114)};
        const QList<OverviewEdgeGeometry> candidates = OverviewEdgeHitTest::candidates(all, {"b"});
        QCOMPARE(candidates.size(), 1);
        QCOMPARE(OverviewEdgeHitTest::stickyNearestEdge(candidates, a, {120, 101}), std::nullopt);
        QCOMPARE(OverviewEdgeHitTest::stickyNearestEdge(candidates, a, {120, 110}), std::optional(b));
    }

    void candidatesFollowTheHighlight()
    {
        const QList<OverviewEdgeGeometry> all{straight(edge("a", "b"), 0, 240, 100), straight(edge("c", "d"), 0, 240, 200),
                                              straight(edge("e", "a"), 0, 240, 300)};
        QCOMPARE(OverviewEdgeHitTest::candidates(all, {}).size(), 3);
        const QList<OverviewEdgeGeometry> touching = OverviewEdgeHitTest::candidates(all, {"a"});
        QCOMPARE(touching.size(), 2);
        QCOMPARE(touching.at(0).edge.from, QStringLiteral("a"));
        QCOMPARE(touching.at(1).edge.from, QStringLiteral("e"));
    }

    void edgeIdsCompareWithoutBuildingThem()
    {
        const OverviewEdge labelled = edge("a", "b", QStringLiteral("nutzt Pool"));
        QVERIFY(labelled.hasID(labelled.id()));
        QVERIFY(!labelled.hasID(edge("a", "b").id()));
        QVERIFY(edge("a", "b").hasID(QStringLiteral("a->b>")));
        // The same text from other ends is the same id, as the ids say.
        QVERIFY(edge("a->b", "c").hasID(edge("a", "b->c").id()));
    }
};

KESTRUNE_TEST_MAIN(TestOverviewEdgeGeometry)
#include "tst_OverviewEdgeGeometry.moc"
