#pragma once

#include "Core/Models/RouterOSMenuCategory.h"
#include "Core/Models/RouterOSMenuSchema.h"

#include <QList>
#include <QString>

// The built-in RouterOS menus of expert mode: 77 schemas in thirteen family
// tables. Built once on first use (thread-safe), then read-only.
class RouterOSSchemaCatalog
{
public:
    RouterOSSchemaCatalog() = delete;

    // Every schema, the family tables one after another.
    static const QList<RouterOSMenuSchema> &all();

    // The schemas of one category, in the order of all().
    static QList<RouterOSMenuSchema> schemas(RouterOSMenuCategory category);

    // The first schema with this menu path; null when the catalogue has none.
    // The schema lives as long as the program.
    static const RouterOSMenuSchema *schema(const QString &menuPath);

private:
    static const QList<RouterOSMenuSchema> &firewallFamily();
    static const QList<RouterOSMenuSchema> &interfaceFamily();
    static const QList<RouterOSMenuSchema> &ipFamily();
    static const QList<RouterOSMenuSchema> &routingFamily();
    static const QList<RouterOSMenuSchema> &vpnFamily();
    static const QList<RouterOSMenuSchema> &wirelessFamily();
    static const QList<RouterOSMenuSchema> &queueFamily();
    static const QList<RouterOSMenuSchema> &systemFamily();
    static const QList<RouterOSMenuSchema> &toolFamily();
    static const QList<RouterOSMenuSchema> &extraPackageFamily();
    static const QList<RouterOSMenuSchema> &dudeFamily();
    static const QList<RouterOSMenuSchema> &userManagerFamily();
    static const QList<RouterOSMenuSchema> &iotFamily();
};
