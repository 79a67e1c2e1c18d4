#pragma once

#include "Core/Models/RouterOSMenuCategory.h"
#include "Features/Expert/ExpertSidebarEntry.h"

#include <QList>
#include <QString>

#include <optional>

class ExpertToolRegistry;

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
    // The rows of a block: the menus of its categories, each followed by the
    // category's tools in `tools`, with their connectors. `selectedMenuPath`
    // marks a menu row unless a tool is selected.
    static QList<ExpertSidebarEntry> entries(const QList<RouterOSMenuCategory> &group, const ExpertToolRegistry &tools,
                                             const std::optional<QString> &selectedMenuPath,
                                             const std::optional<QString> &selectedToolId);
    // A child row shows the part of its translated name after the first ":".
    static QString childTitle(const QString &translatedName);
};
