#include "Core/Models/RouterBoardInfo.h"

#include "Core/Models/UnknownValue.h"

RouterBoardInfo RouterBoardInfo::fromFields(const QMap<QString, QString> &fields)
{
    const auto read = [&fields](const char *name) {
        return fields.value(QString::fromLatin1(name), unknownValue());
    };
    return RouterBoardInfo{read("model"),           read("revision"),
                           read("serial-number"),   read("firmware-type"),
                           read("current-firmware"), read("minimum-firmware"),
                           read("upgrade-firmware")};
}

std::optional<QString> RouterBoardInfo::modelOf(const RouterOSMenuItemList &items)
{
    if (items.isEmpty())
        return std::nullopt;
    return items.first().field(QStringLiteral("model"));
}
