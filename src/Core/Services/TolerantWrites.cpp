#include "Core/Services/TolerantWrites.h"

#include "Core/Models/FirewallRulePlacement.h"

#include "Core/Models/RouterOSError.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterChange.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

// Only an answer of the router itself says that an item is already there or
// already gone; a time-out, a lost connection or a refused login says
// nothing about the item.
bool isRouterRefusal(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RouterOSError &error) {
        return error.kind() == RouterOSError::Kind::invalidResponse;
    } catch (...) {
    }
    return false;
}

// The menu as it stands after a refusal, or nothing when it cannot be read:
// then the refusal stands.
QCoro::Task<std::optional<RouterOSMenuItemList>> readAfterRefusal(RouterAccess *connection, QString menuPath)
{
    if (!connection->hasActiveTransport())
        co_return std::nullopt;
    try {
        RouterOSMenuItemList items = co_await connection->fetchMenuItems(menuPath);
        co_return items;
    } catch (...) {
    }
    co_return std::nullopt;
}

// Whether `item` is one that a find clause of `field` = `value` matches.
bool matches(const RouterOSMenuItem &item, const QString &field, const QString &value)
{
    if (field == QLatin1String(".id"))
        return item.id == value;
    return item.field(field) == value;
}

// Whether an item holds every key field at the add's value.
bool holdsItemWith(const RouterOSMenuItemList &items, const QMap<QString, QString> &arguments, const QStringList &keys)
{
    return std::any_of(items.cbegin(), items.cend(), [&](const RouterOSMenuItem &item) {
        return std::all_of(keys.cbegin(), keys.cend(),
                           [&](const QString &key) { return item.field(key) == arguments.value(key); });
    });
}

const QString skippedSuffix = QStringLiteral(" — bereits vorhanden, übersprungen");
const QString movedSuffix = QStringLiteral(" — bereits vorhanden, nach oben verschoben");

} // namespace

const QMap<QString, QString> &TolerantWrites::retryAsSetMenuPaths()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("/ip dhcp-client"), QStringLiteral("interface")},
        {QStringLiteral("/interface pppoe-client"), QStringLiteral("interface")},
        {QStringLiteral("/ip pool"), QStringLiteral("name")},
        {QStringLiteral("/ip dhcp-server"), QStringLiteral("interface")},
        {QStringLiteral("/ip dhcp-server network"), QStringLiteral("address")},
        {QStringLiteral("/interface wireless security-profiles"), QStringLiteral("name")},
        {QStringLiteral("/interface vlan"), QStringLiteral("name")},
    };
    return table;
}

const QMap<QString, QStringList> &TolerantWrites::duplicateTolerantMenuPaths()
{
    static const QMap<QString, QStringList> table{
        {QStringLiteral("/interface list"), {QStringLiteral("name")}},
        {QStringLiteral("/interface list member"), {QStringLiteral("interface"), QStringLiteral("list")}},
        {QStringLiteral("/ip address"), {QStringLiteral("address"), QStringLiteral("interface")}},
    };
    return table;
}

const QSet<QString> &TolerantWrites::missingTolerantRemoveMenuPaths()
{
    static const QSet<QString> table{QStringLiteral("/interface bridge port")};
    return table;
}

TolerantWrites::TolerantWrites(const RouterChange &change)
    : m_connection(&change.router()), m_check([&change] { change.check(); })
{
}

