#include "Core/Services/TolerantWrites.h"

#include "Core/Models/FirewallRuleLookup.h"

#include "Core/Models/RouterOSError.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterChange.h"

#include <algorithm>
#include <exception>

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

const QString skippedSuffix = QStringLiteral(" — bereits vorhanden, übersprungen");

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

const QSet<QString> &TolerantWrites::duplicateTolerantMenuPaths()
{
    static const QSet<QString> table{QStringLiteral("/interface list"),
                                     QStringLiteral("/interface list member"),
                                     QStringLiteral("/ip address")};
    return table;
}

const QSet<QString> &TolerantWrites::missingTolerantRemoveMenuPaths()
{
    static const QSet<QString> table{QStringLiteral("/interface bridge port")};
    return table;
}

QCoro::Task<void> TolerantWrites::applyIdempotently(RouterOSCommand command)
{
    // Taken before the first wait: this object may be gone when it resumes.
    RouterAccess &connection = *m_connection;
    const quint64 router = connection.routerGeneration();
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

    const RouterOSCommand::Operation::Kind kind = command.operation().kind();
    const QString &menuPath = command.menuPath();
    if (kind == RouterOSCommand::Operation::Kind::remove && missingTolerantRemoveMenuPaths().contains(menuPath))
        co_return;
    if (kind != RouterOSCommand::Operation::Kind::add)
        std::rethrow_exception(failure);
    if (duplicateTolerantMenuPaths().contains(menuPath))
        co_return;

    const auto keyField = retryAsSetMenuPaths().constFind(menuPath);
    if (keyField == retryAsSetMenuPaths().cend() || !command.arguments().contains(*keyField)
        || !connection.hasActiveTransport())
        std::rethrow_exception(failure);
    const QString key = *keyField;
    const QString value = command.arguments().value(key);

    RouterOSMenuItemList items;
    bool read = true;
    try {
        items = co_await connection.fetchMenuItems(menuPath);
    } catch (...) {
        read = false;
    }
    const bool exists = read && std::any_of(items.cbegin(), items.cend(), [&key, &value](const RouterOSMenuItem &item) {
                            return item.field(key) == value;
                        });
    if (!exists)
        std::rethrow_exception(failure);
    // The item was read from the router that refused the add; another one
    // connected meanwhile gets no set.
    RouterChange::checkSameRouter(connection, router);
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
    const quint64 router = connection.routerGeneration();
    // One snapshot for the whole list.
    FirewallRuleLookup existing(co_await connection.fetchMenuItems(QString(firewallFilterMenuPath)));
    RouterChange::checkSameRouter(connection, router);
    // The same writer for every command: this one may be gone meanwhile.
    TolerantWrites writes(connection);
    for (const RouterOSCommand &command : std::as_const(commands)) {
        if (willApply)
            willApply(command);
        QString line = command.summary();
        if (command.menuPath() != firewallFilterMenuPath)
            co_await writes.applyIdempotently(command);
        else if (existing.contains(command))
            line += skippedSuffix;
        else
            co_await connection.apply(command);
        // The rest of the list is for the router the snapshot came from.
        RouterChange::checkSameRouter(connection, router);
        lines.append(line);
        if (didApply)
            didApply(line);
    }
    co_return lines;
}
