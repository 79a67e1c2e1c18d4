#pragma once

#include "Core/Models/RouterOSMenuItem.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuSchema.h"

#include <QList>
#include <QString>

#include <optional>

// What the item list of expert mode shows of a menu and its items, and which
// actions it offers. Pure functions, so lists of tens of thousands of items
// are labelled and filtered without widgets.
class ExpertItemRows
{
public:
    ExpertItemRows() = delete;

    static constexpr qsizetype receivedShownCount = 100;
    static constexpr QLatin1String brokersMenuPath{"/iot mqtt brokers"};
    static constexpr QLatin1String receivedMenuPath{"/iot mqtt subscriptions recv"};
    static constexpr QLatin1String mqttMenuPath{"/iot mqtt"};

    // A flag field counts as set only when it reads exactly "yes" or "true".
    static bool isSet(const RouterOSMenuItem &item, const QString &field);
    // Whether the flag is set on some item of the list.
    static bool isSetOnAny(const RouterOSMenuItemList &items, const QString &field);

    // "name=lan  ·  address=10.0.0.1/24": the schema's list columns (all of
    // the item's fields, sorted, when it names none) the item has; its id
    // when it has none of them. Router text, shown verbatim, except that a
    // secret field's value is masked (RouterOSCommand::displayValue).
    static QString rowLabel(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item);

    static bool offersNewItem(const RouterOSMenuSchema &schema);
    // Pressing a row opens the form, except in a read-only list.
    static bool opensForm(const RouterOSMenuSchema &schema);
    // The delete button: not in single-item and fixed menus, and not for
    // dynamic or default items.
    static bool offersRemoval(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item);

    // The text a received message is filtered by: the filter without the
    // blanks and tabs around it.
    static QString receivedNeedle(const QString &filter);

    // The "name" of every broker that has one, in list order.
    static QStringList brokerNames(const RouterOSMenuItemList &items);
};
