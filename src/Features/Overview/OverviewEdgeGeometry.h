#pragma once

#include "Core/Models/OverviewGraph.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>

// The drawn curve of one overview edge: a cubic Bézier from a side of the
// `from` card to a side of the `to` card, in canvas points. Cards facing each
// other are joined side to side; cards of one column by a loop to the right.
struct OverviewEdgeGeometry
{
    static constexpr double halfCardWidth = 90;
    static constexpr double sameColumnTolerance = 1;
    static constexpr double sideLoopReach = 26;
    static constexpr double minimumControlReach = 30;
    static constexpr double controlReachFactor = 0.5;
    static constexpr int samples = 25;

    OverviewEdge edge;
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;

    // The curve between two card centres.
    static OverviewEdgeGeometry between(const OverviewEdge &edge, QPointF from, QPointF to);
    // One geometry per edge whose two ends have a position, in edge order.
    static QList<OverviewEdgeGeometry> geometries(const OverviewGraph &graph, const QHash<QString, QPointF> &positions);

    QPointF pointAt(double t) const;
    // The smallest distance from `point` to 25 evenly spaced points of the
    // curve, its ends included.
    double distance(QPointF point) const;
    // The same distance when it is below `limit`, else `limit` or more; a
    // sample that cannot come closer than the nearest so far is passed over
    // without its distance.
    double distanceBelow(QPointF point, double limit) const;
    // The box of the four points; the curve lies inside it.
    QRectF controlBounds() const;
};
