#include "Core/Async/ManualClock.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/Packages/PackagesViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTestServer.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;
using Outcome = PackagesViewModel::Outcome;
using Response = TestHttpsServer::Response;

namespace {

// The command lines of the router's command line, as the program sends them.
const QString listing = QStringLiteral(
    R"(:foreach i in=[/system package find] do={:put ([/system package get $i name] . ";" . [/system package get $i available] . ";" . [/system package get $i disabled] . ";" . [/system package get $i scheduled] . ";" . [/system package get $i size] . ";" . [/system package get $i version])})");
const QString freeSpace = QStringLiteral(":put [/system resource get free-hdd-space]");
const QString updateStatus = QStringLiteral("/system package update print without-paging");
const QString resource = QStringLiteral("/system resource print without-paging");
const QString resourceWithIds = QStringLiteral("/system resource print without-paging terse show-ids");
const QString exportCommand = QStringLiteral("/export terse show-sensitive");
const QByteArray exportText = "# 2025-03-03 09:12:40 by RouterOS 7.16.2\r\n# model = C52iG-5HaxD2HaxD\r\n"
                              "/system identity set name=MikroTik\r\n";

QByteArray resourceAnswer(const char *uptime)
{
    return QByteArray("                   uptime: ") + uptime + "\r\n"
           "                  version: 7.16.2 (stable)\r\n"
           "           free-hdd-space: 4194304\r\n"
           "        architecture-name: arm64\r\n"
           "               board-name: hAP ax^2\r\n";
}

// Single-item menus refuse the terse listing, as RouterOS does.
const QByteArray noTerse = "expected end of command (line 1 column 32)\r\n";

// Package commands and reads; a menu read's tries of the terse listing left out.
bool isPackageWork(const QString &command)
{
    if (command.endsWith(QLatin1String(" terse")) || command.endsWith(QLatin1String(" terse show-ids")))
        return false;
    return command.startsWith(QLatin1String("/system package")) || command == listing || command == freeSpace
           || command == exportCommand;
}

} // namespace

// The package page's view model against OpenSSH's sshd playing a router:
// the listing, the free space, the update check that is still finding out
// at first, the package actions with a refusal, and "apply-changes" with a
// restart: the uptime starts again and the connection's session drops once.
// The backup is encrypted with a password from the test run's keyring.
class TestPackagesViewModelRouter : public QObject
{
    Q_OBJECT

    SSHTestServer sshd;
    ManualClock connectionClock; // never moves
    ManualClock waits;
    FakeApplicationActivity activity;
    std::unique_ptr<TestHttpsServer> https;
    std::unique_ptr<ConnectionService> connection;
    std::shared_ptr<PackagesViewModel> model;

    RouterOSCredentials credentials() const
    {
        RouterOSCredentials result = sshd.credentials();
        result.httpsPort = https->port();
        return result;
    }

    // Lets each wait on the view model's clock pass at once until `done`.
    bool runUntil(const std::function<bool()> &done)
    {
        for (int step = 0; step < 400; ++step) {
            if (!waitUntil([&] { return done() || waits.pendingSleepCount() > 0; }, 60000))
                return false;
            if (done())
                return true;
            waits.advance(2s);
        }
        return done();
    }

