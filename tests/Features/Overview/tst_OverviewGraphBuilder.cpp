#include "Core/Models/RouterOSCommand.h"
#include "Features/Overview/OverviewGraphBuilder.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using Fields = QMap<QString, QString>;
using Category = OverviewNode::Category;

namespace {

RouterOSMenuItem item(const QString &id, const Fields &fields) { return RouterOSMenuItem{id, fields}; }

OverviewEdge edge(const QString &from, const QString &to, OverviewEdgeKind kind,
                  std::optional<QString> label = std::nullopt)
{
    return OverviewEdge{from, to, std::move(label), kind};
}

const OverviewNode *nodeOf(const OverviewGraph &graph, const QString &id) { return graph.node(id); }

QStringList nodeIDs(const OverviewGraph &graph)
{
    QStringList result;
    for (const OverviewNode &node : graph.nodes)
        result << node.id;
    return result;
}

} // namespace

class TestOverviewGraphBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyMenusGiveAnEmptyGraph() { QVERIFY(OverviewGraphBuilder::build(OverviewMenus()).isEmpty()); }

    void menusInReadingOrder()
    {
        QCOMPARE(OverviewMenus::menuPaths(),
                 (QStringList{"/interface", "/interface bridge port", "/interface vlan", "/interface wireguard peers",
                              "/ip address", "/ip pool", "/ip dhcp-server", "/ip dhcp-server network",
                              "/ip dhcp-client", "/ip route", "/ip firewall filter", "/ip firewall nat",
                              "/ip firewall address-list"}));
        OverviewMenus menus;
        menus.list(12) = {item("*1", {{"list", "x"}})};
        QCOMPARE(menus.addressLists.size(), 1);
    }

    void interfaceWithoutTypeIsUnknown()
    {
        OverviewMenus menus;
        menus.interfaces = {item("*1", {{"name", "ether1"}}), item("*2", {{"type", "ether"}}), item("*3", {})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(nodeIDs(graph), QStringList{"Interfaces:ether1"});
        const OverviewNode &node = graph.nodes.first();
        QCOMPARE(node.kind, QStringLiteral("unbekannt"));
        QCOMPARE(node.subtitle, std::optional<QString>(QStringLiteral("unbekannt")));
        QCOMPARE(node.title, QStringLiteral("ether1"));
        QCOMPARE(node.category, Category(Category::interface));
        QCOMPARE(node.editTarget, std::optional<OverviewNode::EditTarget>({"/interface", "*1"}));
        QCOMPARE(node.detail, (QList<OverviewNode::DetailRow>{{"name", "ether1"}}));
    }

    void vlanInterfaceIsEditedInTheVlanMenu()
    {
        OverviewMenus menus;
        menus.interfaces = {item("*A", {{"name", "vlan10"}, {"type", "vlan"}, {"disabled", "yes"}})};
        menus.vlans = {item("*V", {{"name", "vlan10"}, {"vlan-id", "10"}, {"interface", "bridge"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(graph.nodes.size(), 1);
        QCOMPARE(graph.nodes.first().subtitle, std::optional<QString>(u"VLAN 10 \u00B7 deaktiviert"_s));
        QCOMPARE(graph.nodes.first().editTarget, std::optional<OverviewNode::EditTarget>({"/interface vlan", "*V"}));
        QCOMPARE(graph.edges, (QList<OverviewEdge>{edge("Interfaces:bridge", "Interfaces:vlan10", OverviewEdgeKind::vlan,
                                                        u"trägt VLAN 10"_s)}));
    }

    void vlanEdgesNeedAParent()
    {
        OverviewMenus menus;
        menus.vlans = {item("*1", {{"name", "v1"}, {"vlan-id", "1"}}),
                       item("*2", {{"name", "v2"}, {"interface", ""}}),
                       item("*3", {{"name", "v3"}, {"interface", "ether1"}}),
                       item("*4", {{"vlan-id", "4"}, {"interface", "ether1"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(graph.edges, (QList<OverviewEdge>{edge("Interfaces:ether1", "Interfaces:v3", OverviewEdgeKind::vlan,
                                                        u"trägt VLAN ?"_s)}));
    }

    void laterVlanOfTheSameNameWins()
    {
        OverviewMenus menus;
        menus.interfaces = {item("*A", {{"name", "v"}, {"type", "vlan"}})};
        menus.vlans = {item("*1", {{"name", "v"}, {"vlan-id", "1"}, {"interface", "a"}}),
                       item("*2", {{"name", "v"}, {"vlan-id", "2"}, {"interface", "b"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(graph.nodes.first().subtitle, std::optional<QString>(QStringLiteral("VLAN 2")));
        QCOMPARE(graph.nodes.first().editTarget->itemID, QStringLiteral("*2"));
        QCOMPARE(graph.edges.size(), 1);
        QCOMPARE(graph.edges.first().from, QStringLiteral("Interfaces:b"));
    }

    void disabledOnlyForExactTrueOrYes_data()
    {
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("true") << "true" << u"ether \u00B7 deaktiviert"_s;
        QTest::newRow("yes") << "yes" << u"ether \u00B7 deaktiviert"_s;
        QTest::newRow("false") << "false" << "ether";
        QTest::newRow("no") << "no" << "ether";
        QTest::newRow("True") << "True" << "ether";
    }

    void disabledOnlyForExactTrueOrYes()
    {
        QFETCH(QString, disabled);
        QFETCH(QString, subtitle);
        OverviewMenus menus;
        menus.interfaces = {item("*1", {{"name", "ether1"}, {"type", "ether"}, {"disabled", disabled}})};
        QCOMPARE(OverviewGraphBuilder::build(menus).nodes.first().subtitle, std::optional<QString>(subtitle));
    }

    void bridgePortsNeedBothFields()
    {
        OverviewMenus menus;
        menus.bridgePorts = {item("*1", {{"bridge", "bridge"}, {"interface", "ether2"}}),
                             item("*2", {{"bridge", "bridge"}}), item("*3", {{"interface", "ether3"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QVERIFY(graph.nodes.isEmpty());
        QCOMPARE(graph.edges, (QList<OverviewEdge>{edge("Interfaces:ether2", "Interfaces:bridge",
                                                        OverviewEdgeKind::bridgePort, "Bridge-Port")}));
    }

    void peersCountPositionsOverAllItems()
    {
        OverviewMenus menus;
        menus.wireguardPeers = {item("*1", {{"allowed-address", "10.9.0.2/32"}}),
                                item("*2", {{"interface", "wg0"}, {"public-key", "abc"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(nodeIDs(graph), QStringList{"wgpeer:1"});
        const OverviewNode &peer = graph.nodes.first();
        QCOMPARE(peer.kind, QStringLiteral("wireguard-peer"));
        QCOMPARE(peer.title, QStringLiteral("Peer"));
        QCOMPARE(peer.subtitle, std::optional<QString>(QStringLiteral("?")));
        QCOMPARE(peer.category, Category(Category::interface));
        QCOMPARE(peer.editTarget, std::optional<OverviewNode::EditTarget>({"/interface wireguard peers", "*2"}));
        QCOMPARE(graph.edges, (QList<OverviewEdge>{edge("Interfaces:wg0", "wgpeer:1", OverviewEdgeKind::wireguardPeer)}));
    }

    void secretsAreMaskedInTheDetail()
    {
        OverviewMenus menus;
        menus.wireguardPeers = {item("*1", {{"interface", "wg0"},
                                            {"preshared-key", "c2VjcmV0LXBzaw=="},
                                            {"private-key", "cHJpdmF0ZQ=="},
                                            {"public-key", "cHVibGlj"},
                                            {"endpoint-address", ""}})};
        menus.interfaces = {item("*2", {{"name", "wlan1"}, {"type", "wlan"}, {"security.passphrase", "kornfeld"},
                                        {"password", ""}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        const QString mask = RouterOSCommand::secretMask();
        QCOMPARE(nodeOf(graph, "wgpeer:0")->detail,
                 (QList<OverviewNode::DetailRow>{{"endpoint-address", ""},
                                                 {"interface", "wg0"},
                                                 {"preshared-key", mask},
                                                 {"private-key", mask},
                                                 {"public-key", "cHVibGlj"}}));
        QCOMPARE(nodeOf(graph, "Interfaces:wlan1")->detail,
                 (QList<OverviewNode::DetailRow>{{"name", "wlan1"},
                                                 {"password", ""}, // nothing to hide
                                                 {"security.passphrase", mask},
                                                 {"type", "wlan"}}));
        for (const OverviewNode &node : graph.nodes) {
            for (const OverviewNode::DetailRow &row : node.detail) {
                QVERIFY(!row.value.contains(QLatin1String("c2VjcmV0")));
                QVERIFY(!row.value.contains(QLatin1String("kornfeld")));
            }
        }
    }

    void detailIsSortedByScalars()
    {
        OverviewMenus menus;
        menus.pools = {item("*1", {{"name", "p"}, {"Zeta", "1"}, {"alpha", "2"}, {"ranges", "a-b"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(graph.nodes.first().detail,
                 (QList<OverviewNode::DetailRow>{{"Zeta", "1"}, {"alpha", "2"}, {"name", "p"}, {"ranges", "a-b"}}));
    }

    void addressesNeedAddressAndInterface()
    {
        OverviewMenus menus;
        menus.addresses = {item("*1", {{"address", "10.0.0.1/24"}}),
                           item("*2", {{"address", "10.0.0.1/24"}, {"interface", "ether1"}}),
                           item("*3", {{"address", "10.0.0.1/24"}, {"interface", "ether2"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        // Two items, one id: both nodes stay.
        QCOMPARE(nodeIDs(graph), (QStringList{"IP-Adressen:10.0.0.1/24", "IP-Adressen:10.0.0.1/24"}));
        QCOMPARE(graph.nodes.at(1).subtitle, std::optional<QString>(QStringLiteral("ether2")));
        QCOMPARE(graph.nodes.at(0).kind, QStringLiteral("address"));
        QCOMPARE(graph.nodes.at(0).category, Category(Category::ipAddress));
        QCOMPARE(graph.edges.size(), 2);
        QCOMPARE(graph.edges.at(0), edge("Interfaces:ether1", "IP-Adressen:10.0.0.1/24", OverviewEdgeKind::ipAddress));
    }

    void poolsAndNetworksWithoutTheirSecondFieldHaveNoSubtitle()
    {
        OverviewMenus menus;
        menus.pools = {item("*1", {{"name", "p"}})};
        menus.dhcpNetworks = {item("*2", {{"address", "10.0.0.0/24"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(graph.nodes.at(0).subtitle, std::nullopt);
        QCOMPARE(graph.nodes.at(1).subtitle, std::nullopt);
        QCOMPARE(graph.nodes.at(1).id, QStringLiteral("Pools & DHCP:dhcpnet:10.0.0.0/24"));
        QCOMPARE(graph.nodes.at(1).kind, QStringLiteral("dhcp-network"));
    }

    void dhcpServerEdges()
    {
        OverviewMenus menus;
        menus.dhcpServers = {item("*1", {{"name", "a"}, {"interface", "bridge"}, {"address-pool", "static-only"}}),
                             item("*2", {{"name", "b"}, {"address-pool", "missing"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(graph.nodes.at(0).subtitle, std::optional<QString>(QStringLiteral("DHCP-Server")));
        QCOMPARE(graph.nodes.at(0).editTarget, std::optional<OverviewNode::EditTarget>({"/ip dhcp-server", "*1"}));
        QCOMPARE(graph.edges,
                 (QList<OverviewEdge>{edge("Interfaces:bridge", "Pools & DHCP:dhcp:a", OverviewEdgeKind::dhcp),
                                      edge("Pools & DHCP:dhcp:b", "Pools & DHCP:pool:missing", OverviewEdgeKind::dhcp,
                                           "nutzt Pool")}));
    }

    void dhcpNetworkJoinsTheAddressOfItsNetwork()
    {
        OverviewMenus menus;
        menus.addresses = {item("*1", {{"address", "192.168.88.1/24"}, {"interface", "bridge"}, {"network", "192.168.88.0"}}),
                           item("*2", {{"address", "192.168.88.2/24"}, {"interface", "bridge"}, {"network", "192.168.88.0"}})};
        menus.dhcpNetworks = {item("*3", {{"address", "192.168.88.0/24"}, {"gateway", "192.168.88.1"}}),
                              item("*4", {{"address", "10.1.0.0/16"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(nodeOf(graph, "Pools & DHCP:dhcpnet:192.168.88.0/24")->subtitle,
                 std::optional<QString>(QStringLiteral("Gateway 192.168.88.1")));
        // The later address of the network wins; the other network has none.
        QCOMPARE(graph.edges.last(), edge("IP-Adressen:192.168.88.2/24", "Pools & DHCP:dhcpnet:192.168.88.0/24",
                                          OverviewEdgeKind::dhcp, "DHCP-Optionen"));
        QCOMPARE(graph.edges.size(), 3);
    }

    void dhcpClients()
    {
        OverviewMenus menus;
        menus.dhcpClients = {item("*1", {{"interface", "ether1"}, {"status", "bound"}}), item("*2", {{"status", "x"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(nodeIDs(graph), QStringList{"Pools & DHCP:dhcpclient:ether1"});
        QCOMPARE(graph.nodes.first().title, QStringLiteral("DHCP-Client"));
        QCOMPARE(graph.nodes.first().subtitle, std::optional<QString>(QStringLiteral("ether1")));
        QCOMPARE(graph.edges, (QList<OverviewEdge>{edge("Interfaces:ether1", "Pools & DHCP:dhcpclient:ether1",
                                                        OverviewEdgeKind::dhcp)}));
    }

    void routes()
    {
        OverviewMenus menus;
        menus.interfaces = {item("*I", {{"name", "ether1"}, {"type", "ether"}})};
        menus.routes = {item("*1", {{"gateway", "ether1"}}),
                        item("*2", {{"dst-address", "0.0.0.0/0"}, {"gateway", "10.0.0.1"}, {"distance", "1"}}),
                        item("*3", {{"dst-address", "10.8.0.0/16"}, {"gateway", "ether1"}, {"distance", "0"}}),
                        item("*4", {{"dst-address", "10.9.0.0/16"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(nodeIDs(graph), (QStringList{"Interfaces:ether1", "route:1", "route:2", "route:3"}));
        QCOMPARE(nodeOf(graph, "route:1")->subtitle, std::optional<QString>(u"über 10.0.0.1"_s));
        QCOMPARE(nodeOf(graph, "route:1")->editTarget, std::optional<OverviewNode::EditTarget>({"/ip route", "*2"}));
        QCOMPARE(nodeOf(graph, "route:2")->editTarget, std::nullopt);
        QCOMPARE(nodeOf(graph, "route:3")->editTarget, std::optional<OverviewNode::EditTarget>({"/ip route", "*4"}));
        QCOMPARE(nodeOf(graph, "route:3")->subtitle, std::optional<QString>(u"über ?"_s));
        QCOMPARE(graph.edges, (QList<OverviewEdge>{edge("Interfaces:ether1", "route:2", OverviewEdgeKind::route)}));
    }

    void addressListsByName()
    {
        OverviewMenus menus;
        menus.addressLists = {item("*1", {{"list", "b"}, {"address", "x"}}), item("*2", {{"list", "a"}, {"address", "y"}}),
                              item("*3", {{"list", "b"}, {"address", "z"}}), item("*4", {{"list", "c"}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(nodeIDs(graph), (QStringList{"Firewall & NAT:addrlist:a", "Firewall & NAT:addrlist:b",
                                              "Firewall & NAT:addrlist:c"}));
        const OverviewNode &b = graph.nodes.at(1);
        QCOMPARE(b.subtitle, std::optional<QString>(u"2 Einträge"_s));
        QCOMPARE(b.detail, (QList<OverviewNode::DetailRow>{{"Adresse 1", "x"}, {"Adresse 2", "z"}}));
        QCOMPARE(b.editTarget, std::nullopt);
        QCOMPARE(b.kind, QStringLiteral("address-list"));
        QCOMPARE(graph.nodes.at(0).subtitle, std::optional<QString>(u"1 Einträge"_s));
        QCOMPARE(graph.nodes.at(2).detail, (QList<OverviewNode::DetailRow>{{"Adresse 1", "?"}}));
    }

    void firewallRulesAreNeverSkipped()
    {
        OverviewMenus menus;
        menus.filterRules = {item("*1", {}), item("*2", {{"chain", "input"}, {"action", "drop"}, {"comment", ""}})};
        menus.natRules = {item("*3", {{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"},
                                      {"in-interface", "!bridge"}, {"src-address-list", "lan"}, {"dst-address-list", ""}})};
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        QCOMPARE(nodeIDs(graph), (QStringList{"filter:0", "filter:1", "nat:0"}));
        QCOMPARE(graph.nodes.at(0).title, QStringLiteral("Filter: ?"));
        QCOMPARE(graph.nodes.at(0).subtitle, std::optional<QString>(QStringLiteral("?")));
        QCOMPARE(graph.nodes.at(0).editTarget, std::optional<OverviewNode::EditTarget>({"/ip firewall filter", "*1"}));
        QCOMPARE(graph.nodes.at(1).subtitle, std::optional<QString>(QString()));
        QCOMPARE(graph.nodes.at(2).title, QStringLiteral("NAT: masquerade"));
        QCOMPARE(graph.nodes.at(2).subtitle, std::optional<QString>(QStringLiteral("srcnat")));
        QCOMPARE(graph.nodes.at(2).kind, QStringLiteral("nat"));
        QCOMPARE(graph.edges,
                 (QList<OverviewEdge>{edge("Interfaces:!bridge", "nat:0", OverviewEdgeKind::firewallInterface),
                                      edge("nat:0", "Interfaces:ether1", OverviewEdgeKind::firewallInterface),
                                      edge("Firewall & NAT:addrlist:lan", "nat:0", OverviewEdgeKind::addressList)}));
    }

    void stepsComeInOrder()
    {
        OverviewMenus menus;
        menus.natRules = {item("*N", {{"chain", "srcnat"}})};
        menus.filterRules = {item("*F", {{"chain", "input"}})};
        menus.addressLists = {item("*L", {{"list", "l"}})};
        menus.routes = {item("*R", {{"dst-address", "0.0.0.0/0"}})};
        menus.dhcpClients = {item("*C", {{"interface", "ether1"}})};
        menus.dhcpNetworks = {item("*D", {{"address", "10.0.0.0/24"}})};
        menus.dhcpServers = {item("*S", {{"name", "s"}})};
        menus.pools = {item("*P", {{"name", "p"}})};
        menus.addresses = {item("*A", {{"address", "10.0.0.1/24"}, {"interface", "ether1"}})};
        menus.wireguardPeers = {item("*W", {{"interface", "wg"}})};
        menus.interfaces = {item("*I", {{"name", "ether1"}})};
        QCOMPARE(nodeIDs(OverviewGraphBuilder::build(menus)),
                 (QStringList{"Interfaces:ether1", "wgpeer:0", "IP-Adressen:10.0.0.1/24", "Pools & DHCP:pool:p",
                              "Pools & DHCP:dhcp:s", "Pools & DHCP:dhcpnet:10.0.0.0/24",
                              "Pools & DHCP:dhcpclient:ether1", "route:0", "Firewall & NAT:addrlist:l", "filter:0",
                              "nat:0"}));
    }
};

KESTRUNE_TEST_MAIN(TestOverviewGraphBuilder)
#include "tst_OverviewGraphBuilder.moc"
