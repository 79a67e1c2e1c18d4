#include "Features/Overview/OverviewGraphBuilder.h"

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/UnicodeOrder.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

using Category = OverviewNode::Category;

const QString interfacesPrefix = QStringLiteral("Interfaces:");
const QString addressesPrefix = QStringLiteral("IP-Adressen:");
const QString servicesPrefix = QStringLiteral("Pools & DHCP:");
const QString firewallPrefix = QStringLiteral("Firewall & NAT:");
const QString unknownText = QStringLiteral("?");

struct VlanEntry
{
    QString vlanID;
    QString parent;
    QString itemID;
};

QString interfaceNodeID(const QString &name) { return interfacesPrefix + name; }
QString poolNodeID(const QString &name) { return servicesPrefix + QStringLiteral("pool:") + name; }
QString addressListNodeID(const QString &name) { return firewallPrefix + QStringLiteral("addrlist:") + name; }

bool isPresentAndNotEmpty(const std::optional<QString> &value) { return value && !value->isEmpty(); }

OverviewNode makeNode(QString id, Category category, QString kind, QString title, std::optional<QString> subtitle,
                      const RouterOSMenuItem &item, std::optional<OverviewNode::EditTarget> editTarget)
{
    OverviewNode node;
    node.id = std::move(id);
    node.category = category;
    node.kind = std::move(kind);
    node.title = std::move(title);
    node.subtitle = std::move(subtitle);
    node.detail = OverviewGraphBuilder::sortedDetail(item);
    node.editTarget = std::move(editTarget);
    return node;
}

OverviewEdge makeEdge(QString from, QString to, OverviewEdgeKind kind, std::optional<QString> label = std::nullopt)
{
    return OverviewEdge{std::move(from), std::move(to), std::move(label), kind};
}

OverviewNode::EditTarget target(const QString &menuPath, const RouterOSMenuItem &item)
{
    return OverviewNode::EditTarget{menuPath, item.id};
}

} // namespace

QList<OverviewNode::DetailRow> OverviewGraphBuilder::sortedDetail(const RouterOSMenuItem &item)
{
    const QStringList keys = item.keys();
    const QStringList values = item.values();
    QList<OverviewNode::DetailRow> rows;
    rows.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        rows.append({keys.at(i), RouterOSCommand::displayValue(keys.at(i), values.at(i))});
    const auto byKey = [](const OverviewNode::DetailRow &a, const OverviewNode::DetailRow &b) {
        return UnicodeOrder::less(a.key, b.key);
    };
    // Items hand out their keys sorted already, nearly always in this order.
    if (!std::is_sorted(rows.cbegin(), rows.cend(), byKey))
        std::stable_sort(rows.begin(), rows.end(), byKey);
    return rows;
}