    void loadAndWait()
    {
        const auto task = startInBackground(model->load(false));
        QVERIFY(runUntil([&] { return task->done; }));
        QVERIFY2(!model->loadError(), qPrintable(model->loadError().value_or(QString())));
    }

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(sshd);
        sshd.setAnswer(resource, SSHTestAnswer::output(resourceAnswer("3d21:09:59")));
        sshd.setAnswer(resourceWithIds, SSHTestAnswer::output(noTerse));
        sshd.setAnswer(QStringLiteral("/system resource print without-paging terse"), SSHTestAnswer::output(noTerse));
        sshd.setAnswer(QStringLiteral("/interface print without-paging terse"),
                       SSHTestAnswer::output(" 0  R  name=ether1 type=ether mac-address=48:A9:8A:00:00:01\r\n"));
        sshd.setAnswer(updateStatus + QStringLiteral(" terse show-ids"), SSHTestAnswer::output(noTerse));
        sshd.setAnswer(updateStatus + QStringLiteral(" terse"), SSHTestAnswer::output(noTerse));
        sshd.setAnswer(freeSpace, SSHTestAnswer::output("4194304\r\n"));
        sshd.setAnswer(exportCommand, SSHTestAnswer::output(exportText));
        sshd.setAnswer(listing, SSHTestAnswer::output("routeros;false;false;;7235174;7.16.2\r\n"
                                                      "wifi-qcom;false;false;;1200000;7.16.2\r\n"
                                                      "container;true;true;;200000;\r\n"
                                                      "zerotier;true;true;;300000;\r\n"));
        // The last action makes the router list all three as scheduled.
        sshd.setAnswer(QStringLiteral("/system package uninstall wifi-qcom"), SSHTestAnswer().setPhase("scheduled"));
        sshd.setAnswer(listing,
                       SSHTestAnswer::output("routeros;false;false;;7235174;7.16.2\r\n"
                                             "wifi-qcom;false;false;scheduled for uninstall;1200000;7.16.2\r\n"
                                             "container;true;true;scheduled for install;200000;\r\n"
                                             "zerotier;true;true;scheduled for install;300000;\r\n"),
                       QStringLiteral("scheduled"));
        // The restart cuts the session off.
        sshd.setAnswer(QStringLiteral("/system package apply-changes"),
                       SSHTestAnswer().setPhase("restarted").pause(50).dropSession());
        sshd.setAnswer(listing,
                       SSHTestAnswer::output("routeros;false;false;;7235174;7.16.2\r\n"
                                             "wifi-qcom;true;true;;1200000;\r\n"
                                             "container;false;false;;200000;7.16.2\r\n"
                                             "zerotier;false;false;;300000;7.16.2\r\n"),
                       QStringLiteral("restarted"));
        sshd.setAnswer(resource, SSHTestAnswer::output(resourceAnswer("1m5s")), QStringLiteral("restarted"));
        // The connection's session is gone once, then the router answers again.
        sshd.setAnswers(resourceWithIds, {SSHTestAnswer().dropSession(), SSHTestAnswer::output(noTerse)},
                        QStringLiteral("restarted"));
        // A router without room: the second package is refused.
        sshd.setAnswer(QStringLiteral("/system package enable zerotier"),
                       SSHTestAnswer::output("failure: not enough space on device\r\n"), QStringLiteral("full"));
    }

    void init()
    {
        QSettings().clear();
        sshd.reset();
        sshd.trustHostKey();
        // The router looks for new packages at first.
        sshd.setAnswers(updateStatus, {SSHTestAnswer::output("          channel: stable\r\n"
                                                             "           status: finding out latest version...\r\n"),
                                       SSHTestAnswer::output("          channel: stable\r\n"
                                                             "           status: finding out latest version...\r\n"),
                                       SSHTestAnswer::output("          channel: stable\r\n"
                                                             "           status: System is already up to date\r\n")});
        https = std::make_unique<TestHttpsServer>();
        QVERIFY(https->listen());
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(sshd.host(), https->fingerprint());
        https->on("GET", "/rest/system/resource", Response::empty(401)); // the connection goes on to SSH
        activity.setActive(false);
        connection = testConnectionService(connectionClock, activity);
        awaitValue(connection->connect(credentials()));
        QCOMPARE(connection->state(), ConnectionState::connected(RouterOSTransportKind::ssh));

        PackagesViewModel::Environment environment;
        ConnectionService *service = connection.get();
        const ShellFactory::Maker shells = [service](const RouterOSCredentials &login) { return service->makeShell(login); };
        environment.updates = UpdateService(UpdateService::Environment{shells, &waits});
        BackupService::Environment backups;
        backups.makeShell = shells;
        backups.loadBackupPassword = []() -> QCoro::Task<std::optional<QString>> {
            co_return co_await testRunKeychain().loadPassword(QLatin1String(KeychainService::backupEncryptionAccount));
        };
        environment.backups = BackupService(backups);
        environment.clock = &waits;
        model = PackagesViewModel::create(connection.get(), environment);
    }

    void cleanup()
    {
        model.reset();
        awaitValue(connection->disconnect());
        connection.reset();
        https.reset();
    }

    void installsAndRemovesAcrossARestart()
    {
        REQUIRE_SECRET_SERVICE();
        const QString account = QLatin1String(KeychainService::backupEncryptionAccount);
        QVERIFY(awaitValue(testRunKeychain().save(QStringLiteral("kennwort"), account)));

        const std::chrono::milliseconds loadStart = waits.now();
        loadAndWait();
        // Three reads of the update status, two of them still finding out.
        QCOMPARE(sshd.commands().count(updateStatus), 3);
        QCOMPARE(waits.now() - loadStart, 4s);
        QCOMPARE(model->availablePackages().size(), 2);
        QCOMPARE(model->list()->freeSpaceBytes, std::optional<qint64>(4194304));

        model->toggleMark(model->availablePackages().at(0));
        model->toggleMark(model->availablePackages().at(1));
        model->toggleMark(model->installedPackages().at(1));
        QCOMPARE(model->plannedChanges().commandLines(),
                 (QStringList{"/system package update check-for-updates", "/system package enable container",
                              "/system package enable zerotier", "/system package uninstall wifi-qcom",
                              "/system package apply-changes"}));
        QVERIFY(connection->sessionBackup().sessionBackupIsDue());
        const QStringList backupsBefore = QDir(BackupService::backupsDirectory()).entryList(QDir::Files);
        sshd.clearLogs();

        const auto task = startInBackground(model->apply());
        QVERIFY(runUntil([&] { return task->done; }));
        awaitValue(testRunKeychain().deletePassword(account));
        QVERIFY2(!model->applyError(), qPrintable(model->applyError().value_or(QString())));

        const QStringList commands = sshd.commands();
        QStringList packageWork;
        std::copy_if(commands.cbegin(), commands.cend(), std::back_inserter(packageWork), isPackageWork);
        QCOMPARE(packageWork, (QStringList{
                                  exportCommand,
                                  // session A: look for packages
                                  "/system package update check-for-updates", updateStatus,
                                  // session B: schedule and check
                                  updateStatus, "/system package enable container", "/system package enable zerotier",
                                  "/system package uninstall wifi-qcom", listing, freeSpace,
                                  // session C
                                  "/system package apply-changes",
                                  // the new list after the restart
                                  updateStatus, listing, freeSpace}));
        // The uptime is read before the changes are sent and after them.
        const qsizetype sent = commands.indexOf(QStringLiteral("/system package update check-for-updates"));
        const qsizetype applied = commands.indexOf(QStringLiteral("/system package apply-changes"));
        QVERIFY(commands.indexOf(resource) < sent);
        QCOMPARE(commands.at(applied + 1), resourceWithIds); // its session drops
        QVERIFY(commands.lastIndexOf(resource) > applied);

        QCOMPARE(model->progress().doneSteps,
                 (QStringList{PackagesViewModel::backupDone(), PackagesViewModel::sendDone(),
                              PackagesViewModel::restartDone(), PackagesViewModel::reconnectDone(),
                              PackagesViewModel::checkDone()}));
        QCOMPARE(model->progress().total, 5);
        QCOMPARE(model->progress().completed, 5);
        QCOMPARE(model->outcomes(), (QList<Outcome>{{"container", true, true, true},
                                                    {"zerotier", true, true, true},
                                                    {"wifi-qcom", false, true, true}}));
        QVERIFY(connection->state().isConnected());
        QCOMPARE(connection->activeWriteCount(), 0);

        // The session backup, encrypted with the keyring's password.
        QStringList backups = QDir(BackupService::backupsDirectory()).entryList(QDir::Files);
        for (const QString &old : backupsBefore)
            backups.removeAll(old);
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups.first().endsWith(QLatin1String(".rsc.enc")));
        QFile file(BackupService::backupsDirectory() + u'/' + backups.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(BackupEncryption::decrypt(file.readAll(), QStringLiteral("kennwort")), exportText);
    }

    void aRefusedSecondEnableTakesBackTheFirstOnly()
    {
        sshd.setPhase(QStringLiteral("full"));
        connection->sessionBackup().noteManualBackup();
        loadAndWait();
        model->toggleMark(model->availablePackages().at(0));
        model->toggleMark(model->availablePackages().at(1));
        sshd.clearLogs();
        const auto task = startInBackground(model->apply());
        QVERIFY(runUntil([&] { return task->done; }));

        const QStringList commands = sshd.commands();
        QStringList actions;
        std::copy_if(commands.cbegin(), commands.cend(), std::back_inserter(actions), [](const QString &command) {
            return command.startsWith(QLatin1String("/system package ")) && !command.contains(QLatin1String("update"));
        });
        QCOMPARE(actions, (QStringList{"/system package enable container", "/system package enable zerotier",
                                       "/system package disable container"}));
        QCOMPARE(model->applyError(),
                 RouterOSError::invalidResponse(QStringLiteral("failure: not enough space on device")).errorDescription());
        QCOMPARE(model->progress().failedStep, PackagesViewModel::sendStep());
        QVERIFY(model->progress().doneSteps.isEmpty());
        QVERIFY(model->outcomes().isEmpty());
        QCOMPARE(model->markedForInstall(), (QSet<QString>{"container", "zerotier"}));
        QVERIFY(!model->isApplying());
        QCOMPARE(connection->activeWriteCount(), 0);
        // The list was read again after the failure.
        QCOMPARE(commands.last(), freeSpace);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestPackagesViewModelRouter)
#include "tst_PackagesViewModelRouter.moc"
