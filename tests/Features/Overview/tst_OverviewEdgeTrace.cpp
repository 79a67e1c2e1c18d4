#include "Features/Overview/OverviewEdgeTrace.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// A straight line from (0, 0) to (length, 0): lengths along the curve are x.
OverviewEdgeGeometry line(double length)
{
    OverviewEdgeGeometry geometry;
    geometry.start = QPointF(0, 0);
    geometry.control1 = QPointF(length / 3, 0);
    geometry.control2 = QPointF(2 * length / 3, 0);
    geometry.end = QPointF(length, 0);
    return geometry;
}

// The dashes as (start x, end x) pairs, in drawing order.
QList<QPair<double, double>> dashSpans(const QList<QLineF> &lines)
{
    QList<QPair<double, double>> spans;
    for (const QLineF &line : lines)
        spans.append({line.x1(), line.x2()});
    return spans;
}

// A curve from (0, 0) out to x 700 and back to (0, 6): near an area across
// both of its halves twice.
OverviewEdgeGeometry bentBack()
{
    OverviewEdgeGeometry geometry;
    geometry.start = QPointF(0, 0);
    geometry.control1 = QPointF(900, 0);
    geometry.control2 = QPointF(900, 6);
    geometry.end = QPointF(0, 6);
    return geometry;
}

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

} // namespace

