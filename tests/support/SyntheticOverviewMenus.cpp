#include "support/SyntheticOverviewMenus.h"

#include <QList>

#include <algorithm>

namespace {

using Fields = QMap<QString, QString>;

class MenuFiller
{
public:
    void add(RouterOSMenuItemList &list, const Fields &fields)
    {
        m_pending[&list].append(RouterOSMenuItem(QLatin1Char('*') + QString::number(++m_id, 16).toUpper(), fields));
    }

    void finish()
    {
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
            *it.key() = RouterOSMenuItemList(it.value());
    }

private:
    int m_id = 0;
    QHash<RouterOSMenuItemList *, QList<RouterOSMenuItem>> m_pending;
};

QString n(int value) { return QString::number(value); }

} // namespace

OverviewMenus syntheticOverviewMenus(int nodeCount)
{
    OverviewMenus menus;
    MenuFiller fill;
    const int bridges = std::max(1, nodeCount / 50);
    const int vlans = std::max(1, nodeCount / 20);
    const int ports = std::max(1, nodeCount * 30 / 100 - bridges - vlans);
    const int addresses = std::max(1, nodeCount * 15 / 100);
    const int servers = std::max(1, nodeCount * 5 / 100);
    const int routes = std::max(1, nodeCount * 10 / 100);
    const int lists = std::max(1, nodeCount * 5 / 100);
    const int rules = std::max(1, nodeCount * 25 / 100);

    QStringList interfaces;
    for (int i = 0; i < bridges; ++i) {
        interfaces << "bridge" + n(i);
        fill.add(menus.interfaces, {{"name", interfaces.last()}, {"type", "bridge"}, {"mtu", "1500"}});
    }
    for (int i = 0; i < ports; ++i) {
        const QString name = "ether" + n(i + 1);
        interfaces << name;
        fill.add(menus.interfaces, {{"name", name}, {"type", "ether"}, {"mac-address", "48:A9:8A:00:00:01"},
                                    {"running", "true"}, {"disabled", i % 9 == 0 ? "true" : "false"}});
        fill.add(menus.bridgePorts, {{"bridge", "bridge" + n(i % bridges)}, {"interface", name}});
    }
    for (int i = 0; i < vlans; ++i) {
        const QString name = "vlan" + n(i + 10);
        interfaces << name;
        fill.add(menus.interfaces, {{"name", name}, {"type", "vlan"}, {"mtu", "1500"}});
        fill.add(menus.vlans, {{"name", name}, {"vlan-id", n(i + 10)}, {"interface", "bridge" + n(i % bridges)}});
    }
    for (int i = 0; i < addresses; ++i) {
        const QString network = "10." + n(i / 256) + '.' + n(i % 256) + ".0";
        fill.add(menus.addresses, {{"address", "10." + n(i / 256) + '.' + n(i % 256) + ".1/24"},
                                   {"interface", interfaces.at(i % interfaces.size())},
                                   {"network", network}});
        if (i < servers) {
            fill.add(menus.pools, {{"name", "pool" + n(i)}, {"ranges", network.chopped(1) + "10-" + network.chopped(1) + "200"}});
            fill.add(menus.dhcpServers, {{"name", "dhcp" + n(i)}, {"interface", interfaces.at(i % interfaces.size())},
                                         {"address-pool", "pool" + n(i)}, {"lease-time", "30m"}});
            fill.add(menus.dhcpNetworks, {{"address", network + "/24"}, {"gateway", network.chopped(1) + '1'}});
        }
    }
    for (int i = 0; i < routes; ++i)
        fill.add(menus.routes, {{"dst-address", "172.16." + n(i % 256) + ".0/24"},
                                {"gateway", i % 2 ? interfaces.at(i % interfaces.size()) : "10.0.0.1"},
                                {"distance", "1"}});
    for (int i = 0; i < lists * 4; ++i)
        fill.add(menus.addressLists, {{"list", "list" + n(i % lists)}, {"address", "192.0.2." + n(i % 256)}});
    for (int i = 0; i < rules; ++i) {
        Fields rule{{"chain", i % 2 ? "forward" : "input"},
                    {"action", i % 3 ? "accept" : "drop"},
                    {"in-interface", interfaces.at(i % interfaces.size())},
                    {"out-interface", interfaces.at((i + 1) % interfaces.size())},
                    {"comment", "rule " + n(i)}};
        if (i % 2 == 0)
            rule.insert("src-address-list", "list" + n(i % lists));
        if (i % 4 == 0)
            rule.insert("dst-address-list", "list" + n((i + 1) % lists));
        fill.add(i % 5 == 4 ? menus.natRules : menus.filterRules, rule);
    }
    fill.finish();
    return menus;
}
