#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Features/Overview/OverviewLayoutResult.h"

#include <QList>

#include <optional>

// The overview's five columns, one per node category, with each column's
// cards stacked from the top, ordered by kind and then title.
class OverviewLayout
{
public:
    OverviewLayout() = delete;

    static constexpr double minimumColumnWidth = 220;
    static constexpr double horizontalMargin = 40;
    static constexpr double topMargin = 44;
    static constexpr double rowPitch = 64;
    static constexpr double cardWidth = 180;
    static constexpr double cardHeight = 50;

    static const QList<OverviewNode::Category> &columnOrder();

    // `availableWidth` widens the columns when it leaves more than the
    // minimum for each; without it the columns are 220 wide.
    static OverviewLayoutResult layout(const OverviewGraph &graph, std::optional<double> availableWidth = std::nullopt);

    // The column width for an available width.
    static double columnWidth(std::optional<double> availableWidth);
};
