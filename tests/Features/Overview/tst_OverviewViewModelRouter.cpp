#include "Core/Async/ManualClock.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RestTransport.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Overview/OverviewViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

using Response = TestHttpsServer::Response;

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

QStringList nodeIDs(const OverviewGraph &graph)
{
    QStringList result;
    for (const OverviewNode &node : graph.nodes)
        result << node.id;
    return result;
}

bool hasEdge(const OverviewGraph &graph, const QString &from, const QString &to, OverviewEdgeKind kind)
{
    return std::any_of(graph.edges.cbegin(), graph.edges.cend(), [&](const OverviewEdge &edge) {
        return edge.from == from && edge.to == to && edge.kind == kind;
    });
}

} // namespace

// The overview against the loopback REST server and the test environment.
class TestOverviewViewModelRouter : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        service = testConnectionService(clock, activity);
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
    }

    void loadsOverRest()
    {
        TestHttpsServer server;
        QVERIFY(server.listen());
        server.on("GET", "/rest/system/resource",
                  Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
        server.on("GET", "/rest/system/routerboard", Response::json(q("{'routerboard':'true','serial-number':'HE1'}")));
        server.on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
        server.on("GET", "/rest/interface",
                  Response::json(q("[{'.id':'*1','name':'ether1','type':'ether'},{'.id':'*2','name':'bridge','type':'bridge'},"
                                   "{'.id':'*3','name':'vlan20','type':'vlan','disabled':'true'}]")));
        server.on("GET", "/rest/interface/bridge/port", Response::json(q("[{'.id':'*4','bridge':'bridge','interface':'ether1'}]")));
        server.on("GET", "/rest/interface/vlan",
                  Response::json(q("[{'.id':'*5','name':'vlan20','vlan-id':'20','interface':'bridge'}]")));
        server.on("GET", "/rest/interface/wireguard/peers",
                  Response::json(q("[{'.id':'*6','interface':'wg0','preshared-key':'c2VjcmV0','allowed-address':'10.9.0.2/32'}]")));
        server.on("GET", "/rest/ip/address",
                  Response::json(q("[{'.id':'*7','address':'192.168.88.1/24','interface':'bridge','network':'192.168.88.0'}]")));
        server.on("GET", "/rest/ip/pool", Response::json(q("[{'.id':'*8','name':'lan','ranges':'192.168.88.10-192.168.88.99'}]")));
        server.on("GET", "/rest/ip/dhcp-server",
                  Response::json(q("[{'.id':'*9','name':'dhcp1','interface':'bridge','address-pool':'lan'}]")));
        server.on("GET", "/rest/ip/dhcp-server/network",
                  Response::json(q("[{'.id':'*A','address':'192.168.88.0/24','gateway':'192.168.88.1'}]")));
        server.on("GET", "/rest/ip/dhcp-client", Response::json(q("[{'.id':'*B','interface':'ether1'}]")));
        server.on("GET", "/rest/ip/route", Response::json(q("[{'.id':'*C','dst-address':'0.0.0.0/0','gateway':'ether1'}]")));
        server.on("GET", "/rest/ip/firewall/filter",
                  Response::json(q("[{'.id':'*D','chain':'input','action':'drop','in-interface':'ether1','src-address-list':'bad'}]")));
        server.on("GET", "/rest/ip/firewall/nat", Response::json("[]"));
        server.on("GET", "/rest/ip/firewall/address-list",
                  Response::json(q("[{'.id':'*E','list':'bad','address':'203.0.113.9'}]")));
        FingerprintTrustStore trust(QLatin1String(FingerprintTrustStore::certificateKey));
        trust.trust(QStringLiteral("127.0.0.1"), server.fingerprint());
        const RouterOSCredentials credentials{QStringLiteral("127.0.0.1"), QStringLiteral("admin"), QStringLiteral("pw"),
                                              server.port(), 22};
        awaitValue(service->connect(
            credentials,
            [credentials, trust] { return std::shared_ptr<RouterOSTransport>(std::make_shared<RestTransport>(credentials, trust)); },
            factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
        server.clearRequests();

        OverviewViewModel viewModel(service.get());
        awaitValue(viewModel.load());
        QVERIFY2(!viewModel.loadError(), qPrintable(viewModel.loadError().value_or(QString())));
        QList<QByteArray> targets;
        for (const TestHttpsServer::Request &request : server.requests())
            targets << request.method + ' ' + request.target;
        QCOMPARE(targets, (QList<QByteArray>{"GET /rest/interface", "GET /rest/interface/bridge/port",
                                             "GET /rest/interface/vlan", "GET /rest/interface/wireguard/peers",
                                             "GET /rest/ip/address", "GET /rest/ip/pool", "GET /rest/ip/dhcp-server",
                                             "GET /rest/ip/dhcp-server/network", "GET /rest/ip/dhcp-client",
                                             "GET /rest/ip/route", "GET /rest/ip/firewall/filter",
                                             "GET /rest/ip/firewall/nat", "GET /rest/ip/firewall/address-list"}));

        const OverviewGraph &graph = viewModel.graph();
        QCOMPARE(nodeIDs(graph),
                 (QStringList{"Interfaces:ether1", "Interfaces:bridge", "Interfaces:vlan20", "wgpeer:0",
                              "IP-Adressen:192.168.88.1/24", "Pools & DHCP:pool:lan", "Pools & DHCP:dhcp:dhcp1",
                              "Pools & DHCP:dhcpnet:192.168.88.0/24", "Pools & DHCP:dhcpclient:ether1", "route:0",
                              "Firewall & NAT:addrlist:bad", "filter:0"}));
        const OverviewNode *vlan = graph.node("Interfaces:vlan20");
        QCOMPARE(vlan->subtitle, std::optional<QString>(QStringLiteral("VLAN 20 · deaktiviert")));
        QCOMPARE(vlan->editTarget, std::optional<OverviewNode::EditTarget>({"/interface vlan", "*5"}));
        QVERIFY(!graph.node("wgpeer:0")->detail.contains(OverviewNode::DetailRow{"preshared-key", "c2VjcmV0"}));
        QVERIFY(hasEdge(graph, "Interfaces:bridge", "Interfaces:vlan20", OverviewEdgeKind::vlan));
        QVERIFY(hasEdge(graph, "Interfaces:ether1", "route:0", OverviewEdgeKind::route));
        QVERIFY(hasEdge(graph, "Firewall & NAT:addrlist:bad", "filter:0", OverviewEdgeKind::addressList));
        QVERIFY(hasEdge(graph, "IP-Adressen:192.168.88.1/24", "Pools & DHCP:dhcpnet:192.168.88.0/24", OverviewEdgeKind::dhcp));
    }

    void loadsTheTestEnvironment()
    {
        SimulatedRouter::shared()->resetAll();
        awaitValue(service->connect(RouterOSCredentials{QString(SimulatedRouter::reservedHost), QStringLiteral("admin"),
                                                        QString(), 443, 22}));
        QVERIFY(service->state().isConnected());
        OverviewViewModel viewModel(service.get());
        awaitValue(viewModel.loadIfNeeded());
        QVERIFY(!viewModel.loadError());
        const OverviewGraph &graph = viewModel.graph();

        for (const char *port : {"ether1", "ether2", "ether3", "ether4", "pwr-line1", "wlan1", "bridge"})
            QVERIFY2(graph.hasNode(QStringLiteral("Interfaces:") + QLatin1String(port)), port);
        for (const char *member : {"ether2", "ether3", "ether4", "pwr-line1", "wlan1"})
            QVERIFY2(hasEdge(graph, QStringLiteral("Interfaces:") + QLatin1String(member), "Interfaces:bridge",
                             OverviewEdgeKind::bridgePort),
                     member);
        QVERIFY(hasEdge(graph, "Interfaces:bridge", "IP-Adressen:192.168.88.1/24", OverviewEdgeKind::ipAddress));
        // The DHCP chain: bridge -> server -> pool, address -> network.
        QVERIFY(hasEdge(graph, "Interfaces:bridge", "Pools & DHCP:dhcp:defconf", OverviewEdgeKind::dhcp));
        QVERIFY(hasEdge(graph, "Pools & DHCP:dhcp:defconf", "Pools & DHCP:pool:default-dhcp", OverviewEdgeKind::dhcp));
        QVERIFY(hasEdge(graph, "IP-Adressen:192.168.88.1/24", "Pools & DHCP:dhcpnet:192.168.88.0/24",
                        OverviewEdgeKind::dhcp));
        QVERIFY(hasEdge(graph, "Interfaces:ether1", "Pools & DHCP:dhcpclient:ether1", OverviewEdgeKind::dhcp));
        QCOMPARE(graph.node("Pools & DHCP:pool:default-dhcp")->subtitle,
                 std::optional<QString>(QStringLiteral("192.168.88.10-192.168.88.254")));
        // Eight filter rules and the masquerade rule.
        QVERIFY(graph.hasNode("filter:7"));
        QVERIFY(!graph.hasNode("filter:8"));
        QVERIFY(graph.hasNode("nat:0"));

        const OverviewLayoutResult &layout = viewModel.layout();
        QCOMPARE(layout.columnWidth, 220.0);
        QCOMPARE(layout.canvasSize.width(), 1180.0);
        // The tallest column holds the seven interfaces... or the nine rules.
        QCOMPARE(layout.canvasSize.height(), 9 * 64 + 88.0);
        QCOMPARE(layout.positions.value("Interfaces:bridge"), QPointF(130, 69)); // bridge before ether
        QCOMPARE(layout.positions.value("IP-Adressen:192.168.88.1/24"), QPointF(350, 69));
    }
};

KESTRUNE_TEST_MAIN(TestOverviewViewModelRouter)
#include "tst_OverviewViewModelRouter.moc"
