#include "Core/Async/ManualClock.h"
#include "Core/Models/DhcpServerCommandBuilder.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Setup/SetupViewModel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/CommandTexts.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

using Fields = QMap<QString, QString>;
using Reason = PortConflict::Reason;

Q_DECLARE_METATYPE(SetupStep)
Q_DECLARE_METATYPE(SetupMode)

namespace {

NetworkInterface port(const QString &name, const QString &type)
{
    return NetworkInterface{name, type, true, false, std::nullopt};
}

QStringList names(const QList<NetworkInterface> &interfaces)
{
    QStringList result;
    for (const NetworkInterface &interface : interfaces)
        result << interface.name;
    return result;
}

LanDhcpConfig filled(LanDhcpConfig lan, const QString &interfaceName, int third)
{
    const QString net = QStringLiteral("192.168.%1.").arg(third);
    lan.interfaceName = interfaceName;
    lan.routerAddress = net + QStringLiteral("1/24");
    lan.networkAddress = net + QStringLiteral("0/24");
    lan.poolRangeStart = net + QStringLiteral("10");
    lan.poolRangeEnd = net + QStringLiteral("254");
    return lan;
}

const RouterOSCredentials fakeLogin{QStringLiteral("192.0.2.1"), QStringLiteral("admin"), QString(), 443, 22};

} // namespace

