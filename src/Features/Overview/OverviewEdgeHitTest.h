#pragma once

#include "Features/Overview/OverviewEdgeGeometry.h"

#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>

#include <optional>

// Which edge the pointer means, in canvas points. An edge is picked up
// within 8 points and, once hovered, kept until the pointer is 16 points
// away; on equal distances the earlier edge wins.
class OverviewEdgeHitTest
{
public:
    OverviewEdgeHitTest() = delete;

    static constexpr double hitDistance = 8;
    static constexpr double keepHoverDistance = 16;

    // The edges that can be hovered or clicked: all without a highlight,
    // else those touching the highlighted nodes; in order.
    static QList<OverviewEdgeGeometry> candidates(const QList<OverviewEdgeGeometry> &geometries,
                                                  const QSet<QString> &highlightedNodeIDs);

    // The closest candidate within the hit distance.
    static std::optional<OverviewEdge> nearestEdge(const QList<OverviewEdgeGeometry> &candidates, QPointF point);
    // The hovered edge while the pointer stays within the keep distance of
    // it (and it is still a candidate), else the nearest edge.
    static std::optional<OverviewEdge> stickyNearestEdge(const QList<OverviewEdgeGeometry> &candidates,
                                                         const std::optional<OverviewEdge> &hoveredEdge,
                                                         QPointF point);

private:
    // The distance, or none when the curve's box is already `limit` away
    // (the curve cannot be closer than its box).
    static std::optional<double> distanceWithin(const OverviewEdgeGeometry &geometry, QPointF point, double limit);
};
