#pragma once

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItemList.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class RouterAccess;

// Writes for changes that may meet what they create or remove: a refusal of
// the router that only says the item is already there (or already gone)
// counts as done, and an add of an item that exists under its key becomes a
// set of that item. They go through the connection's queue and open no
// write bracket: the caller brackets the whole change.
//
// A call that makes several router calls sends none after the connection
// reached another router than at its start: it fails with
// RouterChange::routerChangedError() then.
//
// Made from the connection, which must outlive it; holds nothing else, so a
// screen keeps one beside its connection or makes one where it writes.
class TolerantWrites
{
public:
    static constexpr QLatin1String firewallFilterMenuPath{"/ip firewall filter"};

    explicit TolerantWrites(RouterAccess &connection) : m_connection(&connection) {}

    // Applies `command`; a refusal is tolerated as the tables below say.
    // Fails with the write's error otherwise.
    QCoro::Task<void> applyIdempotently(RouterOSCommand command);
    // Applies the list in order, reading the firewall filter once first: a
    // filter rule that is there already is skipped, every other command goes
    // through applyIdempotently(). Returns one line per command (its
    // summary, " — bereits vorhanden, übersprungen" added when skipped) and
    // stops at the first failure.
    QCoro::Task<QStringList> applyFilterCommandsSkippingDuplicates(
        QList<RouterOSCommand> commands, std::function<void(const RouterOSCommand &)> willApply = {},
        std::function<void(const QString &)> didApply = {});

    // Menus whose refused add is retried once as a set on the item with the
    // same value of the given key field.
    static const QMap<QString, QString> &retryAsSetMenuPaths();
    // Menus whose refused add means the item is there already.
    static const QSet<QString> &duplicateTolerantMenuPaths();
    // Menus whose refused remove means the item is gone already.
    static const QSet<QString> &missingTolerantRemoveMenuPaths();

private:
    RouterAccess *m_connection;
};
