#include "Core/Async/ManualClock.h"
#include "Core/Localization/L10n.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Networking/SimulatedRouterFactoryConfiguration.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Backup/BackupListView.h"
#include "Features/Backup/BackupPasswordDialog.h"
#include "Features/Backup/BackupRow.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/ApplyProgressBlock.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "support/BackupTestFiles.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"
#include "support/ScreenshotFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(std::optional<int>)

using namespace std::chrono_literals;

namespace {

const QString testHost = QString(SimulatedRouter::reservedHost);

RouterOSCredentials testCredentials()
{
    return RouterOSCredentials{testHost, QStringLiteral("admin"), QString(), 443, 22};
}

BackupRecord recordAt(const QDateTime &time, const QString &name = QString())
{
    const QString id = name.isEmpty() ? QStringLiteral("r_%1.rsc").arg(time.toString(QStringLiteral("yyyyMMddHHmm")))
                                      : name;
    return BackupRecord{id, time, QStringLiteral("192.168.88.1"), TestEnvironment::rootPath() + QLatin1Char('/') + id};
}

QString writeBackup(const QString &name, const QByteArray &contents) { return writeBackupFile(name, contents); }

QByteArray exportOf(const QString &model)
{
    return (QStringLiteral("# 2025-03-03 14:05:09 by RouterOS 7.15\n# model = ") + model
            + QStringLiteral("\n/system identity set name=office\n"))
        .toUtf8();
}

// The visible message box with this title, if one is open.
QMessageBox *openBox(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>();
        for (QMessageBox *box : boxes) {
            if (box->isVisible() && box->text() == title)
                return box;
        }
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible() && box->text() == title)
            return box;
    }
    return nullptr;
}

QAbstractButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

} // namespace

