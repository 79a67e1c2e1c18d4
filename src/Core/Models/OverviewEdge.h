#pragma once

#include "Core/Models/OverviewEdgeKind.h"

#include <QString>
#include <QStringView>

#include <optional>

// A typed connection between two nodes of the network overview, by their
// ids. Either end may name a node the graph does not hold.
struct OverviewEdge
{
    QString from;
    QString to;
    std::optional<QString> label;
    OverviewEdgeKind kind = OverviewEdgeKind::vlan;

    // from + "->" + to + ">" + label: edges with the same ends and label
    // share one id whatever their kinds.
    QString id() const;
    // Whether id() equals `id`, without building it.
    bool hasID(QStringView id) const;

    bool operator==(const OverviewEdge &other) const = default;
};
