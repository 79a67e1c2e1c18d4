#pragma once

#include "Core/Models/RouterOSFieldSchema.h"
#include "Core/Models/RouterOSMenuCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What expert mode knows of one RouterOS menu: where it lives, how it is
// titled and explained, and which properties its form offers. A plain value;
// any path makes one (menus outside the catalogue get a field-less schema).
struct RouterOSMenuSchema
{
    // Every member has a default, so designated initializers name only what
    // they set.
    // Command-line form: "/ip firewall filter". The identity.
    QString menuPath = {};
    RouterOSMenuCategory category = RouterOSMenuCategory::system;
    // German texts, shown through L10n.
    QString displayName = {};
    QString summary = {};
    QString explanation = {};
    std::optional<QString> warning = {};
    // The curated properties in form order. Empty: generic access, every
    // property the router reports is a free row.
    QList<RouterOSFieldSchema> fields = {};
    // Keys whose values make a list row's label; may name properties only
    // the router reports. Empty: all keys of the item, sorted.
    QStringList listColumns = {};
    // One settings record without ".id": changed by a set naming no item,
    // never added to or removed from.
    bool isSingleton = false;
    // Changes always go over the SSH command line, also under REST.
    bool writesRequireSSH = false;
    // RouterOS owns the entries: editable where fields exist, never added
    // or removed.
    bool isFixedList = false;
    // Status records the router fills: never created or changed; removing
    // is the one action unless the list is also fixed.
    bool isReadOnlyList = false;

    const QString &id() const { return menuPath; }

    // A menu offered for generic access only: no fields, no row columns, all
    // flags false. Without an explanation the summary serves as one.
    static RouterOSMenuSchema genericAccess(const QString &menuPath, RouterOSMenuCategory category,
                                            const QString &displayName, const QString &summary,
                                            const std::optional<QString> &explanation = std::nullopt,
                                            const std::optional<QString> &warning = std::nullopt);

    bool operator==(const RouterOSMenuSchema &other) const = default;
};
