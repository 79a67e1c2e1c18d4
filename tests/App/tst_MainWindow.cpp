#include "App/KestruneApp.h"
#include "App/LanguageMenuButton.h"
#include "App/MainWindow.h"
#include "App/SplashMotion.h"
#include "App/SplashView.h"
#include "Core/Async/ManualClock.h"
#include "Core/Localization/L10n.h"
#include "Core/Localization/LanguageTable.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Backup/BackupListView.h"
#include "Features/Expert/ExpertCategoryBlock.h"
#include "Features/Expert/ExpertSidebarRow.h"
#include "Features/Expert/ExpertSidebarView.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Expert/LanTools/NetworkIsolationView.h"
#include "Features/Expert/LanTools/NewLanView.h"
#include "Features/Expert/LanTools/RejoinBridgeView.h"
#include "Features/Expert/Packages/PackagesView.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Settings/FirstRunSetupView.h"
#include "Features/Settings/SettingsView.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/SSHHostKeyAlert.h"
#include "Features/Shared/Widgets/WindowOpener.h"
#include "Features/Connect/ConnectView.h"
#include "Features/Connect/ReconnectBanner.h"
#include "Features/Setup/SetupView.h"
#include "support/SettingsWindowChecks.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QScreen>
#include <QTest>

using namespace std::chrono_literals;

class TestMainWindow : public QObject
{
    Q_OBJECT

    ManualClock *m_clock = nullptr;
    std::unique_ptr<KestruneApp> m_app;

    static AppPreferences &preferences() { return AppPreferences::instance(); }

    MainWindow *startApp()
    {
        m_app = std::make_unique<KestruneApp>(*m_clock);
        m_app->start(false);
        if (!QTest::qWaitForWindowExposed(m_app->mainWindow()))
            return nullptr;
        return m_app->mainWindow();
    }

    void passSplash(MainWindow *window)
    {
        QVERIFY(waitUntil([&] { return m_clock->pendingSleepCount() > 0; }));
        m_clock->advance(MainWindow::splashDuration);
        QVERIFY(waitUntil([&] { return !window->showSplash(); }));
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        m_clock = new ManualClock;
    }

    void cleanup()
    {
        m_app.reset();
        delete m_clock;
        m_clock = nullptr;
    }

    void firstLaunchShowsSplashThenTheIntroduction()
    {
        MainWindow *window = startApp();
        QVERIFY(window);
        // Defaults are registered before any window reads them.
        QCOMPARE(preferences().value(QStringLiteral("testEnvironmentEnabled")).toBool(), true);
        QVERIFY(!preferences().value(QStringLiteral("appLanguage")).isValid());
        QCOMPARE(window->selectedTab(), MainWindow::Tab::connect);
        QVERIFY(window->showSplash());
        QVERIFY(window->splash()->isVisible());
        QCOMPARE(window->splash()->geometry(), window->centralWidget()->rect());
        QVERIFY(!window->firstRunSheet());

        QVERIFY(waitUntil([&] { return m_clock->pendingSleepCount() > 0; }));
        m_clock->advance(4900ms);
        drainPostedEvents();
        QVERIFY(window->showSplash());
        m_clock->advance(100ms);
        QVERIFY(waitUntil([&] { return !window->showSplash(); }));
        QVERIFY(window->firstRunSheet());
        QVERIFY(window->firstRunSheet()->isVisible());
        QCOMPARE(window->firstRunSheet()->windowModality(), Qt::WindowModal);

        // Neither Escape nor closing ends it; finishing does, for good.
        FirstRunSetupView *sheet = window->firstRunSheet();
        QTest::keyClick(sheet, Qt::Key_Escape);
        QVERIFY(!sheet->close());
        QVERIFY(window->firstRunSheet());
        sheet->skipButton()->click();
        QVERIFY(!window->firstRunSheet());
        QCOMPARE(preferences().flag(QStringLiteral("firstRunSetupCompleted"), false), true);
    }

