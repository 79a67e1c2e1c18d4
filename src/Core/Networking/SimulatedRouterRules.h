#pragma once

#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterPackage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What the test environment's router refuses, the way RouterOS refuses it:
// a menu of a package that is not installed, an add without the arguments
// its menu needs, a value that is no address where an address belongs, and
// an item that is there already. The program's tolerant writes exist for
// such refusals, so the test environment must give them too. Every check
// throws RouterOSError::invalidResponse with RouterOS's text and reads only
// what it is given.
class SimulatedRouterRules
{
public:
    using Menus = QMap<QString, RouterOSMenuItemList>;
    using Fields = QMap<QString, QString>;

    SimulatedRouterRules() = delete;

    // RouterOS's answer for a menu it does not have.
    static QString missingMenuText() { return QStringLiteral("no such command prefix"); }

    // Refuses a menu whose package (RouterPackage::requiredPackage) is not
    // installed and enabled among `packages`.
    static void checkServed(const QString &menuPath, const QList<RouterPackage> &packages);

    // Refuses adding an item with `arguments` under `menuPath`.
    static void checkAdd(const Menus &menus, const QString &menuPath, const Fields &arguments);

    // Refuses setting `arguments` on the item at `index` of `menuPath`.
    static void checkSet(const Menus &menus, const QString &menuPath, qsizetype index, const Fields &arguments);

    // The arguments an add under `menuPath` must name: the catalogue's
    // required fields, less those RouterOS fills in itself when left out.
    static QStringList requiredArguments(const QString &menuPath);

    // The interface type of the items of a menu that makes interfaces
    // ("vlan" for "/interface vlan"); empty for every other menu.
    static QString interfaceType(const QString &menuPath);
    // Every menu that makes interfaces.
    static QStringList interfaceMenus();
};
