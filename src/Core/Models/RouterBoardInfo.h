#pragma once

#include "Core/Models/RouterOSMenuItemList.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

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

    static constexpr QLatin1String menuPath{"/system routerboard"};

    // Missing properties read "unbekannt".
    static RouterBoardInfo fromFields(const QMap<QString, QString> &fields);
    // The "model" of the menu's first item as the router gives it, or none
    // when there is no item or it names no model.
    static std::optional<QString> modelOf(const RouterOSMenuItemList &items);

    bool operator==(const RouterBoardInfo &other) const = default;
};
