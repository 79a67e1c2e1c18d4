#include "Features/Expert/ExpertSidebar.h"

#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Models/TextParsing.h"
#include "Features/Expert/ExpertToolRegistry.h"

const QList<QList<RouterOSMenuCategory>> &ExpertSidebar::categoryGroups()
{
    static const QList<QList<RouterOSMenuCategory>> groups = [] {
        QList<QList<RouterOSMenuCategory>> result;
        for (const RouterOSMenuCategory category : RouterOSMenuCategory::allCases()) {
            if (RouterOSSchemaCatalog::schemas(category).isEmpty())
                continue;
            if (category.isFirewall() && !result.isEmpty() && result.last().last().isFirewall())
                result.last().append(category);
            else
                result.append({category});
        }
        return result;
    }();
    return groups;
}

QString ExpertSidebar::groupTitle(const QList<RouterOSMenuCategory> &group)
{
    return group.size() == 1 ? group.first().rawValue() : QStringLiteral("Firewall");
}

QList<ExpertSidebarEntry> ExpertSidebar::entries(const QList<RouterOSMenuCategory> &group,
                                                 const ExpertToolRegistry &tools,
                                                 const std::optional<QString> &selectedMenuPath,
                                                 const std::optional<QString> &selectedToolId)
{
    QList<ExpertSidebarEntry> rows;
    for (const RouterOSMenuCategory category : group) {
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::schemas(category)) {
            ExpertSidebarEntry entry;
            entry.id = schema.menuPath;
            entry.title = schema.displayName;
            entry.isChild = schema.menuPath.startsWith(QLatin1String("/ip hotspot "));
            entry.isSelected = !selectedToolId && selectedMenuPath == schema.menuPath;
            entry.schema = schema;
            rows.append(entry);
        }
        for (const ExpertTool &tool : tools.tools(category)) {
            ExpertSidebarEntry entry;
            entry.id = tool.title;
            entry.title = tool.title;
            entry.isSelected = selectedToolId == tool.id;
            entry.toolId = tool.id;
            rows.append(entry);
        }
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        bool topLevelFollows = false;
        for (qsizetype j = i + 1; j < rows.size() && !topLevelFollows; ++j)
            topLevelFollows = !rows[j].isChild;
        rows[i].parentLineContinues = topLevelFollows;
        rows[i].isLast = rows[i].isChild ? (i + 1 == rows.size() || !rows[i + 1].isChild) : !topLevelFollows;
    }
    return rows;
}

QString ExpertSidebar::childTitle(const QString &translatedName)
{
    const qsizetype colon = translatedName.indexOf(QLatin1Char(':'));
    return colon < 0 ? translatedName : TextParsing::trimmedBlanks(translatedName.mid(colon + 1));
}
