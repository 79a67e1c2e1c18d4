#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Core/Models/RouterOSMenuItem.h"
#include "Features/Overview/OverviewMenus.h"

#include <QList>
#include <QString>

// Turns the thirteen menus of one load into the overview's graph: which
// items become nodes (id, kind, title, subtitle, detail rows, edit target)
// and which typed edges join them. Pure and total: a missing field gets a
// default text or makes its item produce nothing; edges are made from field
// texts alone, so an end may name a node that does not exist.
class OverviewGraphBuilder
{
public:
    OverviewGraphBuilder() = delete;

    static OverviewGraph build(const OverviewMenus &menus);

    // The item's fields sorted by key (Unicode scalar order), with the
    // values of secrets (passwords, keys, ...) masked.
    static QList<OverviewNode::DetailRow> sortedDetail(const RouterOSMenuItem &item);

private:
    // The rules of one firewall table ("filter"/"Filter" or "nat"/"NAT"),
    // each a node whose id is its position, with its interface and
    // address-list edges.
    static void appendFirewallRules(const RouterOSMenuItemList &rules, const QString &kind, const QString &label,
                                    const QString &menuPath, QList<OverviewNode> &nodes,
                                    QList<OverviewEdge> &edges);
};
