#include "Core/Async/CancelToken.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/RouterChange.h"
#include "support/AsyncTestSupport.h"
#include "support/BackupTestFiles.h"
#include "support/FakeRouterAccess.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const QString routerA = QStringLiteral("192.0.2.1");
const QString routerB = QStringLiteral("192.0.2.2");

RouterOSCommand commandNamed(const QString &name)
{
    return RouterOSCommand(QStringLiteral("/interface list"), RouterOSCommand::Operation::add(),
                           {{QStringLiteral("name"), name}}, QStringLiteral("Liste ") + name);
}

// How a change ends in the rows of bracketClosesOnEveryWayOut.
enum class Ending { success, refusal, cancel, earlyReturn, throwBeforeStart };

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestRouterChange : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeRouterAccess> access;
    std::optional<QString> storedPassword;

    BackupService backups()
    {
        BackupService::Environment environment;
        const std::shared_ptr<FakeRouter> shell = access->router;
        environment.makeShell = [shell](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        environment.loadBackupPassword = passwordSourceReading(&storedPassword);
        return BackupService(environment);
    }

    // A change of two commands on `owner`, with the session backup when it
    // is due; the states it published go to `shown`.
    QCoro::Task<bool> runTwoCommands(QObject *owner, std::shared_ptr<QList<RouterChange::State>> shown)
    {
        RouterChange change(access.get(), backups(), owner, [shown](const RouterChange::State &state) {
            shown->append(state);
        });
        change.start(2);
        std::exception_ptr failure;
        try {
            co_await change.backUpIfDue();
            for (const QString &name : {QStringLiteral("eins"), QStringLiteral("zwei")}) {
                change.setStep(QStringLiteral("Sende ") + name);
                co_await change.send(commandNamed(name));
                change.completeStep();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        co_return change.finish(failure);
    }

private Q_SLOTS:
    void init()
    {
        QDir(BackupService::defaultDirectory()).removeRecursively();
        access = std::make_unique<FakeRouterAccess>();
        access->connectTo(routerA);
        storedPassword.reset();
    }

    void aChangeShowsEachStepAndItsOutcome()
    {
        auto shown = std::make_shared<QList<RouterChange::State>>();
        QObject owner;
        QVERIFY(awaitValue(runTwoCommands(&owner, shown)));
        const RouterChange::State last = shown->last();
        QVERIFY(last.succeeded);
        QVERIFY(!last.isRunning);
        QCOMPARE(last.progress.total, 3); // the session backup was due
        QCOMPARE(last.progress.completed, 3);
        QCOMPARE(last.progress.doneSteps, (QStringList{RouterChange::backupDoneStep(), QStringLiteral("Sende eins"),
                                                       QStringLiteral("Sende zwei")}));
        QCOMPARE(access->writes.size(), 2);
        QVERIFY(!access->sessionBackup().sessionBackupIsDue());
        QCOMPARE(access->activeWriteCount(), 0);
        QCOMPARE(access->writeGeneration(), 1);
    }

    // The outcome is shown only once the bracket is closed: screens that
    // read again on the write generation see the finished change.
    void theBracketClosesBeforeTheOutcomeShows()
    {
        std::optional<int> writesOpenWhenShown;
        RouterChange change(access.get(), backups(), nullptr, [&](const RouterChange::State &state) {
            if (!state.isRunning)
                writesOpenWhenShown = access->activeWriteCount();
        });
        change.start(1, RouterChange::Backup::none);
        QCOMPARE(access->activeWriteCount(), 1);
        QVERIFY(change.finish(nullptr));
        QCOMPARE(writesOpenWhenShown, 0);
    }

    void bracketClosesOnEveryWayOut_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("success") << Ending::success;
        QTest::newRow("the router refuses") << Ending::refusal;
        QTest::newRow("cancelled") << Ending::cancel;
        QTest::newRow("left without finish") << Ending::earlyReturn;
        QTest::newRow("a failure before anything is sent") << Ending::throwBeforeStart;
    }

    void bracketClosesOnEveryWayOut()
    {
        QFETCH(Ending, ending);
        access->router->refuse = [](const RouterOSCommand &) -> std::optional<RouterOSError> {
            return RouterOSError::invalidResponse(QStringLiteral("failure: refused"));
        };
        const auto run = [this, ending]() -> QCoro::Task<void> {
            RouterChange change(access.get(), BackupService(), nullptr);
            change.start(1, RouterChange::Backup::none);
            if (ending == Ending::earlyReturn)
                co_return;
            std::exception_ptr failure;
            try {
                if (ending == Ending::throwBeforeStart)
                    throw RouterOSError::notConnected();
                if (ending == Ending::cancel)
                    throw OperationCancelled();
                if (ending == Ending::refusal)
                    co_await change.send(commandNamed(QStringLiteral("eins")));
            } catch (...) {
                failure = std::current_exception();
            }
            change.finish(failure);
        };
        awaitValue(run());
        QCOMPARE(access->activeWriteCount(), 0);
        // Closed once, not once per way out.
        QCOMPARE(access->writeGeneration(), 1);
    }

    void aRefusalIsTheFailureOfItsStep()
    {
        access->router->refuse = [](const RouterOSCommand &command) -> std::optional<RouterOSError> {
            if (command.displayLine().contains(QLatin1String("zwei")))
                return RouterOSError::invalidResponse(QStringLiteral("failure: already have such name"));
            return std::nullopt;
        };
        auto shown = std::make_shared<QList<RouterChange::State>>();
        QObject owner;
        QVERIFY(awaitValue(runTwoCommands(&owner, shown)));
        const RouterChange::State last = shown->last();
        QVERIFY(!last.succeeded);
        QCOMPARE(last.progress.failedStep, QStringLiteral("Sende zwei"));
        QCOMPARE(last.error,
                 RouterOSError::invalidResponse(QStringLiteral("failure: already have such name")).errorDescription());
        QCOMPARE(access->activeWriteCount(), 0);
    }

    // The owner going away closes the bracket at once, not only when the
    // change resumes; the change then publishes nothing more.
    void anOwnerThatGoesClosesTheBracketAtOnce()
    {
        access->sessionBackup().setHasExpertToolBackedUpThisSession(true);
        access->router->closeGate(QStringLiteral("apply"));
        auto shown = std::make_shared<QList<RouterChange::State>>();
        auto *owner = new QObject;
        bool ended = false;
        bool ownerWasThere = true;
        const auto run = [&]() -> QCoro::Task<void> {
            ownerWasThere = co_await runTwoCommands(owner, shown);
            ended = true;
        };
        auto task = run();
        QVERIFY(waitUntil([&] { return access->writes.size() == 1; }));
        QCOMPARE(access->activeWriteCount(), 1);
        const qsizetype shownBefore = shown->size();
        delete owner;
        QCOMPARE(access->activeWriteCount(), 0);
        access->router->openGate(QStringLiteral("apply"));
        QVERIFY(waitUntil([&] { return ended; }));
        QVERIFY(!ownerWasThere);
        QCOMPARE(shown->size(), shownBefore);
        // The second command was never sent, and the bracket closed once.
        QCOMPARE(access->writes.size(), 1);
        QCOMPARE(access->writeGeneration(), 1);
    }

    // Another router connected while the change waits: nothing more reaches
    // it, the step shows as failed with its reason, and the new router's
    // backup is still due.
    void anotherRouterStopsTheChange_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QString>("failedStep");
        QTest::addColumn<int>("writesToA");
        QTest::newRow("while the backup runs") << QStringLiteral("exportConfiguration") << RouterChange::backupStep() << 0;
        QTest::newRow("while a command waits") << QStringLiteral("apply") << QStringLiteral("Sende eins") << 1;
    }

    void anotherRouterStopsTheChange()
    {
        QFETCH(QString, gate);
        QFETCH(QString, failedStep);
        QFETCH(int, writesToA);
        access->router->closeGate(gate);
        auto shown = std::make_shared<QList<RouterChange::State>>();
        QObject owner;
        bool ended = false;
        const auto run = [&]() -> QCoro::Task<void> {
            co_await runTwoCommands(&owner, shown);
            ended = true;
        };
        auto task = run();
        const QString waitingCall = gate == QLatin1String("apply")
                                        ? QStringLiteral("apply ") + commandNamed(QStringLiteral("eins")).cliLine()
                                        : QStringLiteral("exportConfiguration");
        QVERIFY(waitUntil([&] { return access->router->log.contains(waitingCall); }));
        access->connectTo(routerB);
        access->router->openGate(gate);
        QVERIFY(waitUntil([&] { return ended; }));

        const RouterChange::State last = shown->last();
        QVERIFY(!last.succeeded);
        QCOMPARE(last.error, RouterChange::routerChangedError().errorDescription());
        QCOMPARE(last.progress.failedStep, failedStep);
        QCOMPARE(access->writes.size(), writesToA);
        for (const QString &write : std::as_const(access->writes))
            QVERIFY2(write.startsWith(routerA), qPrintable(write));
        QCOMPARE(access->activeWriteCount(), 0);
        QVERIFY(access->sessionBackup().sessionBackupIsDue());
    }

    // The session backup exported the router it started with: it marks the
    // session only when that router is still the connected one.
    void theSessionBackupCountsOnlyForTheRouterItExported_data()
    {
        QTest::addColumn<bool>("switchMeanwhile");
        QTest::addColumn<bool>("dueAfterwards");
        QTest::newRow("same router") << false << false;
        QTest::newRow("another router meanwhile") << true << true;
    }

    void theSessionBackupCountsOnlyForTheRouterItExported()
    {
        QFETCH(bool, switchMeanwhile);
        QFETCH(bool, dueAfterwards);
        access->router->closeGate(QStringLiteral("exportConfiguration"));
        BackupService service = backups();
        bool ended = false;
        const auto run = [&]() -> QCoro::Task<void> {
            co_await service.ensureSessionBackup(access.get());
            ended = true;
        };
        auto task = run();
        QVERIFY(waitUntil([&] { return access->router->log.contains(QStringLiteral("exportConfiguration")); }));
        if (switchMeanwhile)
            access->connectTo(routerB);
        access->router->openGate(QStringLiteral("exportConfiguration"));
        QVERIFY(waitUntil([&] { return ended; }));
        QCOMPARE(access->sessionBackup().sessionBackupIsDue(), dueAfterwards);
    }

    void aChangeWithoutConnectionFailsWithNotConnected()
    {
        std::optional<RouterChange::State> last;
        RouterChange change(nullptr, BackupService(), nullptr, [&](const RouterChange::State &state) { last = state; });
        change.start(1);
        QVERIFY(!change.backupIsDue());
        const std::exception_ptr failure = awaitFailure(change.send(commandNamed(QStringLiteral("eins"))));
        QVERIFY(change.finish(failure));
        QCOMPARE(last->error, RouterOSError::notConnected().errorDescription());
    }

    // What went out to a router the connection no longer reaches: the
    // bracket closes and no outcome shows.
    void aDroppedOutcomeShowsNothing()
    {
        std::optional<RouterChange::State> last;
        RouterChange change(access.get(), BackupService(), nullptr, [&](const RouterChange::State &state) { last = state; });
        change.start(2, RouterChange::Backup::none);
        change.setStep(QStringLiteral("Sende eins"));
        access->connectTo(routerB);
        QVERIFY(!change.reachesSameRouter());
        change.dropOutcome();
        QCOMPARE(*last, RouterChange::State());
        QCOMPARE(access->activeWriteCount(), 0);
    }

    void aReadOfAnotherRouterGivesNothing_data()
    {
        QTest::addColumn<bool>("switchMeanwhile");
        QTest::newRow("same router") << false;
        QTest::newRow("another router meanwhile") << true;
    }

    void aReadOfAnotherRouterGivesNothing()
    {
        QFETCH(bool, switchMeanwhile);
        access->router->menus.insert(QStringLiteral("/ip address"),
                                     RouterOSMenuItemList{RouterOSMenuItem(QStringLiteral("*1"), {})});
        access->router->closeGate(QStringLiteral("fetchMenuItems"));
        std::optional<std::optional<RouterOSMenuItemList>> read;
        const auto run = [&]() -> QCoro::Task<void> {
            read = co_await access->fetchMenuItemsOfThisRouter(QStringLiteral("/ip address"));
        };
        auto task = run();
        QVERIFY(waitUntil([&] { return access->router->log.contains(QStringLiteral("fetchMenuItems /ip address")); }));
        if (switchMeanwhile)
            access->connectTo(routerB);
        access->router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return read.has_value(); }));
        QCOMPARE(read->has_value(), !switchMeanwhile);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterChange)
#include "tst_RouterChange.moc"
