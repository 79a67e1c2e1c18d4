#include "Core/Async/ManualClock.h"
#include "Core/Networking/SSHTransport.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/UpdateService.h"
#include "support/AsyncTestSupport.h"
#include "support/FakeRouter.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

namespace {

RouterOSCredentials credentials()
{
    return RouterOSCredentials{QStringLiteral("192.0.2.7"), QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

RouterOSMenuItem updateStatus(const QMap<QString, QString> &fields)
{
    return RouterOSMenuItem{QStringLiteral("*0"), fields};
}

RouterPackage package(const QString &name, bool available, const QString &scheduled = {})
{
    return RouterPackage{name, available, false, scheduled, 1000, QStringLiteral("7.16")};
}

QString packageActionRefusal() { return QStringLiteral("no such item (/system/package/enable; line 1)"); }

int sshLogins(const SSHTestServer &server)
{
    return int(server.sshdLog().count(QRegularExpression(QStringLiteral("Accepted password"))));
}

} // namespace

// The update service against an in-memory shell (every session a fresh
// one, the waits on a manual clock), the simulated router, and a real sshd.
class TestUpdateService : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    // The sessions opened, in order; each starts from `m_template`.
    QList<std::shared_ptr<FakeRouter>> m_sessions;
    std::unique_ptr<FakeRouter> m_template;
    std::function<void(FakeRouter &)> m_prepare;

    UpdateService service()
    {
        UpdateService::Environment environment;
        environment.clock = &m_clock;
        environment.makeShell = [this](const RouterOSCredentials &) {
            auto session = std::make_shared<FakeRouter>();
            session->menus = m_template->menus;
            session->packages = m_template->packages;
            session->connectFailure = m_template->connectFailure;
            session->installFailure = m_template->installFailure;
            session->firmwareFailure = m_template->firmwareFailure;
            session->rebootFailure = m_template->rebootFailure;
            session->firmwareAnswer = m_template->firmwareAnswer;
            session->refusePackageAction = m_template->refusePackageAction;
            if (m_prepare)
                m_prepare(*session);
            m_sessions.append(session);
            return std::shared_ptr<RouterOSShell>(session);
        };
        return UpdateService(environment);
    }

    // Lets each wait on the clock pass at once until `task` has ended.
    template<typename T>
    std::exception_ptr runToEnd(const std::shared_ptr<BackgroundTask<T>> &task, std::chrono::milliseconds step,
                                int maxSteps = 200)
    {
        if (!advanceUntil(m_clock, step, [&] { return task->done; }, maxSteps))
            return std::make_exception_ptr(std::runtime_error("did not end"));
        return task->error;
    }

    // How many waits on the clock the task made until it ended; each is let pass at once.
    template<typename T>
    int sleepsUntilDone(const std::shared_ptr<BackgroundTask<T>> &task, std::chrono::milliseconds step)
    {
        int sleeps = 0;
        while (!task->done && sleeps < 300) {
            if (!waitUntil([&] { return task->done || m_clock.pendingSleepCount() > 0; }) || task->done)
                break;
            ++sleeps;
            m_clock.advance(step);
        }
        return sleeps;
    }

    QStringList calls(const FakeRouter &session, const QString &operation) const
    {
        QStringList found;
        for (const QString &line : session.log) {
            if (line.startsWith(operation))
                found << line;
        }
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_sessions.clear();
        m_template = std::make_unique<FakeRouter>();
        m_prepare = {};
        m_template->menus.insert(QString(UpdateService::updateMenuPath),
                                {updateStatus({{"channel", "stable"},
                                               {"installed-version", "7.15.3"},
                                               {"latest-version", "7.16"},
                                               {"status", "New version is available"}})});
    }

    void updateCheckReadsTheAnswerThreeSecondsLater()
    {
        const auto task = startInBackground(service().checkForUpdates(credentials()));
        QVERIFY(waitUntil([&] { return m_clock.pendingSleepCount() == 1; }));
        QCOMPARE(m_sessions.size(), 1);
        QCOMPARE(m_sessions.first()->log, (QStringList{"connect", "end connect", "checkForPackageUpdates",
                                                       "end checkForPackageUpdates"}));
        m_clock.advance(2999ms);
        drainPostedEvents();
        QVERIFY(!task->done);
        m_clock.advance(1ms);
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(!task->error);
        QCOMPARE(*task->value, (PackageUpdateInfo{"stable", "7.15.3", "7.16", "New version is available"}));
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("fetchMenuItems")),
                 QStringList{"fetchMenuItems /system package update"});
        QCOMPARE(m_sessions.first()->log.last(), QStringLiteral("disconnect"));
    }

    void updateCheckWithOnlyAStatusOrNothing()
    {
        m_template->menus.insert(QString(UpdateService::updateMenuPath),
                                {updateStatus({{"status", "System is already up to date"}})});
        auto task = startInBackground(service().checkForUpdates(credentials()));
        QVERIFY(!runToEnd(task, 1s));
        QCOMPARE(*task->value, (PackageUpdateInfo{"unbekannt", "unbekannt", "unbekannt", "System is already up to date"}));

        m_template->menus.insert(QString(UpdateService::updateMenuPath), {});
        task = startInBackground(service().checkForUpdates(credentials()));
        const auto error = exceptionAs<RouterOSError>(runToEnd(task, 1s));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(QStringLiteral("system/package/update")));
        // The session is closed after a failure too.
        QCOMPARE(m_sessions.last()->disconnectCount, 1);
    }

    void aFailedConnectReachesTheCallerWithoutADisconnect()
    {
        m_template->connectFailure = RouterOSError::untrustedSSHHostKey(QStringLiteral("AB:CD"));
        const auto error = exceptionAs<RouterOSError>(awaitFailure(service().reboot(credentials())));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::untrustedSSHHostKey(QStringLiteral("AB:CD")));
        QCOMPARE(m_sessions.size(), 1);
        QCOMPARE(m_sessions.first()->disconnectCount, 0);
    }

    void routerCommandsPassOnTheirAnswerOrRefusal()
    {
        m_template->firmwareAnswer = QStringLiteral("Do you really want to upgrade firmware? [y/n]\r\nfirmware upgraded\r\n");
        QCOMPARE(awaitValue(service().upgradeRouterboardFirmware(credentials())), m_template->firmwareAnswer);
        QVERIFY(!awaitFailure(service().installUpdate(credentials())));
        QVERIFY(!awaitFailure(service().reboot(credentials())));
        QCOMPARE(m_sessions.size(), 3);
        for (const auto &session : std::as_const(m_sessions))
            QCOMPARE(session->disconnectCount, 1);

        // A refusal of the router is a failure, never "sent".
        const RouterOSError refusal = RouterOSError::invalidResponse(QStringLiteral("RouterOS meldete Fehler (Exit-Code 1)"));
        m_template->firmwareFailure = refusal;
        m_template->installFailure = refusal;
        m_template->rebootFailure = refusal;
        QVERIFY(exceptionAs<RouterOSError>(awaitFailure(service().upgradeRouterboardFirmware(credentials()))) == refusal);
        QVERIFY(exceptionAs<RouterOSError>(awaitFailure(service().installUpdate(credentials()))) == refusal);
        QVERIFY(exceptionAs<RouterOSError>(awaitFailure(service().reboot(credentials()))) == refusal);
        QCOMPARE(m_sessions.last()->disconnectCount, 1);
    }

    void fetchingPackagesLooksForUpdatesWhenNoneIsOffered_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("listings");
        QTest::newRow("offered") << false << true << 0 << 1;
        QTest::newRow("none offered") << false << false << 1 << 2;
        QTest::newRow("refresh") << true << false << 1 << 1;
    }
    void fetchingPackagesLooksForUpdatesWhenNoneIsOffered()
    {
        QFETCH(bool, refresh);
        QFETCH(bool, offered);
        QFETCH(int, checks);
        QFETCH(int, listings);
        m_template->packages.packages = {package("routeros", false), package("wifi-qcom", offered)};
        const auto task = startInBackground(service().fetchPackages(credentials(), refresh));
        QVERIFY(!runToEnd(task, 1s));
        QCOMPARE(m_sessions.size(), 1);
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("checkForPackageUpdates")).size(), checks);
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("fetchPackages")).size(), listings);
        QCOMPARE(task->value->packages, m_template->packages.packages);
    }

    void anUpdateCheckThatNeverEndsIsWaitedForAMinute()
    {
        m_template->menus.insert(QString(UpdateService::updateMenuPath),
                                {updateStatus({{"status", "finding out latest version..."}})});
        const auto task = startInBackground(service().fetchPackages(credentials(), false));
        const int sleeps = sleepsUntilDone(task, UpdateService::updateCheckPollInterval);
        QVERIFY(task->done);
        QVERIFY(!task->error);
        // Twice: the list offered nothing, so the router was asked to look again.
        QCOMPARE(sleeps, 2 * UpdateService::updateCheckPolls);
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("fetchMenuItems")).size(), 2 * UpdateService::updateCheckPolls);
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("fetchPackages")).size(), 2);
    }

    void theUpdateCheckEndsWhenTheStatusChanges()
    {
        m_template->menus.insert(QString(UpdateService::updateMenuPath),
                                {updateStatus({{"status", "finding out latest version..."}})});
        m_template->packages.packages = {package("wifi-qcom", true)};
        const auto task = startInBackground(service().fetchPackages(credentials(), false));
        QVERIFY(waitUntil([&] { return m_clock.pendingSleepCount() == 1; }));
        m_clock.advance(1s);
        QVERIFY(waitUntil([&] {
            return calls(*m_sessions.first(), QStringLiteral("fetchMenuItems")).size() == 2
                   && m_clock.pendingSleepCount() == 1;
        }));
        m_sessions.first()->menus.insert(QString(UpdateService::updateMenuPath),
                                         {updateStatus({{"status", "New version is available"}})});
        m_clock.advance(1s);
        QVERIFY(waitUntil([&] { return task->done; }));
        QVERIFY(!task->error);
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("fetchMenuItems")).size(), 3);
    }

    void packageChangesAreScheduledCheckedAndApplied()
    {
        // Each action shows in the list the router returns next.
        m_prepare = [](FakeRouter &session) { session.schedulePackageActionsAtOnce(); };
        m_template->packages.packages = {package("wifi-qcom", true), package("iot", true), package("zerotier", false)};
        const QStringList install{"wifi-qcom", "iot"};
        const QStringList uninstall{"zerotier"};
        const auto task = startInBackground(service().applyPackageChanges(install, uninstall, credentials()));
        QVERIFY(!runToEnd(task, 1s));
        QCOMPARE(m_sessions.size(), 3);
        QCOMPARE(calls(*m_sessions.at(0), QStringLiteral("checkForPackageUpdates")).size(), 1);
        QCOMPARE(calls(*m_sessions.at(1), QStringLiteral("runPackageAction ")),
                 (QStringList{"runPackageAction enable wifi-qcom", "runPackageAction enable iot",
                              "runPackageAction uninstall zerotier"}));
        QCOMPARE(calls(*m_sessions.at(2), QStringLiteral("applyPackageChanges")).size(), 1);
        for (const auto &session : std::as_const(m_sessions))
            QCOMPARE(session->disconnectCount, 1);
    }

    void aRefusedStepTakesBackTheStepsBeforeIt()
    {
        m_template->packages.packages = {package("a", true), package("b", true), package("c", true)};
        m_template->refusePackageAction = [](RouterPackageAction action, const QString &name) -> std::optional<RouterOSError> {
            if (action == RouterPackageAction::enable && name == QLatin1String("b"))
                return RouterOSError::invalidResponse(packageActionRefusal());
            return std::nullopt;
        };
        const auto task = startInBackground(service().applyPackageChanges({"a", "b", "c"}, {}, credentials()));
        const auto error = exceptionAs<RouterOSError>(runToEnd(task, 1s));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(packageActionRefusal()));
        QCOMPARE(m_sessions.size(), 2); // no session applies anything
        QCOMPARE(calls(*m_sessions.at(1), QStringLiteral("runPackageAction ")),
                 (QStringList{"runPackageAction enable a", "runPackageAction enable b", "runPackageAction disable a"}));
    }

    void aRefusalLeavesWhatWaitedBeforeAsItWas()
    {
        m_template->packages.packages = {package("a", true), package("b", true), package("c", true, "scheduled for install")};
        m_template->refusePackageAction = [](RouterPackageAction action, const QString &name) -> std::optional<RouterOSError> {
            if (action == RouterPackageAction::enable && name == QLatin1String("b"))
                return RouterOSError::invalidResponse(packageActionRefusal());
            return std::nullopt;
        };
        const PackageChangePlan plan = PackageChangePlan::make({"a", "b"}, {}, m_template->packages.packages);
        // "c" waits on the router: sent again after the marks, never reached here.
        const auto task = startInBackground(service().applyPackageChanges(plan, credentials()));
        QVERIFY(exceptionAs<RouterOSError>(runToEnd(task, 1s)));
        QCOMPARE(calls(*m_sessions.at(1), QStringLiteral("runPackageAction ")),
                 (QStringList{"runPackageAction enable a", "runPackageAction enable b", "runPackageAction disable a"}));

        // Refused after the waiting one was sent again: it is not taken back.
        const PackageChangePlan waitingFirst = PackageChangePlan::make({}, {"a"}, {package("a", false), package("c", true, "scheduled for install")});
        m_template->refusePackageAction = [](RouterPackageAction action, const QString &) -> std::optional<RouterOSError> {
            if (action == RouterPackageAction::uninstall)
                return RouterOSError::invalidResponse(packageActionRefusal());
            return std::nullopt;
        };
        m_sessions.clear();
        const auto second = startInBackground(service().applyPackageChanges(waitingFirst, credentials()));
        QVERIFY(exceptionAs<RouterOSError>(runToEnd(second, 1s)));
        QCOMPARE(calls(*m_sessions.at(1), QStringLiteral("runPackageAction ")),
                 (QStringList{"runPackageAction enable c", "runPackageAction uninstall a"}));
    }

    void aChangeTheRouterNeverSchedulesIsTakenBack()
    {
        m_template->packages.packages = {package("a", true), package("old", false)};
        const auto task = startInBackground(service().applyPackageChanges({}, {"old", "a"}, credentials()));
        const int sleeps = sleepsUntilDone(task, UpdateService::schedulePollInterval);
        const auto error = exceptionAs<RouterOSError>(task->error);
        QVERIFY(error);
        QVERIFY(error->payload().startsWith(QStringLiteral("Der Router hat die Vormerkung nicht übernommen.")));
        QCOMPARE(sleeps, UpdateService::schedulePolls);
        // Without installs no update check session; the undo goes in the order of the steps.
        QCOMPARE(m_sessions.size(), 1);
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("runPackageAction ")),
                 (QStringList{"runPackageAction uninstall old", "runPackageAction uninstall a",
                              "runPackageAction enable old", "runPackageAction enable a"}));
        QCOMPARE(calls(*m_sessions.first(), QStringLiteral("fetchPackages")).size(), UpdateService::schedulePolls);
    }

    void undoingAScheduledChange_data()
    {
        QTest::addColumn<QString>("scheduled");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("install") << "scheduled for install" << false << QStringList{"runPackageAction disable wifi-qcom"};
        QTest::newRow("uninstall") << "scheduled for uninstall" << false << QStringList{"runPackageAction enable wifi-qcom"};
        // A package that was disabled before stays disabled.
        QTest::newRow("uninstall of a disabled one") << "scheduled for uninstall" << true
                                                     << QStringList{"runPackageAction disable wifi-qcom"};
        QTest::newRow("nothing") << "" << false << QStringList();
    }
    void undoingAScheduledChange()
    {
        QFETCH(QString, scheduled);
        QFETCH(bool, disabled);
        QFETCH(QStringList, actions);
        RouterPackage waiting = package("wifi-qcom", false, scheduled);
        waiting.isDisabled = disabled;
        QVERIFY(!awaitFailure(service().undoScheduledChange(waiting, credentials())));
        // Nothing to take back: no session at all.
        QCOMPARE(m_sessions.size(), actions.isEmpty() ? 0 : 1);
        if (!actions.isEmpty())
            QCOMPARE(calls(*m_sessions.first(), QStringLiteral("runPackageAction ")), actions);
    }

    void theTestEnvironmentUsesTheSimulatedRouter()
    {
        SimulatedRouter::shared()->resetAll();
        UpdateService::Environment environment;
        environment.clock = &m_clock;
        const UpdateService simulated(environment);
        RouterOSCredentials test = credentials();
        test.host = QString(SimulatedRouter::reservedHost);
        const auto task = startInBackground(simulated.checkForUpdates(test));
        QVERIFY(!runToEnd(task, 1s));
        QCOMPARE(task->value->status, QStringLiteral("System is already up to date"));
        QCOMPARE(task->value->channel, QStringLiteral("stable"));
        QVERIFY(awaitValue(simulated.upgradeRouterboardFirmware(test)).contains(QLatin1String("up to date")));
        QVERIFY(!awaitFailure(simulated.installUpdate(test)));
        QVERIFY(!awaitFailure(simulated.reboot(test)));
    }

    // Against a real sshd: what a restart does to the session decides.
    void overSSHOnlyADroppedSessionCountsAsSent()
    {
        SSHTestServer server;
        KESTRUNE_START_SSHD(server);
        server.trustHostKey();
        UpdateService::Environment environment;
        environment.clock = &m_clock;
        environment.makeShell = [](const RouterOSCredentials &login) {
            return std::make_shared<SSHTransport>(login, sshHostKeyTrust());
        };
        const UpdateService ssh(environment);

        server.setAnswer("/system package update install",
                         SSHTestAnswer().out("status: Downloaded 100%\r\n").dropSession());
        QVERIFY(!awaitFailure(ssh.installUpdate(server.credentials())));

        server.setAnswer("/system package update install",
                         SSHTestAnswer().err("failure: no new version available\r\n").exitCode(1));
        auto error = exceptionAs<RouterOSError>(awaitFailure(ssh.installUpdate(server.credentials())));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::invalidResponse);
        QVERIFY(error->payload().contains(QLatin1String("failure: no new version available")));

        server.setAnswer("/system routerboard upgrade",
                         SSHTestAnswer().err("failure: not a RouterBOARD\r\n").exitCode(1));
        error = exceptionAs<RouterOSError>(awaitFailure(ssh.upgradeRouterboardFirmware(server.credentials())));
        QVERIFY(error);
        QVERIFY(error->payload().contains(QLatin1String("failure: not a RouterBOARD")));

        server.setAnswer("/system reboot", SSHTestAnswer().out("Rebooting...\r\n").pause(50).dropSession());
        QVERIFY(!awaitFailure(ssh.reboot(server.credentials())));

        QCOMPARE(server.commands(), (QStringList{"/system package update install", "/system package update install",
                                                 "/system routerboard upgrade", "/system reboot"}));
        // One session of its own per operation.
        QCOMPARE(sshLogins(server), 4);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestUpdateService)
#include "tst_UpdateService.moc"