    void completedIntroductionStaysAwayUntilRestarted()
    {
        preferences().setValue(QStringLiteral("firstRunSetupCompleted"), true);
        MainWindow *window = startApp();
        QVERIFY(window);
        passSplash(window);
        drainPostedEvents();
        QVERIFY(!window->firstRunSheet());
        preferences().setValue(QStringLiteral("firstRunSetupCompleted"), false);
        QVERIFY(window->firstRunSheet());
        QCOMPARE(window->firstRunSheet()->step(), FirstRunSetupStep::language);
    }

    void expertTabFollowsThePreference()
    {
        using Tab = MainWindow::Tab;
        MainWindow *window = startApp();
        QVERIFY(window);
        QCOMPARE(window->visibleTabs(), (QList<Tab>{Tab::connect, Tab::setup, Tab::overview, Tab::devices, Tab::backup}));
        window->selectTab(Tab::devices);
        preferences().setValue(QStringLiteral("professionalNetworkerEnabled"), true);
        QCOMPARE(window->visibleTabs(),
                 (QList<Tab>{Tab::connect, Tab::setup, Tab::overview, Tab::devices, Tab::expert, Tab::backup}));
        QCOMPARE(window->selectedTab(), Tab::devices);
        QCOMPARE(window->tabs()->tabText(4), L10n::t(QStringLiteral("Experte"), QStringLiteral("de")));
        window->selectTab(Tab::expert);
        QVERIFY(qobject_cast<ExpertView *>(window->tabs()->currentWidget()));
        preferences().setValue(QStringLiteral("professionalNetworkerEnabled"), false);
        QCOMPARE(window->visibleTabs().size(), 5);
        QCOMPARE(window->selectedTab(), Tab::connect);
    }

