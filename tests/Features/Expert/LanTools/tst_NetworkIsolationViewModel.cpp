#include "Core/Async/ManualClock.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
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

using Row = NetworkIsolationViewModel::InterfaceOption;

namespace {

const RouterOSCredentials routerLogin{QStringLiteral("192.168.88.1"), QStringLiteral("admin"), QStringLiteral("pw"),
                                      443, 22};

// bridge (this program's way in), ether2, ether3, ether1 the WAN, ether4 a bridge port.
void fillRouter(FakeRouter &router)
{
    router.menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether1"}},
                                                                 {{"name", "ether2"}},
                                                                 {{"name", "ether3"}},
                                                                 {{"name", "ether4"}},
                                                                 {{"name", "lo"}},
                                                                 {{"name", "bridge"}}}));
    router.menus.insert(QStringLiteral("/interface bridge port"),
                        menuItems({{{"bridge", "bridge"}, {"interface", "ether4"}}}));
    router.menus.insert(QStringLiteral("/ip firewall nat"),
                        menuItems({{{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}}}));
    router.menus.insert(QStringLiteral("/ip address"),
                        menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}},
                                   {{"address", "10.0.2.1/24"}, {"interface", "ether2"}}}));
    router.menus.insert(QStringLiteral("/ip service"), menuItems({{{"name", "www-ssl"}, {"port", "443"}},
                                                                  {{"name", "winbox"}, {"port", "8291"}}}));
}

QStringList forwardPairs(const QList<RouterOSCommand> &commands)
{
    QStringList pairs;
    for (const RouterOSCommand &command : commands) {
        if (command.arguments().value(QStringLiteral("chain")) == QLatin1String("forward"))
            pairs << command.arguments().value(QStringLiteral("in-interface")) + QLatin1Char('>')
                         + command.arguments().value(QStringLiteral("out-interface"));
    }
    return pairs;
}

} // namespace

