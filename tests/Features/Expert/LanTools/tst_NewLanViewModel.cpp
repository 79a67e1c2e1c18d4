#include "Core/Async/ManualClock.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/CommandTexts.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/SignalGroupSpy.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

namespace {

const RouterOSCredentials routerLogin{QStringLiteral("192.168.88.1"), QStringLiteral("admin"), QStringLiteral("pw"),
                                      443, 22};
const QString computerMac = QStringLiteral("3C:22:FB:4A:10:01");

// The default configuration in small: ether1 the WAN, ether3 a port of the
// bridge, which carries 192.168.88.1/24 and the DHCP server "defconf";
// ether2 is free.
void fillRouter(FakeRouter &router)
{
    router.menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether1"}, {"type", "ether"}},
                                                                 {{"name", "ether2"}, {"type", "ether"}},
                                                                 {{"name", "ether3"}, {"type", "ether"}},
                                                                 {{"name", "bridge"}, {"type", "bridge"}}}));
    router.menus.insert(QStringLiteral("/interface bridge port"),
                        menuItems({{{"bridge", "bridge"}, {"interface", "ether3"}}}));
    router.menus.insert(QStringLiteral("/ip address"),
                        menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}}}));
    router.menus.insert(QStringLiteral("/ip dhcp-server"),
                        menuItems({{{"name", "defconf"}, {"interface", "bridge"}, {"address-pool", "default-dhcp"}}}));
    router.menus.insert(QStringLiteral("/ip dhcp-client"), menuItems({{{"interface", "ether1"}}}));
    router.menus.insert(QStringLiteral("/ip firewall nat"),
                        menuItems({{{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}}}));
    router.menus.insert(QStringLiteral("/ip service"), menuItems({{{"name", "www-ssl"}, {"port", "443"}}}));
}

LanDhcpConfig filled(LanDhcpConfig form, const QString &port = QStringLiteral("ether2"))
{
    form.interfaceName = port;
    form.routerAddress = QStringLiteral("192.168.60.1/24");
    form.networkAddress = QStringLiteral("192.168.60.0/24");
    form.poolRangeStart = QStringLiteral("192.168.60.10");
    form.poolRangeEnd = QStringLiteral("192.168.60.200");
    form.dnsServers = QStringLiteral("192.168.60.1");
    return form;
}

} // namespace

