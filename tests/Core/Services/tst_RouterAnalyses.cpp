// The analyses on the simulated router's factory configuration, reached as
// the test environment: a bridge "bridge" with ether2-4, pwr-line1 and wlan1,
// 192.168.88.1/24 and the DHCP server "defconf" on it, the uplink ether1 with
// a DHCP client, and the masquerade rule towards the interface list "WAN".

#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/RouterAnalyses.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/CommandTexts.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QSet>
#include <QTest>

using Operation = RouterOSCommand::Operation;
using Fields = QMap<QString, QString>;
using Reason = PortConflict::Reason;

Q_DECLARE_METATYPE(std::optional<PortConflict>)

namespace {

RouterOSCommand change(const QString &menuPath, const Operation &operation, const Fields &arguments = {})
{
    return RouterOSCommand(menuPath, operation, arguments, QStringLiteral("Vorbereitung"));
}

} // namespace

class TestRouterAnalyses : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;

    RouterAnalyses analyses() const { return RouterAnalyses(*service); }
    std::shared_ptr<SimulatedRouter> router;

    // Changes the router behind the service's back, to set a scene.
    void prepare(const QString &menuPath, const Operation &operation, const Fields &arguments = {})
    {
        awaitValue(router->apply(change(menuPath, operation, arguments)));
    }

    void applyAll(const QList<RouterOSCommand> &commands)
    {
        for (const RouterOSCommand &command : commands)
            awaitValue(service->apply(command));
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        service = makeAnalysisTestService(clock, activity);
        // A router of its own per test, in its factory configuration.
        router = std::make_shared<SimulatedRouter>(clock);
        const ConnectionService::TransportFactory factory = [target = router] {
            return std::shared_ptr<RouterOSTransport>(target);
        };
        awaitValue(service->connect(RouterOSCredentials{QString(SimulatedRouter::reservedHost),
                                                       QStringLiteral("admin"), QString(), 443, 22},
                                   factory, factory));
        QVERIFY(service->state().isConnected());
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
        router.reset();
    }

    // --- Port conflicts ---

    void portConflicts_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("forNewNetwork");
        QTest::addColumn<std::optional<PortConflict>>("expected");
        QTest::newRow("bridge port") << "ether2" << false
                                     << std::optional(PortConflict("ether2", {Reason::bridgeMember("bridge")}));
        QTest::newRow("the bridge for the wizard") << "bridge" << false << std::optional<PortConflict>();
        // The test environment runs in-process: clearing a port cannot cut it off.
        QTest::newRow("a new network on the bridge")
            << "bridge" << true
            << std::optional(PortConflict("bridge", {Reason::hasAddresses({"192.168.88.1/24"}),
                                                     Reason::dhcpServers({"defconf"})}));
        QTest::newRow("the uplink") << "ether1" << false
                                    << std::optional(PortConflict("ether1", {Reason::dhcpClient()}));
        QTest::newRow("letter case counts") << "Ether2" << false << std::optional<PortConflict>();
        QTest::newRow("unknown port") << "ether9" << true << std::optional<PortConflict>();
    }
    void portConflicts()
    {
        QFETCH(QString, port);
        QFETCH(bool, forNewNetwork);
        QFETCH(std::optional<PortConflict>, expected);
        QCOMPARE(awaitValue(analyses().checkPortConflict(port, forNewNetwork)), expected);
    }

    void theBridgeIsFreeForTheWizardWithoutARead()
    {
        awaitValue(service->disconnect());
        // Not connected: a read would fail, so the answer comes without one.
        QCOMPARE(awaitValue(analyses().checkPortConflict(QStringLiteral("bridge"), false)),
                 std::optional<PortConflict>());
        QCOMPARE(routerErrorOf(awaitFailure(analyses().checkPortConflict(QStringLiteral("bridge"), true))),
                 RouterOSError::notConnected());
    }

    void resolvingTheDefaultLanTakesItsAddressAndServer()
    {
        const std::optional<PortConflict> conflict
            = awaitValue(analyses().checkPortConflict(QStringLiteral("bridge"), true));
        QVERIFY(conflict);
        const QList<RouterOSCommand> commands = conflict->resolutionCommands();
        QCOMPARE(cliLines(commands), (QStringList{"/ip address remove [find interface=\"bridge\"]",
                                                  "/ip dhcp-server remove [find interface=\"bridge\"]"}));
        QCOMPARE(summaries(commands), (QStringList{"Bestehende IP-Adresse(n) auf bridge entfernen",
                                                   "Bestehende DHCP-Server auf bridge entfernen"}));
    }

    // The simulated router removes one item per remove, as the REST API
    // does, and refuses a remove that finds nothing: the clearing commands
    // must hold exactly one remove per item.
    void clearingABusyPortRemovesEveryItemOnIt()
    {
        prepare(QStringLiteral("/ip address"), Operation::add(),
                {{"address", "10.4.0.1/24"}, {"interface", "ether4"}});
        prepare(QStringLiteral("/ip address"), Operation::add(),
                {{"address", "10.5.0.1/24"}, {"interface", "ether4"}});
        prepare(QStringLiteral("/ip dhcp-client"), Operation::add(), {{"interface", "ether4"}});
        prepare(QStringLiteral("/interface pppoe-client"), Operation::add(),
                {{"name", "pppoe-out1"}, {"interface", "ether4"}, {"user", "kunde"}, {"password", "geheim"}});
        prepare(QStringLiteral("/ip dhcp-server"), Operation::add(), {{"name", "lan4"}, {"interface", "ether4"}});
        // A second server on the port answers relayed requests (RouterOS
        // refuses a second one for the port's own).
        prepare(QStringLiteral("/ip dhcp-server"), Operation::add(),
                {{"name", "gast4"}, {"interface", "ether4"}, {"relay", "10.4.0.254"}});

        const std::optional<PortConflict> conflict
            = awaitValue(analyses().checkPortConflict(QStringLiteral("ether4"), true));
        QCOMPARE(conflict, std::optional(PortConflict(
                               "ether4", {Reason::bridgeMember("bridge"),
                                          Reason::hasAddresses({"10.4.0.1/24", "10.5.0.1/24"}),
                                          Reason::dhcpClient(), Reason::pppoeClient(),
                                          Reason::dhcpServers({"lan4", "gast4"})})));
        const QList<RouterOSCommand> commands = conflict->resolutionCommandsIncludingBridgeDetach();
        QCOMPARE(cliLines(commands), (QStringList{"/interface bridge port remove [find interface=\"ether4\"]",
                                                  "/ip address remove [find interface=\"ether4\"]",
                                                  "/ip address remove [find interface=\"ether4\"]",
                                                  "/ip dhcp-client remove [find interface=\"ether4\"]",
                                                  "/interface pppoe-client remove [find interface=\"ether4\"]",
                                                  "/ip dhcp-server remove [find interface=\"ether4\"]",
                                                  "/ip dhcp-server remove [find interface=\"ether4\"]"}));
        QCOMPARE(summaries(commands), (QStringList{"ether4 aus Bridge lösen",
                                                   "Bestehende IP-Adresse(n) auf ether4 entfernen",
                                                   "Bestehende IP-Adresse(n) auf ether4 entfernen",
                                                   "WAN-DHCP-Client auf ether4 entfernen",
                                                   "PPPoE-Einwahl auf ether4 entfernen",
                                                   "Bestehende DHCP-Server auf ether4 entfernen",
                                                   "Bestehende DHCP-Server auf ether4 entfernen"}));

        applyAll(commands);
        QCOMPARE(awaitValue(analyses().checkPortConflict(QStringLiteral("ether4"), true)),
                 std::optional<PortConflict>());
        // The default LAN is untouched.
        QCOMPARE(awaitValue(service->fetchMenuItems(QStringLiteral("/ip address"))).size(), 1);
        QCOMPARE(awaitValue(service->fetchMenuItems(QStringLiteral("/ip dhcp-server"))).size(), 1);
    }

    // --- Interfaces, bridge ports and the WAN ---

    void theUplinkIsTheWanInterface()
    {
        QCOMPARE(awaitValue(analyses().detectWanInterfaceName()), std::optional<QString>(QStringLiteral("ether1")));
        // ether1 is in no bridge, yet it leads to the internet.
        QCOMPARE(awaitValue(analyses().fetchIsolatableInterfaceNames()), QStringList{"bridge"});
        const RouterAnalyses::BridgeRejoinChoices choices = awaitValue(analyses().fetchBridgeRejoinChoices());
        QCOMPARE(choices.freePorts, QStringList());
        QCOMPARE(choices.bridges, QStringList{"bridge"});
    }

    void aPortTakenOutOfTheBridgeIsOffered()
    {
        prepare(QStringLiteral("/interface bridge port"), Operation::remove("interface", "ether3"));
        QCOMPARE(awaitValue(analyses().fetchIsolatableInterfaceNames()), (QStringList{"bridge", "ether3"}));
        const RouterAnalyses::BridgeRejoinChoices choices = awaitValue(analyses().fetchBridgeRejoinChoices());
        QCOMPARE(choices.freePorts, QStringList{"ether3"});
        QCOMPARE(choices.bridges, QStringList{"bridge"});
        const RouterAnalyses::BridgeMemberPortsReport report
            = awaitValue(analyses().fetchBridgeMemberPortsReport());
        QCOMPARE(report.portsByBridge,
                 (QMap<QString, QStringList>{{"bridge", {"ether2", "ether4", "pwr-line1", "wlan1"}}}));
        QCOMPARE(report.rawItemCount, 4);
        QCOMPARE(report.skippedItemCount, 0);
    }

    void interfaceNamesSortInPlainCharacterOrder()
    {
        prepare(QStringLiteral("/interface"), Operation::add(), {{"name", "ether10"}, {"type", "ether"}});
        QCOMPARE(awaitValue(analyses().fetchInterfaceNames()),
                 (QStringList{"bridge", "ether1", "ether10", "ether2", "ether3", "ether4", "pwr-line1", "wlan1"}));
    }

    void aPortRejoinsTheBridgeWithNothingLeftOnIt()
    {
        prepare(QStringLiteral("/interface bridge port"), Operation::remove("interface", "ether3"));
        prepare(QStringLiteral("/ip address"), Operation::add(),
                {{"address", "192.168.33.1/24"}, {"interface", "ether3"}});
        prepare(QStringLiteral("/ip pool"), Operation::add(), {{"name", "pool3"}, {"ranges", "192.168.33.10-192.168.33.99"}});
        prepare(QStringLiteral("/ip dhcp-server"), Operation::add(),
                {{"name", "dhcp3"}, {"interface", "ether3"}, {"address-pool", "pool3"}});
        prepare(QStringLiteral("/ip dhcp-server network"), Operation::add(),
                {{"address", "192.168.33.0/24"}, {"gateway", "192.168.33.1"}});
        prepare(QStringLiteral("/interface list member"), Operation::add(), {{"list", "LAN"}, {"interface", "ether3"}});
        prepare(QStringLiteral("/ip firewall filter"), Operation::add(),
                {{"chain", "forward"}, {"in-interface", "ether3"}, {"out-interface", "bridge"}, {"action", "drop"}});
        prepare(QStringLiteral("/ip firewall filter"), Operation::add(),
                {{"chain", "input"}, {"in-interface", "ether3"}, {"action", "drop"}});
        prepare(QStringLiteral("/ip firewall filter"), Operation::add(),
                {{"chain", "forward"}, {"in-interface", "bridge"}, {"out-interface", "ether3"}, {"action", "drop"}});
        // Named both ways: one rule, one remove.
        prepare(QStringLiteral("/ip firewall filter"), Operation::add(),
                {{"chain", "forward"}, {"in-interface", "ether3"}, {"out-interface", "ether3"}, {"action", "drop"}});

        const BridgeRejoinPlan plan
            = awaitValue(analyses().fetchBridgeRejoinPlan(QStringLiteral("ether3"), QStringLiteral("bridge")));
        const QList<RouterOSCommand> commands = plan.commands();
        // Rules and addresses go by their ids: four distinct rules, the port's own address.
        QStringList lines = cliLines(commands);
        QCOMPARE(lines.size(), 10);
        const QString ruleById = QStringLiteral("/ip firewall filter remove [find .id=\"*");
        for (int i = 0; i < 4; ++i)
            QVERIFY2(lines.at(i).startsWith(ruleById), qPrintable(lines.at(i)));
        QCOMPARE(QSet<QString>(lines.cbegin(), lines.cbegin() + 4).size(), 4);
        QVERIFY2(lines.at(7).startsWith(QStringLiteral("/ip address remove [find .id=\"*")), qPrintable(lines.at(7)));
        lines.remove(7);
        lines.remove(0, 4);
        QCOMPARE(lines, (QStringList{"/ip dhcp-server remove [find name=\"dhcp3\"]",
                                     "/ip dhcp-server network remove [find gateway=\"192.168.33.1\"]",
                                     "/ip pool remove [find name=\"pool3\"]",
                                     "/interface list member remove [find interface=\"ether3\"]",
                                     "/interface bridge port add bridge=\"bridge\" interface=\"ether3\""}));
        QCOMPARE(summaries(commands), (QStringList{"Firewall-Regel mit Eingang ether3 entfernen",
                                                   "Firewall-Regel mit Eingang ether3 entfernen",
                                                   "Firewall-Regel mit Eingang ether3 entfernen",
                                                   "Firewall-Regel mit Ausgang ether3 entfernen",
                                                   "DHCP-Server dhcp3 entfernen",
                                                   "DHCP-Netzwerk mit Gateway 192.168.33.1 entfernen",
                                                   "Adressbereich pool3 entfernen",
                                                   "IP-Adresse 192.168.33.1/24 von ether3 entfernen",
                                                   "ether3 aus Interface-Liste entfernen",
                                                   "ether3 in Bridge bridge einfügen"}));

        applyAll(commands);
        const BridgeRejoinPlan after
            = awaitValue(analyses().fetchBridgeRejoinPlan(QStringLiteral("ether3"), QStringLiteral("bridge")));
        QCOMPARE(cliLines(after.commands()),
                 QStringList{"/interface bridge port add bridge=\"bridge\" interface=\"ether3\""});
        QCOMPARE(awaitValue(service->fetchMenuItems(QStringLiteral("/ip firewall filter"))),
                 SimulatedRouter::factoryMenus().value(QStringLiteral("/ip firewall filter")));
        QCOMPARE(awaitValue(analyses().fetchBridgeMemberPortsReport()).portsByBridge.value(QStringLiteral("bridge")).size(), 5);
    }

    // --- Existing LANs and management access ---

    void theDefaultLanIsFound()
    {
        ExistingLanNetwork lan;
        lan.routerAddress = QStringLiteral("192.168.88.1/24");
        lan.networkAddress = QStringLiteral("192.168.88.0/24");
        lan.poolRangeStart = QStringLiteral("192.168.88.10");
        lan.poolRangeEnd = QStringLiteral("192.168.88.254");
        lan.dnsServers = QStringList{"192.168.88.1"};
        // "30m" is less than an hour.
        QCOMPARE(awaitValue(analyses().fetchExistingLanNetwork(QStringLiteral("bridge"))), std::optional(lan));
        QCOMPARE(awaitValue(analyses().fetchExistingLanNetwork(QStringLiteral("ether2"))),
                 std::optional<ExistingLanNetwork>());
    }

    void managementAccessOfTheFactoryConfiguration()
    {
        const FirewallConfig::ManagementAccess access = awaitValue(analyses().fetchRouterManagementAccess());
        // Disabled services still count.
        QCOMPARE(access.ports, (QStringList{"23", "21", "80", "22", "443", "8728", "8291", "8729"}));
        QCOMPARE(access.adminInterfaces, QSet<QString>());
        QCOMPARE(access.layer2MenusOnLAN, QStringList());
    }

    void eachInterfaceGetsTheNetworkOfItsFirstAddress()
    {
        prepare(QStringLiteral("/ip address"), Operation::add(), {{"address", "10.9.9.1/24"}, {"interface", "bridge"}});
        prepare(QStringLiteral("/ip address"), Operation::add(), {{"address", "172.16.5.9/22"}, {"interface", "ether3"}});
        QCOMPARE(awaitValue(analyses().fetchInterfaceNetworks()),
                 (QMap<QString, QString>{{"bridge", "192.168.88.0/24"}, {"ether3", "172.16.4.0/22"}}));
    }

    void bridgeHostsAreTakenByTheirPort()
    {
        QCOMPARE(awaitValue(analyses().fetchBridgeHostMacAddresses(QStringLiteral("ether2"))),
                 QStringList{"3C:22:FB:4A:10:01"});
        QCOMPARE(awaitValue(analyses().fetchBridgeHostMacAddresses(QStringLiteral("wlan1"))),
                 QStringList{"F2:5E:01:9C:22:02"});
        QCOMPARE(awaitValue(analyses().fetchBridgeHostMacAddresses(QStringLiteral("ether4"))), QStringList());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterAnalyses)
#include "tst_RouterAnalyses.moc"
