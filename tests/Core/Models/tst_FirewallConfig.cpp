#include "Core/Models/FirewallConfig.h"
#include "support/CommandTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Segment = FirewallConfig::NetworkSegment;

namespace {

Segment segment(const QString &name, bool isolated, const QString &network = {})
{
    return Segment{name, isolated, network};
}

FirewallConfig config(const QList<Segment> &networks, const QStringList &ports = {},
                      const QSet<QString> &adminInterfaces = {}, const QStringList &layer2 = {})
{
    FirewallConfig firewall;
    firewall.wanInterface = QStringLiteral("ether1");
    firewall.networks = networks;
    firewall.managementAccess = FirewallConfig::ManagementAccess{ports, adminInterfaces, layer2};
    return firewall;
}

QStringList placeBefore(const QList<RouterOSCommand> &commands)
{
    QStringList positions;
    for (const RouterOSCommand &command : commands)
        positions << command.arguments().value(QStringLiteral("place-before"), QStringLiteral("-"));
    return positions;
}

QStringList pairNames(const QList<FirewallConfig::SegmentPair> &pairs)
{
    QStringList names;
    for (const FirewallConfig::SegmentPair &pair : pairs)
        names << pair.first.interfaceName + QLatin1Char('+') + pair.second.interfaceName;
    return names;
}

} // namespace

class TestFirewallConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutIsolationEightRulesGoToTheTop()
    {
        const FirewallConfig firewall = config({segment(QStringLiteral("bridge"), false)});
        QVERIFY(firewall.buildIsolationCommands(7).isEmpty());
        const QList<RouterOSCommand> commands = firewall.buildCommands();
        QCOMPARE(cliLines(commands),
                 (QStringList{
                     "/ip firewall nat add action=\"masquerade\" chain=\"srcnat\" out-interface=\"ether1\" place-before=\"0\"",
                     "/ip firewall filter add action=\"accept\" chain=\"input\" connection-state=\"established,related\" place-before=\"0\"",
                     "/ip firewall filter add action=\"drop\" chain=\"input\" connection-state=\"invalid\" place-before=\"1\"",
                     "/ip firewall filter add action=\"accept\" chain=\"input\" in-interface=\"ether1\" place-before=\"2\" protocol=\"icmp\"",
                     "/ip firewall filter add action=\"drop\" chain=\"input\" in-interface=\"ether1\" place-before=\"3\"",
                     "/ip firewall filter add action=\"accept\" chain=\"forward\" connection-state=\"established,related\" place-before=\"4\"",
                     "/ip firewall filter add action=\"drop\" chain=\"forward\" connection-state=\"invalid\" place-before=\"5\"",
                     "/ip firewall filter add action=\"drop\" chain=\"forward\" connection-nat-state=\"!dstnat\" connection-state=\"new\" in-interface=\"ether1\" place-before=\"6\"",
                 }));
        QCOMPARE(commands.first().summary(), QStringLiteral("Internetfreigabe (NAT/Masquerade) über ether1 einrichten"));
        QCOMPARE(commands.last().summary(),
                 QStringLiteral("Unaufgeforderte Verbindungen aus dem Internet zu Geräten im Heimnetz blockieren"));
    }

    void pairsFollowTheScanOrder()
    {
        const FirewallConfig firewall = config({segment(QStringLiteral("bridge"), false),
                                                segment(QStringLiteral("vlan20"), true),
                                                segment(QStringLiteral("vlan30"), true)});
        QCOMPARE(pairNames(firewall.isolatedNetworkPairs()),
                 (QStringList{"vlan20+bridge", "vlan20+vlan30", "vlan30+bridge"}));
    }

    void onlyPairsWithBothNetworksKnownAreFlushed()
    {
        const FirewallConfig firewall = config({segment(QStringLiteral("bridge"), false, QStringLiteral("192.168.88.0/24")),
                                                segment(QStringLiteral("ether2"), true, QStringLiteral("192.168.50.0/24")),
                                                segment(QStringLiteral("ether3"), false),
                                                segment(QStringLiteral("vlan20"), true, QStringLiteral("10.20.0.0/24"))});
        QCOMPARE(pairNames(firewall.isolatedNetworkPairs()),
                 (QStringList{"ether2+bridge", "ether2+ether3", "ether2+vlan20", "vlan20+bridge", "vlan20+ether3"}));
        const QList<FirewallConfig::SegmentPair> flushed = firewall.flushablePairs();
        QCOMPARE(pairNames(flushed), (QStringList{"ether2+bridge", "ether2+vlan20", "vlan20+bridge"}));
        QCOMPARE(flushed.first().first.networkAddress, QStringLiteral("192.168.50.0/24"));
        QCOMPARE(flushed.first().second.networkAddress, QStringLiteral("192.168.88.0/24"));
        QCOMPARE(FirewallConfig::flushStepLabel(flushed.first()),
                 QStringLiteral("Bestehende Verbindungen zwischen \"ether2\" und \"bridge\" trennen…"));
    }

    void oneIsolatedAmongFourGivesSixNumberedDrops()
    {
        const FirewallConfig firewall
            = config({segment(QStringLiteral("bridge"), false), segment(QStringLiteral("ether2"), true),
                      segment(QStringLiteral("ether3"), false), segment(QStringLiteral("vlan20"), false)});
        const QList<RouterOSCommand> commands = firewall.buildCommands();
        QCOMPARE(commands.size(), 14);
        const QList<RouterOSCommand> drops = commands.mid(8);
        QCOMPARE(placeBefore(drops), (QStringList{"7", "8", "9", "10", "11", "12"}));
        QCOMPARE(drops.at(0).arguments(),
                 (QMap<QString, QString>{{"chain", "forward"}, {"in-interface", "ether2"}, {"out-interface", "bridge"},
                                         {"action", "drop"}, {"comment", "Isolation ether2 -> bridge"},
                                         {"place-before", "7"}}));
        QCOMPARE(drops.at(1).summary(), QStringLiteral("Netzwerk \"bridge\" von \"ether2\" isolieren"));
    }

    void sameInterfaceNamesAreNeverPaired()
    {
        const FirewallConfig firewall
            = config({segment(QStringLiteral("bridge"), true), segment(QStringLiteral("bridge"), false)});
        QVERIFY(firewall.isolatedNetworkPairs().isEmpty());
        QVERIFY(firewall.buildIsolationCommands().isEmpty());
    }

    void withoutStartingPositionNothingIsPlaced()
    {
        const FirewallConfig firewall = config(
            {segment(QStringLiteral("bridge"), false), segment(QStringLiteral("ether2"), true)},
            {QStringLiteral("80")}, {QStringLiteral("bridge")}, {QStringLiteral("/tool mac-server")});
        const QList<RouterOSCommand> commands = firewall.buildIsolationCommands();
        QCOMPARE(commands.size(), 7);
        for (const RouterOSCommand &command : commands)
            QVERIFY(!command.arguments().contains(QStringLiteral("place-before")));
    }

    void theLockOutContinuesTheNumbering()
    {
        const FirewallConfig firewall = config(
            {segment(QStringLiteral("bridge"), false), segment(QStringLiteral("ether2"), true),
             segment(QStringLiteral("vlan20"), true)},
            {QStringLiteral("80"), QStringLiteral("443"), QStringLiteral("8291")}, {QStringLiteral("bridge")},
            {QStringLiteral("/ip neighbor discovery-settings")});
        const QList<RouterOSCommand> commands = firewall.buildIsolationCommands(7);
        // Three pairs, both ways; then two input drops, the lists, one member
        // each and the one layer-2 menu bound to "LAN".
        QCOMPARE(commands.size(), 6 + 2 + 1 + 2 + 1 + 1);
        QCOMPARE(placeBefore(commands.mid(0, 8)), (QStringList{"7", "8", "9", "10", "11", "12", "13", "14"}));
        QCOMPARE(commands.at(6).cliLine(),
                 QStringLiteral("/ip firewall filter add action=\"drop\" chain=\"input\" comment=\"Isolation ether2 -> "
                                "Router\" dst-port=\"80,443,8291\" in-interface=\"ether2\" place-before=\"13\" "
                                "protocol=\"tcp\""));
        QCOMPARE(commands.at(6).summary(), QStringLiteral("Verwaltung des Routers aus \"ether2\" sperren"));
        QCOMPARE(cliLines(commands.mid(8)),
                 (QStringList{"/interface list add name=\"ISOLATED\"",
                              "/interface list member add interface=\"ether2\" list=\"ISOLATED\"",
                              "/interface list member add interface=\"vlan20\" list=\"ISOLATED\"",
                              "/interface list add exclude=\"ISOLATED\" include=\"LAN\" name=\"MANAGEMENT\"",
                              "/ip neighbor discovery-settings set discover-interface-list=\"MANAGEMENT\""}));
        QCOMPARE(summaries(commands.mid(8)),
                 (QStringList{"Interface-Liste \"ISOLATED\" sicherstellen",
                              QStringLiteral("ether2 der Interface-Liste \"ISOLATED\" hinzufügen"),
                              QStringLiteral("vlan20 der Interface-Liste \"ISOLATED\" hinzufügen"),
                              "Interface-Liste \"MANAGEMENT\" (LAN ohne isolierte Netze) sicherstellen",
                              "Router-Erkennung in isolierten Netzen abschalten"}));
    }

    void layer2MenusFollowTheTableOrder()
    {
        const FirewallConfig firewall = config(
            {segment(QStringLiteral("bridge"), false), segment(QStringLiteral("ether2"), true)}, {QStringLiteral("22")},
            {QStringLiteral("bridge")},
            {QStringLiteral("/ip neighbor discovery-settings"), QStringLiteral("/tool mac-server mac-winbox"),
             QStringLiteral("/tool mac-server")});
        const QList<RouterOSCommand> commands = firewall.buildIsolationCommands(7);
        QCOMPARE(cliLines(commands.mid(commands.size() - 3)),
                 (QStringList{"/tool mac-server set allowed-interface-list=\"MANAGEMENT\"",
                              "/tool mac-server mac-winbox set allowed-interface-list=\"MANAGEMENT\"",
                              "/ip neighbor discovery-settings set discover-interface-list=\"MANAGEMENT\""}));
    }

    // The drop on the router's services must never cut this program off:
    // not while it is unknown how the router is reached, and never on the
    // network the program reaches it through.
    void theLockOutNeverLocksTheProgramOut_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("adminInterfaces");
        QTest::addColumn<QStringList>("lockedOut");
        QTest::newRow("no ports") << QStringList{} << QStringList{"bridge"} << QStringList{};
        QTest::newRow("admin interfaces unknown") << QStringList{"80"} << QStringList{} << QStringList{};
        QTest::newRow("reached through the isolated one") << QStringList{"80"} << QStringList{"ether2"} << QStringList{};
        QTest::newRow("reached through another") << QStringList{"80"} << QStringList{"bridge"} << QStringList{"ether2"};
    }
    void theLockOutNeverLocksTheProgramOut()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, adminInterfaces);
        QFETCH(QStringList, lockedOut);
        const FirewallConfig firewall
            = config({segment(QStringLiteral("bridge"), false), segment(QStringLiteral("ether2"), true)}, ports,
                     QSet<QString>(adminInterfaces.cbegin(), adminInterfaces.cend()),
                     {QStringLiteral("/tool mac-server")});
        QCOMPARE(firewall.lockedOutInterfaceNames(), lockedOut);
        const QList<RouterOSCommand> commands = firewall.buildIsolationCommands(7);
        // The two forward drops always; the lock-out block only with a name.
        QCOMPARE(commands.size(), lockedOut.isEmpty() ? 2 : 2 + 1 + 1 + 1 + 1 + 1);
        for (const RouterOSCommand &command : commands)
            QVERIFY(command.arguments().value(QStringLiteral("chain")) != QLatin1String("input")
                    || !lockedOut.isEmpty());
    }

    void equalityComparesAdminInterfacesAsASet()
    {
        const FirewallConfig::ManagementAccess one{{"80"}, {"a", "b"}, {}};
        const FirewallConfig::ManagementAccess other{{"80"}, {"b", "a"}, {}};
        QCOMPARE(one, other);
        QVERIFY(one != (FirewallConfig::ManagementAccess{{"443"}, {"a", "b"}, {}}));
    }

    void summariesAreTranslated()
    {
        const FirewallConfig firewall = config(
            {segment(QStringLiteral("bridge"), false), segment(QStringLiteral("vlan20"), true)}, {QStringLiteral("80")},
            {QStringLiteral("bridge")},
            {QStringLiteral("/tool mac-server"), QStringLiteral("/tool mac-server mac-winbox"),
             QStringLiteral("/ip neighbor discovery-settings")});
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            QCOMPARE(untranslatedSummaries(firewall.buildCommands(), language), QStringList());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestFirewallConfig)
#include "tst_FirewallConfig.moc"
