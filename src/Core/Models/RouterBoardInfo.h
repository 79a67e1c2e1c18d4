#pragma once

#include <QMap>
#include <QString>

// RouterBOARD hardware and firmware, from the first item of
// "/system routerboard".
struct RouterBoardInfo
{
    QString model;
    QString revision;
    QString serialNumber;
    QString firmwareType;
    QString currentFirmware;
    QString minimumFirmware;
    QString upgradeFirmware;

    // Missing properties read "unbekannt".
    static RouterBoardInfo fromFields(const QMap<QString, QString> &fields);

    bool operator==(const RouterBoardInfo &other) const = default;
};
