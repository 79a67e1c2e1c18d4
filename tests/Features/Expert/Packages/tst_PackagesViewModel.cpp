#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/Packages/PackagesViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Outcome = PackagesViewModel::Outcome;

namespace {

RouterPackage package(const QString &name, bool available, qint64 size = 1000, const QString &scheduled = {})
{
    return RouterPackage{name, available, false, scheduled, size, available ? QString() : QStringLiteral("7.16")};
}

RouterOSMenuItemList resource(const std::optional<QString> &uptime)
{
    QMap<QString, QString> fields{{QStringLiteral("board-name"), QStringLiteral("hAP ax2")}};
    if (uptime)
        fields.insert(QStringLiteral("uptime"), *uptime);
    return {RouterOSMenuItem(QStringLiteral("*0"), fields)};
}

// What the router does on "apply-changes": the waiting changes take effect.
void carryOut(RouterPackageList &list)
{
    for (RouterPackage &listed : list.packages) {
        if (listed.scheduled.isEmpty())
            continue;
        listed.isAvailable = !listed.isScheduledForInstall();
        listed.version = listed.isAvailable ? QString() : QStringLiteral("7.16");
        listed.scheduled.clear();
    }
}

} // namespace

// The package page's state against in-memory routers: the connection's
// transport, the update service's sessions and the backup's. The waits run
// on a clock of their own that the tests move; the connection's clock never
// moves, so no health probe or reconnect countdown gets in the way.
class TestPackagesViewModel : public QObject
{
    Q_OBJECT

    ManualClock connectionClock;
    ManualClock waits;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> connection;
    // The connection's transport; a reconnect gets whatever it is then.
    std::shared_ptr<FakeRouter> router;
    // Every session of the update service and of the backup, unless a test
    // hands out others.
    std::shared_ptr<FakeRouter> shell;
    QList<std::shared_ptr<FakeRouter>> queuedShells;
    QSet<QString> refusedActions;
    std::shared_ptr<PackagesViewModel> model;

    RouterOSCredentials credentials(const QString &host = QStringLiteral("192.0.2.1")) const
    {
        return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
    }

    std::shared_ptr<FakeRouter> nextShell()
    {
        return queuedShells.isEmpty() ? shell : queuedShells.takeFirst();
    }

