#include "Features/Overview/OverviewEdgeHitTest.h"

#include <cmath>

QList<OverviewEdgeGeometry> OverviewEdgeHitTest::candidates(const QList<OverviewEdgeGeometry> &geometries,
                                                            const QSet<QString> &highlightedNodeIDs)
{
    if (highlightedNodeIDs.isEmpty())
        return geometries;
    QList<OverviewEdgeGeometry> result;
    for (const OverviewEdgeGeometry &geometry : geometries) {
        if (highlightedNodeIDs.contains(geometry.edge.from) || highlightedNodeIDs.contains(geometry.edge.to))
            result.append(geometry);
    }
    return result;
}

std::optional<double> OverviewEdgeHitTest::distanceWithin(const OverviewEdgeGeometry &geometry, QPointF point,
                                                          double limit)
{
    const QRectF box = geometry.controlBounds();
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    if (std::hypot(dx, dy) >= limit)
        return std::nullopt;
    const double distance = geometry.distanceBelow(point, limit);
    if (distance >= limit)
        return std::nullopt;
    return distance;
}

std::optional<OverviewEdge> OverviewEdgeHitTest::nearestEdge(const QList<OverviewEdgeGeometry> &candidates,
                                                             QPointF point)
{
    const OverviewEdgeGeometry *best = nullptr;
    double bestDistance = 0;
    for (const OverviewEdgeGeometry &candidate : candidates) {
        const std::optional<double> distance = distanceWithin(candidate, point, hitDistance);
        if (!distance || *distance >= hitDistance)
            continue;
        if (!best || *distance < bestDistance) {
            best = &candidate;
            bestDistance = *distance;
        }
    }
    if (!best)
        return std::nullopt;
    return best->edge;
}

std::optional<OverviewEdge> OverviewEdgeHitTest::stickyNearestEdge(const QList<OverviewEdgeGeometry> &candidates,
                                                                   const std::optional<OverviewEdge> &hoveredEdge,
                                                                   QPointF point)
{
    if (hoveredEdge) {
        const QString id = hoveredEdge->id();
        for (const OverviewEdgeGeometry &candidate : candidates) {
            if (!candidate.edge.hasID(id))
                continue;
            const std::optional<double> distance = distanceWithin(candidate, point, keepHoverDistance);
            if (distance && *distance < keepHoverDistance)
                return hoveredEdge;
            break;
        }
    }
    return nearestEdge(candidates, point);
}
