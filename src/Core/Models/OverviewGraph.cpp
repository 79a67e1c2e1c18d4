#include "Core/Models/OverviewGraph.h"

bool OverviewGraph::hasNode(const QString &id) const { return node(id) != nullptr; }

const OverviewNode *OverviewGraph::node(const QString &id) const
{
    for (const OverviewNode &candidate : nodes) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

QSet<QString> OverviewGraph::highlightedNodeIDs(const QString &startID) const
{
    if (!hasNode(startID))
        return {startID};
    return neighborhood(startID);
}

QSet<QString> OverviewGraph::connectedChain(const QString &startID) const
{
    if (!hasNode(startID))
        return {};
    return neighborhood(startID);
}

OverviewGraph OverviewGraph::subGraph(const QSet<QString> &ids) const
{
    OverviewGraph result;
    for (const OverviewNode &candidate : nodes) {
        if (ids.contains(candidate.id))
            result.nodes.append(candidate);
    }
    for (const OverviewEdge &edge : edges) {
        if (ids.contains(edge.from) && ids.contains(edge.to))
            result.edges.append(edge);
    }
    return result;
}

QSet<QString> OverviewGraph::neighborhood(const QString &id) const
{
    QSet<QString> result{id};
    for (const OverviewEdge &edge : edges) {
        if (edge.from == id)
            result.insert(edge.to);
        else if (edge.to == id)
            result.insert(edge.from);
    }

    // A bridge port brings its bridge's addresses, services and rules, but
    // not the bridge's other ports.
    for (const OverviewEdge &port : edges) {
        if (port.kind != OverviewEdgeKind::bridgePort || port.from != id)
            continue;
        const QString &bridge = port.to;
        QSet<QString> onBridge{bridge};
        for (const OverviewEdge &edge : edges) {
            if (edge.kind == OverviewEdgeKind::bridgePort)
                continue;
            if (edge.from == bridge)
                onBridge.insert(edge.to);
            else if (edge.to == bridge)
                onBridge.insert(edge.from);
        }
        result.unite(onBridge);
    }

    QSet<QString> interfaceIDs;
    for (const OverviewNode &node : nodes) {
        if (node.category == OverviewNode::Category::interface)
            interfaceIDs.insert(node.id);
    }

    // DHCP chains: server -> pool, address -> DHCP network, until nothing
    // new turns up. An interface's own DHCP edges were taken above.
    bool grew = true;
    while (grew) {
        grew = false;
        for (const OverviewEdge &edge : edges) {
            if (edge.kind != OverviewEdgeKind::dhcp || !result.contains(edge.from)
                || interfaceIDs.contains(edge.from))
                continue;
            if (!result.contains(edge.to)) {
                result.insert(edge.to);
                grew = true;
            }
        }
    }
    return result;
}