OverviewGraph OverviewGraphBuilder::build(const OverviewMenus &menus)
{
    QList<OverviewNode> nodes;
    QList<OverviewEdge> edges;

    // VLANs by name; a later one of the same name replaces an earlier one.
    // Names are kept in the order they first appear, so that the VLAN edges
    // come in a stable order.
    QHash<QString, VlanEntry> vlans;
    QStringList vlanNames;
    for (const RouterOSMenuItem &vlan : menus.vlans) {
        const std::optional<QString> name = vlan.field(QStringLiteral("name"));
        if (vlan.fieldCount() == 0 || !name)
            continue;
        if (!vlans.contains(*name))
            vlanNames.append(*name);
        vlans.insert(*name, VlanEntry{vlan.value(QStringLiteral("vlan-id"), unknownText),
                                      vlan.value(QStringLiteral("interface")), vlan.id});
    }

    QSet<QString> interfaceNames;
    for (const RouterOSMenuItem &item : menus.interfaces) {
        const std::optional<QString> name = item.field(QStringLiteral("name"));
        if (item.fieldCount() == 0 || !name)
            continue;
        interfaceNames.insert(*name);
        const QString kind = item.value(QStringLiteral("type"), QStringLiteral("unbekannt"));
        QString subtitle = kind;
        OverviewNode::EditTarget editTarget = target(QStringLiteral("/interface"), item);
        const auto vlan = vlans.constFind(*name);
        if (vlan != vlans.cend()) {
            subtitle = QStringLiteral("VLAN ") + vlan->vlanID;
            // A VLAN interface is changed in the VLAN menu.
            editTarget = OverviewNode::EditTarget{QStringLiteral("/interface vlan"), vlan->itemID};
        }
        const std::optional<QString> disabled = item.field(QStringLiteral("disabled"));
        if (disabled == QLatin1String("true") || disabled == QLatin1String("yes"))
            subtitle += QStringLiteral(" · deaktiviert");
        nodes.append(makeNode(interfaceNodeID(*name), Category::interface, kind, *name, subtitle, item, editTarget));
    }

    for (const QString &name : std::as_const(vlanNames)) {
        const VlanEntry &vlan = vlans[name];
        if (!vlan.parent.isEmpty())
            edges.append(makeEdge(interfaceNodeID(vlan.parent), interfaceNodeID(name), OverviewEdgeKind::vlan,
                                  QStringLiteral("trägt VLAN ") + vlan.vlanID));
    }

    for (const RouterOSMenuItem &port : menus.bridgePorts) {
        const std::optional<QString> bridge = port.field(QStringLiteral("bridge"));
        const std::optional<QString> member = port.field(QStringLiteral("interface"));
        if (port.fieldCount() == 0 || !bridge || !member)
            continue;
        edges.append(makeEdge(interfaceNodeID(*member), interfaceNodeID(*bridge), OverviewEdgeKind::bridgePort,
                              QStringLiteral("Bridge-Port")));
    }

    qsizetype position = 0;
    for (const RouterOSMenuItem &peer : menus.wireguardPeers) {
        const qsizetype index = position++;
        const std::optional<QString> interface = peer.field(QStringLiteral("interface"));
        if (peer.fieldCount() == 0 || !interface)
            continue;
        const QString id = QStringLiteral("wgpeer:") + QString::number(index);
        nodes.append(makeNode(id, Category::interface, QStringLiteral("wireguard-peer"), QStringLiteral("Peer"),
                              peer.value(QStringLiteral("allowed-address"), unknownText), peer,
                              target(QStringLiteral("/interface wireguard peers"), peer)));
        edges.append(makeEdge(interfaceNodeID(*interface), id, OverviewEdgeKind::wireguardPeer));
    }

    // An address's network to its node; a later address of the same network
    // replaces an earlier one.
    QHash<QString, QString> networks;
    for (const RouterOSMenuItem &address : menus.addresses) {
        const std::optional<QString> text = address.field(QStringLiteral("address"));
        const std::optional<QString> interface = address.field(QStringLiteral("interface"));
        if (address.fieldCount() == 0 || !text || !interface)
            continue;
        const QString id = addressesPrefix + *text;
        nodes.append(makeNode(id, Category::ipAddress, QStringLiteral("address"), *text, *interface, address,
                              target(QStringLiteral("/ip address"), address)));
        edges.append(makeEdge(interfaceNodeID(*interface), id, OverviewEdgeKind::ipAddress));
        if (const std::optional<QString> network = address.field(QStringLiteral("network")))
            networks.insert(*network, id);
    }

    for (const RouterOSMenuItem &pool : menus.pools) {
        const std::optional<QString> name = pool.field(QStringLiteral("name"));
        if (pool.fieldCount() == 0 || !name)
            continue;
        nodes.append(makeNode(poolNodeID(*name), Category::service, QStringLiteral("pool"), *name,
                              pool.field(QStringLiteral("ranges")), pool, target(QStringLiteral("/ip pool"), pool)));
    }

    for (const RouterOSMenuItem &server : menus.dhcpServers) {
        const std::optional<QString> name = server.field(QStringLiteral("name"));
        if (server.fieldCount() == 0 || !name)
            continue;
        const QString id = servicesPrefix + QStringLiteral("dhcp:") + *name;
        nodes.append(makeNode(id, Category::service, QStringLiteral("dhcp-server"), *name,
                              QStringLiteral("DHCP-Server"), server, target(QStringLiteral("/ip dhcp-server"), server)));
        if (const std::optional<QString> interface = server.field(QStringLiteral("interface")))
            edges.append(makeEdge(interfaceNodeID(*interface), id, OverviewEdgeKind::dhcp));
        const std::optional<QString> pool = server.field(QStringLiteral("address-pool"));
        if (pool && *pool != QLatin1String("static-only"))
            edges.append(makeEdge(id, poolNodeID(*pool), OverviewEdgeKind::dhcp, QStringLiteral("nutzt Pool")));
    }

    for (const RouterOSMenuItem &network : menus.dhcpNetworks) {
        const std::optional<QString> address = network.field(QStringLiteral("address"));
        if (network.fieldCount() == 0 || !address)
            continue;
        const QString id = servicesPrefix + QStringLiteral("dhcpnet:") + *address;
        const std::optional<QString> gateway = network.field(QStringLiteral("gateway"));
        nodes.append(makeNode(id, Category::service, QStringLiteral("dhcp-network"), *address,
                              gateway ? std::optional<QString>(QStringLiteral("Gateway ") + *gateway) : std::nullopt,
                              network, target(QStringLiteral("/ip dhcp-server network"), network)));
        const QStringList pieces = address->split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QString key = pieces.isEmpty() ? *address : pieces.first();
        const auto owner = networks.constFind(key);
        if (owner != networks.cend())
            edges.append(makeEdge(*owner, id, OverviewEdgeKind::dhcp, QStringLiteral("DHCP-Optionen")));
    }

    for (const RouterOSMenuItem &client : menus.dhcpClients) {
        const std::optional<QString> interface = client.field(QStringLiteral("interface"));
        if (client.fieldCount() == 0 || !interface)
            continue;
        const QString id = servicesPrefix + QStringLiteral("dhcpclient:") + *interface;
        nodes.append(makeNode(id, Category::service, QStringLiteral("dhcp-client"), QStringLiteral("DHCP-Client"),
                              *interface, client, target(QStringLiteral("/ip dhcp-client"), client)));
        edges.append(makeEdge(interfaceNodeID(*interface), id, OverviewEdgeKind::dhcp));
    }

    position = 0;
    for (const RouterOSMenuItem &route : menus.routes) {
        const qsizetype index = position++;
        const std::optional<QString> destination = route.field(QStringLiteral("dst-address"));
        if (route.fieldCount() == 0 || !destination)
            continue;
        const QString id = QStringLiteral("route:") + QString::number(index);
        const std::optional<QString> gateway = route.field(QStringLiteral("gateway"));
        std::optional<OverviewNode::EditTarget> editTarget;
        if (route.field(QStringLiteral("distance")) != QLatin1String("0"))
            editTarget = target(QStringLiteral("/ip route"), route);
        nodes.append(makeNode(id, Category::route, QStringLiteral("route"), *destination,
                              QStringLiteral("über ") + gateway.value_or(unknownText), route, editTarget));
        if (gateway && interfaceNames.contains(*gateway))
            edges.append(makeEdge(interfaceNodeID(*gateway), id, OverviewEdgeKind::route));
    }

    // Address lists: one node per list name, in name order.
    QHash<QString, QStringList> lists;
    for (const RouterOSMenuItem &entry : menus.addressLists) {
        const std::optional<QString> list = entry.field(QStringLiteral("list"));
        if (entry.fieldCount() == 0 || !list)
            continue;
        lists[*list].append(entry.value(QStringLiteral("address"), unknownText));
    }
    QStringList listNames = lists.keys();
    std::sort(listNames.begin(), listNames.end(),
              [](const QString &a, const QString &b) { return UnicodeOrder::less(a, b); });
    for (const QString &name : std::as_const(listNames)) {
        const QStringList &addresses = lists[name];
        OverviewNode node;
        node.id = addressListNodeID(name);
        node.category = Category::firewall;
        node.kind = QStringLiteral("address-list");
        node.title = name;
        node.subtitle = QString::number(addresses.size()) + QStringLiteral(" Einträge");
        for (qsizetype i = 0; i < addresses.size(); ++i)
            node.detail.append({QStringLiteral("Adresse ") + QString::number(i + 1), addresses.at(i)});
        nodes.append(std::move(node));
    }

    appendFirewallRules(menus.filterRules, QStringLiteral("filter"), QStringLiteral("Filter"),
                        QStringLiteral("/ip firewall filter"), nodes, edges);
    appendFirewallRules(menus.natRules, QStringLiteral("nat"), QStringLiteral("NAT"),
                        QStringLiteral("/ip firewall nat"), nodes, edges);
    return OverviewGraph{std::move(nodes), std::move(edges)};
}

