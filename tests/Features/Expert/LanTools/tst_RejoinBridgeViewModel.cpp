#include "Core/Async/ManualClock.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"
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

using Fields = QMap<QString, QString>;

namespace {

const RouterOSCredentials routerLogin{QStringLiteral("192.168.88.1"), QStringLiteral("admin"), QStringLiteral("pw"),
                                      443, 22};

// ether2 and wlan1 are free (ether1 is the WAN, ether3 a bridge port);
// ether2 carries a network of its own.
void fillRouter(FakeRouter &router)
{
    router.menus.insert(QStringLiteral("/interface"),
                        menuItems({{{"name", "ether1"}, {"type", "ether"}},
                                   {{"name", "ether2"}, {"type", "ether"}},
                                   {{"name", "ether3"}, {"type", "ether"}},
                                   {{"name", "wlan1"}, {"type", "wlan"}},
                                   {{"name", "bridge"}, {"type", "bridge"}},
                                   {{"name", "vlan20"}, {"type", "vlan"}}}));
    router.menus.insert(QStringLiteral("/interface bridge"), menuItems({{{"name", "bridge"}}}));
    router.menus.insert(QStringLiteral("/interface bridge port"),
                        menuItems({{{"bridge", "bridge"}, {"interface", "ether3"}}}));
    router.menus.insert(QStringLiteral("/ip firewall nat"),
                        menuItems({{{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}}}));
    router.menus.insert(QStringLiteral("/ip address"),
                        menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}},
                                   {{"address", "192.168.50.1/24"}, {"interface", "ether2"}},
                                   {{"address", "10.9.0.1/16"}, {"interface", "ether2"}}}));
    router.menus.insert(QStringLiteral("/ip firewall filter"),
                        menuItems({{{"chain", "forward"}, {"in-interface", "ether2"}, {"out-interface", "bridge"},
                                    {"action", "drop"}, {"comment", "Isolation ether2 -> bridge"}}}));
}

} // namespace

