// The device list's merge and grouping on a large network: 5,000 leases,
// 5,000 ARP rows, 5,000 bridge hosts and 200 interfaces, and twice that.
// The reference is a plain hash join of the same tables written here, which
// gives the same devices and groups (checked before timing): the two take
// turns round by round, and the ratio of their times is printed with the
// growth from 5,000 to 10,000 rows.

#include "Features/Devices/DeviceListBuilder.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int interfaceCount = 200;

QString macOf(int i)
{
    return QStringLiteral("02:%1:%2:%3:00:01")
        .arg(i >> 16 & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(i >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(i & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString addressOf(int i) { return QStringLiteral("10.%1.%2.%3").arg(i / 65536 % 256).arg(i / 256 % 256).arg(i % 256); }

RouterOSMenuItemList listOf(const QList<QMap<QString, QString>> &rows)
{
    RouterOSMenuItemList items;
    for (int i = 0; i < rows.size(); ++i)
        items.append(RouterOSMenuItem{QStringLiteral("*%1").arg(i + 1, 0, 16), rows.at(i)});
    return items;
}

// Half of the ARP rows and bridge hosts belong to leased devices, half to
// devices without a lease; the addresses come in no particular order.
DeviceListBuilder::Tables tablesOf(int n)
{
    QList<QMap<QString, QString>> leases, arp, hosts, interfaces, servers;
    for (int i = 0; i < interfaceCount - 1; ++i)
        interfaces.append({{"name", QStringLiteral("ether%1").arg(i + 1)}, {"type", "ether"}, {"mtu", "1500"}});
    interfaces.append({{"name", "bridge"}, {"type", "bridge"}});
    servers.append({{"name", "defconf"}, {"interface", "bridge"}});
    for (int i = 0; i < n; ++i) {
        const int device = (i * 7919) % n;
        leases.append({{"address", addressOf(device)},
                       {"mac-address", macOf(device)},
                       {"host-name", QStringLiteral("geraet-%1").arg(device)},
                       {"server", "defconf"},
                       {"status", "bound"},
                       {"dynamic", i % 5 == 0 ? "false" : "true"}});
        const int seen = i % 2 == 0 ? device : n + i;
        arp.append({{"address", addressOf(seen)},
                    {"mac-address", macOf(seen).toLower()},
                    {"interface", i % 3 == 0 ? "bridge" : QStringLiteral("ether%1").arg(i % (interfaceCount - 1) + 1)},
                    {"status", i % 4 == 0 ? "stale" : "reachable"}});
        hosts.append({{"mac-address", macOf(i % 2 == 1 ? device : n + i).toLower()},
                      {"on-interface", QStringLiteral("ether%1").arg(i % (interfaceCount - 1) + 1)},
                      {"bridge", "bridge"}});
    }
    DeviceListBuilder::Tables tables;
    tables.leases = listOf(leases);
    tables.arpEntries = listOf(arp);
    tables.bridgeHosts = listOf(hosts);
    tables.interfaces = listOf(interfaces);
    tables.dhcpServers = listOf(servers);
    for (int i = 0; i < n; i += 5)
        tables.staticMacAddresses.insert(macOf((i * 7919) % n).toLower());
    return tables;
}

qsizetype buildOnce(const DeviceListBuilder::Tables &tables)
{
    const QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
    const QList<DevicePortGroup> groups = DeviceListBuilder::buildPortGroups(devices, tables.interfaces);
    return devices.size() + groups.size();
}

// The reference: the same join written plainly. Hash tables of the bridge
// hosts, the ARP rows and the DHCP servers by their keys, one pass over the
// leases and one over the ARP rows (each row's fields read once), a sort by
// address, then the devices put into one group per port.
namespace plain {

struct Arp
{
    QString interface;
    bool reachable = false;
};

// The numbers between the dots of an address, for sorting.
QList<qint64> addressKey(const QString &address)
{
    QList<qint64> key;
    for (const QStringView piece : QStringView(address).split(u'.')) {
        bool number = false;
        const qint64 value = piece.toLongLong(&number);
        if (number && !piece.startsWith(u' '))
            key.append(value);
    }
    return key;
}

// ether2 before ether10: the name without its trailing digits, then their number.
bool portLess(const QString &a, const QString &b)
{
    const auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair(QStringView(name).left(digits), QStringView(name).mid(digits).toLongLong());
    };
    const auto [prefixA, numberA] = split(a);
    const auto [prefixB, numberB] = split(b);
    return prefixA == prefixB ? numberA < numberB : prefixA < prefixB;
}

// A row's fields in key order, after its id for a lease: what the device
// shows as raw fields, and where its own values are taken from.
QList<LanDevice::RawField> rawFields(const RouterOSMenuItem &item, bool withId)
{
    const QStringList keys = item.keys();
    const QStringList values = item.values();
    QList<LanDevice::RawField> fields;
    fields.reserve(keys.size() + 1);
    if (withId)
        fields.append({QStringLiteral(".id"), item.id});
    for (qsizetype i = 0; i < keys.size(); ++i)
        fields.append({keys.at(i), values.at(i)});
    return fields;
}

std::optional<QString> valueOf(const QList<LanDevice::RawField> &fields, QLatin1String key)
{
    for (const auto &[name, value] : fields) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

std::pair<QList<LanDevice>, QList<DevicePortGroup>> build(const DeviceListBuilder::Tables &tables)
{
    QSet<QString> bridges;
    QStringList ports;
    for (const RouterOSMenuItem &interface : tables.interfaces) {
        const QString type = interface.value(QStringLiteral("type"));
        if (type == QLatin1String("bridge"))
            bridges.insert(interface.value(QStringLiteral("name")));
        else if (DeviceListBuilder::isPhysicalPortType(type))
            ports.append(interface.value(QStringLiteral("name")));
    }
    QHash<QString, QString> hostPort;
    hostPort.reserve(tables.bridgeHosts.size());
    for (const RouterOSMenuItem &host : tables.bridgeHosts)
        hostPort.insert(host.value(QStringLiteral("mac-address")).toLower(), host.value(QStringLiteral("on-interface")));
    QHash<QString, Arp> arp;
    arp.reserve(tables.arpEntries.size());
    for (const RouterOSMenuItem &row : tables.arpEntries) {
        const QString interface = row.value(QStringLiteral("interface"));
        if (tables.wanInterfaces.contains(interface))
            continue;
        const Arp candidate{interface, row.value(QStringLiteral("status")) == QLatin1String("reachable")};
        Arp &taken = arp[row.value(QStringLiteral("mac-address")).toLower()];
        if (taken.interface.isEmpty() || (candidate.reachable && !taken.reachable)
            || (candidate.reachable == taken.reachable && bridges.contains(taken.interface)
                && !bridges.contains(candidate.interface)))
            taken = candidate;
    }
    QHash<QString, QString> serverInterface;
    for (const RouterOSMenuItem &server : tables.dhcpServers)
        serverInterface.insert(server.value(QStringLiteral("name")), server.value(QStringLiteral("interface")));

    const auto place = [&](LanDevice &device, const QString &mac, const std::optional<QString> &server) {
        QString where;
        if (const auto port = hostPort.constFind(mac); port != hostPort.cend()) {
            device.resolvedPort = *port;
            return;
        }
        if (const auto row = arp.constFind(mac); row != arp.cend())
            where = row->interface;
        else if (server && serverInterface.contains(*server))
            where = serverInterface.value(*server);
        else
            return;
        (bridges.contains(where) ? device.networkHint : device.resolvedPort) = where;
    };

    QList<LanDevice> devices;
    devices.reserve(tables.leases.size() + tables.arpEntries.size());
    QSet<QString> seen;
    seen.reserve(tables.leases.size() + tables.arpEntries.size());
    for (qsizetype i = 0; i < tables.leases.size(); ++i) {
        LanDevice device;
        device.rawFields = rawFields(tables.leases.at(i), true);
        device.ipAddress = valueOf(device.rawFields, QLatin1String("address")).value_or(QString());
        device.macAddress = valueOf(device.rawFields, QLatin1String("mac-address")).value_or(QString());
        const QString mac = device.macAddress.toLower();
        seen.insert(mac);
        device.id = QStringLiteral("lease-%1-%2").arg(i).arg(mac);
        device.hostName = valueOf(device.rawFields, QLatin1String("host-name"));
        device.isStatic = tables.staticMacAddresses.contains(mac);
        device.hasLease = true;
        device.leaseID = device.rawFields.first().second;
        device.dhcpServerName = valueOf(device.rawFields, QLatin1String("server"));
        device.comment = valueOf(device.rawFields, QLatin1String("comment"));
        place(device, mac, device.dhcpServerName);
        devices.append(std::move(device));
    }
    for (qsizetype i = 0; i < tables.arpEntries.size(); ++i) {
        LanDevice device;
        device.rawFields = rawFields(tables.arpEntries.at(i), false);
        device.macAddress = valueOf(device.rawFields, QLatin1String("mac-address")).value_or(QString());
        const QString mac = device.macAddress.toLower();
        if (seen.contains(mac)
            || tables.wanInterfaces.contains(valueOf(device.rawFields, QLatin1String("interface")).value_or(QString())))
            continue;
        seen.insert(mac);
        device.ipAddress = valueOf(device.rawFields, QLatin1String("address")).value_or(QString());
        device.id = QStringLiteral("arp-%1-%2").arg(i).arg(mac);
        place(device, mac, std::nullopt);
        devices.append(std::move(device));
    }
    QList<std::pair<QList<qint64>, qsizetype>> order;
    order.reserve(devices.size());
    for (qsizetype i = 0; i < devices.size(); ++i)
        order.append({addressKey(devices.at(i).ipAddress), i});
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<LanDevice> sorted;
    sorted.reserve(devices.size());
    for (const auto &[key, i] : std::as_const(order))
        sorted.append(std::move(devices[i]));
    devices = std::move(sorted);

    QHash<QString, QList<LanDevice>> byPort;
    QList<LanDevice> unknown;
    for (const LanDevice &device : std::as_const(devices))
        (device.resolvedPort ? byPort[*device.resolvedPort] : unknown).append(device);
    std::stable_sort(ports.begin(), ports.end(), portLess);
    ports.removeDuplicates();
    QList<DevicePortGroup> groups;
    for (const QString &port : std::as_const(ports))
        groups.append({port, port, byPort.value(port)});
    QStringList others;
    for (auto it = byPort.cbegin(); it != byPort.cend(); ++it) {
        if (!ports.contains(it.key()))
            others.append(it.key());
    }
    std::sort(others.begin(), others.end());
    for (const QString &port : std::as_const(others))
        groups.append({port, port, byPort.value(port)});
    if (!unknown.isEmpty())
        groups.append({QString(DevicePortGroup::unknownId), QString(DevicePortGroup::unknownTitle), unknown});
    return {devices, groups};
}

} // namespace plain

qsizetype referenceOnce(const DeviceListBuilder::Tables &tables)
{
    const auto [devices, groups] = plain::build(tables);
    return devices.size() + groups.size();
}

// Whether the reference gives what the program gives, device by device
// and group by group.
bool sameResult(const DeviceListBuilder::Tables &tables)
{
    const QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
    const QList<DevicePortGroup> groups = DeviceListBuilder::buildPortGroups(devices, tables.interfaces);
    const auto [plainDevices, plainGroups] = plain::build(tables);
    if (devices != plainDevices || groups.size() != plainGroups.size())
        return false;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups.at(i).id != plainGroups.at(i).id || groups.at(i).title != plainGroups.at(i).title
            || groups.at(i).devices != plainGroups.at(i).devices)
            return false;
    }
    return true;
}

void BM_BuildDevicesAndPortGroups(benchmark::State &state)
{
    const DeviceListBuilder::Tables tables = tablesOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildOnce(tables));
    state.SetComplexityN(state.range(0));
}

void BM_PlainHashJoin(benchmark::State &state)
{
    const DeviceListBuilder::Tables tables = tablesOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(referenceOnce(tables));
}

struct Times
{
    double minimum;
    double median;
    double maximum;
};

Times spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

double milliseconds(qsizetype (*work)(const DeviceListBuilder::Tables &), const DeviceListBuilder::Tables &tables)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(work(tables));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Rounds of the program and the reference taking turns.
std::pair<Times, Times> measure(int n, Times &ratio)
{
    const DeviceListBuilder::Tables tables = tablesOf(n);
    std::vector<double> program, reference, ratios;
    for (int round = 0; round < 9; ++round) {
        program.push_back(milliseconds(buildOnce, tables));
        reference.push_back(milliseconds(referenceOnce, tables));
        ratios.push_back(program.back() / reference.back());
    }
    ratio = spread(ratios);
    return {spread(program), spread(reference)};
}

} // namespace

