#pragma once

#include "Core/Models/RouterOSMenuSchema.h"

#include <QString>

#include <optional>

// One row of the expert sidebar: a menu of the catalogue or a guided tool,
// with where it sits in its block's tree.
struct ExpertSidebarEntry
{
    // The menu path of a menu row; the German title of a tool row.
    QString id = {};
    // German source text, translated when shown (a child row's title is cut
    // from its translated menu name, see ExpertSidebar::childTitle).
    QString title = {};
    bool isChild = false;
    bool isSelected = false;
    std::optional<RouterOSMenuSchema> schema = {};
    // The id of a tool row's tool.
    std::optional<QString> toolId = {};
    // The tree connectors: the last row of its level, and whether a
    // top-level row follows somewhere below (the parent's line goes on).
    bool isLast = false;
    bool parentLineContinues = false;
};
