// The analyses on routers the factory configuration does not show: failing
// reads, uplinks behind interface lists, hosts given by name, lease texts.

#include "Core/Async/ManualClock.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/RouterAnalyses.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

using Fields = QMap<QString, QString>;
using FieldLists = QList<QMap<QString, QString>>;
using Reason = PortConflict::Reason;

Q_DECLARE_METATYPE(FieldLists)

namespace {

const RouterOSError readFailure = RouterOSError::transportUnavailable(QStringLiteral("Verbindung abgebrochen."));

// "10.0.0.1/24@ether2" -> an "/ip address" item.
RouterOSMenuItemList addressItems(const QStringList &addressesAtInterfaces)
{
    FieldLists fields;
    for (const QString &entry : addressesAtInterfaces)
        fields.append({{"address", entry.section(u'@', 0, 0)}, {"interface", entry.section(u'@', 1)}});
    return menuItems(fields);
}

} // namespace

class TestRouterAnalysesEdges : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;

    RouterAnalyses analyses() const { return RouterAnalyses(*service); }
    std::shared_ptr<FakeRouter> router;

    void connectAs(const QString &host)
    {
        awaitValue(service->connect(RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22},
                                   factoryOf(router), factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        router->log.clear();
    }

    // Whether every read that was started has also ended.
    bool everyReadEnded() const
    {
        int open = 0;
        for (const QString &line : router->log)
            open += line.startsWith(QLatin1String("end ")) ? -1 : 1;
        return open == 0;
    }

    void setLeaseTime(const QString &leaseTime)
    {
        router->menus.insert("/ip address", addressItems({"192.168.50.1/24@ether5"}));
        router->menus.insert("/ip dhcp-server",
                             menuItems({{{"name", "lan5"}, {"interface", "ether5"}, {"lease-time", leaseTime}}}));
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        service = makeAnalysisTestService(clock, activity);
        router = std::make_shared<FakeRouter>();
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
    }

    // --- Port conflicts ---

    void theBridgeIsFreeForTheWizardWithoutARead()
    {
        connectAs(QStringLiteral("192.168.88.1"));
        QCOMPARE(awaitValue(analyses().checkPortConflict(QStringLiteral("bridge"), false)),
                 std::optional<PortConflict>());
        QCOMPARE(router->log, QStringList());
    }

    void reasonsComeInTheirOrder()
    {
        router->menus.insert("/interface bridge port", menuItems({{{"interface", "ether2"}, {"bridge", "br1"}}}));
        router->menus.insert("/ip address", addressItems({"10.0.0.1/24@ether2", "10.0.1.1/24@ether2"}));
        router->menus.insert("/ip dhcp-client", menuItems({{{"interface", "ether2"}, {"disabled", "true"}}}));
        router->menus.insert("/interface pppoe-client", menuItems({{{"interface", "ether2"}}}));
        router->menus.insert("/ip dhcp-server", menuItems({{{"name", "s1"}, {"interface", "ether2"}}}));
        connectAs(QStringLiteral("10.0.0.1"));
        QCOMPARE(awaitValue(analyses().checkPortConflict(QStringLiteral("ether2"), false)),
                 std::optional(PortConflict("ether2", {Reason::bridgeMember("br1"),
                                                       Reason::hasAddresses({"10.0.0.1/24", "10.0.1.1/24"}),
                                                       Reason::dhcpClient(), Reason::pppoeClient()},
                                            true)));
        QVERIFY(!router->log.contains(QStringLiteral("fetchMenuItems /ip dhcp-server")));
    }

    void onlyTheFirstBridgePortEntryCounts()
    {
        router->menus.insert("/interface bridge port",
                             menuItems({{{"interface", "ether2"}}, {{"interface", "ether2"}, {"bridge", "br1"}}}));
        connectAs(QStringLiteral("10.0.0.1"));
        QCOMPARE(awaitValue(analyses().checkPortConflict(QStringLiteral("ether2"), false)),
                 std::optional<PortConflict>());
    }

    void dhcpServersCountForANewNetworkOnly()
    {
        router->menus.insert("/ip address", addressItems({"192.168.88.1/24@bridge"}));
        router->menus.insert("/ip dhcp-server", menuItems({{{"name", "s1"}, {"interface", "ether2"}},
                                                           {{"interface", "ether2"}},
                                                           {{"name", "s3"}, {"interface", "ether3"}}}));
        connectAs(QStringLiteral("192.168.88.1"));
        QCOMPARE(awaitValue(analyses().checkPortConflict(QStringLiteral("ether2"), false)),
                 std::optional<PortConflict>());
        router->log.clear();
        QCOMPARE(awaitValue(analyses().checkPortConflict(QStringLiteral("ether2"), true)),
                 std::optional(PortConflict("ether2", {Reason::dhcpServers({"s1"})}, false)));
        // Read once the four others have ended.
        QVERIFY(router->log.indexOf(QStringLiteral("fetchMenuItems /ip dhcp-server"))
                > router->log.indexOf(QStringLiteral("end fetchMenuItems /interface pppoe-client")));
    }

    // Whether clearing the port may cut the connection; the port always
    // runs a DHCP client here, so there is a conflict.
    void cutsOffConnection_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("cutsOff");
        QTest::newRow("the host's address on the port")
            << "192.168.88.1" << QStringList{"192.168.88.1/24@ether2"} << "ether2" << true;
        QTest::newRow("the host's address elsewhere")
            << "192.168.88.1" << QStringList{"192.168.88.1/24@bridge", "10.2.0.1/24@ether2"} << "ether2" << false;
        QTest::newRow("a name resolving to the port's address")
            << "localhost" << QStringList{"10.2.0.1/24@ether2", "127.0.0.1/8@ether5"} << "ether5" << true;
        QTest::newRow("a name resolving to another port's address")
            << "localhost" << QStringList{"127.0.0.1/8@ether5", "10.2.0.1/24@ether2"} << "ether2" << false;
        QTest::newRow("the connection's interface is unknown")
            << "192.0.2.1" << QStringList{"10.2.0.1/24@ether2"} << "ether2" << true;
        QTest::newRow("unknown, and the port has no address")
            << "192.0.2.1" << QStringList{"192.168.88.1/24@bridge"} << "ether2" << true;
    }
    void cutsOffConnection()
    {
        QFETCH(QString, host);
        QFETCH(QStringList, addresses);
        QFETCH(QString, port);
        QFETCH(bool, cutsOff);
        router->menus.insert("/ip address", addressItems(addresses));
        router->menus.insert("/ip dhcp-client", menuItems({{{"interface", port}}}));
        connectAs(host);
        const std::optional<PortConflict> conflict = awaitValue(analyses().checkPortConflict(port, false));
        QVERIFY(conflict);
        QCOMPARE(conflict->cutsOffConnection(), cutsOff);
    }

    void aFailedReadFailsTheCheckOnceEveryReadEnded()
    {
        router->failingMenus.insert("/ip address", readFailure);
        connectAs(QStringLiteral("192.168.88.1"));
        QCOMPARE(routerErrorOf(awaitFailure(analyses().checkPortConflict(QStringLiteral("ether2"), false))), readFailure);
        QVERIFY(router->log.contains(QStringLiteral("end fetchMenuItems /interface pppoe-client")));
        QVERIFY(everyReadEnded());

        router->failingMenus = {{"/ip dhcp-server", readFailure}};
        QCOMPARE(routerErrorOf(awaitFailure(analyses().checkPortConflict(QStringLiteral("ether2"), true))), readFailure);
    }

    // --- The WAN and the port lists ---

    void wanDetection_data()
    {
        QTest::addColumn<FieldLists>("nat");
        QTest::addColumn<QString>("wan");
        QTest::addColumn<QStringList>("isolatable");
        const Fields masquerade{{"chain", "srcnat"}, {"action", "masquerade"}};
        const auto rule = [&masquerade](const Fields &extra) {
            Fields fields = masquerade;
            fields.insert(extra);
            return fields;
        };
        QTest::newRow("out-interface") << FieldLists{rule({{"out-interface", "ether1"}})} << "ether1"
                                       << QStringList{"bridge", "ether2", "pppoe-out1"};
        QTest::newRow("first masquerade wins")
            << FieldLists{rule({{"out-interface", "ether1"}}), rule({{"out-interface", "ether2"}})} << "ether1"
            << QStringList{"bridge", "ether2", "pppoe-out1"};
        QTest::newRow("every member of the interface list")
            << FieldLists{rule({{"out-interface-list", "WAN"}})} << "ether1" << QStringList{"bridge", "ether2"};
        QTest::newRow("dstnat is no uplink")
            << FieldLists{{{"chain", "dstnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}},
                          rule({{"out-interface", "ether2"}})}
            << "ether2" << QStringList{"bridge", "ether1", "pppoe-out1"};
        QTest::newRow("first masquerade names no interface")
            << FieldLists{masquerade, rule({{"out-interface", "ether1"}})} << ""
            << QStringList{"bridge", "ether1", "ether2", "pppoe-out1"};
        QTest::newRow("no rule") << FieldLists() << "" << QStringList{"bridge", "ether1", "ether2", "pppoe-out1"};
    }
    void wanDetection()
    {
        QFETCH(FieldLists, nat);
        QFETCH(QString, wan);
        QFETCH(QStringList, isolatable);
        router->menus.insert("/interface", menuItems({{{"name", "lo"}}, {{"name", "ether1"}}, {{"name", "ether2"}},
                                                      {{"name", "ether3"}}, {{"name", "pppoe-out1"}},
                                                      {{"name", "bridge"}}}));
        router->menus.insert("/interface bridge port", menuItems({{{"bridge", "bridge"}, {"interface", "ether3"}}}));
        router->menus.insert("/interface list member",
                             menuItems({{{"list", "LAN"}, {"interface", "bridge"}},
                                        {{"list", "WAN"}, {"interface", "ether1"}},
                                        {{"list", "WAN"}, {"interface", "pppoe-out1"}}}));
        router->menus.insert("/ip firewall nat", menuItems(nat));
        connectAs(QStringLiteral("192.168.88.1"));
        QCOMPARE(awaitValue(analyses().detectWanInterfaceName()),
                 wan.isEmpty() ? std::optional<QString>() : std::optional<QString>(wan));
        QCOMPARE(awaitValue(analyses().fetchIsolatableInterfaceNames()), isolatable);
    }

    void aFailedReadNeverReadsAsNoWan()
    {
        router->menus.insert("/ip firewall nat", menuItems({{{"chain", "srcnat"}, {"action", "masquerade"},
                                                             {"out-interface-list", "WAN"}}}));
        router->failingMenus.insert("/interface list member", readFailure);
        connectAs(QStringLiteral("192.168.88.1"));
        QCOMPARE(routerErrorOf(awaitFailure(analyses().detectWanInterfaceName())), readFailure);
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchIsolatableInterfaceNames())), readFailure);
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchBridgeRejoinChoices())), readFailure);
        QVERIFY(everyReadEnded());

        router->failingMenus = {{"/ip firewall nat", readFailure}};
        QCOMPARE(routerErrorOf(awaitFailure(analyses().detectWanInterfaceName())), readFailure);
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchBridgeRejoinChoices())), readFailure);
    }

    void rejoinChoicesOfferFreeEthernetAndWifiPorts()
    {
        router->menus.insert("/interface", menuItems({{{"name", "ether2"}, {"type", "ether"}},
                                                      {{"name", "wifi1"}, {"type", "wifi"}},
                                                      {{"name", "vlan20"}, {"type", "vlan"}},
                                                      {{"name", "ether1"}, {"type", "ether"}},
                                                      {{"name", "ether3"}, {"type", "ether"}},
                                                      {{"name", "wlan1"}, {"type", "wlan"}},
                                                      {{"name", "ether4"}}}));
        router->menus.insert("/interface bridge", menuItems({{{"name", "bridge"}}, {{"name", "br-gast"}}}));
        router->menus.insert("/interface bridge port",
                             menuItems({{{"bridge", "bridge"}, {"interface", "ether3"}}, {{"interface", "ether2"}}}));
        router->menus.insert("/ip firewall nat", menuItems({{{"chain", "srcnat"}, {"action", "masquerade"},
                                                             {"out-interface", "ether1"}}}));
        connectAs(QStringLiteral("192.168.88.1"));
        const RouterAnalyses::BridgeRejoinChoices choices = awaitValue(analyses().fetchBridgeRejoinChoices());
        QCOMPARE(choices.freePorts, (QStringList{"ether2", "wifi1", "wlan1"}));
        QCOMPARE(choices.bridges, (QStringList{"br-gast", "bridge"}));
        const RouterAnalyses::BridgeMemberPortsReport report = awaitValue(analyses().fetchBridgeMemberPortsReport());
        QCOMPARE(report.portsByBridge, (QMap<QString, QStringList>{{"bridge", {"ether3"}}}));
        QCOMPARE(report.rawItemCount, 2);
        QCOMPARE(report.skippedItemCount, 1);
    }

    void withoutAConnectionEveryAnalysisFails()
    {
        QCOMPARE(routerErrorOf(awaitFailure(analyses().checkPortConflict(QStringLiteral("ether2"), false))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchInterfaceNames())), RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(analyses().detectWanInterfaceName())), RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchIsolatableInterfaceNames())), RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchBridgeRejoinChoices())), RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchBridgeRejoinPlan(QStringLiteral("ether2"),
                                                                           QStringLiteral("bridge")))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchExistingLanNetwork(QStringLiteral("bridge")))),
                 RouterOSError::notConnected());
        QCOMPARE(awaitValue(analyses().fetchRouterManagementAccess()), FirewallConfig::ManagementAccess());
    }

    // --- Existing LANs ---

    void leaseTimeHours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hours"); // -1: no value
        QTest::newRow("weeks and days") << "1w2d" << 216;
        QTest::newRow("days") << "3d" << 72;
        QTest::newRow("days and hours") << "1d12h" << 36;
        QTest::newRow("a week") << "1w" << 168;
        QTest::newRow("hours") << "24h" << 24;
        QTest::newRow("clock") << "12:00:00" << 12;
        QTest::newRow("a day and a clock") << "1d01:00:00" << 25;
        QTest::newRow("hours before minutes") << "12h30m" << 12;
        QTest::newRow("days, hours and minutes") << "1d12h30m" << 36;
        QTest::newRow("an hour and seconds") << "1h0m5s" << 1;
        QTest::newRow("half an hour") << "30m" << -1;
        QTest::newRow("ten minutes") << "10m" << -1;
        QTest::newRow("half an hour as a clock") << "00:30:00" << -1;
        QTest::newRow("nothing") << "0s" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("not a duration") << "lang" << -1;
        QTest::newRow("negative") << "-1d" << -1;
        QTest::newRow("longest lease") << "9000w" << 52559;
        QTest::newRow("weeks beyond 64 bits once counted") << "9223372036854775807w" << 52559;
        QTest::newRow("days beyond 64 bits once counted") << "1w9223372036854775807d" << 52559;
        QTest::newRow("a number beyond 64 bits") << "99999999999999999999h" << -1;
        QTest::newRow("negative beyond 64 bits once counted") << "-9223372036854775807w1d" << -1;
    }
    void leaseTimeHours()
    {
        QFETCH(QString, text);
        QFETCH(int, hours);
        setLeaseTime(text);
        connectAs(QStringLiteral("192.168.50.1"));
        const std::optional<ExistingLanNetwork> lan = awaitValue(analyses().fetchExistingLanNetwork(QStringLiteral("ether5")));
        QVERIFY(lan);
        QCOMPARE(lan->leaseTimeHours, hours < 0 ? std::optional<qint64>() : std::optional<qint64>(hours));
    }

    void aLanIsPiecedTogetherFromWhatTheRouterHas()
    {
        router->menus.insert("/ip address", addressItems({"10.8.0.1/24@ether8", "10.9.0.1/24@ether8"}));
        router->menus.insert("/ip dhcp-server",
                             menuItems({{{"name", "lan8"}, {"interface", "ether8"}, {"address-pool", "pool8"},
                                         {"lease-time", "1d"}}}));
        router->menus.insert("/ip pool", menuItems({{{"name", "pool8"}, {"ranges", "10.8.0.10"}}}));
        router->menus.insert("/ip dhcp-server network",
                             menuItems({{{"address", "10.8.1.0/24"}, {"gateway", "10.8.0.1/24"}},
                                        {{"address", "10.8.0.0/24"}, {"gateway", "10.8.0.1"},
                                         {"dns-server", "10.8.0.1,9.9.9.9"}}}));
        connectAs(QStringLiteral("192.168.88.1"));
        ExistingLanNetwork expected;
        expected.routerAddress = QStringLiteral("10.8.0.1/24");
        expected.networkAddress = QStringLiteral("10.8.0.0/24");
        expected.poolRangeStart = QStringLiteral("10.8.0.10");
        expected.dnsServers = QStringList{"10.8.0.1", "9.9.9.9"};
        expected.leaseTimeHours = 24;
        QCOMPARE(awaitValue(analyses().fetchExistingLanNetwork(QStringLiteral("ether8"))), std::optional(expected));

        // A pool the router does not list, and no network for the gateway.
        router->menus.insert("/ip pool", {});
        router->menus.insert("/ip dhcp-server network", {});
        expected.networkAddress.clear();
        expected.poolRangeStart.clear();
        expected.dnsServers.clear();
        QCOMPARE(awaitValue(analyses().fetchExistingLanNetwork(QStringLiteral("ether8"))), std::optional(expected));
    }

    void onlyTheReadsThatAreUsedCanFailTheLan()
    {
        router->menus.insert("/ip address", addressItems({"10.8.0.1/24@ether8"}));
        router->menus.insert("/ip dhcp-server", menuItems({{{"name", "lan8"}, {"interface", "ether8"}}}));
        router->failingMenus.insert("/ip pool", readFailure);
        connectAs(QStringLiteral("192.168.88.1"));
        // The server names no pool.
        const std::optional<ExistingLanNetwork> lan = awaitValue(analyses().fetchExistingLanNetwork(QStringLiteral("ether8")));
        QVERIFY(lan);
        QCOMPARE(lan->routerAddress, QStringLiteral("10.8.0.1/24"));
        QVERIFY(everyReadEnded());

        router->menus.insert("/ip dhcp-server", menuItems({{{"name", "lan8"}, {"interface", "ether8"},
                                                            {"address-pool", "pool8"}}}));
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchExistingLanNetwork(QStringLiteral("ether8")))), readFailure);
        QVERIFY(everyReadEnded());

        // Without an address nothing else matters.
        router->failingMenus.insert("/ip dhcp-server", readFailure);
        QCOMPARE(awaitValue(analyses().fetchExistingLanNetwork(QStringLiteral("ether9"))),
                 std::optional<ExistingLanNetwork>());
        router->failingMenus.insert("/ip address", readFailure);
        QCOMPARE(routerErrorOf(awaitFailure(analyses().fetchExistingLanNetwork(QStringLiteral("ether9")))), readFailure);
    }

    // --- Management access ---

    void managementPortsAreTheStaticTcpServices()
    {
        router->menus.insert("/ip service",
                             menuItems({{{"name", "www"}, {"port", "80"}, {"proto", "tcp"}},
                                        {{"name", "ssh"}, {"port", "22"}},
                                        {{"name", "dns"}, {"port", "53"}, {"proto", "udp"}},
                                        {{"name", "winbox"}, {"port", "8291"}, {"dynamic", "yes"}},
                                        {{"name", "www-2"}, {"port", "80"}, {"disabled", "true"}},
                                        {{"name", "noport"}}}));
        connectAs(QStringLiteral("192.168.88.1"));
        QCOMPARE(awaitValue(analyses().fetchRouterManagementAccess()).ports, (QStringList{"80", "22"}));
    }

    void adminInterfaces_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QSet<QString>>("adminInterfaces");
        QTest::newRow("the host's address") << "192.168.88.1" << QSet<QString>{"bridge"};
        QTest::newRow("a name resolving to an address") << "localhost" << QSet<QString>{"ether5"};
        QTest::newRow("not found: the dynamic services' addresses") << "192.0.2.1" << QSet<QString>{"ether1"};
    }
    void adminInterfaces()
    {
        QFETCH(QString, host);
        QFETCH(QSet<QString>, adminInterfaces);
        router->menus.insert("/ip service", menuItems({{{"name", "www"}, {"port", "80"}},
                                                       {{"name", "api"}, {"dynamic", "true"}, {"local", "10.0.0.23"}}}));
        router->menus.insert("/ip address",
                             addressItems({"192.168.88.1/24@bridge", "127.0.0.1/8@ether5", "10.0.0.23/24@ether1"}));
        connectAs(host);
        QCOMPARE(awaitValue(analyses().fetchRouterManagementAccess()).adminInterfaces, adminInterfaces);
    }

    void layer2MenusBoundToTheLanList()
    {
        router->menus.insert("/ip service", menuItems({{{"name", "www"}, {"port", "80"}}}));
        router->menus.insert("/tool mac-server", menuItems({{{"allowed-interface-list", "LAN"}}}));
        router->menus.insert("/tool mac-server mac-winbox", menuItems({{{"allowed-interface-list", "lan"}}}));
        router->failingMenus.insert("/ip address", readFailure);
        router->failingMenus.insert("/ip neighbor discovery-settings", readFailure);
        connectAs(QStringLiteral("192.168.88.1"));
        const FirewallConfig::ManagementAccess access = awaitValue(analyses().fetchRouterManagementAccess());
        QCOMPARE(access.ports, QStringList{"80"});
        QCOMPARE(access.adminInterfaces, QSet<QString>());
        QCOMPARE(access.layer2MenusOnLAN, QStringList{"/tool mac-server"});
    }

    void withoutServicesNothingElseIsRead()
    {
        router->failingMenus.insert("/ip service", readFailure);
        connectAs(QStringLiteral("192.168.88.1"));
        QCOMPARE(awaitValue(analyses().fetchRouterManagementAccess()), FirewallConfig::ManagementAccess());
        QCOMPARE(router->log, (QStringList{"fetchMenuItems /ip service", "end fetchMenuItems /ip service"}));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterAnalysesEdges)
#include "tst_RouterAnalysesEdges.moc"
