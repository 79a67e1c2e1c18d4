#pragma once

#include "Core/Models/RouterOSMenuItemList.h"

#include <QList>
#include <QMap>
#include <QString>

// The configuration the test environment's router starts with and returns to
// on a factory reset: a "hAP lite" with the RouterOS default configuration
// and three devices on its LAN, so that every screen has something to show.
struct SimulatedRouterFactoryConfiguration
{
    // Menu path in command-line form -> its items in router order.
    using Menus = QMap<QString, RouterOSMenuItemList>;

    // A new, equal value on every call. Items carry the ids *1 to *3A in
    // build order, below the ids that additions get.
    static Menus menus();

    // "*" and the number in upper-case hexadecimal, as RouterOS writes ids.
    static QString itemId(qint64 number)
    {
        return QStringLiteral("*") + QString::number(number, 16).toUpper();
    }

    static QString boardName() { return QStringLiteral("hAP lite"); }
    static QString model() { return QStringLiteral("RB941-2nD"); }
    static QString architecture() { return QStringLiteral("smips"); }
    static QString routerOSVersion() { return QStringLiteral("7.24.5"); }
    // Shown in "/system routerboard" and in the export header.
    static QString serialNumber() { return QStringLiteral("TESTENV00001"); }
};