    void expertToolsHaveTheirPages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pageClass");
        QTest::newRow("bridge port") << "rejoinBridge" << "Port in Bridge einfügen" << RejoinBridgeView::staticMetaObject.className();
        QTest::newRow("new LAN") << "newLan" << "Neues LAN anlegen" << NewLanView::staticMetaObject.className();
        QTest::newRow("packages") << "packages" << "Pakete" << PackagesView::staticMetaObject.className();
        QTest::newRow("isolation") << "networkIsolation" << "Netzwerke isolieren"
                                   << NetworkIsolationView::staticMetaObject.className();
        // A window of its own: no page in the tab.
        QTest::newRow("terminal") << "terminal" << "Terminal" << QString();
    }

    void expertToolsHaveTheirPages()
    {
        // The running window's expert tab: each guided tool has its row and
        // the page of its feature, not the page that says it is yet to come.
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(QString, pageClass);
        preferences().setValue(QStringLiteral("professionalNetworkerEnabled"), true);
        MainWindow *window = startApp();
        QVERIFY(window);
        window->selectTab(MainWindow::Tab::expert);
        auto *expert = qobject_cast<ExpertView *>(window->tabs()->currentWidget());
        QVERIFY(expert);
        ExpertSidebarRow *row = nullptr;
        for (ExpertCategoryBlock *block : expert->sidebar()->blocks()) {
            for (ExpertSidebarRow *candidate : block->rows()) {
                if (candidate->entry().toolId == id)
                    row = candidate;
            }
        }
        QVERIFY(row);
        QCOMPARE(row->entry().title, title);
        QWidget *page = expert->toolPage(id);
        if (pageClass.isEmpty()) {
            QVERIFY(!page);
            return;
        }
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), pageClass);
    }

    void languageSwitchesEveryOpenWindow()
    {
        preferences().setValue(QStringLiteral("firstRunSetupCompleted"), true);
        MainWindow *window = startApp();
        QVERIFY(window);
        QWidget *settings = m_app->openWindow(QStringLiteral("settings"));
        QWidget *manual = m_app->openWindow(QStringLiteral("manual"));
        QCOMPARE(window->languageMenu()->text(), LanguageTable::flagFor(QStringLiteral("de")));

        const QString en = QStringLiteral("en");
        QAction *english = window->languageMenu()->menu()->findChild<QAction *>(en);
        QVERIFY(english);
        QCOMPARE(english->text(), QStringLiteral("English"));
        english->trigger();
        QCOMPARE(preferences().language(), en);
        QCOMPARE(window->languageMenu()->text(), QStringLiteral("🇬🇧"));
        QCOMPARE(window->languageMenu()->toolTip(), L10n::t(QStringLiteral("Sprache"), en));
        QCOMPARE(window->tabs()->tabText(0), L10n::t(QStringLiteral("Verbinden"), en));
        QCOMPARE(window->settingsAction()->text(), L10n::t(QStringLiteral("Einstellungen"), en) + QStringLiteral("…"));
        QCOMPARE(settings->windowTitle(), L10n::t(QStringLiteral("Einstellungen"), en));
        QCOMPARE(manual->windowTitle(), L10n::t(QStringLiteral("Handbuch"), en));
        QCOMPARE(window->locale().name().left(2), en);

        preferences().setValue(QStringLiteral("appLanguage"), QStringLiteral("fr"));
        QCOMPARE(window->languageMenu()->text(), QStringLiteral("🇩🇪"));
    }

    void theWindowKeepsASizeItsScreensFitIn()
    {
        MainWindow *window = startApp();
        QVERIFY(window);
        window->showNormal();
        window->resize(400, 300);
        const QSize screen = window->screen()->availableGeometry().size();
        const QSize standard = QSize(MainWindow::smallestWidth, MainWindow::smallestHeight).boundedTo(screen);
        QCOMPARE(window->minimumSize(), standard);
        QVERIFY(window->width() >= standard.width());
        QVERIFY(window->height() >= standard.height());
        preferences().setValue(QStringLiteral("textSize"), QStringLiteral("extraLarge"));
        QTRY_VERIFY(window->minimumHeight() > standard.height());
        QVERIFY(window->minimumWidth() <= screen.width());
        preferences().setValue(QStringLiteral("textSize"), QStringLiteral("standard"));
        QTRY_COMPARE(window->minimumSize(), standard);
    }

    void qtsOwnTextsFollowTheLanguage()
    {
        MainWindow *window = startApp();
        QVERIFY(window);
        // Qt tells its widgets of a new translation through posted events.
        QMessageBox box(window);
        box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Ok);
        box.show();
        QTRY_COMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
        preferences().setValue(QStringLiteral("appLanguage"), QStringLiteral("pt"));
        QTRY_COMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
        preferences().setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
        QTRY_COMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
        preferences().setValue(QStringLiteral("appLanguage"), QStringLiteral("de"));
        QTRY_COMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    void singleWindowsOpenOnceAndComeToTheFront()
    {
        MainWindow *window = startApp();
        QVERIFY(window);
        window->settingsAction()->trigger();
        QWidget *settings = m_app->window(QStringLiteral("settings"));
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QCOMPARE(settings->windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(window->settingsAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
        window->settingsAction()->trigger();
        QCOMPARE(m_app->window(QStringLiteral("settings")), settings);
        // The window takes exactly the size of its content.
        QCOMPARE(settings->minimumSize(), settings->maximumSize());
        QCOMPARE(settings->width(), expectedSettingsWidth(*settings));

        WindowOpener::instance().open(QStringLiteral("speedtest"));
        QWidget *speedTest = m_app->window(QStringLiteral("speedtest"));
        QVERIFY(speedTest);
        QCOMPARE(speedTest->size(), QSize(900, 820));
        QCOMPARE(speedTest->windowTitle(), QStringLiteral("Speedtest"));

        settings->close();
        QTRY_VERIFY(!m_app->window(QStringLiteral("settings")));
        QVERIFY(window->isVisible());
        QVERIFY(m_app->openWindow(QStringLiteral("settings")));
    }

    void trustStoresUseTheirKeys()
    {
        startApp();
        QCOMPARE(m_app->certificateTrust()->key(), QStringLiteral("Kestrune.TrustedCertificateFingerprints"));
        QCOMPARE(m_app->sshHostKeyTrust()->key(), QStringLiteral("Kestrune.TrustedSSHHostKeyFingerprints"));
        QVERIFY(m_app->manualNavigator());
        QVERIFY(!m_app->manualNavigator()->pendingAnchor());
    }

    void theConnectionServiceAndItsHostKeyAlertLiveWithTheWindow()
    {
        MainWindow *window = startApp();
        QVERIFY(window);
        ConnectionService *service = m_app->connectionService();
        QVERIFY(service);
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("testumgebung.invalid"), QStringLiteral("admin"),
                                                        QString(), 443, 22}));
        QVERIFY(service->state().isConnected());
        // A key met by any session while connected is asked about over the window.
        service->noteUntrustedSSHHostKey(QStringLiteral("AB:CD"));
        QMessageBox *box = window->hostKeyAlert()->box();
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), window);
        window->hostKeyAlert()->cancelButton()->click();
        QVERIFY(waitUntil([window] { return !window->hostKeyAlert()->box(); }));
        QVERIFY(!service->pendingSSHTrustFingerprint());
        awaitValue(service->disconnect());
    }

    void theConnectScreenIsTheFirstTabWithTheBannerOverTheTabs()
    {
        preferences().setValue(QStringLiteral("firstRunSetupCompleted"), true);
        MainWindow *window = startApp();
        QVERIFY(window);
        passSplash(window);
        auto *connect = qobject_cast<ConnectView *>(window->tabContent(MainWindow::Tab::connect));
        QVERIFY(connect);
        QCOMPARE(connect->viewModel()->connectionService(), m_app->connectionService());
        const auto help = connect->findChildren<ManualHelpButton *>();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.first()->anchor(), QStringLiteral("tab-connect"));
        // Over the tabs, not in one of them; hidden while nothing reconnects.
        ReconnectBanner *banner = window->reconnectBanner();
        QVERIFY(banner);
        QCOMPARE(banner->parentWidget(), window->centralWidget());
        QVERIFY(!banner->isVisible());

        connect->testEnvironmentButton()->click();
        QVERIFY(waitUntil([&] { return m_app->connectionService()->state().isConnected(); }));
        QCOMPARE(m_app->connectionService()->deviceInfo()->boardName, QStringLiteral("hAP lite"));
        awaitValue(m_app->connectionService()->disconnect());
    }

    void theBackupsTabWorksWithTheSharedConnection()
    {
        preferences().setValue(QStringLiteral("firstRunSetupCompleted"), true);
        MainWindow *window = startApp();
        QVERIFY(window);
        passSplash(window);
        auto *backups = qobject_cast<BackupListView *>(window->tabContent(MainWindow::Tab::backup));
        QVERIFY(backups);
        const auto help = backups->findChildren<ManualHelpButton *>();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.first()->anchor(), QStringLiteral("tab-backup"));
        QVERIFY(!backups->backupButton()->isEnabled());
        awaitValue(m_app->connectionService()->connect(
            RouterOSCredentials{QString(SimulatedRouter::reservedHost), QStringLiteral("admin"), QString(), 443, 22}));
        QVERIFY(backups->backupButton()->isEnabled());
        awaitValue(m_app->connectionService()->disconnect());
        QVERIFY(!backups->backupButton()->isEnabled());
    }

    // Start-up builds no screen but the shown one, and that one right after
    // the splash's first frame; a tab's screen comes when it is first opened.
    void screensAreBuiltWhenTheirTabIsFirstShown()
    {
        preferences().setValue(QStringLiteral("firstRunSetupCompleted"), true);
        MainWindow *window = startApp();
        QVERIFY(window);
        QTabWidget *tabs = window->tabs();
        const int backupIndex = int(window->visibleTabs().indexOf(MainWindow::Tab::backup));
        QVERIFY(waitUntil([&] { return qobject_cast<ConnectView *>(tabs->widget(0)) != nullptr; }));
        QVERIFY(!window->findChild<BackupListView *>());
        QVERIFY(!window->findChild<SetupView *>());

        // Chosen in the tab bar: the screen takes its place in the tabs.
        tabs->setCurrentIndex(backupIndex);
        QVERIFY(waitUntil([&] { return qobject_cast<BackupListView *>(tabs->widget(backupIndex)) != nullptr; }));
        auto *backups = qobject_cast<BackupListView *>(tabs->currentWidget());
        QVERIFY(backups);
        QCOMPARE(window->selectedTab(), MainWindow::Tab::backup);
        QVERIFY(backups->isVisible());
        window->selectTab(MainWindow::Tab::connect);
        window->selectTab(MainWindow::Tab::backup);
        QCOMPARE(tabs->currentWidget(), backups);
        QCOMPARE(window->tabContent(MainWindow::Tab::backup), backups);
        QCOMPARE(window->visibleTabs(), (QList<MainWindow::Tab>{MainWindow::Tab::connect, MainWindow::Tab::setup,
                                                               MainWindow::Tab::overview, MainWindow::Tab::devices,
                                                               MainWindow::Tab::backup}));
    }

    void splashNetworkAppearsAfterItsDelay()
    {
        QWidget host;
        host.resize(900, 700);
        auto *splash = new SplashView(*m_clock, &host);
        splash->resize(host.size());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(splash->started());
        QVERIFY(!splash->showNetwork());
        m_clock->advance(1800ms);
        drainPostedEvents();
        QVERIFY(!splash->showNetwork());
        m_clock->advance(100ms);
        QVERIFY(waitUntil([&] { return splash->showNetwork(); }));
    }

    void mascotKeyframes_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("squash");
        QTest::addColumn<double>("look");
        QTest::addColumn<double>("wifi");
        QTest::newRow("start") << 0.0 << -620.0 << -480.0 << 1.0 << 0.0 << 0.0;
        QTest::newRow("landing") << 0.8 << 0.0 << 0.0 << 0.8 << 0.0 << 0.0;
        QTest::newRow("second landing") << 1.3 << 0.0 << 0.0 << 0.86 << 0.0 << 0.0;
        QTest::newRow("wifi shown, turned right") << 2.35 << 0.0 << 0.0 << 1.0 << 40.0 << 1.0;
        QTest::newRow("facing front again") << 4.55 << 0.0 << 0.0 << 1.0 << 0.0 << 1.0;
    }

    void mascotKeyframes()
    {
        QFETCH(double, time);
        const SplashMotion motion = SplashMotion::at(time);
        QTEST(std::round(motion.x * 100) / 100, "x");
        QTEST(std::round(motion.y * 100) / 100, "y");
        QTEST(std::round(motion.squash * 100) / 100, "squash");
        QTEST(std::round(motion.look * 100) / 100, "look");
        QTEST(std::round(motion.wifi * 100) / 100, "wifi");
    }

    void networkItemsPopInOrder()
    {
        QCOMPARE(SplashMotion::networkItems().size(), 10);
        QCOMPARE(SplashMotion::popScale(0), 0.0);
        QVERIFY(SplashMotion::popScale(0.2) > 1.0); // the spring overshoots
        QVERIFY(std::abs(SplashMotion::popScale(2.0) - 1.0) < 0.01);
        QCOMPARE(SplashMotion::networkItems().at(6).label, QStringLiteral("192.168.88.1"));
        QCOMPARE(SplashMotion::networkItems().at(6).delay, 0.2);
    }
};

KESTRUNE_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
