#include "Core/Models/OverviewGraph.h"
#include "Core/Models/UnicodeOrder.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Category = OverviewNode::Category;

namespace {

OverviewNode node(const QString &id, Category category = Category::interface, const QString &kind = QStringLiteral("ether"))
{
    OverviewNode result;
    result.id = id;
    result.category = category;
    result.kind = kind;
    result.title = id;
    return result;
}

OverviewEdge edge(const QString &from, const QString &to, OverviewEdgeKind kind,
                  std::optional<QString> label = std::nullopt)
{
    return OverviewEdge{from, to, std::move(label), kind};
}

QSet<QString> ids(std::initializer_list<const char *> names)
{
    QSet<QString> result;
    for (const char *name : names)
        result.insert(QString::fromUtf8(name));
    return result;
}

// A bridge with two ports, an address with its DHCP network, a DHCP server
// with its pool and a firewall rule on the bridge.
OverviewGraph bridgeGraph()
{
    OverviewGraph graph;
    graph.nodes = {node("Interfaces:ether2"),
                   node("Interfaces:ether3"),
                   node("Interfaces:bridge", Category::interface, "bridge"),
                   node("IP-Adressen:192.168.88.1/24", Category::ipAddress, "address"),
                   node("Pools & DHCP:pool:default-dhcp", Category::service, "pool"),
                   node("Pools & DHCP:dhcp:defconf", Category::service, "dhcp-server"),
                   node("Pools & DHCP:dhcpnet:192.168.88.0/24", Category::service, "dhcp-network"),
                   node("filter:0", Category::firewall, "filter")};
    graph.edges = {edge("Interfaces:ether2", "Interfaces:bridge", OverviewEdgeKind::bridgePort, "Bridge-Port"),
                   edge("Interfaces:ether3", "Interfaces:bridge", OverviewEdgeKind::bridgePort, "Bridge-Port"),
                   edge("Interfaces:bridge", "IP-Adressen:192.168.88.1/24", OverviewEdgeKind::ipAddress),
                   edge("Interfaces:bridge", "Pools & DHCP:dhcp:defconf", OverviewEdgeKind::dhcp),
                   edge("Pools & DHCP:dhcp:defconf", "Pools & DHCP:pool:default-dhcp", OverviewEdgeKind::dhcp,
                        "nutzt Pool"),
                   edge("IP-Adressen:192.168.88.1/24", "Pools & DHCP:dhcpnet:192.168.88.0/24",
                        OverviewEdgeKind::dhcp, "DHCP-Optionen"),
                   edge("Interfaces:bridge", "filter:0", OverviewEdgeKind::firewallInterface)};
    return graph;
}

} // namespace

class TestOverviewGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoriesInColumnOrderWithTheirLabels()
    {
        QStringList labels;
        for (const Category &category : Category::allCases())
            labels << category.rawValue();
        QCOMPARE(labels, (QStringList{"Interfaces", "IP-Adressen", "Pools & DHCP", "Routen", "Firewall & NAT"}));
        QCOMPARE(Category::fromRawValue("Routen"), std::optional<Category>(Category::route));
        QCOMPARE(Category::fromRawValue("routen"), std::nullopt);
        QCOMPARE(Category::fromRawValue("Routen "), std::nullopt);
        QCOMPARE(qHash(Category(Category::service)), qHash(QStringLiteral("Pools & DHCP")));
    }

    void edgeKindsInLegendOrderWithTheirTexts()
    {
        QStringList texts;
        for (const OverviewEdgeKind &kind : OverviewEdgeKind::allCases())
            texts << kind.rawValue();
        QCOMPARE(texts, (QStringList{u"VLAN \u2192 Basis-Interface"_s, "Bridge-Port", "WireGuard-Peer",
                                     u"Interface \u2192 IP-Adresse"_s, "DHCP / Pool", u"Route \u2192 Interface"_s,
                                     u"Firewall/NAT \u2192 Interface"_s, u"Adress-Liste \u2192 Regel"_s}));
        QCOMPARE(OverviewEdgeKind::fromRawValue("DHCP / Pool"), std::optional<OverviewEdgeKind>(OverviewEdgeKind::dhcp));
        QCOMPARE(OverviewEdgeKind::fromRawValue("VLAN -> Basis-Interface"), std::nullopt);
    }

    void edgeIdsEndInTheLabel()
    {
        QCOMPARE(edge("a", "b", OverviewEdgeKind::dhcp).id(), QStringLiteral("a->b>"));
        QCOMPARE(edge("a", "b", OverviewEdgeKind::dhcp, "nutzt Pool").id(), QStringLiteral("a->b>nutzt Pool"));
        // The same ends and label share an id whatever the kind...
        QCOMPARE(edge("a", "b", OverviewEdgeKind::route).id(), edge("a", "b", OverviewEdgeKind::dhcp).id());
        // ...but are different edges.
        QVERIFY(edge("a", "b", OverviewEdgeKind::route) != edge("a", "b", OverviewEdgeKind::dhcp));
        // An empty label is a label.
        QVERIFY(edge("a", "b", OverviewEdgeKind::dhcp, "") != edge("a", "b", OverviewEdgeKind::dhcp));
    }

    void equalityFollowsOrder()
    {
        OverviewGraph graph = bridgeGraph();
        OverviewGraph reordered = graph;
        std::swap(reordered.nodes[0], reordered.nodes[1]);
        QVERIFY(graph == bridgeGraph());
        QVERIFY(graph != reordered);

        OverviewNode a = node("x");
        a.detail = {{"a", "1"}, {"b", "2"}};
        OverviewNode b = a;
        b.detail = {{"b", "2"}, {"a", "1"}};
        QVERIFY(a != b);
        OverviewNode c = a;
        c.subtitle = QString();
        QVERIFY(a != c); // absent is not empty
        OverviewNode d = a;
        d.editTarget = OverviewNode::EditTarget{"/interface", "*1"};
        OverviewNode e = d;
        e.editTarget->itemID = "*2";
        QVERIFY(a != d);
        QVERIFY(d != e);
    }

    void unknownIdHighlightsItselfButHasNoChain()
    {
        const OverviewGraph graph = bridgeGraph();
        QCOMPARE(graph.highlightedNodeIDs("Interfaces:gone"), ids({"Interfaces:gone"}));
        QCOMPARE(graph.connectedChain("Interfaces:gone"), QSet<QString>());
    }

    void nodeWithoutEdgesIsAlone()
    {
        OverviewGraph graph = bridgeGraph();
        graph.nodes.append(node("route:0", Category::route, "route"));
        QCOMPARE(graph.connectedChain("route:0"), ids({"route:0"}));
    }

    void bridgePortBringsItsBridgeButNotTheOtherPorts()
    {
        QCOMPARE(bridgeGraph().connectedChain("Interfaces:ether2"),
                 ids({"Interfaces:ether2", "Interfaces:bridge", "IP-Adressen:192.168.88.1/24",
                      "Pools & DHCP:dhcp:defconf", "filter:0",
                      // the DHCP chains from the bridge's address and server
                      "Pools & DHCP:pool:default-dhcp", "Pools & DHCP:dhcpnet:192.168.88.0/24"}));
    }

    void interfaceReachesServicesAndTheirPools()
    {
        QCOMPARE(bridgeGraph().connectedChain("Interfaces:bridge"),
                 ids({"Interfaces:bridge", "Interfaces:ether2", "Interfaces:ether3", "IP-Adressen:192.168.88.1/24",
                      "Pools & DHCP:dhcp:defconf", "filter:0", "Pools & DHCP:pool:default-dhcp",
                      "Pools & DHCP:dhcpnet:192.168.88.0/24"}));
    }

    void poolReachesItsServerButNotTheInterface()
    {
        QCOMPARE(bridgeGraph().connectedChain("Pools & DHCP:pool:default-dhcp"),
                 ids({"Pools & DHCP:pool:default-dhcp", "Pools & DHCP:dhcp:defconf"}));
        // From the server: its interface and pool, not the interface's other
        // services.
        QCOMPARE(bridgeGraph().connectedChain("Pools & DHCP:dhcp:defconf"),
                 ids({"Pools & DHCP:dhcp:defconf", "Interfaces:bridge", "Pools & DHCP:pool:default-dhcp"}));
    }

    void dhcpChainsFollowOverSeveralSteps()
    {
        // address -> network -> (a further DHCP step from a non-interface)
        OverviewGraph graph;
        graph.nodes = {node("A", Category::ipAddress), node("B", Category::service), node("C", Category::service),
                       node("D", Category::service)};
        graph.edges = {edge("C", "D", OverviewEdgeKind::dhcp), edge("B", "C", OverviewEdgeKind::dhcp),
                       edge("A", "B", OverviewEdgeKind::dhcp)};
        QCOMPARE(graph.connectedChain("A"), ids({"A", "B", "C", "D"}));
    }

    void dhcpEdgesAreNotFollowedOnFromAnInterface()
    {
        // The port's bridge is in the set, but the bridge's DHCP server came
        // in only through the bridge step; a second interface reached as a
        // neighbour does not lead on to its own server.
        OverviewGraph graph;
        graph.nodes = {node("Interfaces:a"), node("Interfaces:b"), node("S", Category::service)};
        graph.edges = {edge("Interfaces:a", "Interfaces:b", OverviewEdgeKind::vlan),
                       edge("Interfaces:b", "S", OverviewEdgeKind::dhcp)};
        QCOMPARE(graph.connectedChain("Interfaces:a"), ids({"Interfaces:a", "Interfaces:b"}));
    }

    void subGraphKeepsEdgesWithBothEnds()
    {
        const OverviewGraph graph = bridgeGraph();
        const OverviewGraph sub = graph.subGraph(ids({"Interfaces:bridge", "filter:0", "Interfaces:gone"}));
        QCOMPARE(sub.nodes.size(), 2);
        QCOMPARE(sub.nodes.first().id, QStringLiteral("Interfaces:bridge"));
        QCOMPARE(sub.edges, (QList<OverviewEdge>{edge("Interfaces:bridge", "filter:0", OverviewEdgeKind::firewallInterface)}));
    }

    void unicodeOrderIsByScalars_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("digits") << "ether10" << "ether2";
        QTest::newRow("upper before lower") << "Z" << "a";
        QTest::newRow("prefix first") << "ether" << "ether1";
        // U+FF5E against U+1F600: UTF-16 units would put the emoji first.
        QTest::newRow("beyond the BMP") << u"\uFF5E"_s << u"\U0001F600"_s;
    }

    void unicodeOrderIsByScalars()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QVERIFY(UnicodeOrder::less(left, right));
        QVERIFY(!UnicodeOrder::less(right, left));
        QCOMPARE(UnicodeOrder::compare(left, left), 0);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestOverviewGraph)
#include "tst_OverviewGraph.moc"
