#include "Features/Overview/OverviewLayout.h"

#include "Core/Models/UnicodeOrder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

const QList<OverviewNode::Category> &OverviewLayout::columnOrder() { return OverviewNode::Category::allCases(); }

double OverviewLayout::columnWidth(std::optional<double> availableWidth)
{
    if (!availableWidth)
        return minimumColumnWidth;
    const double width = (*availableWidth - 2 * horizontalMargin) / 5;
    if (std::isnan(width) || !(width >= minimumColumnWidth))
        return minimumColumnWidth;
    return width;
}

OverviewLayoutResult OverviewLayout::layout(const OverviewGraph &graph, std::optional<double> availableWidth)
{
    OverviewLayoutResult result;
    result.columnWidth = columnWidth(availableWidth);
    const double w = result.columnWidth;

    // One pass sorts the nodes into their columns, graph order kept.
    std::array<std::vector<const OverviewNode *>, 5> columns;
    for (const OverviewNode &node : graph.nodes)
        columns[std::size_t(node.category.index())].push_back(&node);

    result.positions.reserve(graph.nodes.size());
    std::size_t tallest = 0;
    for (const OverviewNode::Category &category : columnOrder()) {
        std::vector<const OverviewNode *> &column = columns[std::size_t(category.index())];
        std::stable_sort(column.begin(), column.end(), [](const OverviewNode *a, const OverviewNode *b) {
            const int byKind = UnicodeOrder::compare(a->kind, b->kind);
            if (byKind != 0)
                return byKind < 0;
            return UnicodeOrder::less(a->title, b->title);
        });
        const double x = category.index() * w + horizontalMargin + cardWidth / 2;
        for (std::size_t row = 0; row < column.size(); ++row)
            result.positions.insert(column[row]->id, QPointF(x, double(row) * rowPitch + topMargin + cardHeight / 2));
        tallest = std::max(tallest, column.size());
    }
    const double rows = double(std::max<std::size_t>(tallest, 1));
    result.canvasSize = QSizeF(5 * w + 2 * horizontalMargin, rows * rowPitch + 2 * topMargin);
    return result;
}
