#include "Core/Models/BackupFileName.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/BackupService.h"
#include "support/BackupTestFiles.h"
#include "support/AsyncTestSupport.h"
#include "support/FakeRouter.h"
#include "support/SSHTestServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString wifiWithKey = QStringLiteral(
    "/interface wifi security add authentication-types=wpa2-psk name=home passphrase=geheim123\n");

QString writeFile(const QString &folder, const QString &name, const QByteArray &content)
{
    return writeBackupFile(name, content, folder);
}

BackupRecord recordFor(const QString &path)
{
    return BackupRecord{QFileInfo(path).fileName(), QDateTime::currentDateTime(), QStringLiteral("10.0.0.1"), path};
}

RouterOSCredentials login(const QString &username = QStringLiteral("admin"),
                          const QString &password = QStringLiteral("pw"))
{
    return RouterOSCredentials{QStringLiteral("10.0.0.1"), username, password, 443, 22};
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QString flashQuery =
    QStringLiteral(":put [:len [/file find where name=\"flash\" and type=\"directory\"]]");

} // namespace

class TestBackupServiceRestore : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeRouter> shell;
    std::optional<QString> storedPassword;
    QString folder;

    BackupService service()
    {
        BackupService::Environment environment;
        environment.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        environment.loadBackupPassword = passwordSourceReading(&storedPassword);
        return BackupService(environment);
    }

    QString plainBackup(const QString &exportText)
    {
        return writeFile(folder, QStringLiteral("10.0.0.1_2025-03-03_14-05-09.rsc"), exportText.toUtf8());
    }

    QStringList routerSteps() const
    {
        QStringList steps;
        for (const QString &line : shell->log) {
            if (!line.startsWith(QLatin1String("end ")))
                steps.append(line.trimmed());
        }
        return steps;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        folder = BackupService::defaultDirectory();
        QDir(folder).removeRecursively();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        storedPassword.reset();
    }

    void loginBlockQuotesEveryValue_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("quotedUser");
        QTest::addColumn<QString>("quotedPassword");
        QTest::newRow("plain") << "admin" << "pw" << "\"admin\"" << "\"pw\"";
        QTest::newRow("empty password") << "admin" << "" << "\"admin\"" << "\"\"";
        // A backslash before a dollar sign becomes three backslashes and the dollar sign.
        QTest::newRow("backslash before dollar") << "a\\$b" << "x\"y" << "\"a\\\\\\$b\"" << "\"x\\\"y\"";
        // A line break must not end the line and start a command of its own.
        QTest::newRow("line break") << "admin" << "a\n/user remove admin" << "\"admin\""
                                    << "\"a\\n/user remove admin\"";
    }
    void loginBlockQuotesEveryValue()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, quotedUser);
        QFETCH(QString, quotedPassword);
        const QString expected = QStringLiteral(":if ([/user find name=%1] = \"\") do={\n"
                                                "  /user add name=%1 password=%2 group=full\n"
                                                "} else={\n"
                                                "  /user set [find name=%1] password=%2\n"
                                                "}")
                                     .arg(quotedUser, quotedPassword);
        QCOMPARE(BackupService::loginPreservationScript(username, password), expected);
    }

    void wirelessKeyCheck_data()
    {
        QTest::addColumn<QString>("exportText");
        QTest::addColumn<bool>("lacks");
        QTest::newRow("pre-shared key") << "/interface wireless security-profiles set [ find default=yes ] "
                                           "authentication-types=wpa2-psk mode=dynamic-keys wpa2-pre-shared-key=x\n"
                                        << false;
        QTest::newRow("passphrase") << wifiWithKey << false;
        QTest::newRow("no key") << "/interface wifi security add authentication-types=wpa2-psk name=home\r\n" << true;
        QTest::newRow("no psk") << "/interface wifi security add authentication-types=wpa2-eap name=x\n" << false;
        QTest::newRow("no wifi") << "/system identity set name=x\n" << false;
    }
    void wirelessKeyCheck()
    {
        QFETCH(QString, exportText);
        QFETCH(bool, lacks);
        QCOMPARE(BackupService::lacksWirelessKey(exportText), lacks);
    }

    void modelOfABackup_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<QString>>("model");
        QTest::newRow("plain") << QByteArray("# 2025-03-03 by RouterOS 7.18\n# model = RB750Gr3 \t\n/x\n")
                               << std::optional<QString>(QStringLiteral("RB750Gr3"));
        QTest::newRow("blanks only") << QByteArray("# model =   \n") << std::optional<QString>(QString());
        QTest::newRow("none") << QByteArray("/system identity set name=x\n") << std::optional<QString>();
        QByteArray late;
        for (int i = 0; i < 20; ++i)
            late += "/line " + QByteArray::number(i) + "\n\n";
        QTest::newRow("21st line") << late + "# model = hAP\n" << std::optional<QString>();
        QTest::newRow("encrypted file") << BackupEncryption::encrypt("# model = hAP lite\n/x\n", QStringLiteral("k"))
                                        << std::optional<QString>(QStringLiteral("hAP lite"));
    }
    void modelOfABackup()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<QString>, model);
        QCOMPARE(BackupService::backupModel(writeFile(folder, QStringLiteral("b.rsc"), content)), model);
        QCOMPARE(BackupService::backupModel(folder + QStringLiteral("/missing.rsc")), std::optional<QString>());
    }

    void readingDecryptsWhatLooksEncrypted_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("at the start") << QByteArray();
        QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("after blank lines") << QByteArray("\r\n\n");
    }
    void readingDecryptsWhatLooksEncrypted()
    {
        QFETCH(QByteArray, prefix);
        const QByteArray exportText("# model = hAP\n/system identity set name=\"B\xc3\xbcro\"\n");
        const QString path = writeFile(folder, QStringLiteral("x.rsc.enc"),
                                       prefix + BackupEncryption::encrypt(exportText, QStringLiteral("kennwort")));
        QCOMPARE(awaitValue(BackupService::readContents(path, QStringLiteral("kennwort"))),
                 QString::fromUtf8(exportText));
        const auto missing = exceptionAs<BackupEncryption::Failure>(
            awaitFailure(BackupService::readContents(path, std::nullopt)));
        QVERIFY(missing && missing->kind() == BackupEncryption::Failure::Kind::passwordMissing);
        const auto wrong = exceptionAs<BackupEncryption::Failure>(
            awaitFailure(BackupService::readContents(path, QStringLiteral("kennwort2"))));
        QVERIFY(wrong && wrong->kind() == BackupEncryption::Failure::Kind::wrongPassword);
    }

    void unreadableFilesFailClearly()
    {
        const auto missing = exceptionAs<PlatformError>(
            awaitFailure(BackupService::readContents(folder + QStringLiteral("/gone.rsc"), std::nullopt)));
        QVERIFY(missing && missing->errorDescription().startsWith(QLatin1String("Die Sicherung konnte nicht gelesen werden")));
        const QString binary = writeFile(folder, QStringLiteral("bad.rsc"), QByteArray("/x \xff\xfe\n"));
        const auto invalid = exceptionAs<PlatformError>(awaitFailure(BackupService::readContents(binary, std::nullopt)));
        QVERIFY(invalid && invalid->errorDescription().contains(QLatin1String("UTF-8")));
    }

    void restoreUploadsTheScriptAndResets_data()
    {
        QTest::addColumn<bool>("hasFlash");
        QTest::addColumn<QString>("remoteName");
        QTest::newRow("flash") << true << "flash/kestrune-restore.rsc";
        QTest::newRow("top level") << false << "kestrune-restore.rsc";
    }
    void restoreUploadsTheScriptAndResets()
    {
        QFETCH(bool, hasFlash);
        QFETCH(QString, remoteName);
        shell->hasFlash = hasFlash;
        const QString exportText = QStringLiteral("# model = RB750Gr3\n") + wifiWithKey;
        int uploadedCalls = 0;
        awaitValue(service().restoreBackup(recordFor(plainBackup(exportText)), login(), [&] { ++uploadedCalls; }));

        QCOMPARE(uploadedCalls, 1);
        QCOMPARE(routerSteps(), (QStringList{"connect", "fetchMenuItems /system routerboard", "hasFlashDirectory",
                                             "uploadScript " + remoteName, "applyRestoreScript " + remoteName,
                                             "disconnect"}));
        const QString expected = BackupService::loginPreservationScript(QStringLiteral("admin"), QStringLiteral("pw"))
                                 + QStringLiteral("\n/file remove [find name=\"%1\"]\n\n").arg(remoteName)
                                 + exportText;
        QCOMPARE(shell->uploadedScripts.value(remoteName), expected);
    }

    void anEncryptedBackupOpensWithTheStoredOrTypedPassword()
    {
        const QByteArray exportText = wifiWithKey.toUtf8();
        const QString path = writeFile(folder, QStringLiteral("10.0.0.1_2025-03-03_14-05-09.rsc.enc"),
                                       BackupEncryption::encrypt(exportText, QStringLiteral("alt-passwort")));
        storedPassword = QStringLiteral("neues-passwort");
        const auto wrong = exceptionAs<BackupEncryption::Failure>(
            awaitFailure(service().restoreBackup(recordFor(path), login())));
        QVERIFY(wrong && wrong->kind() == BackupEncryption::Failure::Kind::wrongPassword);
        QVERIFY(shell->log.isEmpty());

        // The user types the password the backup was made with.
        awaitValue(service().restoreBackup(recordFor(path), login(), {}, QStringLiteral("alt-passwort")));
        QVERIFY(shell->uploadedScripts.value(QStringLiteral("kestrune-restore.rsc")).endsWith(wifiWithKey));
    }

    void nothingIsSentForABackupThatCannotBeRestored_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<QString>>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no Wi-Fi key")
            << QByteArray("/interface wifi security add authentication-types=wpa2-psk name=home\n")
            << std::optional<QString>() << "Diese Sicherung enthält keinen WLAN-Schlüssel";
        QTest::newRow("encrypted without password") << BackupEncryption::encrypt("/x\n", QStringLiteral("k"))
                                                    << std::optional<QString>()
                                                    << "Diese Sicherung ist verschlüsselt.";
        QTest::newRow("damaged") << QByteArray("# Kestrune encrypted backup v1\nAAAA\n")
                                 << std::optional<QString>(QStringLiteral("k"))
                                 << "Das Backup-Passwort passt nicht zu dieser Sicherung";
    }
    void nothingIsSentForABackupThatCannotBeRestored()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<QString>, password);
        QFETCH(QString, message);
        storedPassword = password;
        const QString path = writeFile(folder, QStringLiteral("b.rsc"), content);
        const std::exception_ptr failure = awaitFailure(service().restoreBackup(recordFor(path), login()));
        QVERIFY2(describeError(failure).contains(message), qPrintable(describeError(failure)));
        QVERIFY(shell->log.isEmpty());
    }

    void theModelOfTheExportItselfMustMatch_data()
    {
        QTest::addColumn<QString>("routerModel");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same") << "RB750Gr3" << false;
        QTest::newRow("same, blanks around") << " RB750Gr3 " << false;
        QTest::newRow("other model") << "hAP ac2" << true;
        QTest::newRow("other case") << "rb750gr3" << true;
        QTest::newRow("router reports none") << "" << false;
    }
    void theModelOfTheExportItselfMustMatch()
    {
        QFETCH(QString, routerModel);
        QFETCH(bool, refused);
        if (!routerModel.isEmpty())
            shell->menus.insert(QStringLiteral("/system routerboard"),
                                {RouterOSMenuItem{QStringLiteral("singleton"), {{QStringLiteral("model"), routerModel}}}});
        // The line in clear says "hAP ac2"; the authenticated export says RB750Gr3.
        QByteArray file = BackupEncryption::encrypt(("# model = RB750Gr3\n" + wifiWithKey).toUtf8(), QStringLiteral("k"));
        file.replace("# model = RB750Gr3", "# model = hAP ac2");
        const QString path = writeFile(folder, QStringLiteral("b.rsc.enc"), file);
        storedPassword = QStringLiteral("k");
        BackupService backups = service();
        auto restore = backups.restoreBackup(recordFor(path), login());
        if (refused) {
            const std::exception_ptr failure = awaitFailure(std::move(restore));
            QCOMPARE(describeError(failure),
                     QStringLiteral("Diese Sicherung stammt von einem RB750Gr3, der verbundene Router meldet sich als %1. "
                                    "Wiederherstellen abgebrochen, um das Gerät nicht unbrauchbar zu machen (\"brick\").")
                         .arg(routerModel.trimmed()));
            QVERIFY(shell->uploadedScripts.isEmpty());
            QCOMPARE(shell->log.last(), QStringLiteral("disconnect"));
        } else {
            awaitValue(std::move(restore));
            QCOMPARE(shell->uploadedScripts.size(), 1);
        }
    }

    void failuresOfTheRouter_data()
    {
        QTest::addColumn<QString>("failingStep");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("scriptRemoved");
        QTest::newRow("connect") << "connect" << true << false;
        QTest::newRow("flash test") << "flash" << true << false;
        QTest::newRow("upload") << "upload" << true << false;
        QTest::newRow("reset refused") << "refused" << true << true;
        // The reset restarts the router: losing it on the way counts as sent.
        QTest::newRow("router gone during the reset") << "gone" << false << false;
    }
    void failuresOfTheRouter()
    {
        QFETCH(QString, failingStep);
        QFETCH(bool, fails);
        QFETCH(bool, scriptRemoved);
        const RouterOSError refusal = RouterOSError::invalidResponse(QStringLiteral("not enough permissions (9)"));
        const RouterOSError gone = RouterOSError::transportUnavailable(QStringLiteral("weg"));
        if (failingStep == QLatin1String("connect"))
            shell->connectFailure = gone;
        else if (failingStep == QLatin1String("flash"))
            shell->flashFailure = gone;
        else if (failingStep == QLatin1String("upload"))
            shell->uploadFailure = gone;
        else if (failingStep == QLatin1String("refused"))
            shell->restoreFailure = refusal;
        else
            shell->restoreFailure = RouterOSError::timedOut(std::chrono::seconds(30));

        BackupService backups = service();
        auto restore = backups.restoreBackup(recordFor(plainBackup(wifiWithKey)), login());
        if (fails)
            QVERIFY(awaitFailure(std::move(restore)));
        else
            awaitValue(std::move(restore));
        // The reset is asked for only once the script is on the router.
        const bool resetAsked = failingStep == QLatin1String("refused") || failingStep == QLatin1String("gone");
        QCOMPARE(shell->log.contains(QStringLiteral("applyRestoreScript kestrune-restore.rsc")), resetAsked);
        const bool removed = !shell->applied.isEmpty()
                             && shell->applied.first().cliLine() == QLatin1String("/file remove [find name=\"kestrune-restore.rsc\"]");
        QCOMPARE(removed, scriptRemoved);
        QCOMPARE(shell->disconnectCount, failingStep == QLatin1String("connect") ? 0 : 1);
    }

    void factoryResetCountsRefusalsAsFailures()
    {
        FactoryResetOptions options;
        options.keepUsers = true;
        awaitValue(service().resetToFactoryDefaults(login(), options));
        QCOMPARE(shell->resets, QList<FactoryResetOptions>{options});

        shell->resetFailure = RouterOSError::transportUnavailable(QStringLiteral("Verbindung verloren"));
        awaitValue(service().resetToFactoryDefaults(login(), options));

        shell->resetFailure = RouterOSError::invalidResponse(QStringLiteral("not enough permissions (9)"));
        const auto refused = exceptionAs<RouterOSError>(awaitFailure(service().resetToFactoryDefaults(login(), options)));
        QVERIFY(refused && refused->payload() == QLatin1String("not enough permissions (9)"));
        QCOMPARE(shell->disconnectCount, 3);
    }

    void theSimulatedRouterTakesTheBackupBack()
    {
        SimulatedRouter &router = *SimulatedRouter::shared();
        awaitValue(router.connect());
        awaitValue(router.apply(RouterOSCommand(QStringLiteral("/system identity"), RouterOSCommand::Operation::set({}, {}),
                                                {{QStringLiteral("name"), QStringLiteral("Vorher")}}, QString())));
        BackupService plain(BackupService::Environment{{}, passwordSourceReading(&storedPassword), {}, {}});
        const RouterOSCredentials test{QString(SimulatedRouter::reservedHost), QStringLiteral("admin"), QString(), 443, 22};
        const BackupRecord record = awaitValue(plain.createBackup(test));
        awaitValue(router.apply(RouterOSCommand(QStringLiteral("/system identity"), RouterOSCommand::Operation::set({}, {}),
                                                {{QStringLiteral("name"), QStringLiteral("Nachher")}}, QString())));
        awaitValue(plain.restoreBackup(record, test));
        const RouterOSMenuItemList identity = awaitValue(router.fetchMenuItems(QStringLiteral("/system identity")));
        QCOMPARE(identity.value(0).value(QStringLiteral("name")), QStringLiteral("Vorher"));
    }

    void listingReadsHostAndTimeFromTheName()
    {
        const QStringList names{
            "my_router_2025-03-03_14-05-09.rsc",   "192.168.88.1_2025-03-04_08-00-00-2.rsc.enc",
            "notes.enc",                          "BACKUP.RSC",
            "readme.txt",                         ".hidden_2025-01-01_00-00-00.rsc",
        };
        for (const QString &name : names)
            writeFile(folder, name, "x\n");
        QDir(folder).mkdir(QStringLiteral("sub.rsc"));
        const QList<BackupRecord> records = service().listBackups();
        QMap<QString, QString> hosts;
        for (const BackupRecord &record : records)
            hosts.insert(record.id, record.host);
        QCOMPARE(hosts, (QMap<QString, QString>{{"my_router_2025-03-03_14-05-09.rsc", "my_router"},
                                                {"192.168.88.1_2025-03-04_08-00-00-2.rsc.enc", "192.168.88.1"},
                                                {"notes.enc", "notes"},
                                                {".hidden_2025-01-01_00-00-00.rsc", ".hidden"}}));
        for (qsizetype i = 1; i < records.size(); ++i)
            QVERIFY(records[i - 1].createdAt >= records[i].createdAt);
        QCOMPARE(BackupFileName::parse(QStringLiteral("my_router_2025-03-03_14-05-09.rsc"))->time,
                 QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)));
    }

    void theChosenFolder()
    {
        // A folder of this run's own that does not exist yet: parallel runs never share it.
        const QTemporaryDir parent;
        QVERIFY(parent.isValid());
        const QString chosen = parent.filePath(QStringLiteral("chosen"));
        QSettings().setValue(QLatin1String(BackupService::backupDirectoryBookmarkKey), QByteArray("old"));
        BackupService::setCustomDirectoryPath(chosen);
        QCOMPARE(BackupService::customDirectoryProblem(),
                 std::optional<QString>(QStringLiteral(
                     "Der gewählte Ordner ist nicht erreichbar (fehlt oder Datenträger nicht angeschlossen).")));
        // The next listing makes it again.
        QVERIFY(service().listBackups().isEmpty());
        QCOMPARE(BackupService::customDirectoryProblem(), std::optional<QString>());
        QCOMPARE(BackupService::backupsDirectory(), chosen);

        if (::geteuid() != 0) {
            QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QCOMPARE(BackupService::customDirectoryProblem(),
                     std::optional<QString>(QStringLiteral("Der gewählte Ordner ist nicht beschreibbar.")));
            QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }

        BackupService::setCustomDirectoryPath(std::nullopt);
        QVERIFY(!QSettings().contains(QLatin1String(BackupService::backupDirectoryPathKey)));
        QVERIFY(!QSettings().contains(QLatin1String(BackupService::backupDirectoryBookmarkKey)));
        QCOMPARE(BackupService::customDirectoryProblem(), std::optional<QString>());
    }

    void deletingMovesTheFileAway()
    {
        const QString path = plainBackup(wifiWithKey);
        BackupService::deleteBackup(recordFor(path));
        QVERIFY(!QFile::exists(path));
        bool failed = false;
        try {
            BackupService::deleteBackup(recordFor(path));
        } catch (const PlatformError &error) {
            failed = error.errorDescription().startsWith(QStringLiteral("Die Sicherung konnte nicht gelöscht werden"));
        }
        QVERIFY(failed);
    }

    // Over a real SSH session: the exact command lines and the bytes the
    // router receives.
    void overSSH()
    {
        SSHTestServer server;
        KESTRUNE_START_SSHD(server);
        server.trustHostKey();
        const QString exportText = QStringLiteral("# model = RB750Gr3\n") + wifiWithKey;
        server.setAnswer(QStringLiteral("/export terse show-sensitive"), SSHTestAnswer::output(exportText.toUtf8()));
        server.setAnswer(flashQuery, SSHTestAnswer::output("0\r\n"));
        server.setAnswer(QStringLiteral("/system routerboard print without-paging terse show-ids"),
                         SSHTestAnswer::output("routerboard=yes model=RB750Gr3 serial-number=HB1\r\n"));
        BackupService real(BackupService::Environment{{}, passwordSourceReading(&storedPassword), {}, {}});
        const BackupRecord record = awaitValue(real.createBackup(server.credentials()));
        QCOMPARE(fileContents(record.filePath), exportText.toUtf8());

        RouterOSCredentials credentials = server.credentials();
        awaitValue(real.restoreBackup(record, credentials));
        QStringList expected{QStringLiteral("/export terse show-sensitive"),
                             QStringLiteral("/system routerboard print without-paging terse show-ids"), flashQuery,
                             QStringLiteral("/system reset-configuration no-defaults=yes "
                                            "run-after-reset=\"kestrune-restore.rsc\"")};
        QCOMPARE(server.commands(), expected);
        QCOMPARE(fileContents(server.homePath() + QStringLiteral("/kestrune-restore.rsc")),
                 BackupService::restoreScript(credentials.username, credentials.password,
                                              QStringLiteral("kestrune-restore.rsc"), exportText)
                     .toUtf8());

        server.clearLogs();
        FactoryResetOptions options;
        options.noDefaults = true;
        awaitValue(real.resetToFactoryDefaults(credentials, options));
        QCOMPARE(server.commands(),
                 QStringList{QStringLiteral("/system reset-configuration no-defaults=yes skip-backup=no")});
    }
};

KESTRUNE_TEST_MAIN_CORE(TestBackupServiceRestore)
#include "tst_BackupServiceRestore.moc"
