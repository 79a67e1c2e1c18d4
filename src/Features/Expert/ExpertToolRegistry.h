#pragma once

#include "Core/Models/RouterOSMenuCategory.h"
#include "Features/Expert/ExpertTool.h"

#include <QList>
#include <QString>

// The guided tools of the expert tab, in the order their rows follow the
// menus of each category. The application fills it where it wires its
// screens; the tab and its sidebar only read it.
class ExpertToolRegistry
{
public:
    // A tool of an id already registered replaces it in its place.
    void add(ExpertTool tool);

    const QList<ExpertTool> &tools() const { return m_tools; }
    QList<ExpertTool> tools(RouterOSMenuCategory category) const;
    const ExpertTool *find(const QString &id) const;

private:
    QList<ExpertTool> m_tools;
};
