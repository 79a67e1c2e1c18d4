#include "Features/Expert/ExpertToolRegistry.h"

void ExpertToolRegistry::add(ExpertTool tool)
{
    for (ExpertTool &known : m_tools) {
        if (known.id == tool.id) {
            known = std::move(tool);
            return;
        }
    }
    m_tools.append(std::move(tool));
}

QList<ExpertTool> ExpertToolRegistry::tools(RouterOSMenuCategory category) const
{
    QList<ExpertTool> result;
    for (const ExpertTool &tool : m_tools) {
        if (tool.category == category)
            result.append(tool);
    }
    return result;
}

const ExpertTool *ExpertToolRegistry::find(const QString &id) const
{
    for (const ExpertTool &tool : m_tools) {
        if (tool.id == id)
            return &tool;
    }
    return nullptr;
}
