#pragma once

#include "Core/Models/RouterOSMenuCategory.h"

#include <QString>

#include <functional>

class ExpertView;
class QWidget;

// A guided tool of the expert sidebar: a row after the menus of its
// category that shows the tool's page in the detail column, or opens
// something of its own (the terminal its window).
struct ExpertTool
{
    // Names the tool in the program; never shown.
    QString id = {};
    // German source texts of its row and its page, translated when shown.
    QString title = {};
    QString symbol = {};
    RouterOSMenuCategory category = RouterOSMenuCategory::system;
    // Makes the tool's page when the expert tab is built; the tab owns it
    // and keeps it, with what it shows, for the tab's lifetime.
    std::function<QWidget *(ExpertView &)> makePage = {};
    // What choosing a tool without a page does; the selection stays.
    std::function<void()> open = {};
};

// The ids of the tools the program registers. The expert tab itself knows
// the package tool: an item list asks for a package the router lacks.
namespace ExpertToolId {
inline const QString rejoinBridge = QStringLiteral("rejoinBridge");
inline const QString newLan = QStringLiteral("newLan");
inline const QString packages = QStringLiteral("packages");
inline const QString networkIsolation = QStringLiteral("networkIsolation");
inline const QString terminal = QStringLiteral("terminal");
} // namespace ExpertToolId