// The isolation tool against an in-memory router: the rows and their
// marks, the plan, and the run with its backup, skips and flushes.
class TestNetworkIsolationViewModel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::shared_ptr<FakeRouter> router;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<NetworkIsolationViewModel> model;

    BackupService backups() const
    {
        BackupService::Environment environment;
        const std::shared_ptr<FakeRouter> shell = router;
        environment.makeShell = [shell](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        return BackupService(environment);
    }

    QStringList rowNames() const
    {
        QStringList names;
        for (const Row &row : model->interfaces())
            names << row.name;
        return names;
    }

    // The router keeps the filter rules it was sent.
    void keepSentRules()
    {
        router->refuse = [this](const RouterOSCommand &command) -> std::optional<RouterOSError> {
            if (command.menuPath() == QLatin1String("/ip firewall filter")) {
                RouterOSMenuItemList rules = router->menus.value(command.menuPath());
                rules.append(RouterOSMenuItem{QStringLiteral("*F%1").arg(rules.size()), command.arguments()});
                router->menus.insert(command.menuPath(), rules);
            }
            return std::nullopt;
        };
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        router = std::make_shared<FakeRouter>();
        fillRouter(*router);
        activity.setActive(false);
        const std::shared_ptr<FakeRouter> shell = router;
        service = testConnectionService(clock, activity,
                                        [shell](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); });
        awaitValue(service->connect(routerLogin, factoryOf(router), factoryOf(router)));
        QVERIFY(service->state().isConnected());
        model = std::make_unique<NetworkIsolationViewModel>(service.get(), backups());
    }

    void cleanup()
    {
        model.reset();
        service.reset();
        router.reset();
    }

    void rowsLeaveOutLoopbackBridgePortsAndTheWan()
    {
        awaitValue(model->load());
        QCOMPARE(rowNames(), (QStringList{"bridge", "ether2", "ether3"}));
        QCOMPARE(model->managementAccess().ports, (QStringList{"443", "8291"}));
        QCOMPARE(model->managementAccess().adminInterfaces, QSet<QString>{"bridge"});
        QVERIFY(model->pendingCommands().isEmpty());
    }

    void withoutAWanEveryNameIsListed()
    {
        router->menus.insert(QStringLiteral("/ip firewall nat"), {});
        awaitValue(model->load());
        QCOMPARE(rowNames(), (QStringList{"bridge", "ether1", "ether2", "ether3"}));
    }

    void aSingleMarkedRowPlansNothing()
    {
        router->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether2"}}}));
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether2"));
        QVERIFY(model->interfaces().first().isolated);
        QVERIFY(model->pendingCommands().isEmpty());
        awaitValue(model->apply());
        QCOMPARE(model->progress(), ApplyProgress());
        QVERIFY(router->applied.isEmpty());
    }

    void pairsOfTheMarkedRows_data()
    {
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("bridge") << QStringList{"bridge"}
                                << QStringList{"bridge>ether2", "ether2>bridge", "bridge>ether3", "ether3>bridge"};
        QTest::newRow("bridge and ether3")
            << QStringList{"bridge", "ether3"}
            << QStringList{"bridge>ether2", "ether2>bridge", "bridge>ether3", "ether3>bridge", "ether3>ether2",
                           "ether2>ether3"};
    }

    void pairsOfTheMarkedRows()
    {
        QFETCH(QStringList, marked);
        QFETCH(QStringList, pairs);
        awaitValue(model->load());
        for (const QString &name : marked)
            model->toggle(name);
        QCOMPARE(forwardPairs(model->pendingCommands()), pairs);
        for (const RouterOSCommand &command : model->pendingCommands())
            QVERIFY(!command.arguments().contains(QStringLiteral("place-before")));
    }

    void twoMarkedRowsOfTwoAreTwoDrops()
    {
        router->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether2"}}, {{"name", "ether3"}}}));
        router->menus.insert(QStringLiteral("/ip service"), {});
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether2"));
        model->toggle(QStringLiteral("ether3"));
        QCOMPARE(summaries(model->pendingCommands()),
                 (QStringList{"Netzwerk \"ether2\" von \"ether3\" isolieren", "Netzwerk \"ether3\" von \"ether2\" isolieren"}));
    }

    // The bridge carries this program's way in: forward drops, but no
    // lock-out; ether2 is locked out of the management ports.
    void theAdminInterfaceIsNeverLockedOut()
    {
        awaitValue(model->load());
        model->toggle(QStringLiteral("bridge"));
        QList<RouterOSCommand> plan = model->pendingCommands();
        QCOMPARE(plan.size(), 4);
        model->toggle(QStringLiteral("ether2"));
        plan = model->pendingCommands();
        QStringList inputs;
        for (const RouterOSCommand &command : plan) {
            if (command.arguments().value(QStringLiteral("chain")) == QLatin1String("input"))
                inputs << command.arguments().value(QStringLiteral("in-interface")) + QLatin1Char(' ')
                              + command.arguments().value(QStringLiteral("dst-port"));
        }
        QCOMPARE(inputs, QStringList{"ether2 443,8291"});
        QVERIFY(summaries(plan).contains(QStringLiteral("ether2 der Interface-Liste \"ISOLATED\" hinzufügen")));
        QVERIFY(!summaries(plan).contains(QStringLiteral("bridge der Interface-Liste \"ISOLATED\" hinzufügen")));
    }

    // Unknown how this program reaches the router: nobody is locked out.
    void unknownAdminInterfacesLockNobodyOut()
    {
        router->menus.insert(QStringLiteral("/ip address"), {});
        awaitValue(model->load());
        QVERIFY(model->managementAccess().adminInterfaces.isEmpty());
        model->toggle(QStringLiteral("ether3"));
        for (const RouterOSCommand &command : model->pendingCommands())
            QCOMPARE(command.arguments().value(QStringLiteral("chain")), QStringLiteral("forward"));
    }

    void marksStayOnTheirNamesAcrossLoads()
    {
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether3"));
        router->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether2"}},
                                                                      {{"name", "ether3"}},
                                                                      {{"name", "vlan20"}},
                                                                      {{"name", "bridge"}}}));
        awaitValue(model->load());
        QCOMPARE(model->interfaces(), (QList<Row>{{"bridge", false}, {"ether2", false}, {"ether3", true}, {"vlan20", false}}));
    }

    // The change, the rows and the plan are announced each by its own
    // signal (in this order); another router clears all that was read.
    void eachGroupAnnouncesItself_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("a mark") << QStringLiteral("mark") << QStringList{"choicesChanged()", "planChanged()"};
        QTest::newRow("the rows read again") << QStringLiteral("load") << QStringList{"choicesChanged()", "planChanged()"};
        QTest::newRow("a failed read of the rows") << QStringLiteral("failedLoad") << QStringList{"choicesChanged()"};
        QTest::newRow("a run") << QStringLiteral("run") << QStringList{"changeStateChanged()"};
        QTest::newRow("another router")
            << QStringLiteral("otherRouter") << QStringList{"choicesChanged()", "planChanged()", "checkChanged()"};
    }

    void eachGroupAnnouncesItself()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, announced);
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether3"));
        service->sessionBackup().noteManualBackup();
        const SignalGroupSpy groups(model.get(), {"changeStateChanged()", "choicesChanged()", "planChanged()", "checkChanged()"});
        QVERIFY(groups.isValid());
        if (step == QLatin1String("mark")) {
            model->toggle(QStringLiteral("ether2"));
        } else if (step == QLatin1String("load")) {
            awaitValue(model->load());
        } else if (step == QLatin1String("failedLoad")) {
            router->failingMenus.insert(QStringLiteral("/interface bridge port"), RouterOSError::notConnected());
            awaitValue(model->load());
            QVERIFY(model->loadError());
        } else if (step == QLatin1String("run")) {
            awaitValue(model->apply());
            QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        } else {
            awaitValue(service->connect(RouterOSCredentials{QStringLiteral("10.1.1.1"), QStringLiteral("admin"),
                                                            QStringLiteral("pw"), 443, 22},
                                        factoryOf(router), factoryOf(router)));
            QVERIFY(waitUntil([this] { return !model->isLoading(); }));
        }
        QCOMPARE(groups.emitted(), announced);
    }

    void aFailedLoadKeepsTheRows()
    {
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether3"));
        router->failingMenus.insert(QStringLiteral("/interface bridge port"), RouterOSError::notConnected());
        awaitValue(model->load());
        QCOMPARE(model->loadError(), std::optional<QString>(RouterOSError::notConnected().errorDescription()));
        QCOMPARE(rowNames(), (QStringList{"bridge", "ether2", "ether3"}));
        QVERIFY(model->interfaces().at(2).isolated);
    }

    // A due backup is one more step, and so is each flush between
    // separated networks whose addresses are known; a second run finds
    // every rule it sent before.
    void runsBackUpFlushAndSkipWhatIsThere()
    {
        keepSentRules();
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether2"));
        model->toggle(QStringLiteral("ether3"));
        const QList<RouterOSCommand> plan = model->pendingCommands();
        QCOMPARE(model->pendingFlushes().size(), 1); // ether3 has no address
        QList<qint64> totals;
        QList<QString> firstSteps;
        connect(model.get(), &NetworkIsolationViewModel::changeStateChanged, this, [&] {
            totals << model->progress().total;
            if (model->progress().currentStep)
                firstSteps << *model->progress().currentStep;
        });
        awaitValue(model->apply());
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QCOMPARE(totals.first(), plan.size() + 2);
        QCOMPARE(firstSteps.first(), QStringLiteral("Sichere aktuelle Konfiguration…"));
        const ApplyProgress first = model->progress();
        QCOMPARE(first.completed, first.total);
        QCOMPARE(first.doneSteps.first(), QStringLiteral("Aktuelle Konfiguration gesichert"));
        QCOMPARE(first.doneSteps.mid(1, plan.size()), summaries(plan));
        QCOMPARE(first.doneSteps.last(), QStringLiteral("Bestehende Verbindungen zwischen \"ether2\" und \"bridge\" trennen…"));
        QVERIFY(router->log.contains(QStringLiteral("flushConnections 10.0.2.0/24 192.168.88.0/24")));
        // No reload: the same plan stands.
        QCOMPARE(model->pendingCommands(), plan);

        router->applied.clear();
        awaitValue(model->apply());
        QVERIFY(model->didApplySuccessfully());
        QCOMPARE(model->progress().total, plan.size() + 1);
        const QString skipped = QStringLiteral(" — bereits vorhanden, übersprungen");
        for (qsizetype i = 0; i < plan.size(); ++i) {
            const bool isRule = plan.at(i).menuPath() == QLatin1String("/ip firewall filter");
            QCOMPARE(model->progress().doneSteps.at(i), plan.at(i).summary() + (isRule ? skipped : QString()));
        }
        for (const RouterOSCommand &command : router->applied)
            QVERIFY(command.menuPath() != QLatin1String("/ip firewall filter"));
    }

    void aFailedRuleReadRecordsNoStep()
    {
        service->sessionBackup().noteManualBackup();
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether3"));
        router->failingMenus.insert(QStringLiteral("/ip firewall filter"), RouterOSError::notConnected());
        const qint64 generation = service->writeGeneration();
        awaitValue(model->apply());
        QCOMPARE(model->applyError(), std::optional<QString>(RouterOSError::notConnected().errorDescription()));
        QVERIFY(!model->progress().failedStep);
        QVERIFY(model->progress().doneSteps.isEmpty());
        QVERIFY(router->applied.isEmpty());
        QCOMPARE(service->writeGeneration(), generation + 1);
        QCOMPARE(service->activeWriteCount(), 0);
    }

    void aRefusedRuleNamesItsStep()
    {
        service->sessionBackup().noteManualBackup();
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether3"));
        const QList<RouterOSCommand> plan = model->pendingCommands();
        router->refuse = [&plan](const RouterOSCommand &command) -> std::optional<RouterOSError> {
            if (command == plan.at(1))
                return RouterOSError::invalidResponse(QStringLiteral("failure: bad interface"));
            return std::nullopt;
        };
        awaitValue(model->apply());
        QCOMPARE(model->progress().failedStep, std::optional<QString>(plan.at(1).summary()));
        QCOMPARE(model->progress().doneSteps, QStringList{plan.at(0).summary()});
        QCOMPARE(model->progress().completed, 1);
    }

    // A load while a change runs leaves its progress alone. (The run is
    // held in its flush, which goes over a session of its own beside the
    // connection's queue.)
    void aLoadDuringARunKeepsItsProgress()
    {
        service->sessionBackup().noteManualBackup();
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether2"));
        router->closeGate(QStringLiteral("flushConnections"));
        const auto run = startInBackground(model->apply());
        const QString flush = QStringLiteral("Bestehende Verbindungen zwischen \"ether2\" und \"bridge\" trennen…");
        QVERIFY(waitUntil([&] { return model->progress().currentStep == flush; }));
        const ApplyProgress during = model->progress();
        awaitValue(model->load());
        QVERIFY(model->isApplying());
        QCOMPARE(model->progress(), during);
        router->openGate(QStringLiteral("flushConnections"));
        QVERIFY(waitUntil([&] { return run->done; }));
        QVERIFY(model->didApplySuccessfully());
        // A load afterwards clears the outcome.
        awaitValue(model->load());
        QVERIFY(!model->didApplySuccessfully());
        QCOMPARE(model->progress(), ApplyProgress());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestNetworkIsolationViewModel)
#include "tst_NetworkIsolationViewModel.moc"
