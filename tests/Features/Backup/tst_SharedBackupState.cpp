// The connect screen, the backups tab and the settings' backup card over one
// backup store: what one of them changes, the others show at once, without
// a focus change or a tab switch.
#include "Core/Async/ManualClock.h"
#include "Core/Networking/MNDP.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Backup/BackupListView.h"
#include "Features/Backup/BackupRow.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Settings/BackupSettingsCard.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Connect/ConnectStatusSection.h"
#include "Features/Connect/ConnectView.h"
#include "support/AsyncTestSupport.h"
#include "support/BackupTestFiles.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

class TestSharedBackupState : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    ManualNavigator m_navigator;
    std::unique_ptr<ConnectionService> m_connection;
    std::unique_ptr<BackupStore> m_backups;
    std::unique_ptr<ConnectView> m_connect;
    std::unique_ptr<BackupListView> m_tab;
    std::unique_ptr<BackupSettingsCard> m_settings;

    template<typename Widget>
    void showWidget(Widget *widget)
    {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        QDir(BackupService::defaultDirectory()).removeRecursively();
        SimulatedRouter::shared()->resetAll();
        m_connection = testConnectionService(m_clock, m_activity);
        BackupStore::Environment backups;
        // The simulated router's export, on this test run's keychain.
        backups.keychain = testRunKeychain();
        m_backups = std::make_unique<BackupStore>(backups);

        ConnectView::Environment connect;
        connect.discover = [](double) -> QCoro::Task<QList<MNDPNeighbor>> {
            throw MNDP::Failure(QStringLiteral("no search in this test"));
        };
        m_connect = std::make_unique<ConnectView>(m_connection.get(), m_backups.get(), &m_navigator, connect);
        m_tab = std::make_unique<BackupListView>(m_connection.get(), m_backups.get(), &m_navigator);
        m_settings = std::make_unique<BackupSettingsCard>(m_backups.get());
        m_connect->resize(1100, 900);
        m_tab->resize(1000, 900);
        showWidget(m_connect.get());
        showWidget(m_tab.get());
        showWidget(m_settings.get());
        awaitValue(m_connection->connect(RouterOSCredentials{QString(SimulatedRouter::reservedHost),
                                                             QStringLiteral("admin"), QString(), 443, 22}));
        QVERIFY(m_connection->state().isConnected());
    }

    void cleanup()
    {
        m_settings.reset();
        m_tab.reset();
        m_connect.reset();
        awaitValue(m_connection->disconnect());
        m_connection.reset();
        m_backups.reset();
    }

    void aBackupMadeOnTheConnectScreenIsListedInTheTab()
    {
        QVERIFY(m_tab->showsPlaceholder());
        QVERIFY(!m_connect->statusSection()->lastBackupLine()->isVisible());
        m_connect->statusSection()->backupButton()->click();
        QVERIFY(waitUntil([&] { return m_tab->rows().size() == 1; }, 15000));
        QVERIFY(!m_tab->showsPlaceholder());
        QVERIFY(m_connect->statusSection()->lastBackupLine()->isVisible());

        // Deleted in the tab: the connect screen no longer names a last backup.
        m_tab->viewModel()->deleteBackup(m_backups->backups().first());
        QVERIFY(m_tab->showsPlaceholder());
        QVERIFY(!m_connect->statusSection()->lastBackupLine()->isVisible());
    }

    void aFolderChosenInTheSettingsShowsInTheTab()
    {
        const QString chosen = TestEnvironment::rootPath() + QStringLiteral("/shared-folder");
        QVERIFY(QDir().mkpath(chosen));
        writeBackupFile(QStringLiteral("10.0.0.1_2025-03-03_14-05-09.rsc"), "# model = hEX\n", chosen);
        m_settings->useFolder(chosen);
        QCOMPARE(m_tab->directoryLabel()->text(), chosen);
        QCOMPARE(m_tab->rows().size(), 1);

        // And back to the default from the tab.
        QTest::mouseClick(m_tab->defaultFolderButton(), Qt::LeftButton);
        QCOMPARE(m_settings->directoryLabel()->text(), BackupService::defaultDirectory());
        QVERIFY(m_tab->showsPlaceholder());
        QDir(chosen).removeRecursively();
    }

    void aPasswordSavedInTheSettingsEndsTheTabsWarning()
    {
        REQUIRE_SECRET_SERVICE();
        awaitValue(testRunKeychain().deletePassword(QString::fromLatin1(KeychainService::backupEncryptionAccount)));
        awaitValue(m_backups->loadPasswordState());
        QVERIFY(m_tab->unencryptedWarning()->isVisible());
        m_settings->newPasswordField()->setText(QStringLiteral("Kennwort"));
        m_settings->repeatedPasswordField()->setText(QStringLiteral("Kennwort"));
        QTest::mouseClick(m_settings->saveButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !m_tab->unencryptedWarning()->isVisible(); }));
        QVERIFY(!m_tab->backupsUnencrypted());

        QTest::mouseClick(m_settings->removeButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return m_tab->unencryptedWarning()->isVisible(); }));
        QVERIFY(!m_settings->hasBackupPassword());
    }
};

KESTRUNE_TEST_MAIN(TestSharedBackupState)
#include "tst_SharedBackupState.moc"
