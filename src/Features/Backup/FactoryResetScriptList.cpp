#include "Features/Backup/FactoryResetScriptList.h"

#include "Core/Models/FactoryResetOptions.h"

#include <algorithm>

QStringList FactoryResetScriptList::fromFiles(const RouterOSMenuItemList &files)
{
    QStringList names;
    for (const RouterOSMenuItem &file : files) {
        const std::optional<QString> name = file.field(QStringLiteral("name"));
        if (name && FactoryResetOptions::isValidScriptName(*name))
            names.append(*name);
    }
    // QString orders by UTF-16 code units, which for these ASCII names is
    // the order of their code points.
    std::sort(names.begin(), names.end());
    return names;
}