// The new-LAN tool against an in-memory router: the port test and its
// generations, the form's validity, the commands, the run with and without
// isolation, and its failures.
class TestNewLanViewModel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::shared_ptr<FakeRouter> router;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<NewLanViewModel> model;
    QSet<QString> ownMacs;

    BackupService backups() const
    {
        BackupService::Environment environment;
        const std::shared_ptr<FakeRouter> shell = router;
        environment.makeShell = [shell](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        return BackupService(environment);
    }

    void settle()
    {
        QVERIFY(waitUntil([this] { return !model->isCheckingPortConflict() && !model->isLoadingInterfaces(); }));
    }

    void use(const LanDhcpConfig &form)
    {
        model->setConfig(form);
        settle();
    }

    QStringList appliedSummaries() const { return summaries(router->applied); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        router = std::make_shared<FakeRouter>();
        fillRouter(*router);
        ownMacs.clear();
        activity.setActive(false);
        const std::shared_ptr<FakeRouter> shell = router;
        service = testConnectionService(clock, activity,
                                        [shell](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); });
        awaitValue(service->connect(routerLogin, factoryOf(router), factoryOf(router)));
        QVERIFY(service->state().isConnected());
        model = std::make_unique<NewLanViewModel>(service.get(), backups(), [this] { return ownMacs; });
    }

    void cleanup()
    {
        model.reset();
        service.reset();
        router.reset();
    }

    void noPortIsChosenAtFirstThenTheBridgeIsTestedAsANewNetwork()
    {
        // Neither the main bridge nor any other port is taken for the user.
        QVERIFY(model->config().interfaceName.isEmpty());
        QCOMPARE(model->config().leaseTimeHours, 24);
        awaitValue(model->loadInterfaces());
        settle();
        QCOMPARE(model->liveInterfaceNames(), (QStringList{"bridge", "ether1", "ether2", "ether3"}));
        QVERIFY(model->config().interfaceName.isEmpty());
        QVERIFY(!router->log.contains(QStringLiteral("fetchMenuItems /ip dhcp-server")));
        QVERIFY(!model->portConflict());
        QVERIFY(!model->isFormValid());
        LanDhcpConfig bridge = model->config();
        bridge.interfaceName = QStringLiteral("bridge");
        model->setConfig(bridge);
        settle();
        QVERIFY(router->log.contains(QStringLiteral("fetchMenuItems /ip dhcp-server")));
        QVERIFY(model->portConflict());
        // The program reaches the router through the bridge's address.
        QCOMPARE(describe(model->portConflict()), QStringLiteral("bridge: hasAddresses(192.168.88.1/24), dhcpServers(defconf) (cuts off)"));
        model->setConfig(filled(model->config(), QStringLiteral("bridge")));
        QVERIFY(model->hasUnresolvedPortConflict());
        QVERIFY(!model->isFormValid());
        model->setAcknowledgedPortConflict(true);
        QVERIFY(model->isFormValid());
    }

    // The port names, the form, the port test and the change are announced
    // each by its own signal (in this order); another router clears all
    // that was read.
    void eachGroupAnnouncesItself_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("an address in the form") << QStringLiteral("form") << QStringList{"planChanged()"};
        QTest::newRow("another port") << QStringLiteral("port") << QStringList{"planChanged()", "checkChanged()"};
        QTest::newRow("the user's consent") << QStringLiteral("consent") << QStringList{"checkChanged()"};
        QTest::newRow("the port names") << QStringLiteral("names") << QStringList{"choicesChanged()", "checkChanged()"};
        QTest::newRow("a run") << QStringLiteral("run") << QStringList{"changeStateChanged()"};
        QTest::newRow("another router")
            << QStringLiteral("otherRouter") << QStringList{"choicesChanged()", "planChanged()", "checkChanged()"};
    }

    void eachGroupAnnouncesItself()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, announced);
        // ether3 is a port of the bridge: its test finds a conflict.
        use(filled(model->config(), step == QLatin1String("consent") ? QStringLiteral("ether3") : QStringLiteral("ether2")));
        service->sessionBackup().noteManualBackup();
        const SignalGroupSpy groups(model.get(), {"changeStateChanged()", "choicesChanged()", "planChanged()", "checkChanged()"});
        QVERIFY(groups.isValid());
        LanDhcpConfig form = model->config();
        if (step == QLatin1String("form")) {
            form.routerAddress = QStringLiteral("192.168.60.2/24");
            model->setConfig(form);
        } else if (step == QLatin1String("port")) {
            form.interfaceName = QStringLiteral("ether3");
            use(form);
        } else if (step == QLatin1String("consent")) {
            QVERIFY(model->portConflict());
            model->setAcknowledgedPortConflict(true);
        } else if (step == QLatin1String("names")) {
            awaitValue(model->loadInterfaces());
            settle();
        } else if (step == QLatin1String("run")) {
            awaitValue(model->apply());
            QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        } else {
            awaitValue(service->connect(RouterOSCredentials{QStringLiteral("10.1.1.1"), QStringLiteral("admin"),
                                                            QStringLiteral("pw"), 443, 22},
                                        factoryOf(router), factoryOf(router)));
            QVERIFY(model->liveInterfaceNames().isEmpty());
        }
        QCOMPARE(groups.emitted(), announced);
    }

    void anEmptyPortStartsNoTest()
    {
        use(filled(model->config()));
        LanDhcpConfig form = model->config();
        form.interfaceName.clear();
        const qsizetype reads = router->log.size();
        model->setConfig(form);
        QVERIFY(!model->isCheckingPortConflict());
        QTest::qWait(20);
        QCOMPARE(router->log.size(), reads);
        QVERIFY(!model->isFormValid());
    }

    // Only the test started last counts, however the answers arrive.
    void twoQuickPortChangesKeepTheSecondAnswer()
    {
        router->closeGate(QStringLiteral("fetchMenuItems"));
        model->setConfig(filled(model->config(), QStringLiteral("ether3")));
        const quint64 first = model->portConflictGeneration();
        model->setConfig(filled(model->config(), QStringLiteral("ether2")));
        QCOMPARE(model->portConflictGeneration(), first + 1);
        router->openGate(QStringLiteral("fetchMenuItems"));
        settle();
        QTest::qWait(50);
        QVERIFY(!model->portConflict()); // ether3's bridge membership never shows
        QVERIFY(model->isFormValid());
    }

    void aFailedTestKeepsTheFormInvalidUntilARetrySucceeds()
    {
        router->failingMenus.insert(QStringLiteral("/ip dhcp-client"), RouterOSError::notConnected());
        use(filled(model->config()));
        QVERIFY(model->portConflictCheckFailed());
        QVERIFY(!model->portConflict());
        QVERIFY(!model->isFormValid());
        router->failingMenus.clear();
        model->checkPortConflict();
        settle();
        QVERIFY(!model->portConflictCheckFailed());
        QVERIFY(model->isFormValid());
    }

    void formValidity_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complete") << "" << "" << true;
        QTest::newRow("empty DNS") << "dns" << "" << true;
        QTest::newRow("two DNS servers") << "dns" << "1.1.1.1, 9.9.9.9" << true;
        QTest::newRow("DNS ending in a dot") << "dns" << "1.1.1.1." << false;
        QTest::newRow("router address without prefix") << "router" << "192.168.60.1" << false;
        QTest::newRow("empty router address") << "router" << "" << false;
        QTest::newRow("empty network") << "network" << "" << false;
        QTest::newRow("blank pool start") << "start" << " " << false;
        QTest::newRow("empty pool end") << "end" << "" << false;
        QTest::newRow("pool end out of range") << "end" << "192.168.60.256" << false;
    }

    void formValidity()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        LanDhcpConfig form = filled(model->config());
        if (field == QLatin1String("dns"))
            form.dnsServers = value;
        else if (field == QLatin1String("router"))
            form.routerAddress = value;
        else if (field == QLatin1String("network"))
            form.networkAddress = value;
        else if (field == QLatin1String("start"))
            form.poolRangeStart = value;
        else if (field == QLatin1String("end"))
            form.poolRangeEnd = value;
        use(form);
        QCOMPARE(model->isFormValid(), valid);
    }

    void aConfirmedConflictIsClearedFirst()
    {
        router->menus.insert(QStringLiteral("/ip address"),
                             menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}},
                                        {{"address", "203.0.113.9/24"}, {"interface", "ether2"}}}));
        router->menus.insert(QStringLiteral("/ip dhcp-client"), menuItems({{{"interface", "ether2"}}}));
        use(filled(model->config()));
        QCOMPARE(describe(model->portConflict()), QStringLiteral("ether2: hasAddresses(203.0.113.9/24), dhcpClient"));
        model->setAcknowledgedPortConflict(true);
        const QList<RouterOSCommand> commands = model->plannedCommands();
        QCOMPARE(commands.size(), 2 + 7);
        QCOMPARE(summaries(commands).first(2),
                 (QStringList{"Bestehende IP-Adresse(n) auf ether2 entfernen", "WAN-DHCP-Client auf ether2 entfernen"}));
        QCOMPARE(commands.at(2).cliLine(), QStringLiteral("/interface bridge port remove [find interface=\"ether2\"]"));
    }

    void theBridgeItselfIsNotTakenOutOfABridge()
    {
        router->menus.insert(QStringLiteral("/ip address"), {});
        router->menus.insert(QStringLiteral("/ip dhcp-server"), {});
        use(filled(model->config(), QStringLiteral("bridge")));
        QVERIFY(!model->portConflict());
        const QList<RouterOSCommand> commands = model->plannedCommands();
        QCOMPARE(commands.size(), 6);
        QCOMPARE(commands.first().summary(), QStringLiteral("IP-Adresse 192.168.60.1/24 auf bridge setzen"));
    }

    void aRunWithoutBackupOrIsolation()
    {
        service->sessionBackup().noteManualBackup();
        use(filled(model->config()));
        const QList<RouterOSCommand> commands = model->plannedCommands();
        const qint64 generation = service->writeGeneration();
        awaitValue(model->apply());
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QCOMPARE(model->progress().total, commands.size());
        QCOMPARE(model->progress().completed, model->progress().total);
        QCOMPARE(router->applied, commands);
        QCOMPARE(model->progress().doneSteps, summaries(commands));
        QCOMPARE(service->writeGeneration(), generation + 1);
        QCOMPARE(service->activeWriteCount(), 0);
    }

    // Backup, seven commands and the isolation step: nine steps. The
    // isolation lists each rule (one already there) and the flush.
    void aRunWithBackupAndIsolation()
    {
        router->menus.insert(QStringLiteral("/ip firewall filter"),
                             menuItems({{{"chain", "forward"}, {"in-interface", "bridge"}, {"out-interface", "ether2"},
                                         {"action", "drop"}, {"comment", "alt"}}}));
        LanDhcpConfig form = filled(model->config());
        form.isolated = true;
        use(form);
        QList<qint64> totals;
        connect(model.get(), &NewLanViewModel::changeStateChanged, this, [&] { totals << model->progress().total; });
        awaitValue(model->apply());
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QCOMPARE(totals.first(), 9);
        QCOMPARE(model->progress().completed, 9);
        const QStringList done = model->progress().doneSteps;
        QCOMPARE(done.first(), QStringLiteral("Aktuelle Konfiguration gesichert"));
        const qsizetype isolation = done.indexOf(QStringLiteral("Netzwerk isolieren"));
        QCOMPARE(isolation, 8);
        QCOMPARE(done.mid(isolation + 1),
                 (QStringList{"Netzwerk \"ether2\" von \"bridge\" isolieren",
                              "Netzwerk \"bridge\" von \"ether2\" isolieren — bereits vorhanden, übersprungen",
                              "Verwaltung des Routers aus \"ether2\" sperren",
                              "Interface-Liste \"ISOLATED\" sicherstellen",
                              "ether2 der Interface-Liste \"ISOLATED\" hinzufügen",
                              "Interface-Liste \"MANAGEMENT\" (LAN ohne isolierte Netze) sicherstellen",
                              "Bestehende Verbindungen zwischen \"ether2\" und \"bridge\" trennen…"}));
        QVERIFY(router->log.contains(QStringLiteral("flushConnections 192.168.60.0/24 192.168.88.0/24")));
        // The rules go to the end of the filter list.
        for (const RouterOSCommand &command : router->applied)
            QVERIFY(!command.arguments().contains(QStringLiteral("place-before")));
        // The switch is off again; the rest of the form stays.
        QVERIFY(!model->config().isolated);
        LanDhcpConfig expected = form;
        expected.isolated = false;
        QCOMPARE(model->config(), expected);
    }

    void withoutAnotherNetworkTheIsolationSendsNothing()
    {
        service->sessionBackup().noteManualBackup();
        router->menus.insert(QStringLiteral("/interface bridge port"),
                             menuItems({{{"bridge", "bridge"}, {"interface", "ether3"}},
                                        {{"bridge", "x"}, {"interface", "bridge"}}}));
        LanDhcpConfig form = filled(model->config());
        form.isolated = true;
        use(form);
        awaitValue(model->apply());
        QVERIFY(model->didApplySuccessfully());
        QCOMPARE(model->progress().doneSteps.last(), QStringLiteral("Netzwerk isolieren"));
        QCOMPARE(model->progress().completed, 8);
        QCOMPARE(router->applied.size(), 7);
    }

    // A failed isolation is a failed change, never "Netzwerk angelegt."
    void aFailedIsolationFailsTheChange()
    {
        service->sessionBackup().noteManualBackup();
        router->failingMenus.insert(QStringLiteral("/ip firewall filter"),
                                    RouterOSError::transportUnavailable(QStringLiteral("Zeitüberschreitung")));
        LanDhcpConfig form = filled(model->config());
        form.isolated = true;
        use(form);
        awaitValue(model->apply());
        QVERIFY(!model->didApplySuccessfully());
        QCOMPARE(model->progress().failedStep, std::optional<QString>(QStringLiteral("Netzwerk isolieren")));
        QCOMPARE(model->applyError(), std::optional<QString>(QStringLiteral("Zeitüberschreitung")));
        QCOMPARE(model->progress().completed, 7);
        QCOMPARE(router->applied.size(), 7);
        QVERIFY(model->config().isolated); // the form keeps what was asked for
    }

    void aFailedFourthCommandStopsTheRun()
    {
        service->sessionBackup().noteManualBackup();
        use(filled(model->config()));
        const QList<RouterOSCommand> commands = model->plannedCommands();
        router->refuse = [&commands](const RouterOSCommand &command) -> std::optional<RouterOSError> {
            if (command == commands.at(3))
                return RouterOSError::invalidResponse(QStringLiteral("failure: pool not found"));
            return std::nullopt;
        };
        awaitValue(model->apply());
        QCOMPARE(model->progress().completed, 3);
        QCOMPARE(model->progress().failedStep, std::optional<QString>(commands.at(3).summary()));
        QVERIFY(model->applyError());
        QCOMPARE(router->applied.size(), 3);
        QVERIFY(!model->isApplying());
        QCOMPARE(service->activeWriteCount(), 0);
    }

    // The form as it stood when "Anlegen" was pressed is what is created.
    void theFormIsLockedWhileTheChangeRuns()
    {
        service->sessionBackup().noteManualBackup();
        const LanDhcpConfig form = filled(model->config());
        use(form);
        router->closeGate(QStringLiteral("apply"));
        const auto run = startInBackground(model->apply());
        QVERIFY(waitUntil([this] { return model->isApplying(); }));
        LanDhcpConfig other = filled(model->config(), QStringLiteral("ether3"));
        other.routerAddress = QStringLiteral("10.0.0.1/24");
        model->setConfig(other);
        model->checkPortConflict();
        QCOMPARE(model->config(), form);
        QVERIFY(!model->isCheckingPortConflict());
        router->openGate(QStringLiteral("apply"));
        QVERIFY(waitUntil([&] { return run->done; }));
        QVERIFY(model->didApplySuccessfully());
        QCOMPARE(router->applied.at(1).arguments().value(QStringLiteral("address")), QStringLiteral("192.168.60.1/24"));
        QCOMPARE(router->applied.at(1).arguments().value(QStringLiteral("interface")), QStringLiteral("ether2"));
    }

    // This computer's card is behind the port that leaves its bridge.
    void theComputerOnTheDetachedPortIsFound()
    {
        router->menus.insert(QStringLiteral("/interface bridge host"),
                             menuItems({{{"mac-address", "3c:22:fb:4a:10:01"}, {"on-interface", "ether3"}},
                                        {{"mac-address", "F2:5E:01:9C:22:02"}, {"on-interface", "ether2"}}}));
        ownMacs = {computerMac};
        use(filled(model->config(), QStringLiteral("ether3")));
        QVERIFY(model->portConflict());
        QVERIFY(model->computerIsOnPort());
        QVERIFY(!model->hostTableError());
        ownMacs = {QStringLiteral("00:11:22:33:44:55")};
        model->checkPortConflict();
        settle();
        QVERIFY(!model->computerIsOnPort());
    }

    void anUnreadableHostTableSaysSo()
    {
        router->failingMenus.insert(QStringLiteral("/interface bridge host"), RouterOSError::notConnected());
        use(filled(model->config(), QStringLiteral("ether3")));
        QVERIFY(model->portConflict());
        QCOMPARE(model->hostTableError(), std::optional<QString>(RouterOSError::notConnected().errorDescription()));
        QVERIFY(!model->portConflictCheckFailed());
    }

    void aFailedNameReadKeepsTheNamesAndSaysSo()
    {
        awaitValue(model->loadInterfaces());
        router->failingMenus.insert(QStringLiteral("/interface"), RouterOSError::notConnected());
        awaitValue(model->loadInterfaces());
        QCOMPARE(model->liveInterfaceNames(), (QStringList{"bridge", "ether1", "ether2", "ether3"}));
        QVERIFY(model->interfacesError());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestNewLanViewModel)
#include "tst_NewLanViewModel.moc"
