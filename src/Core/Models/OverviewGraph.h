#pragma once

#include "Core/Models/OverviewEdge.h"
#include "Core/Models/OverviewNode.h"

#include <QList>
#include <QSet>
#include <QString>

// The router's configuration as the network overview shows it: nodes and
// typed edges in the order they were made. Node ids are not unique by
// force: two router items that map to one id give two nodes.
struct OverviewGraph
{
    QList<OverviewNode> nodes;
    QList<OverviewEdge> edges;

    bool isEmpty() const { return nodes.isEmpty() && edges.isEmpty(); }
    bool hasNode(const QString &id) const;
    // The first node with this id, or null.
    const OverviewNode *node(const QString &id) const;

    // What belongs together with a node: its neighbourhood when a node has
    // the id, else just the id.
    QSet<QString> highlightedNodeIDs(const QString &startID) const;
    // Its neighbourhood when a node has the id, else nothing.
    QSet<QString> connectedChain(const QString &startID) const;
    // The nodes whose ids are in `ids` and the edges with both ends among
    // them, in graph order.
    OverviewGraph subGraph(const QSet<QString> &ids) const;

    bool operator==(const OverviewGraph &other) const = default;

private:
    // The node, its direct neighbours, for a bridge port what hangs on its
    // bridge (not the bridge's other ports), and the DHCP chains that lead
    // on from there, never onward from an interface.
    QSet<QString> neighborhood(const QString &id) const;
};