    void connectTo(const QString &host = QStringLiteral("192.0.2.1"))
    {
        const ConnectionService::TransportFactory current = [this] {
            return std::shared_ptr<RouterOSTransport>(router);
        };
        awaitValue(connection->connect(credentials(host), current,
                                       factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(connection->state().isConnected());
    }

    // The router schedules each action at once, as RouterOS does, unless the
    // test refuses it.
    void scheduleActionsOn(FakeRouter &session)
    {
        session.schedulePackageActionsAtOnce(
            [this](RouterPackageAction action, const QString &name) -> std::optional<RouterOSError> {
                if (refusedActions.contains(rawValue(action) + u' ' + name))
                    return RouterOSError::invalidResponse(QStringLiteral("failure: not enough space"));
                return std::nullopt;
            });
    }

    void loadAndWait(bool refresh = false)
    {
        awaitValue(model->load(refresh));
        QVERIFY2(!model->loadError(), qPrintable(model->loadError().value_or(QString())));
    }

    // Connected with no session backup due, the list loaded.
    void connectAndLoadWithoutBackup(const QString &host = QStringLiteral("192.0.2.1"))
    {
        connectTo(host);
        connection->sessionBackup().noteManualBackup();
        loadAndWait();
    }

    // Lets every wait on the view model's clock pass until the apply ended.
    void finish(const std::shared_ptr<BackgroundTask<void>> &task)
    {
        QVERIFY(advanceUntil(waits, 2s, [&] { return task->done; }, 400));
        QVERIFY(!task->error);
    }

    // Holds the apply at "apply-changes" until the test lets it go, with the
    // router's state after the restart in place.
    void holdApplyChanges() { shell->closeGate(QStringLiteral("applyPackageChanges")); }
    void releaseApplyChanges(const std::optional<QString> &uptimeAfter)
    {
        QVERIFY(waitUntil([&] { return shell->log.contains(QStringLiteral("applyPackageChanges")); }));
        carryOut(shell->packages);
        router->menus.insert(QString(PackagesViewModel::resourceMenuPath), resource(uptimeAfter));
        shell->openGate(QStringLiteral("applyPackageChanges"));
    }

    int logged(const FakeRouter &fake, const QString &call) const { return int(fake.log.count(call)); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        refusedActions.clear();
        queuedShells.clear();
        router = std::make_shared<FakeRouter>();
        router->menus.insert(QString(PackagesViewModel::resourceMenuPath), resource(QStringLiteral("3d04:05:06")));
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shell->packages = RouterPackageList{{package("routeros", false, 7000000), package("wifi-qcom", false, 900000),
                                             package("container", true, 200000), package("zerotier", true, 300000)},
                                            5000000};
        scheduleActionsOn(*shell);
        connection = testConnectionService(connectionClock, activity);

        PackagesViewModel::Environment environment;
        UpdateService::Environment updates;
        updates.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(nextShell()); };
        updates.clock = &waits;
        environment.updates = UpdateService(updates);
        BackupService::Environment backups;
        backups.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        backups.loadBackupPassword = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        environment.backups = BackupService(backups);
        environment.clock = &waits;
        model = PackagesViewModel::create(connection.get(), environment);
    }

    void cleanup()
    {
        model.reset();
        awaitValue(connection->disconnect());
        connection.reset();
    }

    void withoutCredentialsNothingHappens()
    {
        QSignalSpy lists(model.get(), &PackagesViewModel::listChanged);
        QSignalSpy marks(model.get(), &PackagesViewModel::marksChanged);
        QSignalSpy applies(model.get(), &PackagesViewModel::applyChanged);
        awaitValue(model->load(true));
        QVERIFY(!model->list());
        QVERIFY(!model->isLoading());
        QCOMPARE(lists.count() + marks.count() + applies.count(), 0);
        QVERIFY(shell->log.isEmpty());
    }

    void eachGroupAnnouncesItsOwnChanges()
    {
        connectTo();
        QSignalSpy lists(model.get(), &PackagesViewModel::listChanged);
        QSignalSpy marks(model.get(), &PackagesViewModel::marksChanged);
        QSignalSpy applies(model.get(), &PackagesViewModel::applyChanged);
        loadAndWait();
        QVERIFY(lists.count() >= 2); // loading, loaded
        QCOMPARE(applies.count(), 0);
        lists.clear();
        marks.clear();
        model->toggleMark(package("container", true));
        QCOMPARE(lists.count(), 0);
        QCOMPARE(marks.count(), 1);
        lists.clear();
        marks.clear();
        applies.clear();
        model->setHighlightedPackage(QStringLiteral("zerotier"));
        QCOMPARE(marks.count(), 1);
        QCOMPARE(lists.count() + applies.count(), 0);
    }

    void aLoadKeepsTheMarksThatStillApply()
    {
        connectTo();
        loadAndWait();
        model->toggleMark(package("container", true));
        model->toggleMark(package("zerotier", true));
        model->toggleMark(package("wifi-qcom", false));
        QCOMPARE(model->markedForInstall(), (QSet<QString>{"container", "zerotier"}));
        // Installed meanwhile, and gone.
        shell->packages.packages[2].isAvailable = false;
        shell->packages.packages.removeAt(3);
        loadAndWait();
        QVERIFY(model->markedForInstall().isEmpty());
        QCOMPARE(model->markedForUninstall(), QSet<QString>{"wifi-qcom"});
    }

    void theHighlightedPackageIsMarkedWhileOffered_data()
    {
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<bool>("marked");
        QTest::newRow("offered") << "zerotier" << true;
        QTest::newRow("installed") << "wifi-qcom" << false;
        QTest::newRow("unknown") << "hotspot" << false;
    }
    void theHighlightedPackageIsMarkedWhileOffered()
    {
        QFETCH(QString, highlighted);
        QFETCH(bool, marked);
        connectTo();
        model->setHighlightedPackage(highlighted);
        loadAndWait();
        QCOMPARE(model->markedForInstall().contains(highlighted), marked);
        QVERIFY(model->markedForUninstall().isEmpty());
        // The user may take the mark off; the next load sets it again.
        model->toggleMark(package(highlighted, true));
        loadAndWait();
        QCOMPARE(model->markedForInstall().contains(highlighted), marked);
        QCOMPARE(model->highlightedPackage(), std::optional(highlighted));
    }

    void theBasePackageIsNeverMarked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("routeros") << "routeros";
        QTest::newRow("routeros-arm") << "routeros-arm";
    }
    void theBasePackageIsNeverMarked()
    {
        QFETCH(QString, name);
        connectTo();
        loadAndWait();
        model->toggleMark(package(name, false));
        QVERIFY(!model->hasMarkedChanges());
        model->toggleMark(package("container", true));
        model->toggleMark(package("container", true));
        QVERIFY(!model->hasMarkedChanges());
    }

