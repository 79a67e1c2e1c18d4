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
class RouterChange;

// Writes for changes that may meet what they create or remove: a refused add
// counts as done when a read of the menu then shows the item (a refused
// remove when the read shows it gone), and an add of an item that exists
// under its key becomes a set of that item. The router's words never decide
// it: they differ between versions and transports, and "input does not
// match any value of interface" is a refusal too. They go through the
// connection's queue and open no write bracket: the caller brackets the
// whole change.
//
// A call that makes several router calls checks after each of its waits
// and sends nothing more once the check throws: made from a change, the
// change's own check (its screen still there, the same router connected);
// made from the connection alone, that the connection still reaches the
// router of the call's start (else RouterChange::routerChangedError()).
//
// Made from the connection or the change, which must outlive its calls;
// holds nothing else, so a screen keeps one beside its connection or makes
// one where it writes.
class TolerantWrites
{
public:
    static constexpr QLatin1String firewallFilterMenuPath{"/ip firewall filter"};

    explicit TolerantWrites(RouterAccess &connection) : m_connection(&connection) {}
    // Within `change`, which checks between the calls; the connection is
    // the change's (RouterChange::router()).
    explicit TolerantWrites(const RouterChange &change);

    // Applies `command`; a refusal is tolerated as the tables below say.
    // Fails with the write's error otherwise.
    QCoro::Task<void> applyIdempotently(RouterOSCommand command);
    // Applies the list in order, reading each firewall list it adds rules to
    // once first: the rules go where FirewallRulePlacement says (a rule that
    // is there already at its place is skipped, an equal one further down
    // is moved up), every other command goes through applyIdempotently().
    // Returns one line per command (its summary, " — bereits vorhanden,
    // übersprungen" added when skipped, " — bereits vorhanden, nach oben
    // verschoben" when moved) and stops at the first failure. `willApply`
    // comes right before a command goes out, after any read it needed, and
    // `didApply` right after it: a caller may check there that its change
    // still stands and throw to stop the run.
    QCoro::Task<QStringList> applyFilterCommandsSkippingDuplicates(
        QList<RouterOSCommand> commands, std::function<void(const RouterOSCommand &)> willApply = {},
        std::function<void(const QString &)> didApply = {});

    // Menus whose refused add is retried once as a set on the item with the
    // same value of the given key field.
    static const QMap<QString, QString> &retryAsSetMenuPaths();
    // Menus whose refused add counts as done when the menu holds an item
    // with the add's values of the given key fields.
    static const QMap<QString, QStringList> &duplicateTolerantMenuPaths();
    // Menus whose refused remove counts as done when the menu holds no item
    // the remove matches.
    static const QSet<QString> &missingTolerantRemoveMenuPaths();

private:
    RouterAccess *m_connection;
    // The change's check; empty outside a change.
    std::function<void()> m_check;
};