QCoro::Task<void> TolerantWrites::applyIdempotently(RouterOSCommand command)
{
    // Taken before the first wait: this object may be gone when it resumes.
    RouterAccess &connection = *m_connection;
    const std::function<void()> check = m_check ? m_check : RouterChange::sameRouterCheck(connection);
    // A command that cannot even be sent is never "already there".
    command.validate();
    std::exception_ptr failure;
    try {
        co_await connection.apply(command);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!isRouterRefusal(failure))
        std::rethrow_exception(failure);

    const RouterOSCommand::Operation &operation = command.operation();
    const QString menuPath = command.menuPath();
    if (operation.kind() == RouterOSCommand::Operation::Kind::remove
        && missingTolerantRemoveMenuPaths().contains(menuPath)) {
        const QString field = operation.matchField();
        const QString value = operation.matchValue();
        QCoro::Task<std::optional<RouterOSMenuItemList>> read = readAfterRefusal(&connection, menuPath);
        const std::optional<RouterOSMenuItemList> items = co_await read;
        const bool gone = items && std::none_of(items->cbegin(), items->cend(), [&](const RouterOSMenuItem &item) {
                              return matches(item, field, value);
                          });
        if (!gone)
            std::rethrow_exception(failure);
        co_return;
    }
    if (operation.kind() != RouterOSCommand::Operation::Kind::add)
        std::rethrow_exception(failure);

    const auto keyFields = duplicateTolerantMenuPaths().constFind(menuPath);
    if (keyFields != duplicateTolerantMenuPaths().cend()) {
        const QStringList keys = *keyFields;
        const QMap<QString, QString> arguments = command.arguments();
        // An add that does not name every key could meet any item.
        const bool named = std::all_of(keys.cbegin(), keys.cend(),
                                       [&arguments](const QString &key) { return arguments.contains(key); });
        if (!named)
            std::rethrow_exception(failure);
        QCoro::Task<std::optional<RouterOSMenuItemList>> read = readAfterRefusal(&connection, menuPath);
        const std::optional<RouterOSMenuItemList> items = co_await read;
        if (!items || !holdsItemWith(*items, arguments, keys))
            std::rethrow_exception(failure);
        co_return;
    }

    const auto keyField = retryAsSetMenuPaths().constFind(menuPath);
    if (keyField == retryAsSetMenuPaths().cend() || !command.arguments().contains(*keyField))
        std::rethrow_exception(failure);
    const QString key = *keyField;
    QCoro::Task<std::optional<RouterOSMenuItemList>> read = readAfterRefusal(&connection, menuPath);
    const std::optional<RouterOSMenuItemList> items = co_await read;
    if (!items || !holdsItemWith(*items, command.arguments(), {key}))
        std::rethrow_exception(failure);
    const QString value = command.arguments().value(key);
    // The item was read from the router that refused the add; another one
    // connected meanwhile gets no set, nor does a change that stopped.
    check();
    // The item is there under its key: change it to what the add asked for.
    co_await connection.apply(RouterOSCommand(menuPath, RouterOSCommand::Operation::set(key, value),
                                              command.arguments(), command.summary()));
}

QCoro::Task<QStringList> TolerantWrites::applyFilterCommandsSkippingDuplicates(
    QList<RouterOSCommand> commands, std::function<void(const RouterOSCommand &)> willApply,
    std::function<void(const QString &)> didApply)
{
    RouterAccess &connection = *m_connection;
    QStringList lines;
    if (commands.isEmpty())
        co_return lines;
    if (!connection.hasActiveTransport())
        throw RouterOSError::notConnected();
    const std::function<void()> check = m_check ? m_check : RouterChange::sameRouterCheck(connection);
    // One snapshot of each firewall list the commands add to, before anything is sent.
    FirewallRulePlacement placement;
    for (const QString &path : FirewallRulePlacement::menuPaths()) {
        const bool addsThere = std::any_of(commands.cbegin(), commands.cend(), [&path](const RouterOSCommand &command) {
            return command.menuPath() == path && command.operation().kind() == RouterOSCommand::Operation::Kind::add;
        });
        if (!addsThere)
            continue;
        const RouterOSMenuItemList items = co_await connection.fetchMenuItems(path);
        check();
        placement.setItems(path, items);
    }
    // The same writer for every command, with the same check: this one may
    // be gone meanwhile.
    TolerantWrites writes(connection);
    writes.m_check = check;
    for (const RouterOSCommand &command : std::as_const(commands)) {
        if (placement.needsReread(command)) {
            const RouterOSMenuItemList items = co_await connection.fetchMenuItems(command.menuPath());
            check();
            placement.reread(command.menuPath(), items);
        }
        if (willApply)
            willApply(command);
        QString line = command.summary();
        const FirewallRulePlacement::Step step = placement.place(command);
        switch (step.kind) {
        case FirewallRulePlacement::Step::Kind::present:
            line += skippedSuffix;
            break;
        case FirewallRulePlacement::Step::Kind::move:
            co_await connection.apply(step.command);
            line += movedSuffix;
            break;
        case FirewallRulePlacement::Step::Kind::add:
            co_await connection.apply(step.command);
            break;
        case FirewallRulePlacement::Step::Kind::other:
            co_await writes.applyIdempotently(command);
            break;
        }
        // The rest of the list is for the router the snapshot came from.
        check();
        lines.append(line);
        if (didApply)
            didApply(line);
    }
    co_return lines;
}
