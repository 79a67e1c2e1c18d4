#include "Features/Backup/FactoryResetScriptList.h"

#include "Core/Models/FactoryResetOptions.h"
#include "Core/Services/ConnectionService.h"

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

QCoro::Task<QStringList> FactoryResetScriptList::load(QPointer<ConnectionService> service)
{
    if (!service || !service->activeTransport())
        co_return QStringList();
    RouterOSMenuItemList files;
    bool read = true;
    try {
        files = co_await service->fetchMenuItems(QStringLiteral("/file"));
    } catch (...) {
        read = false;
    }
    if (!read)
        co_return QStringList();
    co_return fromFiles(files);
}