    void spaceNeededAndTheReserve_data()
    {
        QTest::addColumn<QStringList>("install");
        QTest::addColumn<QStringList>("uninstall");
        QTest::addColumn<std::optional<qint64>>("freeSpace");
        QTest::addColumn<qint64>("needed");
        QTest::addColumn<bool>("enough");
        const qint64 both = 200000 + 300000;
        const qint64 reserve = PackagesViewModel::spaceReserveBytes;
        QTest::newRow("exactly the reserve left") << QStringList{"container", "zerotier"} << QStringList()
                                                  << std::optional<qint64>(both + reserve) << both << true;
        QTest::newRow("one byte short") << QStringList{"container", "zerotier"} << QStringList()
                                        << std::optional<qint64>(both + reserve - 1) << both << false;
        QTest::newRow("free space unknown") << QStringList{"container"} << QStringList()
                                            << std::optional<qint64>() << qint64(200000) << true;
        // Removing needs no room, also on a full flash.
        QTest::newRow("only removals on a full flash") << QStringList() << QStringList{"wifi-qcom"}
                                                       << std::optional<qint64>(0) << qint64(0) << true;
    }
    void spaceNeededAndTheReserve()
    {
        QFETCH(QStringList, install);
        QFETCH(QStringList, uninstall);
        QFETCH(std::optional<qint64>, freeSpace);
        QFETCH(qint64, needed);
        QFETCH(bool, enough);
        shell->packages.freeSpaceBytes = freeSpace;
        connectTo();
        loadAndWait();
        for (const QString &name : install)
            model->toggleMark(package(name, true));
        for (const QString &name : uninstall)
            model->toggleMark(package(name, false));
        QCOMPARE(model->bytesNeeded(), needed);
        QCOMPARE(model->hasEnoughSpace(), enough);
        QCOMPARE(model->canApply(), enough);
    }

    void aSumBeyond64BitsDoesNotFit()
    {
        shell->packages.packages = {package("a", true, std::numeric_limits<qint64>::max()), package("b", true, 10)};
        connectTo();
        loadAndWait();
        model->toggleMark(package("a", true));
        model->toggleMark(package("b", true));
        QCOMPARE(model->bytesNeeded(), std::numeric_limits<qint64>::max());
        QVERIFY(!model->hasEnoughSpace());
    }