void OverviewGraphBuilder::appendFirewallRules(const RouterOSMenuItemList &rules, const QString &kind,
                                               const QString &label, const QString &menuPath,
                                               QList<OverviewNode> &nodes, QList<OverviewEdge> &edges)
{
    qsizetype position = 0;
    for (const RouterOSMenuItem &rule : rules) {
        const QString id = kind + QLatin1Char(':') + QString::number(position++);
        const QString chain = rule.value(QStringLiteral("chain"), unknownText);
        const QString action = rule.value(QStringLiteral("action"), unknownText);
        nodes.append(makeNode(id, Category::firewall, kind, label + QStringLiteral(": ") + action,
                              rule.field(QStringLiteral("comment")).value_or(chain), rule, target(menuPath, rule)));
        if (const std::optional<QString> in = rule.field(QStringLiteral("in-interface")); isPresentAndNotEmpty(in))
            edges.append(makeEdge(interfaceNodeID(*in), id, OverviewEdgeKind::firewallInterface));
        if (const std::optional<QString> out = rule.field(QStringLiteral("out-interface")); isPresentAndNotEmpty(out))
            edges.append(makeEdge(id, interfaceNodeID(*out), OverviewEdgeKind::firewallInterface));
        if (const std::optional<QString> list = rule.field(QStringLiteral("src-address-list"));
            isPresentAndNotEmpty(list))
            edges.append(makeEdge(addressListNodeID(*list), id, OverviewEdgeKind::addressList));
        if (const std::optional<QString> list = rule.field(QStringLiteral("dst-address-list"));
            isPresentAndNotEmpty(list))
            edges.append(makeEdge(addressListNodeID(*list), id, OverviewEdgeKind::addressList));
    }
}
