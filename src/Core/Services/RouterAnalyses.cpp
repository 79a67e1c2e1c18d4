#include "Core/Services/RouterAnalyses.h"

#include "Core/Async/AsyncEvent.h"
#include "Core/Models/IPv4Network.h"
#include "Core/Models/TextParsing.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Services/RouterAccess.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QtNumeric>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using Items = RouterOSMenuItemList;

const QString interfaceField = QStringLiteral("interface");
const QString addressField = QStringLiteral("address");
const QString nameField = QStringLiteral("name");

std::optional<QString> fieldOf(const RouterOSMenuItem &item, const QString &field)
{
    return item.field(field);
}

// The same of an item that may not have been found.
std::optional<QString> fieldOf(const std::optional<RouterOSMenuItem> &item, const QString &field)
{
    return item ? item->field(field) : std::nullopt;
}

bool hasValue(const RouterOSMenuItem &item, const QString &field, const QString &value)
{
    return item.field(field) == value;
}

bool isOnPort(const RouterOSMenuItem &item, const QString &port)
{
    return hasValue(item, interfaceField, port);
}

std::optional<RouterOSMenuItem> firstWhere(const Items &items, const QString &field, const QString &value)
{
    const auto found = std::find_if(items.cbegin(), items.cend(), [&](const RouterOSMenuItem &item) {
        return hasValue(item, field, value);
    });
    if (found == items.cend())
        return std::nullopt;
    return *found;
}

// The `field` values of the items on `port`, in the order read.
QStringList valuesOnPort(const Items &items, const QString &port, const QString &field)
{
    QStringList values;
    for (const RouterOSMenuItem &item : items) {
        if (!isOnPort(item, port))
            continue;
        if (const std::optional<QString> value = fieldOf(item, field))
            values.append(*value);
    }
    return values;
}

// The text before the first "/", or the whole text.
QString ipPart(const QString &address)
{
    return address.section(QLatin1Char('/'), 0, 0);
}

// The interfaces of the address items whose IP is one of `ips`, in the order
// read; items without "address" or "interface" give none.
QStringList interfacesWithIps(const Items &addresses, const QSet<QString> &ips)
{
    QStringList interfaces;
    for (const RouterOSMenuItem &item : addresses) {
        const std::optional<QString> address = fieldOf(item, addressField);
        const std::optional<QString> interface = fieldOf(item, interfaceField);
        if (address && interface && ips.contains(ipPart(*address)))
            interfaces.append(*interface);
    }
    return interfaces;
}

QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

QStringList namesOf(const Items &items)
{
    QStringList names;
    for (const RouterOSMenuItem &item : items) {
        if (const std::optional<QString> name = fieldOf(item, nameField))
            names.append(*name);
    }
    return names;
}

QSet<QString> bridgedPorts(const RouterAnalyses::BridgeMemberPortsReport &report)
{
    QSet<QString> ports;
    for (const QStringList &members : report.portsByBridge)
        ports.unite(QSet<QString>(members.cbegin(), members.cend()));
    return ports;
}

