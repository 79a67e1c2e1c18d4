#include "Core/Async/AsyncEvent.h"
#include "Core/Async/ManualClock.h"
#include "Core/Models/PlatformError.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Backup/BackupViewModel.h"
#include "support/BackupTestFiles.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QString uploadStep = QStringLiteral("Übertrage Sicherung an den Router…");
const QString plainExport = QStringLiteral("# model = RB750Gr3\n/system identity set name=office\n");

RouterOSCredentials credentials()
{
    return RouterOSCredentials{QStringLiteral("192.168.88.1"), QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

BackupRecord writeBackup(const QString &name, const QByteArray &contents)
{
    const QString path = writeBackupFile(name, contents);
    return BackupRecord{name, QDateTime::currentDateTime(), QStringLiteral("192.168.88.1"), path};
}

} // namespace

class TestBackupViewModel : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeRouter> m_shell;
    std::optional<QString> m_storedPassword;
    QStringList m_calls;
    std::optional<RouterOSError> m_backupFailure;
    std::optional<RouterOSError> m_resetFailure;
    std::optional<FactoryResetOptions> m_resetOptions;

    std::unique_ptr<BackupStore> m_store;

    BackupStore::Environment storeEnvironment()
    {
        BackupStore::Environment environment;
        environment.service.makeShell = [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(m_shell);
        };
        environment.service.loadBackupPassword = passwordSourceReading(&m_storedPassword);
        return environment;
    }

    BackupViewModel::Environment environment()
    {
        BackupViewModel::Environment environment;
        environment.backupAction = [this](RouterOSCredentials) -> QCoro::Task<void> {
            m_calls.append(QStringLiteral("backup"));
            if (m_backupFailure)
                throw *m_backupFailure;
            co_return;
        };
        environment.factoryResetAction = [this](RouterOSCredentials, FactoryResetOptions options) -> QCoro::Task<void> {
            m_calls.append(QStringLiteral("reset"));
            m_resetOptions = options;
            if (m_resetFailure)
                throw *m_resetFailure;
            co_return;
        };
        return environment;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        QDir(BackupService::defaultDirectory()).removeRecursively();
        m_shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        m_shell->exportText = plainExport;
        m_storedPassword.reset();
        m_calls.clear();
        m_backupFailure.reset();
        m_resetFailure.reset();
        m_resetOptions.reset();
        m_store = std::make_unique<BackupStore>(storeEnvironment());
    }

    void cleanup() { m_store.reset(); }

    void aRestoreReportsBothSteps()
    {
        BackupViewModel model(*m_store, nullptr, environment());
        const BackupRecord record = writeBackup(QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc"),
                                                plainExport.toUtf8());
        awaitValue(model.restore(record, credentials()));
        const ApplyProgress &progress = model.progress();
        QCOMPARE(progress.total, 2);
        QCOMPARE(progress.completed, 2);
        QCOMPARE(progress.doneSteps, (QStringList{QStringLiteral("Sicherung übertragen"),
                                                  QStringLiteral("Wiederherstellung an den Router gesendet")}));
        QCOMPARE(progress.currentStep, std::nullopt);
        QCOMPARE(progress.failedStep, std::nullopt);
        QVERIFY(model.didSendRestore());
        QVERIFY(!model.isRestoring());
        QCOMPARE(model.restoreError(), std::nullopt);
        QCOMPARE(m_shell->connectCount, 1);
        QCOMPARE(m_shell->disconnectCount, 1);
    }

    void aPasswordThatDoesNotOpenTheBackupIsAskedFor_data()
    {
        QTest::addColumn<std::optional<QString>>("storedPassword");
        QTest::addColumn<std::optional<QString>>("typedPassword");
        QTest::addColumn<QString>("error");
        QTest::newRow("none stored") << std::optional<QString>() << std::optional<QString>()
                                     << BackupEncryption::Failure::passwordMissing().errorDescription();
        QTest::newRow("an earlier one stored")
            << std::optional<QString>(QStringLiteral("neu")) << std::optional<QString>()
            << BackupEncryption::Failure::wrongPassword().errorDescription();
        QTest::newRow("typed wrong") << std::optional<QString>() << std::optional<QString>(QStringLiteral("falsch"))
                                     << BackupEncryption::Failure::wrongPassword().errorDescription();
    }

    void aPasswordThatDoesNotOpenTheBackupIsAskedFor()
    {
        QFETCH(std::optional<QString>, storedPassword);
        QFETCH(std::optional<QString>, typedPassword);
        QFETCH(QString, error);
        m_storedPassword = storedPassword;
        BackupViewModel model(*m_store, nullptr, environment());
        const BackupRecord record = writeBackup(QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc.enc"),
                                                BackupEncryption::encrypt(plainExport.toUtf8(), QStringLiteral("alt")));
        awaitValue(model.restore(record, credentials(), typedPassword));
        QCOMPARE(model.progress().completed, 0);
        QCOMPARE(model.progress().failedStep, uploadStep);
        QCOMPARE(model.progress().currentStep, std::nullopt);
        QCOMPARE(model.restoreError(), error);
        QCOMPARE(model.restoreNeedsPassword(), record);
        QVERIFY(!model.didSendRestore());
        // Nothing reached the router.
        QCOMPARE(m_shell->connectCount, 0);

        // With the right password the next attempt goes through and forgets the question.
        awaitValue(model.restore(record, credentials(), QStringLiteral("alt")));
        QVERIFY(model.didSendRestore());
        QCOMPARE(model.restoreNeedsPassword(), std::nullopt);
        QCOMPARE(model.restoreError(), std::nullopt);
    }

    void otherRestoreFailuresAskForNoPassword()
    {
        m_shell->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        BackupViewModel model(*m_store, nullptr, environment());
        const BackupRecord record = writeBackup(QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc"),
                                                plainExport.toUtf8());
        awaitValue(model.restore(record, credentials()));
        QCOMPARE(model.restoreError(), QStringLiteral("SSH aus."));
        QCOMPARE(model.restoreNeedsPassword(), std::nullopt);
        QCOMPARE(model.progress().failedStep, uploadStep);
    }

    void aResetAfterAManualBackupSkipsTheBackup()
    {
        BackupViewModel model(*m_store, nullptr, environment());
        FactoryResetOptions options;
        options.keepUsers = true;
        awaitValue(model.resetToFactoryDefaults(credentials(), options, true));
        QCOMPARE(model.progress().doneSteps,
                 (QStringList{QStringLiteral("Sicherung übersprungen (manuelle Sicherung von eben)"),
                              QStringLiteral("Zurücksetzen an den Router gesendet")}));
        QCOMPARE(model.progress().completed, 2);
        QCOMPARE(m_calls, QStringList{QStringLiteral("reset")});
        QCOMPARE(m_resetOptions, options);
        QVERIFY(model.didSendFactoryReset());
        QCOMPARE(model.resetError(), std::nullopt);
    }

    void aResetBacksUpFirst()
    {
        BackupViewModel model(*m_store, nullptr, environment());
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), false));
        QCOMPARE(m_calls, (QStringList{QStringLiteral("backup"), QStringLiteral("reset")}));
        QCOMPARE(model.progress().doneSteps, (QStringList{QStringLiteral("Aktuelle Konfiguration gesichert"),
                                                          QStringLiteral("Zurücksetzen an den Router gesendet")}));
        QVERIFY(model.didSendFactoryReset());
    }

    void theBackupBeforeAResetIsListedAtOnce()
    {
        BackupViewModel::Environment actions = environment();
        actions.backupAction = {}; // the store's own backup service
        BackupViewModel model(*m_store, nullptr, actions);
        const qsizetype before = model.backups().size();
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), false));
        QVERIFY(model.didSendFactoryReset());
        QCOMPARE(model.backups().size(), before + 1);
        QCOMPARE(model.backups().first().host, credentials().host);
    }

    void aRunIsReportedUntilTheNextActionOrConnection()
    {
        BackupViewModel model(*m_store, nullptr, environment());
        const BackupRecord record = writeBackup(QStringLiteral("192.168.88.1_2025-03-03_14-05-09.rsc"),
                                                plainExport.toUtf8());
        QCOMPARE(model.lastRun(), BackupViewModel::Run::none);
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), false));
        QCOMPARE(model.lastRun(), BackupViewModel::Run::factoryReset);
        QVERIFY(model.didSendFactoryReset());
        // A restore after it: the reset's end is no longer reported.
        awaitValue(model.restore(record, credentials()));
        QCOMPARE(model.lastRun(), BackupViewModel::Run::restore);
        QVERIFY(model.didSendRestore());
        QVERIFY(!model.didSendFactoryReset());
        // A manual backup starts afresh too.
        awaitValue(model.createBackup(credentials()));
        QCOMPARE(model.lastRun(), BackupViewModel::Run::none);
        QVERIFY(!model.didSendRestore());
        QVERIFY(model.progress().doneSteps.isEmpty());
        // And so does a new connection (the view model follows its connection).
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), false));
        model.clearFinishedRun();
        QCOMPARE(model.lastRun(), BackupViewModel::Run::none);
        QVERIFY(!model.didSendFactoryReset());
        QVERIFY(model.progress().doneSteps.isEmpty());
    }

    void aFailedBackupStopsTheReset()
    {
        // Without the backup the configuration would be lost for good.
        m_backupFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        BackupViewModel model(*m_store, nullptr, environment());
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), false));
        QCOMPARE(m_calls, QStringList{QStringLiteral("backup")});
        QCOMPARE(model.progress().failedStep, QStringLiteral("Sichere aktuelle Konfiguration…"));
        QCOMPARE(model.progress().completed, 0);
        QVERIFY(model.resetError());
        QVERIFY(model.resetError()->startsWith(QStringLiteral("Die Sicherung vor dem Zurücksetzen ist fehlgeschlagen")));
        QVERIFY(model.resetError()->endsWith(QStringLiteral("SSH aus.")));
        QVERIFY(!model.didSendFactoryReset());
        QVERIFY(!model.isResettingToFactoryDefaults());
    }

    void aFailedResetNamesItsStep()
    {
        m_resetFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        BackupViewModel model(*m_store, nullptr, environment());
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), true));
        QCOMPARE(model.progress().failedStep, QStringLiteral("Setze Router auf Werkseinstellungen zurück…"));
        QCOMPARE(model.resetError(), QStringLiteral("SSH aus."));
        QVERIFY(!model.didSendFactoryReset());
    }

    void aShutdownIsRememberedUntilTheNextReset()
    {
        BackupViewModel model(*m_store, nullptr, environment());
        FactoryResetOptions shutdown;
        shutdown.shutdown = true;
        awaitValue(model.resetToFactoryDefaults(credentials(), shutdown, true));
        QVERIFY(model.lastResetPowersOff());
        // A reset that does not reach the router changes nothing.
        m_resetFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), true));
        QVERIFY(model.lastResetPowersOff());
        m_resetFailure.reset();
        awaitValue(model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), true));
        QVERIFY(!model.lastResetPowersOff());
    }

    void everyOperationIsOneWrite_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("fails");
        for (const char *operation : {"backup", "restore", "reset"}) {
            QTest::addRow("%s", operation) << QString::fromLatin1(operation) << false;
            QTest::addRow("%s failing", operation) << QString::fromLatin1(operation) << true;
        }
    }

    void everyOperationIsOneWrite()
    {
        QFETCH(QString, operation);
        QFETCH(bool, fails);
        ManualClock clock;
        FakeApplicationActivity activity;
        const std::unique_ptr<ConnectionService> service = testConnectionService(clock, activity);
        const std::unique_ptr<ConnectionService> bystander = testConnectionService(clock, activity);
        service->beginWrite(); // another change that is still running
        const qint64 generation = service->writeGeneration();

        AsyncEvent release;
        std::optional<int> countWhileRunning;
        BackupViewModel::Environment environment = this->environment();
        environment.restoreAction = [&](BackupRecord, RouterOSCredentials, std::function<void()>,
                                        std::optional<QString>) -> QCoro::Task<void> {
            countWhileRunning = service->activeWriteCount();
            co_await release;
            if (fails)
                throw PlatformError(QStringLiteral("kaputt"));
        };
        m_resetFailure = fails ? std::optional(RouterOSError::transportUnavailable(QStringLiteral("SSH aus.")))
                               : std::nullopt;
        if (fails)
            m_shell->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        BackupViewModel connected(*m_store, service.get(), environment);
        BackupViewModel unconnected(*m_store, nullptr, environment);

        const auto run = [&](BackupViewModel &model) {
            if (operation == QLatin1String("backup"))
                return model.createBackup(credentials());
            if (operation == QLatin1String("restore"))
                return model.restore(writeBackup(QStringLiteral("a.rsc"), plainExport.toUtf8()), credentials());
            return model.resetToFactoryDefaults(credentials(), FactoryResetOptions(), true);
        };
        const auto running = startInBackground(run(connected));
        if (operation == QLatin1String("restore")) {
            QVERIFY(waitUntil([&] { return countWhileRunning.has_value(); }));
            QCOMPARE(*countWhileRunning, 2);
            release.set();
        }
        QVERIFY(waitUntil([&] { return running->done; }));
        QCOMPARE(service->activeWriteCount(), 1);
        QCOMPARE(service->writeGeneration(), generation + 1);

        // Without a service no counter anywhere moves.
        release.set();
        awaitValue(run(unconnected));
        QCOMPARE(service->activeWriteCount(), 1);
        QCOMPARE(service->writeGeneration(), generation + 1);
        QCOMPARE(bystander->activeWriteCount(), 0);
        QCOMPARE(bystander->writeGeneration(), 0);
    }

    void aSuccessfulBackupStaysReportedAfterALaterFailure()
    {
        BackupViewModel model(*m_store, nullptr, environment());
        bool succeeded = false;
        awaitValue(model.createBackup(credentials(), [&] { succeeded = true; }));
        QVERIFY(succeeded);
        QVERIFY(model.didCreateBackup());
        QCOMPARE(model.backups().size(), 1);
        QCOMPARE(model.errorMessage(), std::nullopt);

        m_shell->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        succeeded = false;
        awaitValue(model.createBackup(credentials(), [&] { succeeded = true; }));
        QVERIFY(!succeeded);
        QVERIFY(model.didCreateBackup());
        QCOMPARE(model.errorMessage(), QStringLiteral("SSH aus."));
        QVERIFY(!model.isCreatingBackup());
    }

    void aDeletionFailsUnderItsOwnError()
    {
        BackupViewModel model(*m_store, nullptr, environment());
        const BackupRecord record = writeBackup(QStringLiteral("a_2025-03-03_14-05-09.rsc"), plainExport.toUtf8());
        model.load();
        QCOMPARE(model.backups().size(), 1);
        model.deleteBackup(record);
        QVERIFY(model.backups().isEmpty());
        QCOMPARE(model.deleteError(), std::nullopt);

        // Gone already: the deletion fails, the backup error stays untouched.
        model.deleteBackup(record);
        QVERIFY(model.deleteError().has_value());
        QVERIFY(model.deleteError()->startsWith(QStringLiteral("Die Sicherung konnte nicht gelöscht werden")));
        QCOMPARE(model.errorMessage(), std::nullopt);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestBackupViewModel)
#include "tst_BackupViewModel.moc"
