#pragma once

#include <QMap>
#include <QString>

// Result of a RouterOS update check, from the first item of
// "/system package update".
struct PackageUpdateInfo
{
    QString channel;
    QString installedVersion;
    QString latestVersion;
    QString status;

    // Missing properties read "unbekannt".
    static PackageUpdateInfo fromFields(const QMap<QString, QString> &fields);

    bool operator==(const PackageUpdateInfo &other) const = default;
};