// The backups tab offscreen over a connection service on a manual clock,
// connected to the simulated router; the view model's router work goes to a
// fake or is recorded.
class TestBackupListView : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    ManualNavigator m_navigator;
    std::unique_ptr<ConnectionService> m_service;
    std::unique_ptr<BackupStore> m_backups;
    std::unique_ptr<BackupListView> m_view;
    std::shared_ptr<FakeRouter> m_shell;
    std::optional<QList<BackupRecord>> m_records;
    std::optional<QString> m_storedPassword;
    QStringList m_calls;
    std::optional<FactoryResetOptions> m_resetOptions;
    QList<std::optional<QString>> m_restorePasswords;
    std::function<void(std::optional<QString>)> m_restoreBehaviour;

    void makeView()
    {
        BackupStore::Environment backups;
        backups.service.makeShell = [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(m_shell);
        };
        backups.service.loadBackupPassword = passwordSourceReading(&m_storedPassword);
        backups.keychain = testRunKeychain();
        backups.listBackups = [this] { return m_records ? *m_records : BackupService().listBackups(); };
        BackupViewModel::Environment environment;
        environment.backupAction = [this](RouterOSCredentials) -> QCoro::Task<void> {
            m_calls.append(QStringLiteral("backup"));
            co_return;
        };
        environment.factoryResetAction = [this](RouterOSCredentials, FactoryResetOptions options) -> QCoro::Task<void> {
            m_calls.append(QStringLiteral("reset"));
            m_resetOptions = options;
            co_return;
        };
        environment.restoreAction = [this](BackupRecord record, RouterOSCredentials, std::function<void()> onUploaded,
                                           std::optional<QString> password) -> QCoro::Task<void> {
            m_calls.append(QStringLiteral("restore ") + record.id);
            m_restorePasswords.append(password);
            if (m_restoreBehaviour)
                m_restoreBehaviour(password);
            onUploaded();
            co_return;
        };
        m_view.reset();
        m_backups = std::make_unique<BackupStore>(backups);
        m_view = std::make_unique<BackupListView>(m_service.get(), m_backups.get(), &m_navigator, environment);
        m_view->resize(1000, 900);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void connectToTestEnvironment()
    {
        awaitValue(m_service->connect(testCredentials()));
        QVERIFY(m_service->state().isConnected());
    }

    void showRecords(const QList<BackupRecord> &records)
    {
        m_records = records;
        m_view->viewModel()->load();
    }

    // Presses a row's restore button and waits for the box that answers it.
    QMessageBox *pressRestore(int row, const QString &expectedTitle)
    {
        BackupRow *shown = m_view->rows().value(row);
        if (!shown || !shown->restoreButton()->isEnabled())
            return nullptr;
        shown->restoreButton()->click();
        QMessageBox *box = nullptr;
        waitUntil([&] { return (box = openBox(expectedTitle)) != nullptr; });
        return box;
    }

    void confirmRestore(QMessageBox *box)
    {
        QVERIFY(box);
        QAbstractButton *confirm = buttonTitled(box, QStringLiteral("Wiederherstellen"));
        QVERIFY(confirm);
        confirm->click();
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        QDir(BackupService::defaultDirectory()).removeRecursively();
        SimulatedRouter::shared()->resetAll();
        m_shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        m_records.reset();
        m_storedPassword.reset();
        m_calls.clear();
        m_resetOptions.reset();
        m_restorePasswords.clear();
        m_restoreBehaviour = {};
        m_service = testConnectionService(m_clock, m_activity);
        makeView();
    }

    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != m_view.get() && window->isVisible())
                window->close();
        }
        m_view.reset();
        if (m_service)
            awaitValue(m_service->disconnect());
        m_service.reset();
    }

    void backupsAreGroupedByDayNewestFirst()
    {
        const QDate day(2025, 3, 3);
        const QDateTime nextMidnight(day.addDays(1), QTime(0, 0));
        const QDateTime lateEvening(day, QTime(23, 59, 59));
        const QDateTime midnight(day, QTime(0, 0));
        showRecords({recordAt(nextMidnight), recordAt(lateEvening), recordAt(midnight)});

        QVERIFY(!m_view->showsPlaceholder());
        const QList<BlockSection *> cards = m_view->dayCards();
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards.at(0)->headerLabel()->text(), L10n::day(nextMidnight, QStringLiteral("de")));
        QCOMPARE(cards.at(1)->headerLabel()->text(), L10n::day(midnight, QStringLiteral("de")));
        QCOMPARE(cards.at(0)->findChildren<BackupRow *>().size(), 1);
        QCOMPARE(cards.at(1)->findChildren<BackupRow *>().size(), 2);
        QCOMPARE(m_view->rows().at(1)->timeLabel()->text(), L10n::time(lateEvening, QStringLiteral("de")));
        QCOMPARE(cards.at(0)->category(), RouterOSMenuCategory::interfaces);
        QCOMPARE(cards.at(1)->category(), RouterOSMenuCategory::wireless);
    }

    void theNinthDayTakesTheFirstColourAgain()
    {
        QList<BackupRecord> records;
        for (int day = 0; day < 9; ++day)
            records.append(recordAt(QDateTime(QDate(2025, 3, 20).addDays(-day), QTime(12, 0))));
        showRecords(records);
        const QList<BlockSection *> cards = m_view->dayCards();
        QCOMPARE(cards.size(), 9);
        for (int index = 0; index < 9; ++index)
            QCOMPARE(cards.at(index)->category(), BackupListView::dayColors().at(index % 8));
        QCOMPARE(cards.at(8)->category(), RouterOSMenuCategory::interfaces);
    }

    void onlyAnEncFileShowsTheLock_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("lock");
        QTest::newRow("encrypted") << QStringLiteral("r_2025-03-03_14-05-09.rsc.enc") << true;
        QTest::newRow("plain") << QStringLiteral("r_2025-03-03_14-05-09.rsc") << false;
        QTest::newRow("capitals") << QStringLiteral("r_2025-03-03_14-05-09.rsc.ENC") << false;
    }

    void onlyAnEncFileShowsTheLock()
    {
        QFETCH(QString, name);
        QFETCH(bool, lock);
        showRecords({recordAt(QDateTime::currentDateTime(), name)});
        QCOMPARE(m_view->rows().size(), 1);
        QCOMPARE(m_view->rows().first()->lockSymbol() != nullptr, lock);
    }

    void theModelLineIsShownWhenTheFileHasOne()
    {
        writeBackup(QStringLiteral("a_2025-03-03_14-05-09.rsc"), exportOf(QStringLiteral("RB750Gr3")));
        writeBackup(QStringLiteral("b_2025-03-03_14-05-09.rsc"), "/system identity set name=x\n");
        m_view->viewModel()->load();
        QCOMPARE(m_view->rows().size(), 2);
        QStringList models;
        for (BackupRow *row : m_view->rows())
            models.append(row->modelLabel() ? row->modelLabel()->text() : QStringLiteral("-"));
        models.sort();
        QCOMPARE(models, (QStringList{QStringLiteral("-"), QStringLiteral("RB750Gr3")}));
    }

    void anEmptyFolderShowsThePlaceholder()
    {
        m_view->viewModel()->load();
        QVERIFY(m_view->showsPlaceholder());
        QCOMPARE(m_view->placeholder()->title()->text(), QStringLiteral("Keine Sicherungen"));
        QVERIFY(m_view->dayCards().isEmpty());
        QVERIFY(m_view->backupButton()->isVisible());
        QVERIFY(m_view->locationCard()->isVisible());
        QVERIFY(m_view->dangerCard()->isVisible());
        QCOMPARE(m_view->directoryLabel()->text(), BackupService::defaultDirectory());
    }

    void withoutARouterOnlyTheFolderCanBeChanged()
    {
        showRecords({recordAt(QDateTime::currentDateTime())});
        QVERIFY(!m_view->backupButton()->isEnabled());
        QCOMPARE(m_view->backupButton()->toolTip(), QStringLiteral("Zuerst im Tab 'Verbinden' mit dem Router verbinden."));
        QVERIFY(!m_view->rows().first()->restoreButton()->isEnabled());
        QVERIFY(!m_view->factoryResetButton()->isEnabled());
        QVERIFY(m_view->chooseFolderButton()->isEnabled());
        QVERIFY(m_view->defaultFolderButton()->isEnabled());

        connectToTestEnvironment();
        QVERIFY(m_view->backupButton()->isEnabled());
        QCOMPARE(m_view->backupButton()->toolTip(), QStringLiteral("Sicherung jetzt erstellen"));
        QVERIFY(m_view->rows().first()->restoreButton()->isEnabled());
        QVERIFY(m_view->factoryResetButton()->isEnabled());
    }

    void aManualBackupIsListedAndAnnounced()
    {
        connectToTestEnvironment();
        QTest::mouseClick(m_view->backupButton(), Qt::LeftButton);
        QMessageBox *created = nullptr;
        QVERIFY(waitUntil([&] { return (created = openBox(QStringLiteral("Sicherung erstellt"))) != nullptr; }));
        QCOMPARE(m_view->rows().size(), 1);
        QCOMPARE(m_view->rows().first()->hostLabel()->text(), testHost);
        QCOMPARE(m_service->sessionBackup().lastManualBackupDate(), m_clock.now());
        buttonTitled(created, QStringLiteral("OK"))->click();
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->didCreateBackup(); }));
    }

    void aRouterAnswerWithMarkupIsShownAsItCame()
    {
        connectToTestEnvironment();
        const QString answer = QStringLiteral("<h1>Fehler</h1><a href=\"https://example.invalid/\">Klick</a>");
        m_shell->connectFailure = RouterOSError::transportUnavailable(answer);
        QTest::mouseClick(m_view->backupButton(), Qt::LeftButton);
        QMessageBox *failed = nullptr;
        QVERIFY(waitUntil([&] { return (failed = openBox(QStringLiteral("Sicherung fehlgeschlagen"))) != nullptr; }));
        const auto *label = failed->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), answer);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(richTextProblems(failed), QStringList());
        buttonTitled(failed, QStringLiteral("OK"))->click();
    }

    void aFailedBackupIsShownAndChangesNothing()
    {
        connectToTestEnvironment();
        m_shell->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        QTest::mouseClick(m_view->backupButton(), Qt::LeftButton);
        QMessageBox *failed = nullptr;
        QVERIFY(waitUntil([&] { return (failed = openBox(QStringLiteral("Sicherung fehlgeschlagen"))) != nullptr; }));
        QCOMPARE(failed->informativeText(), QStringLiteral("SSH aus."));
        QCOMPARE(m_service->sessionBackup().lastManualBackupDate(), std::nullopt);
        buttonTitled(failed, QStringLiteral("OK"))->click();
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->errorMessage(); }));
    }

    void aRecentManualBackupStandsInForTheBackupBeforeTheReset_data()
    {
        QTest::addColumn<std::optional<int>>("secondsSinceBackup");
        QTest::addColumn<QStringList>("calls");
        const QStringList both{QStringLiteral("backup"), QStringLiteral("reset")};
        QTest::newRow("600 s") << std::optional<int>(600) << QStringList{QStringLiteral("reset")};
        QTest::newRow("601 s") << std::optional<int>(601) << both;
        QTest::newRow("no manual backup") << std::optional<int>() << both;
    }

    void aRecentManualBackupStandsInForTheBackupBeforeTheReset()
    {
        QFETCH(std::optional<int>, secondsSinceBackup);
        QFETCH(QStringList, calls);
        connectToTestEnvironment();
        if (secondsSinceBackup) {
            QTest::mouseClick(m_view->backupButton(), Qt::LeftButton);
            QVERIFY(waitUntil([&] { return m_service->sessionBackup().lastManualBackupDate().has_value(); }));
            m_clock.advance(std::chrono::seconds(*secondsSinceBackup));
        }
        m_view->confirmFactoryReset(FactoryResetOptions());
        QCOMPARE(m_service->sessionBackup().lastManualBackupDate(), std::nullopt);
        QVERIFY(waitUntil([&] { return m_view->viewModel()->didSendFactoryReset(); }));
        QCOMPARE(m_calls, calls);
        // The router resets itself: the connection is over.
        QVERIFY(waitUntil([&] { return !m_service->credentials(); }));
        QVERIFY(m_view->resetSentLabel()->isVisible());
        // Under the button that started it, not with the folder or the list.
        QVERIFY(m_view->resetProgressBlock()->isVisible());
        QVERIFY(m_view->dangerCard()->isAncestorOf(m_view->resetProgressBlock()));
        QVERIFY(m_view->dangerCard()->isAncestorOf(m_view->resetSentLabel()));
        QVERIFY(!m_view->restoreCard()->isVisible());
        QVERIFY(!m_view->restoreSentLabel()->isVisible());
        QCOMPARE(clippedTexts(m_view.get()), QStringList());
        QVERIFY(m_view->grab().save(screenshotFolder() + QStringLiteral("/backups-reset-sent-de.png")));

        // The next reset always backs up first: the manual backup was used up.
        m_calls.clear();
        connectToTestEnvironment();
        m_view->confirmFactoryReset(FactoryResetOptions());
        QVERIFY(waitUntil([&] { return m_calls.size() == 2; }));
        QCOMPARE(m_calls, (QStringList{QStringLiteral("backup"), QStringLiteral("reset")}));
    }

    void theSheetHandsItsOptionsToTheReset()
    {
        connectToTestEnvironment();
        QTest::mouseClick(m_view->factoryResetButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return m_view->factoryResetSheet() && m_view->factoryResetSheet()->isVisible(); }));
        m_view->factoryResetSheet()->toggles().at(0)->setChecked(true); // keep users
        QVERIFY(m_view->factoryResetSheet()->resetButton()->isEnabled());
        m_view->factoryResetSheet()->resetButton()->click();
        QVERIFY(waitUntil([&] { return m_view->viewModel()->didSendFactoryReset(); }));
        QCOMPARE(m_calls, (QStringList{QStringLiteral("backup"), QStringLiteral("reset")}));
        QVERIFY(m_resetOptions && m_resetOptions->keepUsers);
        QVERIFY(waitUntil([&] { return !m_view->factoryResetSheet(); }));
    }

    void aResetWithoutARouterDoesNothing()
    {
        m_service->sessionBackup().setLastManualBackupDate(m_clock.now());
        m_view->confirmFactoryReset(FactoryResetOptions());
        QVERIFY(m_calls.isEmpty());
        QCOMPARE(m_service->sessionBackup().lastManualBackupDate(), m_clock.now());
    }

    void theModelsDecideBetweenConfirmationAndRefusal_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("backupName");
        const QString model = SimulatedRouterFactoryConfiguration::model();
        QTest::newRow("same model") << exportOf(model) << false << model;
        QTest::newRow("other model") << exportOf(QStringLiteral("RB750Gr3")) << true << QStringLiteral("RB750Gr3");
        QTest::newRow("letter case") << exportOf(model.toLower()) << true << model.toLower();
        QTest::newRow("no model line") << QByteArray("/system identity set name=x\n") << false
                                       << QStringLiteral("unbekannt");
    }

    void theModelsDecideBetweenConfirmationAndRefusal()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, refused);
        QFETCH(QString, backupName);
        const QString routerModel = SimulatedRouterFactoryConfiguration::model();
        writeBackup(QStringLiteral("x_2025-03-03_14-05-09.rsc"), contents);
        connectToTestEnvironment();
        m_view->viewModel()->load();
        QCOMPARE(m_view->rows().size(), 1);

        if (refused) {
            QMessageBox *refusal = pressRestore(0, QStringLiteral("Falsches Routermodell"));
            QVERIFY(refusal);
            QCOMPARE(refusal->informativeText(),
                     BackupListView::modelMismatchText(backupName, routerModel, QStringLiteral("de")));
            QVERIFY(refusal->informativeText().contains(routerModel));
            QCOMPARE(richTextProblems(refusal), QStringList());
            QVERIFY(!openBox(QStringLiteral("Sicherung wirklich wiederherstellen?")));
            buttonTitled(refusal, QStringLiteral("OK"))->click();
            drainPostedEvents();
            QVERIFY(m_calls.isEmpty());
            QVERIFY(!m_view->pendingRestoreBackup());
            return;
        }
        QMessageBox *confirmation = pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?"));
        QVERIFY(confirmation);
        QVERIFY(confirmation->informativeText().startsWith(QStringLiteral("WICHTIG: ")));
        QVERIFY(confirmation->informativeText().contains(QStringLiteral("Sicherung: ") + backupName
                                                         + QStringLiteral(". Verbundener Router: ") + routerModel
                                                         + QStringLiteral(".")));
        // Cancelling sends nothing and forgets the backup.
        buttonTitled(confirmation, QStringLiteral("Abbrechen"))->click();
        QVERIFY(waitUntil([&] { return !m_view->pendingRestoreBackup(); }));
        drainPostedEvents();
        QVERIFY(m_calls.isEmpty());
    }

    void aRouterWithoutAnswerCountsAsUnknown()
    {
        writeBackup(QStringLiteral("x_2025-03-03_14-05-09.rsc"), exportOf(QStringLiteral("RB750Gr3")));
        // Credentials but no transport: a failed connection keeps them.
        auto closed = std::make_shared<FakeRouter>();
        closed->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("aus"));
        awaitValue(m_service->connect(testCredentials(), factoryOf(closed), factoryOf(closed)));
        QVERIFY(m_service->credentials());
        QVERIFY(!m_service->activeTransport());
        m_view->viewModel()->load();
        QMessageBox *confirmation = pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?"));
        QVERIFY(confirmation);
        QVERIFY(confirmation->informativeText().contains(QStringLiteral("Verbundener Router: unbekannt.")));
        buttonTitled(confirmation, QStringLiteral("Abbrechen"))->click();
    }

    void blanksAroundTheRoutersModelDoNotRefuse()
    {
        // The restore itself compares the models with blanks trimmed on both
        // sides; the check here must not answer otherwise.
        writeBackup(QStringLiteral("x_2025-03-03_14-05-09.rsc"), exportOf(QStringLiteral("RB750Gr3")));
        auto router = std::make_shared<FakeRouter>();
        router->menus.insert(QString(RouterBoardInfo::menuPath),
                             {RouterOSMenuItem(QString(), {{QStringLiteral("model"), QStringLiteral(" RB750Gr3\t")}})});
        awaitValue(m_service->connect(testCredentials(), factoryOf(router), factoryOf(router)));
        QVERIFY(m_service->activeTransport());
        m_view->viewModel()->load();
        QMessageBox *confirmation = pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?"));
        QVERIFY(confirmation);
        QVERIFY(!openBox(QStringLiteral("Falsches Routermodell")));
        QVERIFY(m_view->viewModel()->pendingRestore());
        QCOMPARE(m_view->viewModel()->pendingRestore()->routerModel, std::optional<QString>(QStringLiteral("RB750Gr3")));
        buttonTitled(confirmation, QStringLiteral("Abbrechen"))->click();
    }

    void aSentRestoreEndsTheConnectionAndIsCheckedLater()
    {
        const QString name = QStringLiteral("x_2025-03-03_14-05-09.rsc");
        writeBackup(name, exportOf(SimulatedRouterFactoryConfiguration::model()));
        connectToTestEnvironment();
        m_view->viewModel()->load();
        confirmRestore(pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?")));
        QVERIFY(waitUntil([&] { return m_view->viewModel()->didSendRestore(); }));
        QCOMPARE(m_calls, QStringList{QStringLiteral("restore ") + name});
        QCOMPARE(m_service->pendingRestoreCheckHost(), testHost);
        QVERIFY(waitUntil([&] { return !m_service->credentials(); }));
        QVERIFY(!m_service->state().isConnected());
        QVERIFY(m_view->restoreSentLabel()->isVisible());
        QCOMPARE(m_view->restoreProgressBlock()->doneStepTexts(),
                 (QStringList{QStringLiteral("Sicherung übertragen"),
                              QStringLiteral("Wiederherstellung an den Router gesendet")}));
        // In the restore's own card above the list; nothing in the other cards.
        QVERIFY(m_view->restoreCard()->isVisible());
        QVERIFY(m_view->restoreCard()->isAncestorOf(m_view->restoreSentLabel()));
        QVERIFY(!m_view->locationCard()->isAncestorOf(m_view->restoreProgressBlock()));
        QVERIFY(!m_view->resetProgressBlock()->isVisible());
        QVERIFY(!m_view->resetSentLabel()->isVisible());
        QVERIFY(!m_view->rows().first()->restoreButton()->isEnabled());
        const QStringList clipped = clippedTexts(m_view.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
        QVERIFY(m_view->grab().save(screenshotFolder() + QStringLiteral("/backups-restore-sent-de.png")));

        // Connected again: what the restore reported is over.
        connectToTestEnvironment();
        QVERIFY(waitUntil([&] { return !m_view->restoreCard()->isVisible(); }));
        QVERIFY(!m_view->restoreSentLabel()->isVisible());
        QVERIFY(!m_view->viewModel()->didSendRestore());
    }

    void theConnectionLostBeforeConfirmingSendsNothing()
    {
        writeBackup(QStringLiteral("x_2025-03-03_14-05-09.rsc"), exportOf(SimulatedRouterFactoryConfiguration::model()));
        connectToTestEnvironment();
        m_view->viewModel()->load();
        QMessageBox *confirmation = pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?"));
        QVERIFY(confirmation);
        awaitValue(m_service->disconnect());
        confirmRestore(confirmation);
        QVERIFY(waitUntil([&] { return !m_view->pendingRestoreBackup(); }));
        drainPostedEvents();
        QVERIFY(m_calls.isEmpty());
    }

    void aBackupOfAnotherPasswordAsksForIt()
    {
        const QString name = QStringLiteral("x_2025-03-03_14-05-09.rsc.enc");
        writeBackup(name, exportOf(SimulatedRouterFactoryConfiguration::model()));
        m_restoreBehaviour = [](std::optional<QString> password) {
            if (!password)
                throw BackupEncryption::Failure::passwordMissing();
        };
        connectToTestEnvironment();
        m_view->viewModel()->load();
        confirmRestore(pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?")));
        QVERIFY(waitUntil([&] { return m_view->passwordDialog() && m_view->passwordDialog()->isVisible(); }));
        BackupPasswordDialog *dialog = m_view->passwordDialog();
        // In place of the failure alert.
        QVERIFY(!openBox(QStringLiteral("Wiederherstellung fehlgeschlagen")));
        QCOMPARE(dialog->explanationLabel()->text(), BackupEncryption::Failure::passwordMissing().errorDescription());
        QCOMPARE(dialog->passwordField()->echoMode(), QLineEdit::Password);
        QVERIFY(!dialog->confirmButton()->isEnabled());
        QTest::keyClicks(dialog->passwordField(), QStringLiteral("alt-geheim"));
        QVERIFY(dialog->confirmButton()->isEnabled());
        dialog->confirmButton()->click();

        QVERIFY(waitUntil([&] { return m_view->viewModel()->didSendRestore(); }));
        QCOMPARE(m_restorePasswords, (QList<std::optional<QString>>{std::nullopt, QStringLiteral("alt-geheim")}));
        QCOMPARE(m_view->viewModel()->restoreNeedsPassword(), std::nullopt);
        QCOMPARE(m_view->viewModel()->restoreError(), std::nullopt);
        QVERIFY(waitUntil([&] { return !m_view->passwordDialog(); }));
    }

    void cancellingThePasswordClearsTheFailure()
    {
        writeBackup(QStringLiteral("x_2025-03-03_14-05-09.rsc.enc"), exportOf(SimulatedRouterFactoryConfiguration::model()));
        m_restoreBehaviour = [](std::optional<QString>) { throw BackupEncryption::Failure::wrongPassword(); };
        connectToTestEnvironment();
        m_view->viewModel()->load();
        confirmRestore(pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?")));
        QVERIFY(waitUntil([&] { return m_view->passwordDialog() && m_view->passwordDialog()->isVisible(); }));
        QTest::keyClicks(m_view->passwordDialog()->passwordField(), QStringLiteral("egal"));
        m_view->passwordDialog()->cancelButton()->click();
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->restoreNeedsPassword(); }));
        QCOMPARE(m_view->viewModel()->restoreError(), std::nullopt);
        QCOMPARE(m_calls.size(), 1);
        drainPostedEvents();
        QVERIFY(!openBox(QStringLiteral("Wiederherstellung fehlgeschlagen")));
        QVERIFY(!m_view->viewModel()->didSendRestore());
        QVERIFY(m_service->state().isConnected());
    }

    void otherRestoreFailuresShowTheAlert()
    {
        writeBackup(QStringLiteral("x_2025-03-03_14-05-09.rsc"), exportOf(SimulatedRouterFactoryConfiguration::model()));
        m_restoreBehaviour = [](std::optional<QString>) {
            throw RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        };
        connectToTestEnvironment();
        m_view->viewModel()->load();
        confirmRestore(pressRestore(0, QStringLiteral("Sicherung wirklich wiederherstellen?")));
        QMessageBox *failed = nullptr;
        QVERIFY(waitUntil([&] { return (failed = openBox(QStringLiteral("Wiederherstellung fehlgeschlagen"))) != nullptr; }));
        QCOMPARE(failed->informativeText(), QStringLiteral("SSH aus."));
        QVERIFY(!m_view->passwordDialog());
        QVERIFY(!m_service->pendingRestoreCheckHost());
        QVERIFY(m_service->state().isConnected());
        QCOMPARE(m_view->restoreProgressBlock()->failedStepText(),
                 QStringLiteral("Fehlgeschlagen bei: Übertrage Sicherung an den Router…"));
        buttonTitled(failed, QStringLiteral("OK"))->click();
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->restoreError(); }));
        // The failed steps stay until the next action, a manual backup here.
        QVERIFY(m_view->restoreCard()->isVisible());
        QTest::mouseClick(m_view->backupButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !m_view->restoreCard()->isVisible(); }));
        // The backup ends here, not in the folder of the next test.
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->isCreatingBackup(); }));
    }

    void aDeletedBackupGoesAfterTheQuestion()
    {
        const QString path = writeBackup(QStringLiteral("x_2025-03-03_14-05-09.rsc"), exportOf(QStringLiteral("RB750Gr3")));
        m_view->viewModel()->load();
        QCOMPARE(m_view->rows().size(), 1);
        m_view->rows().first()->deleteButton()->click();
        QMessageBox *question = nullptr;
        QVERIFY(waitUntil([&] { return (question = openBox(QStringLiteral("Sicherung löschen?"))) != nullptr; }));
        QVERIFY(question->informativeText().startsWith(QStringLiteral("x_2025-03-03_14-05-09.rsc\n\n")));
        buttonTitled(question, QStringLiteral("Löschen"))->click();
        QVERIFY(waitUntil([&] { return m_view->showsPlaceholder(); }));
        QVERIFY(!QFile::exists(path));
    }

    void theUnencryptedWarningFollowsTheStoredPassword()
    {
        REQUIRE_SECRET_SERVICE();
        QVERIFY(waitUntil([&] { return m_view->backupsUnencrypted(); }));
        QVERIFY(m_view->unencryptedWarning()->isVisible());
        // Saved in the settings window meanwhile: through the same store.
        QVERIFY(awaitValue(m_backups->savePassword(QStringLiteral("geheim12"))));
        QVERIFY(waitUntil([&] { return !m_view->unencryptedWarning()->isVisible(); }));
        QVERIFY(!m_view->backupsUnencrypted());
        awaitValue(m_backups->removePassword());
        QVERIFY(m_view->unencryptedWarning()->isVisible());
    }

    void aFolderThatCannotBeUsedIsNamed()
    {
        const QString blocker = TestEnvironment::rootPath() + QStringLiteral("/plain-file");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        m_view->viewModel()->chooseBackupDirectory(blocker + QStringLiteral("/Backups"));
        QCOMPARE(m_view->directoryLabel()->text(), blocker + QStringLiteral("/Backups"));
        QCOMPARE(m_view->directoryLabel()->toolTip(), blocker + QStringLiteral("/Backups"));
        QVERIFY(m_view->directoryProblemLabel()->isVisible());
        QVERIFY(!m_view->directoryProblemLabel()->text().isEmpty());
        QTest::mouseClick(m_view->defaultFolderButton(), Qt::LeftButton);
        QCOMPARE(m_view->directoryLabel()->text(), BackupService::defaultDirectory());
        QVERIFY(!m_view->directoryProblemLabel()->isVisible());
    }
};

KESTRUNE_TEST_MAIN(TestBackupListView)
#include "tst_BackupListView.moc"
