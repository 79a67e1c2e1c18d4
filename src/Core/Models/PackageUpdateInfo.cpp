#include "Core/Models/PackageUpdateInfo.h"

#include "Core/Models/UnknownValue.h"

PackageUpdateInfo PackageUpdateInfo::fromFields(const QMap<QString, QString> &fields)
{
    const auto read = [&fields](const char *name) {
        return fields.value(QString::fromLatin1(name), unknownValue());
    };
    return PackageUpdateInfo{read("channel"), read("installed-version"), read("latest-version"),
                             read("status")};
}
