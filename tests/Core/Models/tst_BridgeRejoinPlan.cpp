#include "Core/Models/BridgeRejoinPlan.h"
#include "support/CommandTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Items = QList<RouterOSMenuItem>;

namespace {

RouterOSMenuItem item(const QString &id, const QMap<QString, QString> &fields)
{
    return RouterOSMenuItem{id, fields};
}

// The listings of the standard case: ether2 carries its own network.
struct Listings
{
    Items addresses{item(QStringLiteral("*1"), {{"address", "192.168.88.1/24"}, {"interface", "ether2"}}),
                    item(QStringLiteral("*2"), {{"address", "10.0.0.1/24"}, {"interface", "bridge"}})};
    Items servers{item(QStringLiteral("*1"), {{"name", "dhcp_ether2"}, {"interface", "ether2"},
                                              {"address-pool", "dhcp_pool_ether2"}}),
                  item(QStringLiteral("*2"), {{"name", "defconf"}, {"interface", "bridge"},
                                              {"address-pool", "default-dhcp"}})};
    Items pools{item(QStringLiteral("*1"), {{"name", "default-dhcp"}}),
                item(QStringLiteral("*2"), {{"name", "dhcp_pool_ether2"}})};
    Items networks{item(QStringLiteral("*1"), {{"address", "10.0.0.0/24"}, {"gateway", "10.0.0.1"}}),
                   item(QStringLiteral("*2"), {{"address", "192.168.88.0/24"}, {"gateway", "192.168.88.1"}})};
    Items members{item(QStringLiteral("*1"), {{"interface", "ether2"}, {"list", "LAN"}}),
                  item(QStringLiteral("*2"), {{"interface", "bridge"}, {"list", "LAN"}})};
    Items rules{item(QStringLiteral("*1"), {{"chain", "forward"}, {"in-interface", "bridge"}})};

    BridgeRejoinPlan plan() const
    {
        return BridgeRejoinPlan::make(QStringLiteral("ether2"), QStringLiteral("bridge"),
                                      RouterOSMenuItemList(addresses), RouterOSMenuItemList(servers),
                                      RouterOSMenuItemList(pools), RouterOSMenuItemList(networks),
                                      RouterOSMenuItemList(members), RouterOSMenuItemList(rules));
    }
};

const QString bridgeAdd = QStringLiteral("/interface bridge port add bridge=\"bridge\" interface=\"ether2\"");
const QString bridgeAddSummary = QStringLiteral("ether2 in Bridge bridge einfügen");

} // namespace

class TestBridgeRejoinPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void portWithItsOwnNetwork()
    {
        const BridgeRejoinPlan plan = Listings().plan();
        QCOMPARE(plan.interfaceName(), QStringLiteral("ether2"));
        QCOMPARE(plan.bridgeName(), QStringLiteral("bridge"));
        QCOMPARE(plan.addresses(), QStringList{"192.168.88.1/24"});
        QCOMPARE(plan.dhcpServerNames(), QStringList{"dhcp_ether2"});
        QCOMPARE(plan.poolNames(), QStringList{"dhcp_pool_ether2"});
        QCOMPARE(plan.networkGateways(), QStringList{"192.168.88.1"});
        QCOMPARE(plan.interfaceListMemberCount(), 1);
        QCOMPARE(plan.filterRulesByInInterface(), 0);
        QCOMPARE(plan.filterRulesByOutInterface(), 0);
        QVERIFY(plan.filterRules().isEmpty());
        QVERIFY(plan.removesSomething());

        const QList<RouterOSCommand> commands = plan.commands();
        QCOMPARE(cliLines(commands),
                 (QStringList{"/ip dhcp-server remove [find name=\"dhcp_ether2\"]",
                              "/ip dhcp-server network remove [find gateway=\"192.168.88.1\"]",
                              "/ip pool remove [find name=\"dhcp_pool_ether2\"]",
                              "/ip address remove [find .id=\"*1\"]",
                              "/interface list member remove [find interface=\"ether2\"]", bridgeAdd}));
        QCOMPARE(summaries(commands),
                 (QStringList{"DHCP-Server dhcp_ether2 entfernen",
                              "DHCP-Netzwerk mit Gateway 192.168.88.1 entfernen",
                              "Adressbereich dhcp_pool_ether2 entfernen",
                              "IP-Adresse 192.168.88.1/24 von ether2 entfernen",
                              "ether2 aus Interface-Liste entfernen", bridgeAddSummary}));
        for (const RouterOSCommand &command : commands)
            command.validate();
    }

    void nothingOnThePortOnlyJoinsTheBridge()
    {
        Listings listings;
        listings.addresses.removeFirst();
        listings.servers.removeFirst();
        listings.members.removeFirst();
        const BridgeRejoinPlan plan = listings.plan();
        QCOMPARE(cliLines(plan.commands()), QStringList{bridgeAdd});
        QCOMPARE(summaries(plan.commands()), QStringList{bridgeAddSummary});
        QVERIFY(!plan.removesSomething());
        QCOMPARE(plan, BridgeRejoinPlan::make(QStringLiteral("ether2"), QStringLiteral("bridge"), {}, {}, {},
                                              {}, {}, {}));
    }

    void poolUsedElsewhereStays()
    {
        Listings listings;
        listings.servers.append(item(QStringLiteral("*3"), {{"name", "gast"}, {"interface", "vlan20"},
                                                            {"address-pool", "dhcp_pool_ether2"}}));
        const BridgeRejoinPlan plan = listings.plan();
        QVERIFY(plan.poolNames().isEmpty());
        QVERIFY(!cliLines(plan.commands()).join('\n').contains(QLatin1String("/ip pool")));
    }

    void poolThatDoesNotExistIsNotRemoved()
    {
        Listings listings;
        listings.pools.removeLast();
        QVERIFY(listings.plan().poolNames().isEmpty());
    }

    // A pool shared by two servers of the port is listed twice (and removed
    // once); a server row
    // without a name still brings its pool.
    void poolsFollowThePortsServers()
    {
        Listings listings;
        listings.servers.append(item(QStringLiteral("*3"), {{"interface", "ether2"},
                                                            {"address-pool", "dhcp_pool_ether2"}}));
        const BridgeRejoinPlan plan = listings.plan();
        QCOMPARE(plan.dhcpServerNames(), QStringList{"dhcp_ether2"});
        QCOMPARE(plan.poolNames(), (QStringList{"dhcp_pool_ether2", "dhcp_pool_ether2"}));
        // The one pool is removed once: a second remove would find nothing.
        QCOMPARE(cliLines(plan.commands()).count("/ip pool remove [find name=\"dhcp_pool_ether2\"]"), 1);
    }

    void gatewayHeldByAnotherInterfaceStays()
    {
        Listings listings;
        listings.addresses.append(item(QStringLiteral("*3"), {{"address", "192.168.88.1/30"}, {"interface", "vlan20"}}));
        const BridgeRejoinPlan plan = listings.plan();
        QVERIFY(plan.networkGateways().isEmpty());
        QVERIFY(cliLines(plan.commands()).contains("/ip address remove [find .id=\"*1\"]"));
    }

    // The same address value on another interface: a remove by value would
    // take that interface's address too (all of them over the command line,
    // the first in the router's order over REST), so each remove names the
    // port's own item.
    void sameAddressOnAnotherInterfaceIsLeftAlone()
    {
        Listings listings;
        listings.addresses.prepend(item(QStringLiteral("*0"), {{"address", "192.168.88.1/24"}, {"interface", "bridge"}}));
        listings.addresses.append(item(QStringLiteral("*3"), {{"address", "172.16.0.1/16"}, {"interface", "ether2"}}));
        const BridgeRejoinPlan plan = listings.plan();
        QCOMPARE(plan.addresses(), (QStringList{"192.168.88.1/24", "172.16.0.1/16"}));
        QVERIFY(plan.networkGateways().isEmpty());
        const QList<RouterOSCommand> commands = plan.commands();
        QCOMPARE(cliLines(commands).mid(2, 2),
                 (QStringList{"/ip address remove [find .id=\"*1\"]", "/ip address remove [find .id=\"*3\"]"}));
        QCOMPARE(summaries(commands).mid(2, 2),
                 (QStringList{"IP-Adresse 192.168.88.1/24 von ether2 entfernen",
                              "IP-Adresse 172.16.0.1/16 von ether2 entfernen"}));
    }

    void filterRulesCountedPerDirection()
    {
        Listings listings;
        listings.rules = {item(QStringLiteral("*1"), {{"chain", "forward"}, {"in-interface", "ether2"}}),
                          item(QStringLiteral("*2"), {{"chain", "forward"}, {"in-interface", "ether2"}}),
                          item(QStringLiteral("*3"), {{"in-interface", "ether2"}, {"out-interface", "ether2"}}),
                          item(QStringLiteral("*4"), {{"out-interface", "Ether2"}}),
                          item(QStringLiteral("*5"), {{"chain", "forward"}, {"out-interface", "ether2"}})};
        const BridgeRejoinPlan plan = listings.plan();
        QCOMPARE(plan.filterRulesByInInterface(), 3);
        QCOMPARE(plan.filterRulesByOutInterface(), 2);
        // Rule *3 goes with the rules by in-interface: one remove per rule,
        // or the last remove would find nothing over the REST API.
        QCOMPARE(plan.filterRules().size(), 4);
        QCOMPARE(plan.filterRules().at(2),
                 (BridgeRejoinPlan::FilterRule{"*3", {}, "ether2", "ether2", {}, {}}));
        QCOMPARE(plan.filterRules().at(3),
                 (BridgeRejoinPlan::FilterRule{"*5", "forward", {}, "ether2", {}, {}}));
        const QList<RouterOSCommand> commands = plan.commands();
        QCOMPARE(cliLines(commands).mid(0, 4),
                 (QStringList{"/ip firewall filter remove [find .id=\"*1\"]",
                              "/ip firewall filter remove [find .id=\"*2\"]",
                              "/ip firewall filter remove [find .id=\"*3\"]",
                              "/ip firewall filter remove [find .id=\"*5\"]"}));
        QCOMPARE(summaries(commands).mid(0, 4),
                 (QStringList{"Firewall-Regel mit Eingang ether2 entfernen",
                              "Firewall-Regel mit Eingang ether2 entfernen",
                              "Firewall-Regel mit Eingang ether2 entfernen",
                              "Firewall-Regel mit Ausgang ether2 entfernen"}));
        QCOMPARE(commands.size(), 4 + 1 + 1 + 1 + 1 + 1 + 1);
    }

    // A user's rule on the port keeps what the plan card names it by.
    void filterRulesAreDescribed()
    {
        Listings listings;
        listings.rules = {item(QStringLiteral("*A"), {{"chain", "forward"}, {"in-interface", "bridge"},
                                                      {"out-interface", "ether2"}, {"action", "accept"},
                                                      {"comment", "Drucker \"Büro\" erlauben"}})};
        const BridgeRejoinPlan plan = listings.plan();
        QCOMPARE(plan.filterRules(), (QList<BridgeRejoinPlan::FilterRule>{
                                         {"*A", "forward", "bridge", "ether2", "accept", "Drucker \"Büro\" erlauben"}}));
        QCOMPARE(summaries(plan.commands()).first(), QStringLiteral("Firewall-Regel mit Ausgang ether2 entfernen"));
    }

    // A listing without router ids (numbered rows of the command line): the
    // removes match the port, one per item, never an address value alone.
    void withoutIdsTheRemovesMatchThePort()
    {
        Listings listings;
        listings.addresses = {item(QStringLiteral("row-0"), {{"address", "192.168.88.1/24"}, {"interface", "bridge"}}),
                              item(QStringLiteral("row-1"), {{"address", "192.168.88.1/24"}, {"interface", "ether2"}})};
        listings.rules = {item(QStringLiteral("row-0"), {{"in-interface", "ether2"}}),
                          item(QStringLiteral("row-1"), {{"out-interface", "ether2"}})};
        const QStringList lines = cliLines(listings.plan().commands());
        QCOMPARE(lines.mid(0, 2), (QStringList{"/ip firewall filter remove [find in-interface=\"ether2\"]",
                                               "/ip firewall filter remove [find out-interface=\"ether2\"]"}));
        QVERIFY(lines.contains("/ip address remove [find interface=\"ether2\"]"));
        QVERIFY(!lines.join('\n').contains(QLatin1String("address=")));
    }

    // Exact, case-sensitive matching; rows without the field lie elsewhere
    // or are skipped, in row order, without sorting or de-duplicating.
    void matchingRules()
    {
        const Items addresses{item(QStringLiteral("*1"), {{"address", "10.1.1.1/24"}}),
                              item(QStringLiteral("*2"), {{"interface", "ether2"}}),
                              item(QStringLiteral("*3"), {{"address", "10.9.9.9/24"}, {"interface", "Ether2"}}),
                              item(QStringLiteral("*4"), {{"address", "10.2.2.2/24"}, {"interface", "ether2"}}),
                              item(QStringLiteral("*5"), {{"address", "10.0.0.5"}, {"interface", "ether2"}})};
        const Items networks{item(QStringLiteral("*1"), {{"gateway", "10.0.0.5"}}),
                             item(QStringLiteral("*2"), {{"address", "10.2.2.0/24"}}),
                             item(QStringLiteral("*3"), {{"gateway", "10.2.2.2"}}),
                             item(QStringLiteral("*4"), {{"gateway", "10.1.1.1"}}),
                             item(QStringLiteral("*5"), {{"gateway", "10.2.2.2"}})};
        const Items members{item(QStringLiteral("*1"), {{"list", "LAN"}}),
                            item(QStringLiteral("*2"), {{"interface", "ether2"}}),
                            item(QStringLiteral("*3"), {{"interface", "ether2"}})};
        const BridgeRejoinPlan plan = BridgeRejoinPlan::make(QStringLiteral("ether2"), QStringLiteral("br"),
                                                             RouterOSMenuItemList(addresses), {}, {},
                                                             RouterOSMenuItemList(networks),
                                                             RouterOSMenuItemList(members), {});
        QCOMPARE(plan.addresses(), (QStringList{"10.2.2.2/24", "10.0.0.5"}));
        QCOMPARE(plan.networkGateways(), (QStringList{"10.0.0.5", "10.2.2.2", "10.2.2.2"}));
        QCOMPARE(plan.interfaceListMemberCount(), 2);
        QCOMPARE(plan.commands().size(), 2 + 3 + 2 + 1);
        QCOMPARE(plan.commands().last().cliLine(),
                 QStringLiteral("/interface bridge port add bridge=\"br\" interface=\"ether2\""));
    }

    void mightCutConnection_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("cuts");
        const QStringList lan{"192.168.88.1/24"};
        QTest::newRow("host in the network") << lan << "192.168.88.20" << true;
        QTest::newRow("host in another network") << lan << "192.168.89.20" << false;
        QTest::newRow("host is a name") << lan << "router.lan" << false;
        QTest::newRow("no prefix matches itself") << QStringList{"10.0.0.1"} << "10.0.0.1" << true;
        QTest::newRow("no prefix, other host") << QStringList{"10.0.0.1"} << "10.0.0.2" << false;
        QTest::newRow("/0 matches every host") << QStringList{"10.0.0.1/0"} << "203.0.113.9" << true;
        QTest::newRow("prefix 33 is skipped") << QStringList{"10.0.0.1/33"} << "10.0.0.1" << false;
        QTest::newRow("negative prefix is skipped") << QStringList{"10.0.0.1/-1"} << "10.0.0.1" << false;
        QTest::newRow("prefix text not a number counts as 32")
            << QStringList{"10.0.0.1/abc"} << "10.0.0.1" << true;
        QTest::newRow("prefix text not a number, other host")
            << QStringList{"10.0.0.1/abc"} << "10.0.0.2" << false;
        QTest::newRow("leading slashes are ignored") << QStringList{"//10.0.0.1/8"} << "10.200.0.1" << true;
        QTest::newRow("only slashes are skipped") << QStringList{"//", "", "10.0.0.1/32"} << "10.0.0.1" << true;
        QTest::newRow("second slash makes the prefix unreadable")
            << QStringList{"10.0.0.1//8"} << "10.200.0.1" << false;
        QTest::newRow("unreadable address is skipped")
            << QStringList{"fe80::1/64", "10.0.0.1/8"} << "10.3.3.3" << true;
        QTest::newRow("later address matches") << QStringList{"10.0.0.1/8", lan[0]} << "192.168.88.7" << true;
        QTest::newRow("no addresses") << QStringList{} << "192.168.88.1" << false;
        // The IPv4 reading of the host.
        const QStringList everyHost{"0.0.0.0/0"};
        QTest::newRow("three parts") << everyHost << "192.168.88" << false;
        QTest::newRow("empty part") << everyHost << "1..2.3" << false;
        QTest::newRow("part above 255") << everyHost << "256.1.1.1" << false;
        QTest::newRow("letters") << everyHost << "a.b.c.d" << false;
        QTest::newRow("blank in a part") << everyHost << "1.2.3. 4" << false;
        QTest::newRow("five parts") << everyHost << "1.2.3.4.5" << false;
        QTest::newRow("leading zeros") << QStringList{"10.1.1.1"} << "010.1.1.1" << true;
        QTest::newRow("leading sign") << QStringList{"10.1.1.1"} << "+10.1.1.1" << true;
        QTest::newRow("many leading zeros") << QStringList{"10.1.1.1"} << "0000000000000000000010.1.1.1" << true;
        QTest::newRow("huge part") << everyHost << "99999999999999999999.1.1.1" << false;
    }
    void mightCutConnection()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, host);
        QFETCH(bool, cuts);
        Items rows;
        for (const QString &address : addresses)
            rows.append(item(QStringLiteral("*%1").arg(rows.size()), {{"address", address}, {"interface", "ether2"}}));
        const BridgeRejoinPlan plan = BridgeRejoinPlan::make(QStringLiteral("ether2"), QStringLiteral("bridge"),
                                                             RouterOSMenuItemList(rows), {}, {}, {}, {}, {});
        QCOMPARE(plan.mightCutConnection(host), cuts);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestBridgeRejoinPlan)
#include "tst_BridgeRejoinPlan.moc"