BENCHMARK(BM_BuildDevicesAndPortGroups)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PlainHashJoin)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (int n : {5000, 10000}) {
        if (!sameResult(tablesOf(n))) {
            std::fprintf(stderr, "the reference gives other devices or groups than the program for %d rows\n", n);
            return 1;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nbuildDevices + buildPortGroups against a plain hash join of the same tables (same devices and "
                "groups), 9 rounds each, taking turns (min / median / max)\n");
    double medians[2] = {0, 0};
    const int sizes[2] = {5000, 10000};
    for (int i = 0; i < 2; ++i) {
        Times ratio{};
        const auto [program, reference] = measure(sizes[i], ratio);
        medians[i] = program.median;
        std::printf("  %6d of each table: program %7.2f / %7.2f / %7.2f ms; plain join %7.2f / %7.2f / %7.2f ms; "
                    "ratio %.2f / %.2f / %.2fx; goal <= 1.5x\n",
                    sizes[i], program.minimum, program.median, program.maximum, reference.minimum, reference.median,
                    reference.maximum, ratio.minimum, ratio.median, ratio.maximum);
    }
    std::printf("  growth 5,000 -> 10,000 rows: program %.2fx (2.0 is linear)\n", medians[1] / medians[0]);
    benchmark::Shutdown();
    return 0;
}
