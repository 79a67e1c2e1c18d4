#include "Core/Async/ManualClock.h"
#include "Core/Models/BackupFileName.h"
#include "Core/Models/PlatformError.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/KeychainService.h"
#include "support/AsyncTestSupport.h"
#include "support/BackupTestFiles.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

const QDateTime madeAt(QDate(2025, 3, 3), QTime(14, 5, 9));

RouterOSCredentials credentialsFor(const QString &host)
{
    return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

int modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


} // namespace

class TestBackupService : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeRouter> shell;
    std::optional<QString> storedPassword;
    QDateTime now = madeAt;

    BackupService service()
    {
        BackupService::Environment environment;
        environment.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        environment.loadBackupPassword = passwordSourceReading(&storedPassword);
        environment.currentDateTime = [this] { return now; };
        return BackupService(environment);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        QDir(BackupService::defaultDirectory()).removeRecursively();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        storedPassword.reset();
        now = madeAt;
    }

    void aBackupIsTheExportInANewPrivateFile()
    {
        const BackupRecord record = awaitValue(service().createBackup(credentialsFor(QStringLiteral("192.168.88.1"))));
        QCOMPARE(record.id, QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc"));
        QCOMPARE(record.host, QStringLiteral("192.168.88.1"));
        QCOMPARE(QFileInfo(record.filePath).absolutePath(), BackupService::defaultDirectory());
        QCOMPARE(BackupService::defaultDirectory(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/Kestrune/Backups"));
        QCOMPARE(contentsOf(record.filePath), shell->exportText.toUtf8());
        QCOMPARE(modeOf(record.filePath), 0600);
        QCOMPARE(modeOf(BackupService::defaultDirectory()), 0700);
        QCOMPARE(shell->log.last(), QStringLiteral("disconnect"));
        // Nothing but the backup is left in the folder.
        QCOMPARE(QDir(BackupService::defaultDirectory()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{record.id});
    }

    // The program died between writing a backup and giving it its name: the
    // hidden temporary file (maybe an unencrypted export) goes with the next
    // backup.
    void aBackupLeftUnnamedIsRemovedByTheNext()
    {
        const QString folder = BackupService::backupsDirectory();
        const QString leftover = QDir(folder).filePath(QStringLiteral(".kestrune-Q7xZpA"));
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write("# an export that never got its name\n");
        file.close();
        const BackupRecord record = awaitValue(service().createBackup(credentialsFor(QStringLiteral("192.168.88.1"))));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{record.id});
    }

    void twoBackupsInOneSecondAreKeptBoth()
    {
        const BackupRecord first = awaitValue(service().createBackup(credentialsFor(QStringLiteral("192.168.88.1"))));
        shell->exportText = QStringLiteral("# second\n");
        const BackupRecord second = awaitValue(service().createBackup(credentialsFor(QStringLiteral("192.168.88.1"))));
        QCOMPARE(second.id, QStringLiteral("192.168.88.1_2025-03-03_14-05-09-2.rsc"));
        QCOMPARE(contentsOf(second.filePath), QByteArray("# second\n"));
        QVERIFY(contentsOf(first.filePath).startsWith("# model = RB750Gr3"));
    }

    void aStoredPasswordEncrypts_data()
    {
        QTest::addColumn<std::optional<QString>>("password");
        QTest::addColumn<QString>("name");
        QTest::newRow("password") << std::optional<QString>(QStringLiteral("geheim"))
                                  << QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc.enc");
        QTest::newRow("empty password counts as none")
            << std::optional<QString>(QString()) << QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc");
        QTest::newRow("none") << std::optional<QString>() << QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc");
    }

    void aStoredPasswordEncrypts()
    {
        QFETCH(std::optional<QString>, password);
        QFETCH(QString, name);
        storedPassword = password;
        const BackupRecord record = awaitValue(service().createBackup(credentialsFor(QStringLiteral("192.168.88.1"))));
        QCOMPARE(record.id, name);
        const QByteArray written = contentsOf(record.filePath);
        if (name.endsWith(QLatin1String(".enc"))) {
            QVERIFY(BackupEncryption::isEncrypted(written));
            QCOMPARE(BackupEncryption::decrypt(written, *password), shell->exportText.toUtf8());
        } else {
            QCOMPARE(written, shell->exportText.toUtf8());
        }
    }

    void hostsAreReducedToSafeFileNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("safe");
        QTest::newRow("address") << QStringLiteral("192.168.88.1") << QStringLiteral("192.168.88.1");
        QTest::newRow("name with underscore") << QStringLiteral("my_router.lan") << QStringLiteral("my_router.lan");
        QTest::newRow("path") << QStringLiteral("../../etc/cron.d/x") << QStringLiteral("---..-etc-cron.d-x");
        QTest::newRow("dots only") << QStringLiteral("..") << QStringLiteral("--");
        QTest::newRow("IPv6 with zone") << QStringLiteral("fe80::1%en0") << QStringLiteral("fe80--1-en0");
        QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("a-b");
        QTest::newRow("empty") << QString() << QStringLiteral("router");
        QTest::newRow("long") << QStringLiteral("a").repeated(300) << QStringLiteral("a").repeated(200);
    }

    void hostsAreReducedToSafeFileNames()
    {
        QFETCH(QString, host);
        QFETCH(QString, safe);
        QCOMPARE(BackupFileName::safeHost(host), safe);
    }

    void aHostCannotLeaveTheBackupFolder()
    {
        const BackupRecord record =
            awaitValue(service().createBackup(credentialsFor(QStringLiteral("../../outside/x"))));
        QCOMPARE(QFileInfo(record.filePath).absolutePath(), BackupService::defaultDirectory());
        QCOMPARE(record.host, QStringLiteral("../../outside/x"));
    }

    void theTimeIsWrittenTheSameInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Arabic digits") << QStringLiteral("ar_EG");
        QTest::newRow("Persian calendar region") << QStringLiteral("fa_IR");
        QTest::newRow("Thai") << QStringLiteral("th_TH");
    }

    void theTimeIsWrittenTheSameInEveryLocale()
    {
        QFETCH(QString, locale);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const QString stamp = BackupFileName::timestamp(madeAt);
        QLocale::setDefault(previous);
        QCOMPARE(stamp, QStringLiteral("2025-03-03_14-05-09"));
    }

    void theCustomFolderIsUsedAndCreated()
    {
        const QString folder = TestEnvironment::rootPath() + QStringLiteral("/chosen/nested/Backups");
        QDir(TestEnvironment::rootPath() + QStringLiteral("/chosen")).removeRecursively();
        QSettings().setValue(QLatin1String(BackupService::backupDirectoryPathKey), folder);
        const BackupRecord record = awaitValue(service().createBackup(credentialsFor(QStringLiteral("10.0.0.1"))));
        QCOMPARE(QFileInfo(record.filePath).absolutePath(), folder);
        QCOMPARE(modeOf(folder), 0700);
    }

    void anUnwritableFolderFailsWithAClearMessage()
    {
        const QString blocker = TestEnvironment::rootPath() + QStringLiteral("/plain-file");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QSettings().setValue(QLatin1String(BackupService::backupDirectoryPathKey), blocker + QStringLiteral("/Backups"));
        const auto error = exceptionAs<PlatformError>(
            awaitFailure(service().createBackup(credentialsFor(QStringLiteral("10.0.0.1")))));
        QVERIFY(error);
        QVERIFY(error->errorDescription().startsWith(QLatin1String("Die Sicherung konnte nicht gespeichert werden: ")));
    }

    void failuresOfTheSessionWriteNothing_data()
    {
        QTest::addColumn<bool>("connectFails");
        QTest::newRow("connect") << true;
        QTest::newRow("export") << false;
    }

    void failuresOfTheSessionWriteNothing()
    {
        QFETCH(bool, connectFails);
        const RouterOSError failure = RouterOSError::transportUnavailable(QStringLiteral("SSH-Verbindung fehlgeschlagen."));
        if (connectFails)
            shell->connectFailure = failure;
        else
            shell->failingMenus.insert(QStringLiteral("/export"), failure);
        const std::exception_ptr thrown = awaitFailure(service().createBackup(credentialsFor(QStringLiteral("10.0.0.1"))));
        QCOMPARE(routerErrorOf(thrown), failure);
        QCOMPARE(shell->disconnectCount, connectFails ? 0 : 1);
        QVERIFY(QDir(BackupService::defaultDirectory()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void sessionBackupFollowsTheRule()
    {
        ManualClock clock;
        FakeApplicationActivity activity;
        ConnectionService connection(FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
                                     FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)),
                                     ConnectionService::Environment{&clock, &activity, {}, {}, {}});
        const auto backups = [] {
            return QDir(BackupService::defaultDirectory()).entryList(QDir::Files).size();
        };
        // Without credentials nothing happens.
        awaitValue(service().ensureSessionBackup(&connection));
        QCOMPARE(backups(), 0);
        QVERIFY(!connection.sessionBackup().hasExpertToolBackedUpThisSession());

        awaitValue(connection.connect(credentialsFor(QString(SimulatedRouter::reservedHost))));
        connection.sessionBackup().setLastManualBackupDate(clock.now());
        clock.advance(599s);
        awaitValue(service().ensureSessionBackup(&connection));
        QCOMPARE(backups(), 0);

        // A failing backup leaves the flag unset.
        shell->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("weg"));
        clock.advance(2s);
        QVERIFY(awaitFailure(service().ensureSessionBackup(&connection)));
        QVERIFY(!connection.sessionBackup().hasExpertToolBackedUpThisSession());

        shell->connectFailure.reset();
        awaitValue(service().ensureSessionBackup(&connection));
        QCOMPARE(backups(), 1);
        QVERIFY(connection.sessionBackup().hasExpertToolBackedUpThisSession());
        awaitValue(service().ensureSessionBackup(&connection));
        QCOMPARE(backups(), 1);
        awaitValue(connection.disconnect());
    }

    void theSimulatedRouterIsBackedUpWithoutNetwork()
    {
        BackupService plain(BackupService::Environment{{}, passwordSourceReading(&storedPassword), {}, {}});
        const BackupRecord record =
            awaitValue(plain.createBackup(credentialsFor(QString(SimulatedRouter::reservedHost))));
        QVERIFY(record.id.startsWith(QLatin1String("testumgebung.invalid_")));
        QVERIFY(contentsOf(record.filePath).contains("/ip address"));
    }

    void restoreScriptError_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("clean") << QStringLiteral("10:00:01 system,info router rebooted\r\n") << std::optional<QString>();
        QTest::newRow("the later line wins")
            << QStringLiteral("a error while running run-after-reset script: one\n"
                              "b error while running run-after-reset script: two \t\n")
            << std::optional<QString>(QStringLiteral("two"));
        QTest::newRow("empty message") << QStringLiteral("x error while running run-after-reset script:   \n")
                                       << std::optional<QString>(QString());
    }

    void restoreScriptError()
    {
        QFETCH(QString, log);
        QFETCH(std::optional<QString>, expected);
        shell->diagnosticOutput = log;
        QCOMPARE(awaitValue(service().restoreScriptError(credentialsFor(QStringLiteral("10.0.0.1")))), expected);
        QCOMPARE(shell->log.last(), QStringLiteral("disconnect"));
    }

    void thePasswordComesFromTheKeychain()
    {
        REQUIRE_SECRET_SERVICE();
        const KeychainService keychain;
        const QString account = QLatin1String(KeychainService::backupEncryptionAccount);
        QVERIFY(awaitValue(keychain.save(QStringLiteral("kennwort"), account)));
        BackupService::Environment environment;
        environment.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        const BackupRecord record =
            awaitValue(BackupService(environment).createBackup(credentialsFor(QStringLiteral("10.0.0.1"))));
        awaitValue(keychain.deletePassword(account));
        QVERIFY(record.id.endsWith(QLatin1String(".rsc.enc")));
        QCOMPARE(BackupEncryption::decrypt(contentsOf(record.filePath), QStringLiteral("kennwort")),
                 shell->exportText.toUtf8());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestBackupService)
#include "tst_BackupService.moc"