    void theWirelessDriverWarning_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("forRemoval");
        QTest::addColumn<bool>("warns");
        QTest::newRow("wifi driver removed") << "wifi-qcom" << true << true;
        QTest::newRow("wireless removed") << "wireless" << true << true;
        QTest::newRow("wireless installed") << "wireless" << false << false;
        QTest::newRow("another package removed") << "zerotier" << true << false;
    }
    void theWirelessDriverWarning()
    {
        QFETCH(QString, name);
        QFETCH(bool, forRemoval);
        QFETCH(bool, warns);
        shell->packages.packages = {package(name, !forRemoval)};
        connectTo();
        loadAndWait();
        model->toggleMark(shell->packages.packages.first());
        QCOMPARE(model->touchesWirelessDriver(), warns);
    }

    void aChangeWaitingOnTheRouterCanBeApplied()
    {
        shell->packages.packages.append(package("hotspot", true, 1000, QStringLiteral("scheduled for install")));
        connectTo();
        loadAndWait();
        QVERIFY(!model->hasMarkedChanges());
        QCOMPARE(model->scheduledOnRouter().size(), 1);
        QVERIFY(model->canApply());
    }

    void uptimeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("seconds");
        const auto s = [](qint64 value) { return std::optional<qint64>(value); };
        QTest::newRow("units") << "1w2d3h4m5s" << s(604800 + 2 * 86400 + 3 * 3600 + 4 * 60 + 5);
        QTest::newRow("units then clock") << "1w2d03:04:05" << s(604800 + 2 * 86400 + 3 * 3600 + 4 * 60 + 5);
        QTest::newRow("days and clock") << "3d21:09:59" << s(3 * 86400 + 21 * 3600 + 9 * 60 + 59);
        QTest::newRow("clock") << "21:09:59" << s(21 * 3600 + 9 * 60 + 59);
        QTest::newRow("simulated router") << "2h15m" << s(2 * 3600 + 15 * 60);
        QTest::newRow("seconds") << "45s" << s(45);
        QTest::newRow("days") << "2d" << s(2 * 86400);
        QTest::newRow("seven seconds") << "00:00:07" << s(7);
        QTest::newRow("digits after the last unit") << "1d2" << std::optional<qint64>();
        QTest::newRow("no unit") << "12" << std::optional<qint64>();
        QTest::newRow("empty") << "" << std::optional<qint64>();
        QTest::newRow("blank") << "1h 5m" << std::optional<qint64>();
        QTest::newRow("short clock") << "3d21:09" << std::optional<qint64>();
        QTest::newRow("upper case") << "1H" << std::optional<qint64>();
        QTest::newRow("sign") << "-5s" << std::optional<qint64>();
        QTest::newRow("superscript digit") << QString::fromUtf8("²s") << std::optional<qint64>();
        QTest::newRow("beyond 64 bits") << "99999999999999999w" << std::optional<qint64>();
    }
    void uptimeTexts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, seconds);
        QCOMPARE(PackagesViewModel::uptimeSeconds(text), seconds);
    }

    void onlyTheNewestLoadPublishes()
    {
        connectTo();
        auto slow = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        slow->packages = RouterPackageList{{package("old", true)}, 1};
        slow->failingMenus.insert(QString(UpdateService::updateMenuPath), RouterOSError::notConnected());
        slow->closeGate(QStringLiteral("connect"));
        queuedShells = {slow, shell};
        const auto first = startInBackground(model->load(false));
        QVERIFY(waitUntil([&] { return slow->log.contains(QStringLiteral("connect")); }));
        awaitValue(model->load(false));
        QCOMPARE(model->list()->packages, shell->packages.packages);
        QVERIFY(!model->isLoading());
        slow->openGate(QStringLiteral("connect"));
        QVERIFY(waitUntil([&] { return first->done; }));
        // The older load failed late: neither its error nor anything else shows.
        QCOMPARE(model->list()->packages, shell->packages.packages);
        QVERIFY(!model->loadError());
        QVERIFY(!model->isLoading());
    }

    void anUntrustedHostKeyIsHandedToTheConnection()
    {
        connectTo();
        shell->connectFailure = RouterOSError::untrustedSSHHostKey(QStringLiteral("AB:CD"));
        awaitValue(model->load(false));
        QCOMPARE(connection->pendingSSHTrustFingerprint(), std::optional<QString>("AB:CD"));
        QCOMPARE(model->loadError(), RouterOSError::untrustedSSHHostKey(QStringLiteral("AB:CD")).errorDescription());
    }

    void anotherRouterStartsAfresh()
    {
        connectTo();
        model->setHighlightedPackage(QStringLiteral("zerotier"));
        loadAndWait();
        model->toggleMark(package("wifi-qcom", false));
        QVERIFY(model->hasMarkedChanges());
        awaitValue(connection->disconnect());
        connectTo(QStringLiteral("192.0.2.9"));
        QVERIFY(!model->list());
        QVERIFY(!model->hasMarkedChanges());
        QVERIFY(!model->highlightedPackage());
    }

    // The test environment applies at once: no restart wait, no reconnect.
    void inTheTestEnvironmentWithABackupDue()
    {
        connectTo(QString(SimulatedRouter::reservedHost));
        QVERIFY(connection->sessionBackup().sessionBackupIsDue());
        model->setHighlightedPackage(QStringLiteral("container"));
        loadAndWait();
        model->toggleMark(package("wifi-qcom", false));
        holdApplyChanges();
        const qint64 writes = connection->writeGeneration();
        const qsizetype backups = QDir(BackupService::backupsDirectory()).entryList(QDir::Files).size();
        const auto task = startInBackground(model->apply());
        QVERIFY(waitUntil([&] { return shell->log.contains(QStringLiteral("applyPackageChanges")); }));
        QVERIFY(model->isApplying());
        QVERIFY(!model->canApply());
        QCOMPARE(connection->activeWriteCount(), 1);
        QCOMPARE(model->progress().total, 3);
        QCOMPARE(model->progress().currentStep, PackagesViewModel::sendStep());
        releaseApplyChanges(std::nullopt);
        QVERIFY(waitUntil([&] { return task->done; }));
        QCOMPARE(waits.pendingSleepCount(), 0);

        QCOMPARE(model->progress().doneSteps, (QStringList{PackagesViewModel::backupDone(), PackagesViewModel::sendDone(),
                                                           PackagesViewModel::checkDone()}));
        QCOMPARE(model->progress().completed, 3);
        QCOMPARE(model->outcomes(), (QList<Outcome>{{"container", true, true, true}, {"wifi-qcom", false, true, true}}));
        QVERIFY(!model->hasMarkedChanges());
        QVERIFY(!model->highlightedPackage());
        QVERIFY(!model->isApplying());
        QVERIFY(!model->applyError());
        QCOMPARE(connection->activeWriteCount(), 0);
        QCOMPARE(connection->writeGeneration(), writes + 1);
        QVERIFY(!connection->sessionBackup().sessionBackupIsDue());
        QCOMPARE(QDir(BackupService::backupsDirectory()).entryList(QDir::Files).size(), backups + 1);
    }

    void aRestartSeenAtTheFirstPoll()
    {
        connectAndLoadWithoutBackup();
        model->toggleMark(package("zerotier", true));
        holdApplyChanges();
        const auto task = startInBackground(model->apply());
        releaseApplyChanges(QStringLiteral("45s"));
        // No sleep on the clock: the router already answered with a lower uptime.
        QVERIFY(waitUntil([&] { return task->done; }));
        QCOMPARE(model->progress().total, 4);
        QCOMPARE(model->progress().completed, 4);
        QCOMPARE(model->progress().doneSteps,
                 (QStringList{PackagesViewModel::sendDone(), PackagesViewModel::restartDone(),
                              PackagesViewModel::reconnectDone(), PackagesViewModel::checkDone()}));
        QCOMPARE(model->outcomes(), (QList<Outcome>{{"zerotier", true, true, true}}));
        QCOMPARE(logged(*shell, QStringLiteral("applyPackageChanges")), 1);
        // The connection was made anew after the restart.
        QCOMPARE(router->connectCount, 2);
    }

    // One unanswered read is no restart: the connection is made anew and
    // the uptime read again.
    void aDroppedReadFollowedByAHigherUptimeIsNoRestart()
    {
        connectAndLoadWithoutBackup();
        model->toggleMark(package("zerotier", true));
        holdApplyChanges();
        const auto task = startInBackground(model->apply());
        QVERIFY(waitUntil([&] { return shell->log.contains(QStringLiteral("applyPackageChanges")); }));
        const std::shared_ptr<FakeRouter> dropped = router;
        dropped->failingMenus.insert(QString(PackagesViewModel::resourceMenuPath),
                                     RouterOSError::transportUnavailable(QStringLiteral("gone")));
        router = std::make_shared<FakeRouter>();
        router->menus.insert(QString(PackagesViewModel::resourceMenuPath), resource(QStringLiteral("3d04:05:20")));
        shell->openGate(QStringLiteral("applyPackageChanges"));
        QVERIFY(waitUntil([&] { return waits.pendingSleepCount() == 1; }));
        QCOMPARE(router->connectCount, 1);
        QCOMPARE(model->progress().currentStep, PackagesViewModel::restartStep());
        waits.advance(2s);
        QVERIFY(waitUntil([&] { return waits.pendingSleepCount() == 1; }));
        QVERIFY(!task->done);

        // Now it restarts.
        carryOut(shell->packages);
        router->menus.insert(QString(PackagesViewModel::resourceMenuPath), resource(QStringLiteral("1m")));
        waits.advance(2s);
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(!model->applyError());
        QCOMPARE(model->outcomes(), (QList<Outcome>{{"zerotier", true, true, true}}));
        // Already connected anew while waiting: no second reconnect.
        QCOMPARE(router->connectCount, 1);
    }

    void withoutAnUptimeAReconnectAfterADroppedReadCounts()
    {
        router->menus.insert(QString(PackagesViewModel::resourceMenuPath), resource(std::nullopt));
        connectAndLoadWithoutBackup();
        model->toggleMark(package("container", true));
        holdApplyChanges();
        const auto task = startInBackground(model->apply());
        QVERIFY(waitUntil([&] { return shell->log.contains(QStringLiteral("applyPackageChanges")); }));
        carryOut(shell->packages);
        router->failingMenus.insert(QString(PackagesViewModel::resourceMenuPath),
                                    RouterOSError::transportUnavailable(QStringLiteral("gone")));
        router = std::make_shared<FakeRouter>();
        router->menus.insert(QString(PackagesViewModel::resourceMenuPath), resource(std::nullopt));
        shell->openGate(QStringLiteral("applyPackageChanges"));
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(!model->applyError());
        QCOMPARE(model->progress().completed, 4);
        QCOMPARE(model->outcomes(), (QList<Outcome>{{"container", true, true, true}}));
    }

    void withoutARestartTheChangesAreAppliedOnceMoreThenGivenUp()
    {
        router->menus.insert(QString(PackagesViewModel::resourceMenuPath), resource(std::nullopt));
        connectAndLoadWithoutBackup();
        model->toggleMark(package("container", true));
        const std::chrono::milliseconds start = waits.now();
        const auto task = startInBackground(model->apply());
        finish(task);
        QCOMPARE(logged(*shell, QStringLiteral("applyPackageChanges")), 2);
        QVERIFY(waits.now() - start >= PackagesViewModel::firstRestartWait + PackagesViewModel::secondRestartWait);
        QCOMPARE(model->applyError(), RouterOSError::invalidResponse(PackagesViewModel::noRestartText()).errorDescription());
        QCOMPARE(model->progress().failedStep, PackagesViewModel::restartStep());
        QVERIFY(!model->progress().currentStep);
        QCOMPARE(model->progress().doneSteps, QStringList{PackagesViewModel::sendDone()});
        // The marks stay for another try; the list shows what the router has scheduled now.
        QCOMPARE(model->markedForInstall(), QSet<QString>{"container"});
        QCOMPARE(model->scheduledOnRouter().size(), 1);
        QVERIFY(!model->isApplying());
        QCOMPARE(connection->activeWriteCount(), 0);
    }

    // The restart waits sleep on a clock that may never move on (here it
    // never does): another router ends them instead of the deadline, and
    // the old router gets no second "apply-changes".
    void anotherRouterEndsTheRestartWait()
    {
        connectAndLoadWithoutBackup();
        model->toggleMark(package("zerotier", true));
        const auto task = startInBackground(model->apply());
        QVERIFY(waitUntil([&] { return waits.pendingSleepCount() == 1; }));
        QCOMPARE(model->progress().currentStep, PackagesViewModel::restartStep());
        awaitValue(connection->disconnect());
        connectTo(QStringLiteral("192.0.2.9"));
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(!task->error);
        QCOMPARE(waits.pendingSleepCount(), 0);
        QCOMPARE(logged(*shell, QStringLiteral("applyPackageChanges")), 1);
        QVERIFY(!model->isApplying());
        QVERIFY(!model->applyError());
        QCOMPARE(model->progress(), ApplyProgress());
        QVERIFY(model->outcomes().isEmpty());
        QCOMPARE(connection->activeWriteCount(), 0);
    }

    // Nor does the wait keep a view model that goes: it ends with it, and
    // only the write bracket is closed.
    void aViewModelThatGoesEndsTheRestartWait()
    {
        connectAndLoadWithoutBackup();
        model->toggleMark(package("zerotier", true));
        const qint64 writes = connection->writeGeneration();
        const auto task = startInBackground(model->apply());
        QVERIFY(waitUntil([&] { return waits.pendingSleepCount() == 1; }));
        QCOMPARE(connection->activeWriteCount(), 1);
        const std::weak_ptr<PackagesViewModel> gone = model;
        model.reset();
        QVERIFY(gone.expired());
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(!task->error);
        QCOMPARE(waits.pendingSleepCount(), 0);
        QCOMPARE(logged(*shell, QStringLiteral("applyPackageChanges")), 1);
        QCOMPARE(connection->activeWriteCount(), 0);
        QCOMPARE(connection->writeGeneration(), writes + 1);
    }

    void aReloadThatFailsLeavesTheResultUnknown()
    {
        connectAndLoadWithoutBackup(QString(SimulatedRouter::reservedHost));
        model->toggleMark(package("container", true));
        model->toggleMark(package("wifi-qcom", false));
        holdApplyChanges();
        const auto task = startInBackground(model->apply());
        QVERIFY(waitUntil([&] { return shell->log.contains(QStringLiteral("applyPackageChanges")); }));
        shell->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH-Verbindung fehlgeschlagen: gone"));
        shell->openGate(QStringLiteral("applyPackageChanges"));
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(model->loadError());
        QVERIFY(!model->applyError());
        QCOMPARE(model->outcomes(), (QList<Outcome>{{"container", true, false, false}, {"wifi-qcom", false, false, false}}));
    }

    void takingBackAWaitingChange()
    {
        shell->packages.packages.append(package("hotspot", true, 1000, QStringLiteral("scheduled for install")));
        connectTo();
        loadAndWait();
        const qint64 writes = connection->writeGeneration();
        const int listings = logged(*shell, QStringLiteral("fetchPackages"));
        awaitValue(model->undoScheduled(model->scheduledOnRouter().first()));
        QVERIFY(shell->log.contains(QStringLiteral("runPackageAction disable hotspot")));
        // The session backup was due and came first, inside the write bracket.
        QVERIFY(shell->log.indexOf(QStringLiteral("exportConfiguration"))
                < shell->log.indexOf(QStringLiteral("runPackageAction disable hotspot")));
        QVERIFY(!connection->sessionBackup().sessionBackupIsDue());
        QCOMPARE(connection->writeGeneration(), writes + 1);
        QCOMPARE(connection->activeWriteCount(), 0);
        QVERIFY(model->scheduledOnRouter().isEmpty());
        QVERIFY(logged(*shell, QStringLiteral("fetchPackages")) > listings);
        QVERIFY(!model->applyError());
    }

    void takingBackNothingSendsNothing()
    {
        connectTo();
        loadAndWait();
        const int listings = logged(*shell, QStringLiteral("fetchPackages"));
        awaitValue(model->undoScheduled(package("container", true)));
        QVERIFY(!shell->log.contains(QStringLiteral("exportConfiguration")));
        QVERIFY(logged(*shell, QStringLiteral("fetchPackages")) > listings);
        QCOMPARE(connection->writeGeneration(), 0);
    }

    void aRefusedUndoIsShown()
    {
        shell->packages.packages.append(package("hotspot", true, 1000, QStringLiteral("scheduled for install")));
        refusedActions.insert(QStringLiteral("disable hotspot"));
        connectAndLoadWithoutBackup();
        awaitValue(model->undoScheduled(model->scheduledOnRouter().first()));
        QCOMPARE(model->applyError(),
                 RouterOSError::invalidResponse(QStringLiteral("failure: not enough space")).errorDescription());
        QVERIFY(!model->undoingPackage());
        QCOMPARE(connection->activeWriteCount(), 0);
    }

    // The refusal of the router the undo went to is not shown for the next one.
    void aRefusedUndoOfTheOldRouterIsNotShownForTheNewOne()
    {
        shell->packages.packages.append(package("hotspot", true, 1000, QStringLiteral("scheduled for install")));
        refusedActions.insert(QStringLiteral("disable hotspot"));
        connectAndLoadWithoutBackup();
        shell->closeGate(QStringLiteral("runPackageAction"));
        const auto task = startInBackground(model->undoScheduled(model->scheduledOnRouter().first()));
        QVERIFY(waitUntil([&] { return shell->log.contains(QStringLiteral("runPackageAction disable hotspot")); }));
        awaitValue(connection->disconnect());
        connectTo(QStringLiteral("192.0.2.9"));
        shell->openGate(QStringLiteral("runPackageAction"));
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(!task->error);
        QVERIFY(!model->applyError());
        QVERIFY(!model->undoingPackage());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestPackagesViewModel)
#include "tst_PackagesViewModel.moc"