// The wizard's state, navigation, plan and background checks over a router
// that the test controls call by call.
class TestSetupViewModel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::unique_ptr<SetupViewModel> model;
    int backups = 0;

    void connectTo(const RouterOSCredentials &login = fakeLogin)
    {
        awaitValue(service->connect(login, factoryOf(router), factoryOf(router)));
        QVERIFY(service->state().isConnected());
    }

    std::unique_ptr<SetupViewModel> makeModel()
    {
        return std::make_unique<SetupViewModel>(*service, BackupService(), [this](RouterOSCredentials) -> QCoro::Task<void> {
            ++backups;
            co_return;
        });
    }

    QUuid firstLan() const { return model->lanConfigs().first().id; }

    // Waits until no background read of the view model is under way.
    bool settled() const
    {
        return waitUntil([this] {
            return model->isCheckingPortConflict().isEmpty() && model->isLoadingExistingLanNetwork().isEmpty()
                   && !model->isLoadingFirewallRuleCounts();
        });
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        service = testConnectionService(clock, activity);
        router = std::make_shared<FakeRouter>();
        backups = 0;
    }

    void cleanup()
    {
        model.reset();
        awaitValue(service->disconnect());
        service.reset();
        router.reset();
    }

    // --- Initial state and defaults ---

    void aNewWizardWithoutInterfacesKeepsItsDefaults()
    {
        model = makeModel();
        QCOMPARE(model->step(), SetupStep::mode);
        QCOMPARE(model->mode(), SetupMode::simple);
        QCOMPARE(model->wanConfig(), WanConfig());
        QCOMPARE(model->lanConfigs().size(), 1);
        QCOMPARE(model->lanConfigs().first().interfaceName, QStringLiteral("bridge"));
        QCOMPARE(model->lanConfigs().first().leaseTimeHours, 24);
        QVERIFY(model->wifiNetworks().isEmpty());
        QCOMPARE(model->progress(), ApplyProgress());
        QVERIFY(!model->firewallSectionEnabled());
    }

    void defaults_data()
    {
        QTest::addColumn<QList<NetworkInterface>>("interfaces");
        QTest::addColumn<QString>("wan");
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QStringList>("radios");
        QTest::addColumn<QStringList>("newDriver");
        QTest::newRow("ether1, bridge, wlan1")
            << QList<NetworkInterface>{port("ether1", "ether"), port("bridge", "bridge"), port("wlan1", "wlan")}
            << "ether1" << "bridge" << QStringList{"wlan1"} << QStringList{};
        QTest::newRow("an SFP port is the first ether type")
            << QList<NetworkInterface>{port("lte1", "lte"), port("sfp1", "ether"), port("br-lan", "bridge")}
            << "sfp1" << "br-lan" << QStringList{} << QStringList{};
        QTest::newRow("no ether type takes the first")
            << QList<NetworkInterface>{port("lte1", "lte"), port("wg0", "wg")} << "lte1" << "wg0" << QStringList{}
            << QStringList{};
        QTest::newRow("one interface gives both")
            << QList<NetworkInterface>{port("ether1", "ether")} << "ether1" << "ether1" << QStringList{}
            << QStringList{};
        QTest::newRow("newer driver radios are only listed")
            << QList<NetworkInterface>{port("ether1", "ether"), port("bridge", "bridge"), port("wifi1", "wifi"),
                                       port("wifi2", "WiFi")}
            << "ether1" << "bridge" << QStringList{} << QStringList{"wifi1", "wifi2"};
        // Loopback never reaches the wizard, in any letter case.
        QTest::newRow("loopback first")
            << QList<NetworkInterface>{port("lo", "Loopback"), port("ether1", "ether"), port("ether2", "ether")}
            << "ether1" << "ether2" << QStringList{} << QStringList{};
    }
    void defaults()
    {
        QFETCH(QList<NetworkInterface>, interfaces);
        QFETCH(QString, wan);
        QFETCH(QString, lan);
        QFETCH(QStringList, radios);
        QFETCH(QStringList, newDriver);
        model = makeModel();
        WanConfig config = model->wanConfig();
        config.interfaceName = QStringLiteral("nowhere");
        model->setWanConfig(config);
        LanDhcpConfig first = model->lanConfigs().first();
        first.interfaceName = QStringLiteral("nowhere");
        model->updateLan(first);
        model->prepareDefaults(interfaces);
        QCOMPARE(model->wanConfig().interfaceName, wan);
        QCOMPARE(model->lanConfigs().first().interfaceName, lan);
        QStringList radioNames;
        for (const WifiNetworkConfig &network : model->wifiNetworks()) {
            radioNames << network.interfaceName;
            QVERIFY(!network.enabled && network.ssid.isEmpty() && network.password.isEmpty());
        }
        QCOMPARE(radioNames, radios);
        QCOMPARE(names(model->unsupportedWifiInterfaces()), newDriver);
    }

    void radiosOnceListedStay()
    {
        model = makeModel();
        model->prepareDefaults({port("ether1", "ether"), port("bridge", "bridge"), port("wlan1", "wlan")});
        model->prepareDefaults({port("ether1", "ether"), port("bridge", "bridge")});
        QCOMPARE(model->wifiNetworks().size(), 1);
        QCOMPARE(model->wifiNetworks().first().interfaceName, QStringLiteral("wlan1"));
        model->prepareDefaults({});
        QCOMPARE(model->wanConfig().interfaceName, QStringLiteral("ether1"));
    }

    void theConnectionsInterfacesAreReadWithoutLoopback()
    {
        router->interfaceList = {port("lo", "loopback"), port("ether1", "ether"), port("bridge", "bridge")};
        connectTo();
        model = makeModel();
        QCOMPARE(model->wanConfig().interfaceName, QStringLiteral("ether1"));
        model->setMode(SetupMode::expert);
        // ether1 and bridge are used: the next free one, never loopback.
        model->addLan();
        QCOMPARE(model->lanConfigs().last().interfaceName, QStringLiteral("bridge"));
        model->resetToInitialState();
        QCOMPARE(model->lanConfigs().first().interfaceName, QStringLiteral("bridge"));
    }

    void addLanTakesTheFirstFreeInterface()
    {
        router->interfaceList = {port("ether1", "ether"), port("bridge", "bridge"), port("ether3", "ether")};
        connectTo();
        model = makeModel();
        model->addLan();
        QCOMPARE(model->lanConfigs().last().interfaceName, QStringLiteral("ether3"));
        model->addLan();
        QCOMPARE(model->lanConfigs().last().interfaceName, QStringLiteral("bridge"));
        QCOMPARE(model->lanConfigs().last().leaseTimeHours, 24);
    }

    void removingLans()
    {
        model = makeModel();
        const QUuid only = firstLan();
        model->removeLan(only);
        QCOMPARE(model->lanConfigs().size(), 1);
        model->addLan();
        const QUuid second = model->lanConfigs().last().id;
        model->acknowledgePortConflict(second);
        model->removeLan(second);
        QCOMPARE(model->lanConfigs().size(), 1);
        QVERIFY(!model->acknowledgedPortConflicts().contains(second));
    }

    void vlanIDs_data()
    {
        QTest::addColumn<QList<qint64>>("existing");
        QTest::addColumn<qint64>("next");
        QTest::newRow("none") << QList<qint64>{} << qint64(20);
        QTest::newRow("gap") << QList<qint64>{20, 21, 23} << qint64(22);
        QTest::newRow("below 20 ignored") << QList<qint64>{5} << qint64(20);
    }
    void vlanIDs()
    {
        QFETCH(QList<qint64>, existing);
        QFETCH(qint64, next);
        model = makeModel();
        QList<VlanEntry> vlans;
        for (const qint64 id : existing) {
            VlanEntry vlan;
            vlan.vlanID = id;
            vlans << vlan;
        }
        model->setVlans(vlans);
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.interfaceName = QStringLiteral("ether5");
        model->updateLan(lan);
        model->addVlan();
        const VlanEntry &added = model->vlans().last();
        QCOMPARE(added.vlanID, next);
        QCOMPARE(added.name, QStringLiteral("Gäste"));
        QCOMPARE(added.parentInterface, QStringLiteral("ether5"));
        QCOMPARE(added.leaseTimeHours, 24);
        QVERIFY(!added.isolated);
    }

    // --- Navigation ---

    void navigation_data()
    {
        QTest::addColumn<SetupMode>("mode");
        QTest::addColumn<SetupStep>("from");
        QTest::addColumn<SetupStep>("next");
        QTest::addColumn<SetupStep>("back");
        const SetupMode simple = SetupMode::simple;
        const SetupMode expert = SetupMode::expert;
        QTest::newRow("mode") << simple << SetupStep::mode << SetupStep::wan << SetupStep::mode;
        QTest::newRow("wan") << simple << SetupStep::wan << SetupStep::lan << SetupStep::mode;
        QTest::newRow("lan simple") << simple << SetupStep::lan << SetupStep::wifi << SetupStep::wan;
        QTest::newRow("lan expert") << expert << SetupStep::lan << SetupStep::vlan << SetupStep::wan;
        QTest::newRow("vlan") << expert << SetupStep::vlan << SetupStep::wifi << SetupStep::lan;
        QTest::newRow("wifi simple") << simple << SetupStep::wifi << SetupStep::firewall << SetupStep::lan;
        QTest::newRow("wifi expert") << expert << SetupStep::wifi << SetupStep::firewall << SetupStep::vlan;
        QTest::newRow("firewall") << simple << SetupStep::firewall << SetupStep::review << SetupStep::wifi;
        QTest::newRow("review") << simple << SetupStep::review << SetupStep::review << SetupStep::firewall;
    }
    void navigation()
    {
        QFETCH(SetupMode, mode);
        QFETCH(SetupStep, from);
        QFETCH(SetupStep, next);
        QFETCH(SetupStep, back);
        model = makeModel();
        model->setMode(mode);
        const auto walkTo = [this, mode](SetupStep target) {
            model->resetToInitialState();
            model->setMode(mode);
            for (int guard = 0; guard < 8 && model->step() != target; ++guard)
                model->goNext();
        };
        walkTo(from);
        QCOMPARE(model->step(), from);
        model->goNext();
        QCOMPARE(model->step(), next);
        walkTo(from);
        model->goBack();
        QCOMPARE(model->step(), back);
        QCOMPARE(SetupSteps::fromRawValue(int(from)), from);
    }

    void stepsFromRawValues()
    {
        QCOMPARE(SetupSteps::all().size(), 7);
        QCOMPARE(SetupSteps::fromRawValue(7), std::nullopt);
        QCOMPARE(SetupSteps::fromRawValue(-1), std::nullopt);
    }

    void leavingTheModePageInSimpleModeTrimsTheAnswers()
    {
        connectTo();
        model = makeModel();
        model->setMode(SetupMode::expert);
        LanDhcpConfig first = model->lanConfigs().first();
        first.isolated = true;
        model->updateLan(first);
        model->addLan();
        model->addLan();
        model->setVlanSectionEnabled(true);
        model->addVlan();
        model->addVlan();
        model->setMode(SetupMode::simple);
        router->closeGate(QStringLiteral("fetchMenuItems"));
        model->goNext();
        QCOMPARE(model->step(), SetupStep::wan);
        QCOMPARE(model->lanConfigs().size(), 1);
        QCOMPARE(model->lanConfigs().first().id, first.id);
        QVERIFY(!model->lanConfigs().first().isolated);
        QVERIFY(model->vlans().isEmpty());
        QVERIFY(!model->vlanSectionEnabled());
        QVERIFY(model->firewallSectionEnabled());
        QVERIFY(model->isLoadingFirewallRuleCounts());
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(settled());
    }

    // --- Derived values ---

    void segmentsAndIsolatedNames()
    {
        model = makeModel();
        LanDhcpConfig lan = filled(model->lanConfigs().first(), QStringLiteral("bridge"), 88);
        lan.isolated = true;
        model->updateLan(lan);
        VlanEntry vlan;
        vlan.vlanID = 20;
        vlan.isolated = true;
        vlan.networkAddress = QStringLiteral("192.168.20.0/24");
        model->setVlans({vlan});
        QCOMPARE(model->networkSegments(),
                 (QList<FirewallConfig::NetworkSegment>{{"bridge", true, "192.168.88.0/24"},
                                                        {"vlan20", true, "192.168.20.0/24"}}));
        QCOMPARE(model->isolatedNetworkNames(), (QStringList{"bridge", "vlan20"}));
        QCOMPARE(model->involvedPorts(QStringLiteral("ether5")), QStringList{"ether5"});
    }

    void thePlanFollowsTheAnswersInOrder()
    {
        model = makeModel();
        model->updateLan(filled(model->lanConfigs().first(), QStringLiteral("bridge"), 88));
        VlanEntry vlan;
        vlan.name = QStringLiteral("Gäste");
        vlan.vlanID = 20;
        vlan.parentInterface = QStringLiteral("bridge");
        model->setVlans({vlan});
        model->prepareDefaults({port("ether1", "ether"), port("bridge", "bridge"), port("wlan1", "wlan")});
        model->updateWifiNetwork({QStringLiteral("wlan1"), true, QStringLiteral("Zuhause"), QStringLiteral("geheim123")});
        const QList<RouterOSCommand> &plan = model->plannedCommands();
        QStringList expected{WanConfig().buildCommands().first().summary()};
        const LanDhcpConfig &lan = model->lanConfigs().first();
        expected << summaries(DhcpServerCommandBuilder::buildCommands(lan.interfaceName, lan.routerAddress,
                                                                      lan.networkAddress, lan.poolRangeStart,
                                                                      lan.poolRangeEnd, 24, QString(),
                                                                      QStringLiteral("auf bridge")));
        expected << summaries(vlan.buildCommands()) << summaries(model->wifiNetworks().first().buildCommands());
        QCOMPARE(summaries(plan), expected);
        // Steps: the backup and every command; no flush without the firewall.
        QCOMPARE(model->totalApplySteps(), 1 + plan.size());
    }

    void thePlanIsBuiltOncePerChange()
    {
        model = makeModel();
        const QList<RouterOSCommand> *first = &model->plannedCommands();
        QCOMPARE(&model->plannedCommands(), first);
        const QList<RouterOSCommand> before = *first;
        WanConfig wan = model->wanConfig();
        wan.interfaceName = QStringLiteral("ether9");
        model->setWanConfig(wan);
        QVERIFY(model->plannedCommands() != before);
        QVERIFY(model->plannedCommands().first().summary().contains(QLatin1String("ether9")));
    }

    void anAcknowledgedConflictClearsThePortFirst()
    {
        router->menus.insert(QStringLiteral("/ip address"),
                             menuItems({{{"address", "10.0.0.1/8"}, {"interface", "ether2"}}}));
        connectTo();
        model = makeModel();
        model->updateLan(filled(model->lanConfigs().first(), QStringLiteral("ether2"), 88));
        model->checkPortConflict(firstLan());
        QVERIFY(settled());
        QVERIFY(model->lanPortConflicts().contains(firstLan()));
        QVERIFY(model->hasUnresolvedPortConflict(firstLan()));
        QVERIFY(!model->lanStepIsValid());
        const int before = model->plannedCommands().size();
        QVERIFY(!summaries(model->plannedCommands()).contains(QStringLiteral("Bestehende IP-Adresse(n) auf ether2 entfernen")));

        model->acknowledgePortConflict(firstLan());
        QVERIFY(!model->hasUnresolvedPortConflict(firstLan()));
        QVERIFY(model->lanStepIsValid());
        const QStringList plan = summaries(model->plannedCommands());
        QCOMPARE(plan.size(), before + 1);
        const int removal = int(plan.indexOf(QStringLiteral("Bestehende IP-Adresse(n) auf ether2 entfernen")));
        QCOMPARE(plan.at(removal + 1), QStringLiteral("ether2 aus evtl. bestehender Bridge lösen"));
        QCOMPARE(removal, 1);
    }

    void isolationAddsFlushSteps()
    {
        model = makeModel();
        model->setMode(SetupMode::expert);
        LanDhcpConfig first = filled(model->lanConfigs().first(), QStringLiteral("bridge"), 88);
        model->updateLan(first);
        model->addLan();
        LanDhcpConfig second = filled(model->lanConfigs().last(), QStringLiteral("ether3"), 30);
        second.isolated = true;
        model->updateLan(second);
        model->setFirewallSectionEnabled(true);
        QCOMPARE(model->totalApplySteps(), model->plannedCommands().size() + 2);
        QVERIFY(summaries(model->plannedCommands()).contains(QStringLiteral("Netzwerk \"ether3\" von \"bridge\" isolieren")));
    }

    // The dial-in's own interface carries the internet traffic.
    void pppoeTakesTheFirewallToTheDialIn()
    {
        model = makeModel();
        WanConfig wan = model->wanConfig();
        wan.mode = WanConnectionMode::pppoe;
        model->setWanConfig(wan);
        model->setFirewallSectionEnabled(true);
        QCOMPARE(model->firewallConfig().wanInterface, QStringLiteral("pppoe-out1"));
        const QStringList lines = cliLines(model->plannedCommands());
        QVERIFY(lines.contains(QStringLiteral("/ip firewall nat add action=\"masquerade\" chain=\"srcnat\" "
                                              "out-interface=\"pppoe-out1\" place-before=\"0\"")));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1String("in-interface=\"ether1\"")), qPrintable(line));
    }

    // Two networks on one port would be merged into one by the router.
    void sharedPortsAndIDsBlockTheirPages()
    {
        model = makeModel();
        model->setMode(SetupMode::expert);
        model->updateLan(filled(model->lanConfigs().first(), QStringLiteral("bridge"), 88));
        model->addLan();
        LanDhcpConfig second = filled(model->lanConfigs().last(), QStringLiteral("bridge"), 30);
        model->updateLan(second);
        QVERIFY(model->lanSharesInterface(second.id));
        QVERIFY(model->lanSharesInterface(firstLan()));
        QVERIFY(!model->lanStepIsValid());
        second.interfaceName = QStringLiteral("ether3");
        model->updateLan(second);
        QVERIFY(!model->lanSharesInterface(second.id));
        QVERIFY(model->lanStepIsValid());

        model->setVlanSectionEnabled(true);
        model->addVlan();
        model->addVlan();
        QList<VlanEntry> vlans = model->vlans();
        for (VlanEntry &vlan : vlans) {
            vlan.routerAddress = QStringLiteral("192.168.20.1/24");
            vlan.networkAddress = QStringLiteral("192.168.20.0/24");
            vlan.poolRangeStart = QStringLiteral("192.168.20.10");
            vlan.poolRangeEnd = QStringLiteral("192.168.20.20");
        }
        model->setVlans(vlans);
        QVERIFY(model->vlanStepIsValid());
        vlans.last().vlanID = vlans.first().vlanID;
        model->setVlans(vlans);
        QVERIFY(model->vlanSharesID(vlans.last().id));
        QVERIFY(!model->vlanStepIsValid());
        model->setVlanSectionEnabled(false);
        QVERIFY(model->vlanStepIsValid());
    }

    void stepValidity_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        const int dhcp = int(WanConnectionMode::dhcpClient);
        const int fixed = int(WanConnectionMode::staticIP);
        const int pppoe = int(WanConnectionMode::pppoe);
        QTest::newRow("dhcp") << dhcp << "" << "" << "" << true;
        QTest::newRow("static empty") << fixed << "" << "" << "" << false;
        QTest::newRow("static no prefix") << fixed << "203.0.113.5" << "" << "" << false;
        QTest::newRow("static fine") << fixed << "203.0.113.5/24" << "" << "" << true;
        QTest::newRow("pppoe blank user") << pppoe << "" << " " << "x" << true;
        QTest::newRow("pppoe no password") << pppoe << "" << "kunde" << "" << false;
    }
    void stepValidity()
    {
        QFETCH(int, mode);
        QFETCH(QString, address);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, valid);
        model = makeModel();
        WanConfig wan = model->wanConfig();
        wan.mode = WanConnectionMode(mode);
        wan.staticAddress = address;
        wan.pppoeUsername = user;
        wan.pppoePassword = password;
        model->setWanConfig(wan);
        QCOMPARE(model->wanStepIsValid(), valid);
        wan.interfaceName.clear();
        model->setWanConfig(wan);
        QVERIFY(!model->wanStepIsValid());
    }

    // --- Background checks ---

    void onlyTheNewestPortCheckCounts()
    {
        router->menus.insert(QStringLiteral("/ip address"),
                             menuItems({{{"address", "10.0.0.1/8"}, {"interface", "ether2"}}}));
        connectTo();
        model = makeModel();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.interfaceName = QStringLiteral("ether2");
        model->updateLan(lan);
        router->closeGate(QStringLiteral("fetchMenuItems"));
        model->checkPortConflict(lan.id);
        lan.interfaceName = QStringLiteral("ether3");
        model->updateLan(lan);
        model->checkPortConflict(lan.id);
        QVERIFY(model->isCheckingPortConflict().contains(lan.id));
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(settled());
        // The first check (ether2, in use) was overtaken by the second (ether3, free).
        QVERIFY(!model->lanPortConflicts().contains(lan.id));
    }

    void aNewCheckDropsTheConfirmation()
    {
        router->menus.insert(QStringLiteral("/ip address"),
                             menuItems({{{"address", "10.0.0.1/8"}, {"interface", "ether2"}}}));
        connectTo();
        model = makeModel();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.interfaceName = QStringLiteral("ether2");
        model->updateLan(lan);
        model->checkPortConflict(lan.id);
        QVERIFY(settled());
        model->acknowledgePortConflict(lan.id);
        router->closeGate(QStringLiteral("fetchMenuItems"));
        model->checkPortConflict(lan.id);
        QVERIFY(!model->acknowledgedPortConflicts().contains(lan.id));
        QVERIFY(!model->lanPortConflicts().contains(lan.id));
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(settled());
        QVERIFY(model->hasUnresolvedPortConflict(lan.id));
    }

    void answersForARemovedLanAreDropped()
    {
        connectTo();
        model = makeModel();
        model->addLan();
        const QUuid second = model->lanConfigs().last().id;
        LanDhcpConfig lan = model->lanConfigs().last();
        lan.interfaceName = QStringLiteral("ether2");
        model->updateLan(lan);
        router->closeGate(QStringLiteral("fetchMenuItems"));
        model->checkPortConflict(second);
        model->loadExistingLanNetwork(second);
        model->removeLan(second);
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([this] {
            return router->log.contains(QStringLiteral("end fetchMenuItems /ip dhcp-server network"))
                   && router->log.contains(QStringLiteral("end fetchMenuItems /interface pppoe-client"));
        }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!model->lanPortConflicts().contains(second));
        QVERIFY(!model->isCheckingPortConflict().contains(second));
        QVERIFY(!model->detectedExistingLanNetworks().contains(second));
    }

    void anExistingNetworkFillsTheFields()
    {
        router->menus.insert(QStringLiteral("/ip address"),
                             menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}}}));
        router->menus.insert(QStringLiteral("/ip dhcp-server"),
                             menuItems({{{"name", "defconf"}, {"interface", "bridge"}, {"address-pool", "default"}}}));
        router->menus.insert(QStringLiteral("/ip pool"),
                             menuItems({{{"name", "default"}, {"ranges", "192.168.88.10-192.168.88.254"}}}));
        router->menus.insert(QStringLiteral("/ip dhcp-server network"),
                             menuItems({{{"address", "192.168.88.0/24"}, {"gateway", "192.168.88.1"},
                                         {"dns-server", "192.168.88.1,1.1.1.1"}}}));
        connectTo();
        model = makeModel();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.leaseTimeHours = 48;
        lan.routerAddress = QStringLiteral("typed");
        lan.isolated = true;
        model->updateLan(lan);
        model->startLanChecks(lan.id);
        QVERIFY(settled());
        const LanDhcpConfig loaded = model->lanConfigs().first();
        QCOMPARE(loaded.routerAddress, QStringLiteral("192.168.88.1/24"));
        QCOMPARE(loaded.networkAddress, QStringLiteral("192.168.88.0/24"));
        QCOMPARE(loaded.poolRangeStart, QStringLiteral("192.168.88.10"));
        QCOMPARE(loaded.poolRangeEnd, QStringLiteral("192.168.88.254"));
        QCOMPARE(loaded.dnsServers, QStringLiteral("192.168.88.1,1.1.1.1"));
        // No lease time on the router: the LAN keeps its own.
        QCOMPARE(loaded.leaseTimeHours, 48);
        QVERIFY(loaded.isolated);
        QVERIFY(model->detectedExistingLanNetworks().contains(lan.id));

        // Coming back to the page keeps what the user typed since.
        LanDhcpConfig typed = loaded;
        typed.poolRangeStart = QStringLiteral("192.168.88.100");
        model->updateLan(typed);
        router->log.clear();
        model->startLanChecks(lan.id);
        QVERIFY(settled());
        QCOMPARE(model->lanConfigs().first().poolRangeStart, QStringLiteral("192.168.88.100"));
        QVERIFY(!router->log.contains(QStringLiteral("fetchMenuItems /ip pool")));
        // A new interface reads again.
        typed.interfaceName = QStringLiteral("ether2");
        model->updateLan(typed);
        model->startLanChecks(lan.id);
        QVERIFY(settled());
        QVERIFY(router->log.contains(QStringLiteral("fetchMenuItems /ip pool")));
        QVERIFY(!model->detectedExistingLanNetworks().contains(lan.id));
    }

    void ruleCountsWithoutTransport()
    {
        model = makeModel();
        model->setFirewallSectionEnabled(true);
        QVERIFY(settled());
        QCOMPARE(model->firewallRuleCountsError(), QStringLiteral("Keine Verbindung zum Router."));
        QCOMPARE(model->existingFirewallRuleCounts(), std::nullopt);
    }

    void ruleCountsAreReadOncePerSwitchOn()
    {
        router->menus.insert(QStringLiteral("/ip firewall filter"), menuItems({{{"chain", "input"}}, {{"chain", "forward"}}}));
        router->menus.insert(QStringLiteral("/ip service"), menuItems({{{"name", "www"}, {"port", "80"}}}));
        connectTo();
        model = makeModel();
        model->setFirewallSectionEnabled(true);
        QVERIFY(settled());
        QCOMPARE(model->existingFirewallRuleCounts(), (FirewallRuleCounts{2, 0}));
        QCOMPARE(model->managementAccess().ports, QStringList{"80"});
        router->log.clear();
        model->loadExistingFirewallRuleCounts();
        QVERIFY(router->log.isEmpty());
        model->setFirewallSectionEnabled(false);
        QCOMPARE(model->existingFirewallRuleCounts(), std::nullopt);
        model->setFirewallSectionEnabled(true);
        QVERIFY(settled());
        QVERIFY(router->log.contains(QStringLiteral("fetchFirewallRuleCounts")));
    }

    void aFailedBridgeReadEmptiesThePorts()
    {
        router->menus.insert(QStringLiteral("/interface bridge port"),
                             menuItems({{{"bridge", "bridge"}, {"interface", "ether2"}},
                                        {{"bridge", "bridge"}, {"interface", "ether3"}},
                                        {{"interface", "ether9"}}}));
        connectTo();
        model = makeModel();
        awaitValue(model->loadBridgeMemberPorts());
        QCOMPARE(model->involvedPorts(QStringLiteral("bridge")), (QStringList{"ether2", "ether3"}));
        QCOMPARE(model->bridgeMemberPortsReport()->skippedItemCount, 1);
        router->failingMenus.insert(QStringLiteral("/interface bridge port"), RouterOSError::invalidResponse(QStringLiteral("kaputt")));
        awaitValue(model->loadBridgeMemberPorts());
        QVERIFY(model->bridgeMemberPorts().isEmpty());
        QVERIFY(model->bridgeMemberPortsError());
        QCOMPARE(model->bridgeMemberPortsReport(), std::nullopt);
        QCOMPARE(model->involvedPorts(QStringLiteral("bridge")), QStringList{"bridge"});
    }

    // What was read from router A is never used for router B.
    void anotherRouterClearsEveryResult()
    {
        router->menus.insert(QStringLiteral("/ip address"),
                             menuItems({{{"address", "10.0.0.1/8"}, {"interface", "ether2"}}}));
        router->menus.insert(QStringLiteral("/ip service"), menuItems({{{"name", "www"}, {"port", "80"}}}));
        connectTo();
        model = makeModel();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.interfaceName = QStringLiteral("ether2");
        model->updateLan(lan);
        model->startLanChecks(lan.id);
        model->setFirewallSectionEnabled(true);
        QVERIFY(settled());
        model->acknowledgePortConflict(lan.id);
        QVERIFY(!model->managementAccess().ports.isEmpty());
        QVERIFY(summaries(model->plannedCommands()).contains(QStringLiteral("Bestehende IP-Adresse(n) auf ether2 entfernen")));

        // Router B has nothing on ether2; its checks run once it answers.
        auto other = std::make_shared<FakeRouter>();
        awaitValue(service->disconnect());
        RouterOSCredentials login = fakeLogin;
        login.host = QStringLiteral("192.0.2.2");
        awaitValue(service->connect(login, factoryOf(other), factoryOf(other)));
        QVERIFY(!model->acknowledgedPortConflicts().contains(lan.id));
        QVERIFY(!summaries(model->plannedCommands()).contains(QStringLiteral("Bestehende IP-Adresse(n) auf ether2 entfernen")));
        QVERIFY(settled());
        QVERIFY(other->log.contains(QStringLiteral("fetchMenuItems /ip address")));
        QVERIFY(!model->lanPortConflicts().contains(lan.id));
        QVERIFY(model->managementAccess().ports.isEmpty());
        QCOMPARE(model->existingFirewallRuleCounts(), (FirewallRuleCounts{0, 0}));
    }

    void resetReturnsToTheStart()
    {
        connectTo();
        model = makeModel();
        model->setMode(SetupMode::expert);
        model->goNext();
        model->addLan();
        model->setFirewallSectionEnabled(true);
        QVERIFY(settled());
        const QUuid before = firstLan();
        model->resetToInitialState();
        QCOMPARE(model->step(), SetupStep::mode);
        QCOMPARE(model->mode(), SetupMode::simple);
        QCOMPARE(model->lanConfigs().size(), 1);
        QVERIFY(firstLan() != before);
        QVERIFY(!model->firewallSectionEnabled());
        QCOMPARE(model->existingFirewallRuleCounts(), std::nullopt);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSetupViewModel)
#include "tst_SetupViewModel.moc"
