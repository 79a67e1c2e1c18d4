#include "Features/Overview/OverviewEdgeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

OverviewEdgeGeometry OverviewEdgeGeometry::between(const OverviewEdge &edge, QPointF from, QPointF to)
{
    OverviewEdgeGeometry geometry;
    geometry.edge = edge;
    const double dx = to.x() - from.x();
    if (std::abs(dx) < sameColumnTolerance) {
        geometry.start = QPointF(from.x() + halfCardWidth, from.y());
        geometry.control1 = QPointF(from.x() + halfCardWidth + sideLoopReach, from.y());
        geometry.control2 = QPointF(to.x() + halfCardWidth + sideLoopReach, to.y());
        geometry.end = QPointF(to.x() + halfCardWidth, to.y());
        return geometry;
    }
    const double side = dx > 0 ? 1 : -1;
    geometry.start = QPointF(from.x() + side * halfCardWidth, from.y());
    geometry.end = QPointF(to.x() - side * halfCardWidth, to.y());
    const double reach =
        std::max(minimumControlReach, std::abs(geometry.end.x() - geometry.start.x()) * controlReachFactor);
    geometry.control1 = QPointF(geometry.start.x() + side * reach, from.y());
    geometry.control2 = QPointF(geometry.end.x() - side * reach, to.y());
    return geometry;
}

QList<OverviewEdgeGeometry> OverviewEdgeGeometry::geometries(const OverviewGraph &graph,
                                                             const QHash<QString, QPointF> &positions)
{
    QList<OverviewEdgeGeometry> result;
    result.reserve(graph.edges.size());
    for (const OverviewEdge &edge : graph.edges) {
        const auto from = positions.constFind(edge.from);
        const auto to = positions.constFind(edge.to);
        if (from == positions.cend() || to == positions.cend())
            continue;
        result.append(between(edge, *from, *to));
    }
    return result;
}

QPointF OverviewEdgeGeometry::pointAt(double t) const
{
    const double s = 1 - t;
    return s * s * s * start + 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * end;
}

double OverviewEdgeGeometry::distance(QPointF point) const
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < samples; ++i) {
        const QPointF sample = pointAt(double(i) / (samples - 1));
        best = std::min(best, std::hypot(sample.x() - point.x(), sample.y() - point.y()));
    }
    return best;
}

double OverviewEdgeGeometry::distanceBelow(QPointF point, double limit) const
{
    double best = limit;
    for (int i = 0; i < samples; ++i) {
        const QPointF sample = pointAt(double(i) / (samples - 1));
        const double dx = std::abs(sample.x() - point.x());
        const double dy = std::abs(sample.y() - point.y());
        // The distance is at least the larger of the two.
        if (dx >= best || dy >= best)
            continue;
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

QRectF OverviewEdgeGeometry::controlBounds() const
{
    const double left = std::min({start.x(), control1.x(), control2.x(), end.x()});
    const double right = std::max({start.x(), control1.x(), control2.x(), end.x()});
    const double top = std::min({start.y(), control1.y(), control2.y(), end.y()});
    const double bottom = std::max({start.y(), control1.y(), control2.y(), end.y()});
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