// The rejoin tool against an in-memory router: choices, plan reads and
// their generations, the apply run and its closing reload.
class TestRejoinBridgeViewModel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::shared_ptr<FakeRouter> router;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<RejoinBridgeViewModel> model;

    BackupService backups() const
    {
        BackupService::Environment environment;
        const std::shared_ptr<FakeRouter> shell = router;
        environment.makeShell = [shell](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        return BackupService(environment);
    }

    void loadAndWaitForPlan()
    {
        awaitValue(model->load());
        QVERIFY(waitUntil([this] { return !model->isReadingPlan(); }));
    }

    QStringList appliedLines() const { return cliLines(router->applied); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        router = std::make_shared<FakeRouter>();
        fillRouter(*router);
        activity.setActive(false);
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(routerLogin, factoryOf(router), factoryOf(router)));
        QVERIFY(service->state().isConnected());
        model = std::make_unique<RejoinBridgeViewModel>(service.get(), backups());
    }

    void cleanup()
    {
        model.reset();
        service.reset();
        router.reset();
    }

    void choicesLeaveOutBridgePortsAndTheWan()
    {
        loadAndWaitForPlan();
        QCOMPARE(model->freePorts(), (QStringList{"ether2", "wlan1"}));
        QCOMPARE(model->bridges(), QStringList{"bridge"});
        QCOMPARE(model->selectedPort(), QStringLiteral("ether2"));
        QCOMPARE(model->selectedBridge(), QStringLiteral("bridge"));
        QVERIFY(model->plan());
        QCOMPARE(model->plan()->addresses(), (QStringList{"192.168.50.1/24", "10.9.0.1/16"}));
        QVERIFY(model->canApply());
        QVERIFY(!model->loadError());
    }

    void noFreePortStartsNoPlanRead()
    {
        router->menus.insert(QStringLiteral("/interface bridge port"),
                             menuItems({{{"bridge", "bridge"}, {"interface", "ether2"}},
                                        {{"bridge", "bridge"}, {"interface", "ether3"}},
                                        {{"bridge", "bridge"}, {"interface", "wlan1"}}}));
        awaitValue(model->load());
        QVERIFY(model->freePorts().isEmpty());
        QCOMPARE(model->selectedPort(), QString());
        QCOMPARE(model->planGeneration(), quint64(0));
        QVERIFY(!model->isReadingPlan());
        QVERIFY(!model->plan());
        QVERIFY(!model->canApply());
    }

    void noBridgeStartsNoPlanRead()
    {
        router->menus.insert(QStringLiteral("/interface bridge"), {});
        awaitValue(model->load());
        QCOMPARE(model->selectedBridge(), QString());
        QCOMPARE(model->planGeneration(), quint64(0));
        QVERIFY(!model->canApply());
    }

    // "bridge" is taken over the first in the list, unless another one was
    // chosen before and is still offered.
    void theBridgeNamedBridgeIsTheDefault()
    {
        router->menus.insert(QStringLiteral("/interface bridge"),
                             menuItems({{{"name", "zz-gaeste"}}, {{"name", "bridge"}}, {{"name", "a-labor"}}}));
        loadAndWaitForPlan();
        QCOMPARE(model->bridges(), (QStringList{"a-labor", "bridge", "zz-gaeste"}));
        QCOMPARE(model->selectedBridge(), QStringLiteral("bridge"));
        model->setSelectedBridge(QStringLiteral("zz-gaeste"));
        loadAndWaitForPlan();
        QCOMPARE(model->selectedBridge(), QStringLiteral("zz-gaeste"));
        QCOMPARE(model->plan()->bridgeName(), QStringLiteral("zz-gaeste"));
    }

    void aPortThatJoinedABridgeIsReplaced()
    {
        loadAndWaitForPlan();
        model->setSelectedPort(QStringLiteral("wlan1"));
        router->menus.insert(QStringLiteral("/interface bridge port"),
                             menuItems({{{"bridge", "bridge"}, {"interface", "ether3"}},
                                        {{"bridge", "bridge"}, {"interface", "wlan1"}}}));
        const quint64 before = model->planGeneration();
        loadAndWaitForPlan();
        QCOMPARE(model->selectedPort(), QStringLiteral("ether2"));
        QCOMPARE(model->planGeneration(), before + 1);
        QCOMPARE(model->plan()->interfaceName(), QStringLiteral("ether2"));
    }

    // The change, the choices and the plan are announced each by its own
    // signal (in this order); another router clears all that was read.
    void eachGroupAnnouncesItself_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("another port") << QStringLiteral("port") << QStringList{"choicesChanged()", "planChanged()"};
        QTest::newRow("the plan's answer") << QStringLiteral("plan") << QStringList{"planChanged()"};
        QTest::newRow("the choices read again")
            << QStringLiteral("load") << QStringList{"choicesChanged()", "planChanged()"};
        QTest::newRow("a failed read of the choices") << QStringLiteral("failedLoad") << QStringList{"choicesChanged()"};
        QTest::newRow("a run") << QStringLiteral("run")
                               << QStringList{"changeStateChanged()", "choicesChanged()", "planChanged()"};
        QTest::newRow("another router")
            << QStringLiteral("otherRouter") << QStringList{"choicesChanged()", "planChanged()", "checkChanged()"};
    }

    void eachGroupAnnouncesItself()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, announced);
        loadAndWaitForPlan();
        service->sessionBackup().noteManualBackup();
        if (step == QLatin1String("plan")) {
            router->closeGate(QStringLiteral("fetchMenuItems"));
            model->setSelectedPort(QStringLiteral("wlan1"));
        }
        const SignalGroupSpy groups(model.get(), {"changeStateChanged()", "choicesChanged()", "planChanged()", "checkChanged()"});
        QVERIFY(groups.isValid());
        if (step == QLatin1String("port")) {
            model->setSelectedPort(QStringLiteral("wlan1"));
            QVERIFY(waitUntil([this] { return !model->isReadingPlan(); }));
        } else if (step == QLatin1String("plan")) {
            router->openGate(QStringLiteral("fetchMenuItems"));
            QVERIFY(waitUntil([this] { return !model->isReadingPlan(); }));
            QVERIFY(model->plan());
        } else if (step == QLatin1String("load")) {
            loadAndWaitForPlan();
        } else if (step == QLatin1String("failedLoad")) {
            router->failingMenus.insert(QStringLiteral("/interface bridge"), RouterOSError::notConnected());
            awaitValue(model->load());
            QVERIFY(model->loadError());
        } else if (step == QLatin1String("run")) {
            awaitValue(model->apply());
            QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
            QVERIFY(waitUntil([this] { return !model->isReadingPlan(); }));
        } else {
            awaitValue(service->connect(RouterOSCredentials{QStringLiteral("10.1.1.1"), QStringLiteral("admin"),
                                                            QStringLiteral("pw"), 443, 22},
                                        factoryOf(router), factoryOf(router)));
            QVERIFY(waitUntil([this] { return !model->isLoading() && !model->isReadingPlan(); }));
        }
        QCOMPARE(groups.emitted(), announced);
    }

    void theSameSelectionStartsNoRead()
    {
        loadAndWaitForPlan();
        const quint64 generation = model->planGeneration();
        model->setSelectedPort(QStringLiteral("ether2"));
        QCOMPARE(model->planGeneration(), generation);
        QVERIFY(model->plan());
    }

    // The second choice owns the plan: the answer for the first one is
    // dropped however the answers arrive.
    void twoQuickPortChangesShowTheSecondPlan()
    {
        loadAndWaitForPlan();
        QStringList shownPlans;
        // Whatever the screen redraws, it never shows the first choice's plan.
        for (auto group : {&RejoinBridgeViewModel::changeStateChanged, &RejoinBridgeViewModel::choicesChanged,
                           &RejoinBridgeViewModel::planChanged, &RejoinBridgeViewModel::checkChanged}) {
            connect(model.get(), group, this, [&] {
                if (model->plan())
                    shownPlans << model->plan()->interfaceName();
            });
        }
        router->closeGate(QStringLiteral("fetchMenuItems"));
        model->setSelectedPort(QStringLiteral("wlan1"));
        model->setSelectedPort(QStringLiteral("ether2"));
        QVERIFY(!model->plan());
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([this] { return model->plan().has_value(); }));
        QTest::qWait(50);
        QCOMPARE(model->plan()->interfaceName(), QStringLiteral("ether2"));
        QCOMPARE(shownPlans, QStringList{"ether2"});
    }

    void aFailedPlanReadSaysSo()
    {
        router->failingMenus.insert(QStringLiteral("/ip pool"), RouterOSError::transportUnavailable(QStringLiteral("weg")));
        loadAndWaitForPlan();
        QVERIFY(!model->plan());
        QCOMPARE(model->planError(), std::optional<QString>(QStringLiteral("weg")));
        QVERIFY(!model->loadError());
        QVERIFY(!model->applyError());
        QVERIFY(!model->canApply());
        // The next choice reads again and clears the line.
        router->failingMenus.clear();
        model->setSelectedPort(QStringLiteral("wlan1"));
        QVERIFY(!model->planError());
        QVERIFY(waitUntil([this] { return model->plan().has_value(); }));
    }

    void aFailedLoadKeepsTheLists()
    {
        loadAndWaitForPlan();
        router->failingMenus.insert(QStringLiteral("/interface bridge"), RouterOSError::notConnected());
        awaitValue(model->load());
        QCOMPARE(model->loadError(), std::optional<QString>(RouterOSError::notConnected().errorDescription()));
        QCOMPARE(model->freePorts(), (QStringList{"ether2", "wlan1"}));
        QVERIFY(model->plan());
    }

    void applyWithoutPlanChangesNothing()
    {
        awaitValue(model->apply());
        QCOMPARE(model->progress(), ApplyProgress());
        QCOMPARE(service->writeGeneration(), qint64(0));
    }

    // A due backup and a plan with four removals: five steps, the backup
    // first; the result stays through the closing reload.
    void aRunBacksUpRemovesAndInserts()
    {
        loadAndWaitForPlan();
        QVERIFY(service->sessionBackup().sessionBackupIsDue());
        const QList<RouterOSCommand> commands = model->plan()->commands();
        QCOMPARE(commands.size(), 4);
        QList<qint64> totals;
        connect(model.get(), &RejoinBridgeViewModel::changeStateChanged, this, [&] { totals << model->progress().total; });
        const qint64 generation = service->writeGeneration();
        awaitValue(model->apply());
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QCOMPARE(totals.first(), 5);
        QCOMPARE(model->progress().completed, 5);
        QCOMPARE(model->progress().doneSteps,
                 (QStringList{"Aktuelle Konfiguration gesichert", "Firewall-Regel mit Eingang ether2 entfernen",
                              "IP-Adresse 192.168.50.1/24 von ether2 entfernen",
                              "IP-Adresse 10.9.0.1/16 von ether2 entfernen", "ether2 in Bridge bridge einfügen"}));
        QCOMPARE(appliedLines(),
                 (QStringList{"/ip firewall filter remove [find .id=\"*1\"]", "/ip address remove [find .id=\"*2\"]",
                              "/ip address remove [find .id=\"*3\"]",
                              "/interface bridge port add bridge=\"bridge\" interface=\"ether2\""}));
        QVERIFY(service->sessionBackup().hasExpertToolBackedUpThisSession());
        QCOMPARE(service->activeWriteCount(), 0);
        QCOMPARE(service->writeGeneration(), generation + 1);
        // The closing reload ran and kept the outcome.
        QVERIFY(waitUntil([this] { return !model->isReadingPlan(); }));
        QVERIFY(model->didApplySuccessfully());
        QCOMPARE(model->progress().completed, 5);
        // A change of choice clears it.
        model->setSelectedPort(QStringLiteral("wlan1"));
        QVERIFY(!model->didApplySuccessfully());
        QCOMPARE(model->progress(), ApplyProgress());
    }

    void aRefusedSecondCommandStopsTheRun()
    {
        service->sessionBackup().noteManualBackup();
        loadAndWaitForPlan();
        router->refuse = [](const RouterOSCommand &command) -> std::optional<RouterOSError> {
            if (command.cliLine() == QLatin1String("/ip address remove [find .id=\"*2\"]"))
                return RouterOSError::invalidResponse(QStringLiteral("no such item"));
            return std::nullopt;
        };
        const qint64 generation = service->writeGeneration();
        const QStringList loadsBefore = router->log.filter(QStringLiteral("fetchMenuItems /interface bridge"));
        awaitValue(model->apply());
        QVERIFY(!model->didApplySuccessfully());
        QCOMPARE(model->progress().total, 4);
        QCOMPARE(model->progress().completed, 1);
        QCOMPARE(model->progress().doneSteps, QStringList{"Firewall-Regel mit Eingang ether2 entfernen"});
        QCOMPARE(model->progress().failedStep,
                 std::optional<QString>(QStringLiteral("IP-Adresse 192.168.50.1/24 von ether2 entfernen")));
        QVERIFY2(model->applyError()->contains(QLatin1String("no such item")), qPrintable(*model->applyError()));
        QCOMPARE(router->applied.size(), 1);
        QCOMPARE(service->activeWriteCount(), 0);
        QCOMPARE(service->writeGeneration(), generation + 1);
        // The choices were read again, the outcome kept.
        QVERIFY(router->log.filter(QStringLiteral("fetchMenuItems /interface bridge")).size() > loadsBefore.size());
        QVERIFY(model->applyError());
    }

    void aFailedBackupSendsNothing()
    {
        loadAndWaitForPlan();
        router->failingMenus.clear();
        router->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH geht nicht"));
        awaitValue(model->apply());
        QCOMPARE(model->progress().completed, 0);
        QCOMPARE(model->progress().failedStep, std::optional<QString>(QStringLiteral("Sichere aktuelle Konfiguration…")));
        QCOMPARE(model->applyError(), std::optional<QString>(QStringLiteral("SSH geht nicht")));
        QVERIFY(router->applied.isEmpty());
        QCOMPARE(service->activeWriteCount(), 0);
    }

    void aFailedClosingReloadKeepsTheOutcome()
    {
        service->sessionBackup().noteManualBackup();
        loadAndWaitForPlan();
        router->refuse = [this](const RouterOSCommand &command) -> std::optional<RouterOSError> {
            if (command.operation().kind() == RouterOSCommand::Operation::Kind::add)
                router->failingMenus.insert(QStringLiteral("/interface"), RouterOSError::notConnected());
            return std::nullopt;
        };
        awaitValue(model->apply());
        QVERIFY(model->didApplySuccessfully());
        QVERIFY(model->loadError());
        QCOMPARE(model->freePorts(), (QStringList{"ether2", "wlan1"}));
        QCOMPARE(model->progress().completed, 4);
    }

    void theConnectionWarningFollowsTheHost()
    {
        router->menus.insert(QStringLiteral("/ip address"),
                             menuItems({{{"address", "192.168.88.2/24"}, {"interface", "ether2"}}}));
        loadAndWaitForPlan();
        QVERIFY(model->connectionWarning()); // 192.168.88.1 lies in 192.168.88.0/24
        model->setSelectedPort(QStringLiteral("wlan1"));
        QVERIFY(waitUntil([this] { return model->plan().has_value(); }));
        QVERIFY(!model->connectionWarning());
    }

    // Another router: nothing read from the first one is kept.
    void anotherRouterClearsTheChoices()
    {
        loadAndWaitForPlan();
        auto other = std::make_shared<FakeRouter>();
        fillRouter(*other);
        other->menus.insert(QStringLiteral("/interface bridge port"), {});
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("10.1.1.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(other), factoryOf(other)));
        // Read again from the new router once it answers.
        QVERIFY(waitUntil([this] { return !model->isLoading() && model->freePorts().contains(QStringLiteral("ether3")); }));
        QVERIFY(waitUntil([this] { return !model->isReadingPlan(); }));
        QVERIFY(other->log.contains(QStringLiteral("fetchMenuItems /interface bridge")));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRejoinBridgeViewModel)
#include "tst_RejoinBridgeViewModel.moc"
