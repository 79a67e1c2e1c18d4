// The device list's merge and grouping on a large network: 5,000 leases,
// 5,000 ARP rows, 5,000 bridge hosts and 200 interfaces, and twice that.
// The reference is linear growth: doubling the tables should double the
// time (ratio 2); look-ups that scan a table would show a ratio near 4.

#include "Features/Devices/DeviceListBuilder.h"

#include <benchmark/benchmark.h>

#include <QMap>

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

void BM_BuildDevicesAndPortGroups(benchmark::State &state)
{
    const DeviceListBuilder::Tables tables = tablesOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildOnce(tables));
    state.SetComplexityN(state.range(0));
}

double medianMilliseconds(int n)
{
    const DeviceListBuilder::Tables tables = tablesOf(n);
    std::vector<double> runs;
    for (int run = 0; run < 9; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(buildOnce(tables));
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

BENCHMARK(BM_BuildDevicesAndPortGroups)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double small = medianMilliseconds(5000);
    const double large = medianMilliseconds(10000);
    std::printf("\nbuildDevices + buildPortGroups, median of 9 runs\n");
    std::printf("  5,000 of each table  %8.2f ms\n", small);
    std::printf(" 10,000 of each table  %8.2f ms\n", large);
    std::printf("  ratio                %8.2f   (reference: 2.0 for linear growth, 4.0 for quadratic)\n",
                large / small);
    benchmark::Shutdown();
    return 0;
}
