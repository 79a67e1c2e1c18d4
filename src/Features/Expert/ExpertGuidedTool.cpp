#include "Features/Expert/ExpertGuidedTool.h"

QString ExpertGuidedTools::title(ExpertGuidedTool tool)
{
    switch (tool) {
    case ExpertGuidedTool::networkIsolation: return QStringLiteral("Netzwerke isolieren");
    case ExpertGuidedTool::newLan: return QStringLiteral("Neues LAN anlegen");
    case ExpertGuidedTool::rejoinBridge: return QStringLiteral("Port in Bridge einfügen");
    case ExpertGuidedTool::packages: return QStringLiteral("Pakete");
    case ExpertGuidedTool::terminal: break;
    }
    return QStringLiteral("Terminal");
}

QString ExpertGuidedTools::symbol(ExpertGuidedTool tool)
{
    switch (tool) {
    case ExpertGuidedTool::networkIsolation: return QStringLiteral("shield.lefthalf.filled");
    case ExpertGuidedTool::newLan: return QStringLiteral("plus.rectangle.on.rectangle");
    case ExpertGuidedTool::rejoinBridge: return QStringLiteral("arrow.triangle.merge");
    case ExpertGuidedTool::packages: return QStringLiteral("shippingbox");
    case ExpertGuidedTool::terminal: break;
    }
    return QStringLiteral("terminal");
}
