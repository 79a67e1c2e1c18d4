#pragma once

#include "Core/Models/RouterOSMenuCategory.h"
#include "Features/Expert/ExpertGuidedTool.h"
#include "Features/Expert/ExpertSidebarEntry.h"

#include <QList>
#include <QString>

#include <optional>

// The tree of the expert sidebar: which categories share a block, the rows
// of each, and the connectors between them. Pure functions.
class ExpertSidebar
{
public:
    ExpertSidebar() = delete;

    // One block per category that has menus, in declaration order; runs of
    // firewall categories share one block.
    static const QList<QList<RouterOSMenuCategory>> &categoryGroups();
    // "Firewall" for a merged block, else the category's name (German).
    static QString groupTitle(const QList<RouterOSMenuCategory> &group);
    // The tools whose rows follow the menus of `category`.
    static QList<ExpertGuidedTool> tools(RouterOSMenuCategory category);

    // The rows of a block: the menus of its categories, each followed by the
    // category's tools, with their connectors. `selectedMenuPath` marks a
    // menu row unless a tool is selected.
    static QList<ExpertSidebarEntry> entries(const QList<RouterOSMenuCategory> &group,
                                             const std::optional<QString> &selectedMenuPath,
                                             const std::optional<ExpertGuidedTool> &selectedTool);
    // A child row shows the part of its translated name after the first ":".
    static QString childTitle(const QString &translatedName);
};
