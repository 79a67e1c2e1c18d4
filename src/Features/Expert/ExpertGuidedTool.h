#pragma once

#include <QList>
#include <QString>

// The guided tools the expert sidebar offers beside the menus.
enum class ExpertGuidedTool { networkIsolation, newLan, rejoinBridge, packages, terminal };

namespace ExpertGuidedTools {
// The German title of a tool's row.
QString title(ExpertGuidedTool tool);
// The symbol of its page.
QString symbol(ExpertGuidedTool tool);
} // namespace ExpertGuidedTools