void rethrowFirst(std::initializer_list<std::exception_ptr> failures)
{
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

// A task's value, or how it failed.
template<typename T>
struct Settled
{
    std::optional<T> value;
    std::exception_ptr failure;
};

template<typename T>
QCoro::Task<Settled<T>> settle(QCoro::Task<T> task)
{
    Settled<T> result;
    try {
        result.value.emplace(co_await task);
    } catch (...) {
        result.failure = std::current_exception();
    }
    co_return std::move(result);
}

// Starts the reads at once: each joins the transport queue in this order.
std::vector<QCoro::Task<Items>> startReads(RouterAccess &service, const QStringList &menuPaths)
{
    std::vector<QCoro::Task<Items>> reads;
    reads.reserve(std::size_t(menuPaths.size()));
    for (const QString &menuPath : menuPaths)
        reads.push_back(service.fetchMenuItems(menuPath));
    return reads;
}

// Awaits reads started together, in order; the first failure is passed on
// once every one of them has ended.
QCoro::Task<QList<Items>> awaitInOrder(std::vector<QCoro::Task<Items>> reads)
{
    QList<Items> results;
    std::exception_ptr failure;
    for (QCoro::Task<Items> &read : reads) {
        try {
            results.append(co_await read);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return results;
}

// How the router writes an address: IPv4 in dotted form, also when the
// resolver answers with an IPv4-mapped IPv6 address.
QString addressText(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

// The addresses the connection's host stands for: an address as written, a
// name as the system resolver answers it (none when it does not resolve).
// The test environment's host is reached without a network and stands for
// no address.
QCoro::Task<QSet<QString>> addressesOfHost(QString host)
{
    QSet<QString> addresses;
    if (host.isEmpty() || ShellFactory::isTestEnvironment(host))
        co_return addresses;
    if (QHostAddress literal; literal.setAddress(host)) {
        addresses.insert(host);
        addresses.insert(addressText(literal));
        co_return addresses;
    }
    const auto answer = std::make_shared<QHostInfo>();
    const AsyncEvent resolved;
    QObject receiver;
    QHostInfo::lookupHost(host, &receiver, [answer, resolved](const QHostInfo &info) {
        *answer = info;
        resolved.set();
    });
    co_await resolved;
    const QList<QHostAddress> found = answer->addresses();
    for (const QHostAddress &address : found)
        addresses.insert(addressText(address));
    co_return addresses;
}

// Whether clearing `port` may cut this program's connection: the port
// carries the address the connection goes to, or no interface of the router
// is known to carry it. The test environment is reached in-process and
// cannot be cut off.
QCoro::Task<bool> mayCutConnection(std::optional<RouterOSCredentials> credentials, QString port,
                                   Items addresses)
{
    if (!credentials || ShellFactory::isTestEnvironment(credentials->host))
        co_return false;
    const QSet<QString> hostAddresses = co_await addressesOfHost(credentials->host);
    const QStringList carrying = interfacesWithIps(addresses, hostAddresses);
    co_return carrying.isEmpty() || carrying.contains(port);
}

RouterAnalyses::BridgeMemberPortsReport memberPortsReport(const Items &bridgePorts)
{
    RouterAnalyses::BridgeMemberPortsReport report;
    report.rawItemCount = bridgePorts.size();
    for (const RouterOSMenuItem &item : bridgePorts) {
        const std::optional<QString> bridge = fieldOf(item, QStringLiteral("bridge"));
        const std::optional<QString> interface = fieldOf(item, interfaceField);
        if (bridge && interface)
            report.portsByBridge[*bridge].append(*interface);
        else
            ++report.skippedItemCount;
    }
    return report;
}

// a + b and a * b, held at the ends of the range instead of overflowing.
qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (qAddOverflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

qint64 saturatedProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (qMulOverflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return product;
}

// When the text before the first `unit` in `rest` is a number: adds it,
// times `hours`, to `total` and leaves in `rest` what follows the unit.
bool takeUnit(QString &rest, QChar unit, qint64 hours, qint64 &total)
{
    const qsizetype at = rest.indexOf(unit);
    if (at < 0)
        return false;
    const std::optional<qint64> number = TextParsing::integer(rest.first(at));
    if (!number)
        return false;
    total = saturatedSum(total, saturatedProduct(*number, hours));
    rest = rest.sliced(at + 1);
    return true;
}

} // namespace

// --- Port conflicts -----------------------------------------------------------

QCoro::Task<std::optional<PortConflict>> RouterAnalyses::checkPortConflict(QString interfaceName,
                                                                          bool forNewNetwork) const
{
    RouterAccess &connection = *m_connection;
    // The LAN bridge of the default configuration is where LANs belong.
    if (!forNewNetwork && interfaceName == QLatin1String("bridge"))
        co_return std::nullopt;
    // Decided for the connection the reads go through.
    const std::optional<RouterOSCredentials> credentials = connection.credentials();
    const QString &port = interfaceName;

    // Braced lists stay out of co_await expressions (GCC 12 miscompiles them).
    const QStringList menuPaths{QStringLiteral("/interface bridge port"), QStringLiteral("/ip address"),
                                QStringLiteral("/ip dhcp-client"), QStringLiteral("/interface pppoe-client")};
    const QList<Items> lists = co_await awaitInOrder(startReads(connection, menuPaths));
    const Items &bridgePorts = lists[0];
    const Items &addresses = lists[1];
    const auto onPort = [&port](const RouterOSMenuItem &item) { return isOnPort(item, port); };

    QList<PortConflict::Reason> reasons;
    const auto membership = std::find_if(bridgePorts.cbegin(), bridgePorts.cend(), onPort);
    if (membership != bridgePorts.cend()) {
        if (const std::optional<QString> bridge = fieldOf(*membership, QStringLiteral("bridge")))
            reasons.append(PortConflict::Reason::bridgeMember(*bridge));
    }
    // Every address and every server is listed: the clearing commands
    // remove one item each.
    const QStringList portAddresses = valuesOnPort(addresses, port, addressField);
    if (!portAddresses.isEmpty())
        reasons.append(PortConflict::Reason::hasAddresses(portAddresses));
    if (std::any_of(lists[2].cbegin(), lists[2].cend(), onPort))
        reasons.append(PortConflict::Reason::dhcpClient());
    if (std::any_of(lists[3].cbegin(), lists[3].cend(), onPort))
        reasons.append(PortConflict::Reason::pppoeClient());
    if (forNewNetwork) {
        const Items servers = co_await connection.fetchMenuItems(QStringLiteral("/ip dhcp-server"));
        const QStringList serverNames = valuesOnPort(servers, port, nameField);
        if (!serverNames.isEmpty())
            reasons.append(PortConflict::Reason::dhcpServers(serverNames));
    }
    if (reasons.isEmpty())
        co_return std::nullopt;

    const bool cutsOff = co_await mayCutConnection(credentials, port, addresses);
    co_return PortConflict(port, reasons, cutsOff);
}

// --- Interfaces, bridge ports and the WAN -----------------------------------

QCoro::Task<QStringList> RouterAnalyses::fetchInterfaceNames() const
{
    RouterAccess &connection = *m_connection;
    const Items interfaces = co_await connection.fetchMenuItems(QStringLiteral("/interface"));
    co_return sorted(namesOf(interfaces));
}

QCoro::Task<RouterAnalyses::BridgeMemberPortsReport> RouterAnalyses::fetchBridgeMemberPortsReport() const
{
    RouterAccess &connection = *m_connection;
    const Items bridgePorts = co_await connection.fetchMenuItems(QStringLiteral("/interface bridge port"));
    co_return memberPortsReport(bridgePorts);
}

QCoro::Task<QStringList> RouterAnalyses::fetchWanInterfaceNames() const
{
    RouterAccess &connection = *m_connection;
    const Items rules = co_await connection.fetchMenuItems(QStringLiteral("/ip firewall nat"));
    const auto masquerade = std::find_if(rules.cbegin(), rules.cend(), [](const RouterOSMenuItem &rule) {
        return hasValue(rule, QStringLiteral("chain"), QStringLiteral("srcnat"))
               && hasValue(rule, QStringLiteral("action"), QStringLiteral("masquerade"));
    });
    if (masquerade == rules.cend())
        co_return QStringList();
    if (const std::optional<QString> interface = fieldOf(*masquerade, QStringLiteral("out-interface")))
        co_return QStringList{*interface};
    // The default configuration masquerades towards the list "WAN".
    const std::optional<QString> list = fieldOf(*masquerade, QStringLiteral("out-interface-list"));
    if (!list)
        co_return QStringList();
    const Items members = co_await connection.fetchMenuItems(QStringLiteral("/interface list member"));
    QStringList interfaces;
    for (const RouterOSMenuItem &member : members) {
        if (!hasValue(member, QStringLiteral("list"), *list))
            continue;
        const std::optional<QString> interface = fieldOf(member, interfaceField);
        if (interface && !interfaces.contains(*interface))
            interfaces.append(*interface);
    }
    co_return interfaces;
}

QCoro::Task<std::optional<QString>> RouterAnalyses::detectWanInterfaceName() const
{
    const RouterAnalyses analyses = *this;
    const QStringList interfaces = co_await analyses.fetchWanInterfaceNames();
    if (interfaces.isEmpty())
        co_return std::nullopt;
    co_return interfaces.first();
}

QCoro::Task<QStringList> RouterAnalyses::fetchIsolatableInterfaceNames() const
{
    const RouterAnalyses analyses = *this;
    const QStringList names = co_await analyses.fetchInterfaceNames();
    const BridgeMemberPortsReport report = co_await analyses.fetchBridgeMemberPortsReport();
    const QStringList wan = co_await analyses.fetchWanInterfaceNames();
    const QSet<QString> bridged = bridgedPorts(report);
    QStringList isolatable;
    for (const QString &name : names) {
        if (name != QLatin1String("lo") && !bridged.contains(name) && !wan.contains(name))
            isolatable.append(name);
    }
    co_return isolatable;
}

QCoro::Task<RouterAnalyses::BridgeRejoinChoices> RouterAnalyses::fetchBridgeRejoinChoices() const
{
    RouterAccess &connection = *m_connection;
    const RouterAnalyses analyses = *this;
    QCoro::Task<Items> interfacesRead = connection.fetchMenuItems(QStringLiteral("/interface"));
    QCoro::Task<Items> bridgesRead = connection.fetchMenuItems(QStringLiteral("/interface bridge"));
    QCoro::Task<BridgeMemberPortsReport> reportRead = analyses.fetchBridgeMemberPortsReport();
    QCoro::Task<QStringList> wanRead = analyses.fetchWanInterfaceNames();

    const Settled<BridgeMemberPortsReport> report = co_await settle(std::move(reportRead));
    const Settled<QStringList> wan = co_await settle(std::move(wanRead));
    const Settled<Items> interfaces = co_await settle(std::move(interfacesRead));
    const Settled<Items> bridges = co_await settle(std::move(bridgesRead));
    rethrowFirst({report.failure, wan.failure, interfaces.failure, bridges.failure});

    const QSet<QString> bridged = bridgedPorts(*report.value);
    const QStringList portTypes{QStringLiteral("ether"), QStringLiteral("wlan"), QStringLiteral("wifi")};
    BridgeRejoinChoices choices;
    for (const RouterOSMenuItem &item : *interfaces.value) {
        const std::optional<QString> type = fieldOf(item, QStringLiteral("type"));
        const std::optional<QString> name = fieldOf(item, nameField);
        if (type && portTypes.contains(*type) && name && !bridged.contains(*name)
            && !wan.value->contains(*name))
            choices.freePorts.append(*name);
    }
    choices.freePorts = sorted(choices.freePorts);
    choices.bridges = sorted(namesOf(*bridges.value));
    co_return choices;
}

QCoro::Task<BridgeRejoinPlan> RouterAnalyses::fetchBridgeRejoinPlan(QString interfaceName, QString bridgeName) const
{
    RouterAccess &connection = *m_connection;
    const QStringList menuPaths{QStringLiteral("/ip address"), QStringLiteral("/ip dhcp-server"),
                                QStringLiteral("/ip pool"), QStringLiteral("/ip dhcp-server network"),
                                QStringLiteral("/interface list member"), QStringLiteral("/ip firewall filter")};
    const QList<Items> lists = co_await awaitInOrder(startReads(connection, menuPaths));
    co_return BridgeRejoinPlan::make(interfaceName, bridgeName, lists[0], lists[1], lists[2], lists[3],
                                     lists[4], lists[5]);
}

// --- Existing LANs -------------------------------------------------------------

QCoro::Task<std::optional<ExistingLanNetwork>> RouterAnalyses::fetchExistingLanNetwork(QString interfaceName) const
{
    RouterAccess &connection = *m_connection;
    QCoro::Task<Items> addressesRead = connection.fetchMenuItems(QStringLiteral("/ip address"));
    QCoro::Task<Items> serversRead = connection.fetchMenuItems(QStringLiteral("/ip dhcp-server"));
    QCoro::Task<Items> poolsRead = connection.fetchMenuItems(QStringLiteral("/ip pool"));
    QCoro::Task<Items> networksRead = connection.fetchMenuItems(QStringLiteral("/ip dhcp-server network"));
    // All four end before the answer; a failure counts only where its read is used.
    const Settled<Items> addresses = co_await settle(std::move(addressesRead));
    const Settled<Items> servers = co_await settle(std::move(serversRead));
    const Settled<Items> pools = co_await settle(std::move(poolsRead));
    const Settled<Items> networks = co_await settle(std::move(networksRead));

    rethrowFirst({addresses.failure});
    const std::optional<RouterOSMenuItem> address = firstWhere(*addresses.value, interfaceField, interfaceName);
    const std::optional<QString> routerAddress = fieldOf(address, addressField);
    if (!routerAddress)
        co_return std::nullopt;
    ExistingLanNetwork lan;
    lan.routerAddress = *routerAddress;
    const QString routerIp = ipPart(*routerAddress);

    rethrowFirst({servers.failure});
    const std::optional<RouterOSMenuItem> server = firstWhere(*servers.value, interfaceField, interfaceName);
    const std::optional<QString> poolName = fieldOf(server, QStringLiteral("address-pool"));
    if (poolName) {
        rethrowFirst({pools.failure});
        const std::optional<RouterOSMenuItem> pool = firstWhere(*pools.value, nameField, *poolName);
        if (const std::optional<QString> ranges = fieldOf(pool, QStringLiteral("ranges"))) {
            const QStringList pieces = ranges->split(QLatin1Char('-'));
            lan.poolRangeStart = pieces.value(0);
            lan.poolRangeEnd = pieces.value(1);
        }
    }

    rethrowFirst({networks.failure});
    if (const std::optional<RouterOSMenuItem> network = firstWhere(*networks.value, QStringLiteral("gateway"), routerIp)) {
        lan.networkAddress = network->value(addressField);
        // Written by the router as one comma-separated list.
        lan.dnsServers
            = network->value(QStringLiteral("dns-server")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    if (const std::optional<QString> leaseTime = fieldOf(server, QStringLiteral("lease-time")))
        lan.leaseTimeHours = parseLeaseTimeHours(*leaseTime);
    co_return lan;
}

std::optional<qint64> RouterAnalyses::parseLeaseTimeHours(const QString &text)
{
    // Weeks, days and hours count wherever they stand ("1d12h30m" is 36);
    // without an hours part a clock form "hh:mm:ss" gives its hours.
    // Minutes and seconds never count.
    constexpr qint64 longestLease = 52559; // the lease-time picker's five years
    qint64 total = 0;
    QString rest = text;
    takeUnit(rest, QLatin1Char('w'), 168, total);
    takeUnit(rest, QLatin1Char('d'), 24, total);
    if (!takeUnit(rest, QLatin1Char('h'), 1, total))
        takeUnit(rest, QLatin1Char(':'), 1, total);
    if (total <= 0)
        return std::nullopt;
    return std::min(total, longestLease);
}

// --- Management access ---------------------------------------------------------

QCoro::Task<FirewallConfig::ManagementAccess> RouterAnalyses::fetchRouterManagementAccess() const
{
    RouterAccess &connection = *m_connection;
    const std::optional<RouterOSCredentials> credentials = connection.credentials();
    FirewallConfig::ManagementAccess access;

    Items services;
    try {
        services = co_await connection.fetchMenuItems(QStringLiteral("/ip service"));
    } catch (...) {
        co_return access;
    }
    const auto isDynamic = [](const RouterOSMenuItem &service) {
        const QString dynamic = service.value(QStringLiteral("dynamic"));
        return dynamic == QLatin1String("yes") || dynamic == QLatin1String("true");
    };
    QSet<QString> dynamicLocals;
    for (const RouterOSMenuItem &service : std::as_const(services)) {
        if (isDynamic(service)) {
            if (const std::optional<QString> local = fieldOf(service, QStringLiteral("local")))
                dynamicLocals.insert(*local);
            continue;
        }
        const std::optional<QString> port = fieldOf(service, QStringLiteral("port"));
        if (service.value(QStringLiteral("proto"), QStringLiteral("tcp")) != QLatin1String("tcp") || !port)
            continue;
        if (!access.ports.contains(*port))
            access.ports.append(*port);
    }

    Items addresses;
    try {
        addresses = co_await connection.fetchMenuItems(QStringLiteral("/ip address"));
    } catch (...) {
    }
    QSet<QString> hostAddresses;
    if (credentials && !addresses.isEmpty())
        hostAddresses = co_await addressesOfHost(credentials->host);
    QStringList adminInterfaces = interfacesWithIps(addresses, hostAddresses);
    if (adminInterfaces.isEmpty())
        adminInterfaces = interfacesWithIps(addresses, dynamicLocals);
    access.adminInterfaces = QSet<QString>(adminInterfaces.cbegin(), adminInterfaces.cend());

    for (const FirewallConfig::Layer2Menu &menu : FirewallConfig::layer2Menus()) {
        Items items;
        try {
            items = co_await connection.fetchMenuItems(menu.menuPath);
        } catch (...) {
            continue;
        }
        if (!items.isEmpty() && hasValue(items.first(), menu.property, QStringLiteral("LAN")))
            access.layer2MenusOnLAN.append(menu.menuPath);
    }
    co_return access;
}

// --- Networks and bridge hosts --------------------------------------------------

QCoro::Task<QMap<QString, QString>> RouterAnalyses::fetchInterfaceNetworks() const
{
    RouterAccess &connection = *m_connection;
    const Items addresses = co_await connection.fetchMenuItems(QStringLiteral("/ip address"));
    QMap<QString, QString> networks;
    for (const RouterOSMenuItem &item : addresses) {
        const std::optional<QString> interface = fieldOf(item, interfaceField);
        const std::optional<QString> network = IPv4Network::of(item.value(addressField));
        if (interface && network && !networks.contains(*interface))
            networks.insert(*interface, *network);
    }
    co_return networks;
}

QCoro::Task<QStringList> RouterAnalyses::fetchBridgeHostMacAddresses(QString port) const
{
    RouterAccess &connection = *m_connection;
    const Items hosts = co_await connection.fetchMenuItems(QStringLiteral("/interface bridge host"));
    QStringList addresses;
    for (const RouterOSMenuItem &host : hosts) {
        if (!hasValue(host, QStringLiteral("on-interface"), port))
            continue;
        if (const std::optional<QString> mac = fieldOf(host, QStringLiteral("mac-address")))
            addresses.append(mac->toUpper());
    }
    co_return addresses;
}
