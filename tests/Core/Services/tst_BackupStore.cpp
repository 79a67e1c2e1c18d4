#include "Core/Async/AsyncEvent.h"
#include "Core/Models/PlatformError.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "support/AsyncTestSupport.h"
#include "support/BackupTestFiles.h"
#include "support/FakeRouter.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

RouterOSCredentials credentials()
{
    return RouterOSCredentials{QStringLiteral("192.168.88.1"), QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

} // namespace

class TestBackupStore : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeRouter> m_shell;
    std::optional<QString> m_storedPassword;

    BackupStore::Environment environment()
    {
        BackupStore::Environment environment;
        environment.service.makeShell = [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(m_shell);
        };
        environment.service.loadBackupPassword = passwordSourceReading(&m_storedPassword);
        environment.keychain = testRunKeychain();
        return environment;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        QDir(BackupService::defaultDirectory()).removeRecursively();
        m_shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        m_storedPassword.reset();
    }

    void aBackupWrittenThroughItsServiceIsListedAtOnce()
    {
        BackupStore store(environment());
        QVERIFY(store.backups().isEmpty());
        QSignalSpy listed(&store, &BackupStore::backupsChanged);
        QSignalSpy moved(&store, &BackupStore::directoryChanged);
        BackupService service = store.service();
        const BackupRecord record = awaitValue(service.createBackup(credentials()));
        QCOMPARE(listed.size(), 1);
        QCOMPARE(store.backups().size(), 1);
        QCOMPARE(store.backups().first().id, record.id);
        QCOMPARE(store.backups().first().filePath, record.filePath);
        // The folder stayed where it was.
        QCOMPARE(moved.size(), 0);
        QCOMPARE(store.directoryPath(), BackupService::defaultDirectory());
    }

    void aReadingThatFindsNothingNewAnnouncesNothing()
    {
        BackupStore store(environment());
        QSignalSpy listed(&store, &BackupStore::backupsChanged);
        QSignalSpy moved(&store, &BackupStore::directoryChanged);
        store.reload();
        QCOMPARE(listed.size(), 0);
        QCOMPARE(moved.size(), 0);
    }

    void anotherFolderIsAnnouncedWithItsBackups()
    {
        const QString elsewhere = TestEnvironment::rootPath() + QStringLiteral("/elsewhere");
        writeBackupFile(QStringLiteral("10.0.0.1_2025-03-03_14-05-09.rsc"), "# model = hEX\n", elsewhere);
        BackupStore store(environment());
        QSignalSpy listed(&store, &BackupStore::backupsChanged);
        QSignalSpy moved(&store, &BackupStore::directoryChanged);
        store.chooseDirectory(elsewhere);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(store.directoryPath(), elsewhere);
        QCOMPARE(store.backups().size(), 1);
        store.resetDirectoryToDefault();
        QCOMPARE(moved.size(), 2);
        QVERIFY(store.backups().isEmpty());
        QDir(elsewhere).removeRecursively();
    }

    void filesOfOtherProgramsShowWithoutAsking()
    {
        BackupStore store(environment());
        writeBackupFile(QStringLiteral("10.0.0.1_2025-03-03_14-05-09.rsc"), "# model = hEX\n");
        QVERIFY(waitUntil([&] { return store.backups().size() == 1; }));
        QFile::remove(store.backups().first().filePath);
        QVERIFY(waitUntil([&] { return store.backups().isEmpty(); }));
    }

    void aDeletionThatFailsStillReadsTheFolder()
    {
        BackupStore store(environment());
        const QString path = writeBackupFile(QStringLiteral("a_2025-03-03_14-05-09.rsc"), "x");
        store.reload();
        const BackupRecord record = store.backups().first();
        QFile::remove(path);
        QVERIFY_THROWS_EXCEPTION(PlatformError, store.deleteBackup(record));
        QVERIFY(store.backups().isEmpty());
    }

    void thePasswordStateIsAskedOnce()
    {
        int asked = 0;
        BackupStore::Environment counting = environment();
        counting.service.loadBackupPassword = [this, &asked]() -> QCoro::Task<std::optional<QString>> {
            ++asked;
            const std::optional<QString> value = m_storedPassword;
            co_return value;
        };
        m_storedPassword = QStringLiteral("geheim12");
        BackupStore store(counting);
        QVERIFY(store.isLoadingPasswordState());
        QVERIFY(!store.hasBackupPassword());
        store.ensurePasswordStateLoaded();
        QVERIFY(waitUntil([&] { return !store.isLoadingPasswordState(); }));
        QVERIFY(store.hasBackupPassword());
        store.ensurePasswordStateLoaded();
        QCOMPARE(asked, 1);
    }

    void anEmptyStoredPasswordCountsAsNone()
    {
        m_storedPassword = QString();
        BackupStore store(environment());
        awaitValue(store.loadPasswordState());
        QVERIFY(!store.isLoadingPasswordState());
        QVERIFY(!store.hasBackupPassword());
    }

    void anAnswerThatComesAfterARemovalIsDropped()
    {
        AsyncEvent answer;
        BackupStore::Environment held = environment();
        held.service.loadBackupPassword = [&answer]() -> QCoro::Task<std::optional<QString>> {
            co_await answer;
            co_return QStringLiteral("geheim12");
        };
        BackupStore store(held);
        const auto loading = startInBackground(store.loadPasswordState());
        // Removed before the keychain answered (a keychain without the
        // item ignores the removal).
        awaitValue(store.removePassword());
        QVERIFY(!store.hasBackupPassword());
        QVERIFY(!store.isLoadingPasswordState());
        answer.set();
        QVERIFY(waitUntil([&] { return loading->done; }));
        QVERIFY(!store.hasBackupPassword());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestBackupStore)
#include "tst_BackupStore.moc"
