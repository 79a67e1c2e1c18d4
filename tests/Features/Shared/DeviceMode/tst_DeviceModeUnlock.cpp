#include "Core/Async/ManualClock.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using State = DeviceModeUnlock::State;
using Fields = QMap<QString, QString>;

namespace {

QString describe(const State &state)
{
    switch (state.stateCase()) {
    case State::Case::waitingForButton:
        return QStringLiteral("waitingForButton(%1)").arg(state.text());
    case State::Case::failed:
        return QStringLiteral("failed(%1)").arg(state.text());
    case State::Case::idle:
        return QStringLiteral("idle");
    case State::Case::preparing:
        return QStringLiteral("preparing");
    case State::Case::restarting:
        return QStringLiteral("restarting");
    }
    return {};
}

RouterOSMenuItemList deviceMode(const Fields &fields)
{
    return {RouterOSMenuItem{QStringLiteral("singleton"), fields}};
}

const QString pressLine = QStringLiteral("update: please activate by turning power off or pressing reset or mode button in 5m00s");

} // namespace

class TestDeviceModeUnlock : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::shared_ptr<FakeRouter> shell;
    std::unique_ptr<DeviceModeUnlock> unlock;
    QStringList states;
    int unlockedCalls = 0;
    QString stateWhenUnlocked;
    int baselineSleeps = 0;

    BackupService backups()
    {
        BackupService::Environment environment;
        environment.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        environment.loadBackupPassword = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        return BackupService(environment);
    }

    // Moves the clock on whenever the flow waits, until `until` holds.
    bool advanceUntil(const std::function<bool()> &until, int maxSteps = 100)
    {
        for (int i = 0; i < maxSteps; ++i) {
            // The connection service's health monitor always sleeps too.
            if (!waitUntil([&] { return until() || clock.pendingSleepCount() > baselineSleeps; }))
                return false;
            if (until())
                return true;
            clock.advance(DeviceModeUnlock::recheckPause);
        }
        return until();
    }

    int deviceModeReads() const { return router->log.count(QStringLiteral("fetchMenuItems /system device-mode")); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        QDir(BackupService::defaultDirectory()).removeRecursively();
        // Probes would also move with the clock; these tests are about the flow.
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        router->menus.insert(QString(DeviceModeUnlock::menuPath),
                             deviceMode({{QStringLiteral("mode"), QStringLiteral("home")},
                                         {QStringLiteral("hotspot"), QStringLiteral("no")}}));
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shell->deviceModeOutput = {pressLine};
        const ShellFactory::Maker makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        service = testConnectionService(clock, activity, makeShell);
        const RouterOSCredentials credentials{QStringLiteral("192.168.88.1"), QStringLiteral("admin"),
                                              QStringLiteral("pw"), 443, 22};
        awaitValue(service->connect(credentials, factoryOf(router), factoryOf(shell)));
        QVERIFY(service->state().isConnected());
        router->log.clear();
        shell->log.clear();
        baselineSleeps = clock.pendingSleepCount();

        unlock = std::make_unique<DeviceModeUnlock>(QStringLiteral("hotspot"), service.get(), backups());
        states.clear();
        unlockedCalls = 0;
        QObject::connect(unlock.get(), &DeviceModeUnlock::stateChanged, this, [this] {
            const QString entry = describe(unlock->state());
            if (states.isEmpty() || states.last() != entry)
                states.append(entry);
        });
        unlock->setOnUnlocked([this]() -> QCoro::Task<void> {
            ++unlockedCalls;
            stateWhenUnlocked = describe(unlock->state());
            co_return;
        });
    }

    void cleanup()
    {
        unlock.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void checkReadsTheFeature_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("no") << Fields{{QStringLiteral("hotspot"), QStringLiteral("no")}} << true;
        QTest::newRow("false") << Fields{{QStringLiteral("hotspot"), QStringLiteral("false")}} << true;
        QTest::newRow("yes") << Fields{{QStringLiteral("hotspot"), QStringLiteral("yes")}} << false;
        QTest::newRow("No") << Fields{{QStringLiteral("hotspot"), QStringLiteral("No")}} << false;
        QTest::newRow("0") << Fields{{QStringLiteral("hotspot"), QStringLiteral("0")}} << false;
        QTest::newRow("disabled") << Fields{{QStringLiteral("hotspot"), QStringLiteral("disabled")}} << false;
        QTest::newRow("missing") << Fields{{QStringLiteral("fetch"), QStringLiteral("no")}} << false;
    }

    void checkReadsTheFeature()
    {
        QFETCH(Fields, fields);
        QFETCH(bool, blocked);
        unlock->setIsBlocked(!blocked);
        router->menus.insert(QString(DeviceModeUnlock::menuPath), deviceMode(fields));
        QVERIFY(awaitValue(unlock->check()));
        QCOMPARE(unlock->isBlocked(), blocked);
    }

    // Whether the feature is blocked and where the flow stands are
    // announced each by its own signal.
    void eachGroupAnnouncesItself_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("blockedAnnounced");
        QTest::addColumn<bool>("stateAnnounced");
        QTest::newRow("set blocked") << QStringLiteral("setBlocked") << true << false;
        QTest::newRow("read from the router") << QStringLiteral("check") << true << false;
        QTest::newRow("cancelled") << QStringLiteral("cancel") << false << true;
    }

    void eachGroupAnnouncesItself()
    {
        QFETCH(QString, step);
        QFETCH(bool, blockedAnnounced);
        QFETCH(bool, stateAnnounced);
        const QSignalSpy blocked(unlock.get(), &DeviceModeUnlock::blockedChanged);
        const QSignalSpy state(unlock.get(), &DeviceModeUnlock::stateChanged);
        if (step == QLatin1String("setBlocked")) {
            unlock->setIsBlocked(true);
        } else if (step == QLatin1String("check")) {
            QVERIFY(awaitValue(unlock->check()));
            QVERIFY(unlock->isBlocked());
        } else {
            unlock->cancel();
        }
        QCOMPARE(blocked.size() > 0, blockedAnnounced);
        QCOMPARE(state.size() > 0, stateAnnounced);
    }

    void anUnreadableDeviceModeKeepsTheLastAnswer()
    {
        unlock->setIsBlocked(true);
        router->menus.insert(QString(DeviceModeUnlock::menuPath), {});
        QVERIFY(!awaitValue(unlock->check()));
        QVERIFY(unlock->isBlocked());
        router->failingMenus.insert(QString(DeviceModeUnlock::menuPath), RouterOSError::timedOut(5s));
        QVERIFY(!awaitValue(unlock->check()));
        QVERIFY(unlock->isBlocked());

        awaitValue(service->disconnect());
        router->log.clear();
        QVERIFY(!awaitValue(unlock->check()));
        QVERIFY(router->log.isEmpty());
    }

    void aConfirmedUnlockWaitsForTheRouterAndEndsIdle()
    {
        unlock->setIsBlocked(true);
        states.clear();
        shell->closeGate(QStringLiteral("requestDeviceModeChange"));
        unlock->start();
        QCOMPARE(unlock->state(), State::preparing());
        QVERIFY(waitUntil([this] { return unlock->state().is(State::Case::waitingForButton); }));
        QCOMPARE(unlock->state(), State::waitingForButton(pressLine));
        // The session backup was made before anything was sent.
        QCOMPARE(QDir(BackupService::defaultDirectory()).entryList(QDir::Files).size(), 1);
        QVERIFY(shell->log.indexOf(QStringLiteral("exportConfiguration"))
                < shell->log.indexOf(QStringLiteral("requestDeviceModeChange hotspot=yes")));

        // The press is confirmed; the router restarts and is unreachable twice.
        router->failingMenus.insert(QString(DeviceModeUnlock::menuPath),
                                    RouterOSError::transportUnavailable(QStringLiteral("weg")));
        shell->openGate(QStringLiteral("requestDeviceModeChange"));
        QVERIFY(waitUntil([this] { return unlock->state() == State::restarting(); }));
        QVERIFY(advanceUntil([this] { return deviceModeReads() == 2; }));
        router->failingMenus.clear();
        router->menus.insert(QString(DeviceModeUnlock::menuPath),
                             deviceMode({{QStringLiteral("hotspot"), QStringLiteral("yes")}}));
        QVERIFY(advanceUntil([this] { return unlock->state() == State::idle(); }));
        QVERIFY(waitUntil([this] { return unlockedCalls == 1; }));
        QCOMPARE(stateWhenUnlocked, QStringLiteral("idle"));
        QVERIFY(!unlock->isBlocked());
        QCOMPARE(deviceModeReads(), 3);
        QCOMPARE(states, QStringList({QStringLiteral("preparing"), QStringLiteral("waitingForButton(") + pressLine + u')',
                                      QStringLiteral("restarting"), QStringLiteral("idle")}));
    }

    void cancellingWhileWaitingForTheButtonEndsIdle()
    {
        shell->closeGate(QStringLiteral("requestDeviceModeChange"));
        unlock->start();
        QVERIFY(waitUntil([this] { return unlock->state().is(State::Case::waitingForButton); }));
        unlock->cancel();
        QCOMPARE(unlock->state(), State::idle());
        // The session was closed, which ends the router's wait; the failure
        // that follows is not shown.
        QVERIFY(waitUntil([this] { return shell->log.count(QStringLiteral("disconnect")) >= 2; }));
        drainPostedEvents();
        QCOMPARE(unlock->state(), State::idle());
        QCOMPARE(states.last(), QStringLiteral("idle"));
    }

    void cancellingDuringTheBackupSendsNothing()
    {
        shell->closeGate(QStringLiteral("exportConfiguration"));
        unlock->start();
        QVERIFY(waitUntil([this] { return shell->log.contains(QStringLiteral("exportConfiguration")); }));
        unlock->cancel();
        shell->openGate(QStringLiteral("exportConfiguration"));
        QVERIFY(waitUntil([this] { return shell->log.count(QStringLiteral("disconnect")) == 1; }));
        drainPostedEvents();
        QVERIFY(!shell->log.contains(QStringLiteral("requestDeviceModeChange hotspot=yes")));
        QCOMPARE(unlock->state(), State::idle());
    }

    void failures_data()
    {
        QTest::addColumn<bool>("backupFails");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("message");
        QTest::newRow("backup fails") << true << true << QStringLiteral("Export nicht möglich.");
        QTest::newRow("not confirmed in time") << false << false << DeviceModeUnlock::notConfirmedMessage();
    }

    void failures()
    {
        QFETCH(bool, backupFails);
        QFETCH(bool, confirmed);
        QFETCH(QString, message);
        if (backupFails)
            shell->failingMenus.insert(QStringLiteral("/export"), RouterOSError::transportUnavailable(message));
        shell->deviceModeConfirmed = confirmed;
        unlock->start();
        QVERIFY(waitUntil([this] { return unlock->state().is(State::Case::failed); }));
        QCOMPARE(unlock->state(), State::failed(message));
        QCOMPARE(shell->log.contains(QStringLiteral("requestDeviceModeChange hotspot=yes")), !backupFails);
    }

    void aRouterThatComesBackBlockedOrNeverFails_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<QString>("message");
        QTest::newRow("still blocked") << true << DeviceModeUnlock::stillBlockedMessage();
        QTest::newRow("never back") << false << DeviceModeUnlock::notBackMessage();
    }

    void aRouterThatComesBackBlockedOrNeverFails()
    {
        QFETCH(bool, comesBack);
        QFETCH(QString, message);
        if (!comesBack)
            router->failingMenus.insert(QString(DeviceModeUnlock::menuPath),
                                        RouterOSError::transportUnavailable(QStringLiteral("weg")));
        unlock->start();
        QVERIFY(waitUntil([this] { return unlock->state() == State::restarting(); }));
        QVERIFY(advanceUntil([this] { return unlock->state().is(State::Case::failed); }));
        QCOMPARE(unlock->state(), State::failed(message));
        QCOMPARE(deviceModeReads(), comesBack ? 1 : DeviceModeUnlock::recheckCount);
        QCOMPARE(unlockedCalls, 0);
    }

    void startingAgainCancelsTheRunningFlow()
    {
        shell->closeGate(QStringLiteral("requestDeviceModeChange"));
        unlock->start();
        QVERIFY(waitUntil([this] { return unlock->state().is(State::Case::waitingForButton); }));
        unlock->start();
        QCOMPARE(states.count(QStringLiteral("preparing")), 2);
        QVERIFY(waitUntil([this] { return unlock->state() == State::restarting(); }));
        // The first flow, cancelled, published nothing after the new start.
        const QStringList afterRestart = states.mid(states.lastIndexOf(QStringLiteral("preparing")));
        QVERIFY(!afterRestart.contains(QStringLiteral("idle")));
        QVERIFY(std::none_of(afterRestart.cbegin(), afterRestart.cend(),
                             [](const QString &entry) { return entry.startsWith(QLatin1String("failed")); }));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestDeviceModeUnlock)
#include "tst_DeviceModeUnlock.moc"