class TestOverviewEdgeTrace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheCurveEndToEnd()
    {
        OverviewEdgeGeometry curve;
        curve.start = QPointF(90, 40);
        curve.control1 = QPointF(150, 40);
        curve.control2 = QPointF(250, 300);
        curve.end = QPointF(310, 300);
        const OverviewEdgeTrace trace(curve);
        QCOMPARE(trace.points().first(), curve.start);
        QCOMPARE(trace.points().last(), curve.end);
        // Evenly spaced in the curve's parameter, a few points apart, and
        // the length is at least the chord.
        const qsizetype pieces = trace.points().size() - 1;
        QVERIFY(pieces >= 2 && pieces <= OverviewEdgeTrace::maximumPieces);
        for (qsizetype k = 0; k <= pieces; ++k) {
            const QPointF expected = curve.pointAt(double(k) / double(pieces));
            QVERIFY(std::hypot(trace.points().at(k).x() - expected.x(), trace.points().at(k).y() - expected.y()) < 1e-9);
            if (k > 0) {
                const QPointF step = trace.points().at(k) - trace.points().at(k - 1);
                QVERIFY(std::hypot(step.x(), step.y()) < 2 * OverviewEdgeTrace::pieceLength);
            }
        }
        QVERIFY(trace.length() >= std::hypot(220, 260));
        QCOMPARE(trace.pointAtLength(-5), curve.start);
        QCOMPARE(trace.pointAtLength(trace.length() + 5), curve.end);
    }

    void dashesAlternateFiveOnFiveOff()
    {
        const OverviewEdgeTrace trace(line(30));
        const auto spans = dashSpans(trace.dashes(5, 5, 0, QRectF(-10, -10, 100, 20), 0));
        QCOMPARE(spans.size(), 3);
        for (int j = 0; j < 3; ++j) {
            QVERIFY2(near(spans.at(j).first, j * 10) && near(spans.at(j).second, j * 10 + 5),
                     qPrintable(QStringLiteral("dash %1: %2 - %3").arg(j).arg(spans.at(j).first).arg(spans.at(j).second)));
        }
    }

    // A falling phase moves the dashes forward, from the start to the end,
    // as a dash offset does; a dash cut by an end of the curve is shortened.
    void aNegativePhaseMovesTheDashesTowardsTheEnd()
    {
        const OverviewEdgeTrace trace(line(30));
        const auto spans = dashSpans(trace.dashes(5, 5, -3, QRectF(-10, -10, 100, 20), 0));
        QCOMPARE(spans.size(), 3);
        QVERIFY(near(spans.at(0).first, 3) && near(spans.at(0).second, 8));
        QVERIFY(near(spans.at(1).first, 13) && near(spans.at(1).second, 18));
        QVERIFY(near(spans.at(2).first, 23) && near(spans.at(2).second, 28));
        const auto cut = dashSpans(trace.dashes(5, 5, -7, QRectF(-10, -10, 100, 20), 0));
        QVERIFY(near(cut.first().first, 0) && near(cut.first().second, 2));
        QVERIFY(near(cut.last().first, 27) && near(cut.last().second, 30));
    }

    void capsLengthenEachDash()
    {
        const OverviewEdgeTrace trace(line(30));
        const auto spans = dashSpans(trace.dashes(5, 5, 0, QRectF(-10, -10, 100, 20), 1.5));
        QCOMPARE(spans.size(), 3);
        QVERIFY(near(spans.at(1).first, 8.5) && near(spans.at(1).second, 16.5));
    }

    // Only the part near the view is dashed, each dash once.
    void onlyTheVisiblePartIsDashed()
    {
        const OverviewEdgeTrace trace(line(1000));
        const auto spans = dashSpans(trace.dashes(5, 5, 0, QRectF(400, -10, 100, 20), 0));
        QVERIFY(!spans.isEmpty());
        QVERIFY(spans.size() <= 12);
        for (const auto &span : spans)
            QVERIFY2(span.second >= 390 && span.first <= 510, qPrintable(QString::number(span.first)));
        for (qsizetype i = 1; i < spans.size(); ++i)
            QVERIFY(spans.at(i).first > spans.at(i - 1).first);
        QVERIFY(trace.dashes(5, 5, 0, QRectF(400, 50, 100, 20), 0).isEmpty());

        const QList<OverviewEdgeTrace::Stretch> stretches = trace.visibleStretches(QRectF(400, -10, 100, 20));
        QCOMPARE(stretches.size(), 1);
        QVERIFY(stretches.first().startLength >= 380 && stretches.first().startLength <= 400);
        QVERIFY(stretches.first().points.last().x() >= 500);
        // A view around the whole curve: the whole curve, once.
        const QList<OverviewEdgeTrace::Stretch> whole = trace.visibleStretches(QRectF(-10, -10, 1100, 20));
        QCOMPARE(whole.size(), 1);
        QCOMPARE(whole.first().startLength, 0.0);
        QCOMPARE(whole.first().points, trace.points());
        QCOMPARE(trace.dashes(5, 5, 0, QRectF(-10, -10, 1100, 20), 0).size(), 100);
    }

    // Near several areas a curve is dashed where it is near any of them,
    // each dash once and in order along the curve: what the areas give one
    // by one, without the dashes two of them share. A curve that bends back
    // comes near an area twice; one away from every area has no dashes.
    void dashesNearSeveralAreasAreThoseNearEachOnce_data()
    {
        QTest::addColumn<QList<QRectF>>("areas");
        QTest::addColumn<double>("capExtension");
        QTest::newRow("apart") << QList<QRectF>{QRectF(100, -10, 40, 20), QRectF(600, -10, 30, 20)} << 0.0;
        QTest::newRow("overlapping, with caps")
            << QList<QRectF>{QRectF(100, -10, 40, 20), QRectF(120, -10, 60, 20), QRectF(170, -5, 5, 5)} << 1.6;
        QTest::newRow("later area first") << QList<QRectF>{QRectF(800, -10, 40, 20), QRectF(50, -10, 8, 20)} << 0.0;
        QTest::newRow("one away from the curve") << QList<QRectF>{QRectF(300, 50, 40, 20), QRectF(310, -10, 3, 20)} << 0.0;
        QTest::newRow("touching, across a section")
            << QList<QRectF>{QRectF(0, -10, 95.5, 20), QRectF(95.5, -10, 200, 20)} << 1.6;
    }

    void dashesNearSeveralAreasAreThoseNearEachOnce()
    {
        QFETCH(QList<QRectF>, areas);
        QFETCH(double, capExtension);
        for (const OverviewEdgeGeometry &geometry : {line(1000), bentBack()}) {
            const OverviewEdgeTrace trace(geometry);
            QList<QLineF> expected;
            for (const QRectF &area : areas) {
                for (const QLineF &dash : trace.dashes(5, 5, -2, area, capExtension)) {
                    if (!expected.contains(dash))
                        expected.append(dash);
                }
            }
            // In the order of all the curve's dashes.
            const QList<QLineF> all = trace.dashes(5, 5, -2, QRectF(-2000, -2000, 4000, 4000), capExtension);
            std::sort(expected.begin(), expected.end(),
                      [&](const QLineF &a, const QLineF &b) { return all.indexOf(a) < all.indexOf(b); });
            QVERIFY(!expected.isEmpty());
            QList<QLineF> lines;
            trace.appendDashes(lines, 5, 5, -2, std::span<const QRectF>(areas.cbegin(), areas.cend()), capExtension);
            QCOMPARE(lines, expected);
        }
        const OverviewEdgeTrace trace(line(1000));
        QList<QLineF> none;
        const QList<QRectF> away{QRectF(0, 40, 1000, 20), QRectF(-50, -10, 20, 20)};
        trace.appendDashes(none, 5, 5, 0, std::span<const QRectF>(away.cbegin(), away.cend()), 1.6);
        QVERIFY(none.isEmpty());
    }
};

KESTRUNE_TEST_MAIN(TestOverviewEdgeTrace)
#include "tst_OverviewEdgeTrace.moc"
