#include "App/KestruneApp.h"
#include "App/MainWindow.h"
#include "App/SplashView.h"
#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/BackupService.h"
#include "Core/Localization/L10n.h"
#include "Features/Backup/BackupPasswordDialog.h"
#include "Features/Backup/FactoryResetSheet.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Manual/ManualView.h"
#include "Features/Settings/BackupSettingsCard.h"
#include "Features/Settings/GeneralSettingsView.h"
#include "Features/Settings/FirstRunSetupView.h"
#include "Features/Settings/SettingsView.h"
#include "Features/Shared/ActivityButton.h"
#include "Features/Wizard/Steps/Connect/ConnectStatusSection.h"
#include "Features/Wizard/Steps/Connect/ConnectView.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Expert/Terminal/RouterTerminalWindowController.h"
#include "support/AsyncTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/ScreenshotFolder.h"
#include "support/TerminalTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Renders the main window, the connect screen before and after connecting
// to the test environment (with a backup made), the backups tab, the factory reset sheet, the
// settings window (also with a backup folder out of reach), the first-run
// introduction, the manual and the terminal window (with coloured output of
// the test sshd's shell, when sshd can run) in every language, light and dark, into
// build/screenshots/, and checks that no text is cut off in any of them.
class TestScreenshots : public QObject
{
    Q_OBJECT

private:
    QString m_folder;
    ManualClock m_clock;
    std::unique_ptr<KestruneApp> m_app;
    // The terminal window logs in to the test sshd's terminal login.
    SSHTestServer m_sshd;
    bool m_sshdRuns = false;
    FakeApplicationActivity m_activity;
    std::unique_ptr<ConnectionService> m_terminalService;

    void prepareTerminal()
    {
        m_sshdRuns = m_sshd.start();
        if (!m_sshdRuns)
            return;
        m_sshd.trustHostKey();
        // A home folder with something to list in colour.
        for (const char *folder : {"backups", "hotspot", "scripts"})
            m_sshd.createHomeFolder(QString::fromLatin1(folder));
        const QString home = m_sshd.homePath() + QLatin1Char('/');
        for (const char *name : {"export.rsc", "backups/2025-03-03.backup", "hotspot/login.html"}) {
            QFile file(home + QString::fromLatin1(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# RouterOS\n");
        }
        QFile script(home + QStringLiteral("scripts/check.sh"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n");
        script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        QVERIFY(QFile::link(QStringLiteral("export.rsc"), home + QStringLiteral("latest.rsc")));
        m_terminalService = testConnectionService(m_clock, m_activity);
        connectForTerminal(*m_terminalService, m_sshd);
    }

    // The terminal window with coloured output of the shell.
    void renderTerminal(const QString &suffix)
    {
        if (!m_sshdRuns)
            return;
        RouterTerminalWindowController *terminal = RouterTerminalWindowController::show(m_terminalService.get());
        QVERIFY(QTest::qWaitForWindowExposed(terminal->window()));
        TerminalView &view = *terminal->session()->view();
        QVERIFY(waitForScreen(view, SSHTestServer::terminalPrompt().trimmed()));
        // One command after the other, so that no typed-ahead line shows in between.
        const QString prompt = SSHTestServer::terminalPrompt().trimmed();
        const auto prompts = [&] { return view.screenText().filter(QRegularExpression(u"^\\[kestrune\\+t\\] >"_s)).size(); };
        const auto run = [&](const QString &command) {
            const qsizetype before = prompts();
            typeLine(view, command);
            return waitUntil([&] { return prompts() > before && view.rowText(view.cursorPosition().y()) == prompt; });
        };
        QVERIFY(run(QStringLiteral("ls --color=auto -F . scripts")));
        QVERIFY(run(QStringLiteral("for c in 31 32 33 34 35 36; do printf \"\\e[1;${c}m colour $c \\e[0m\"; done; echo")));
        QVERIFY(run(QStringLiteral("for i in $(seq 16 231); do printf \"\\e[48;5;${i}m \"; done; printf \"\\e[0m\\n\"")));
        QVERIFY(screenShows(view, QStringLiteral("colour 36")));
        save(terminal->window(), QStringLiteral("terminal-") + suffix);
        const QPointer<RouterTerminalWindowController> closing(terminal);
        terminal->window()->close();
        QVERIFY(waitUntil([&] { return !closing; }));
    }

    void save(QWidget *widget, const QString &name)
    {
        waitForLayout();
        const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
        QVERIFY2(widget->grab().save(path), qPrintable(path));
        const QStringList clipped = clippedTexts(widget);
        QVERIFY2(clipped.isEmpty(), qPrintable(name + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
        if (!name.contains(QLatin1String("-de-")) && !name.startsWith(QLatin1String("manual-"))) {
            const QStringList german = germanLookingTexts(widget);
            QVERIFY2(german.isEmpty(), qPrintable(name + QStringLiteral(" shows German: ") + german.join(QStringLiteral(" | "))));
        }
    }

    static QString manualFolder()
    {
        if (QFile::exists(QStringLiteral(":/manual/Manual.html")))
            return QStringLiteral(":/manual");
        return qEnvironmentVariable("KESTRUNE_SOURCE_DIR") + QStringLiteral("/tests/Features/Manual/pages");
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_folder = screenshotFolder();
        QVERIFY(QDir(m_folder).exists());
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::firstRunSetupCompletedKey), true);
        // Backups of two other routers beside those of the test environment,
        // one of them encrypted.
        const QString backups = BackupService::backupsDirectory();
        QVERIFY(QDir().mkpath(backups));
        const auto write = [&](const QString &name, const QByteArray &contents) {
            QFile file(backups + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
        };
        write(QStringLiteral("192.168.88.1_2025-03-03_09-12-40.rsc"),
              "# 2025-03-03 09:12:40 by RouterOS 7.15.3\n# model = C52iG-5HaxD2HaxD\n/system identity set name=Office\n");
        write(QStringLiteral("keller.lan_2025-03-03_09-30-02.rsc.enc"),
              BackupEncryption::encrypt("# model = RB5009UG+S+\n/system identity set name=Keller\n", QStringLiteral("geheim")));
        prepareTerminal();
        m_app = std::make_unique<KestruneApp>(m_clock);
        m_app->start(false);
        m_app->mainWindow()->resize(1100, 720);
        QVERIFY(QTest::qWaitForWindowExposed(m_app->mainWindow()));
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_terminalService.reset();
    }

    void render_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("appearance");
        for (const char *language : {"de", "en", "pt"}) {
            for (const char *appearance : {"light", "dark"})
                QTest::addRow("%s-%s", language, appearance) << QString::fromLatin1(language) << QString::fromLatin1(appearance);
        }
    }

    void render()
    {
        QFETCH(QString, language);
        QFETCH(QString, appearance);
        AppPreferences &preferences = AppPreferences::instance();
        preferences.setValue(QLatin1String(AppPreferences::appLanguageKey), language);
        preferences.setValue(QLatin1String(AppPreferences::appearanceKey), appearance);
        const QString suffix = language + QLatin1Char('-') + appearance;
        MainWindow *window = m_app->mainWindow();

        if (window->showSplash()) {
            // The splash halfway through its story, then gone.
            m_clock.advance(std::chrono::milliseconds(1900));
            QVERIFY(waitUntil([&] { return window->splash()->showNetwork(); }));
            m_clock.advance(std::chrono::milliseconds(1400));
            save(window, QStringLiteral("splash-") + suffix);
            QPointer<SplashView> splash = window->splash();
            m_clock.advance(std::chrono::milliseconds(2000));
            QVERIFY(waitUntil([&] { return !window->showSplash(); }));
            // Gone once its fade-out has ended.
            QVERIFY(waitUntil([&] { return !splash; }));
        }
        save(window, QStringLiteral("main-") + suffix);

        // The connect screen, connected to the test environment. The
        // keychain of the machine this runs on plays no part in it.
        auto *connect = window->findChild<ConnectView *>();
        QVERIFY(connect);
        window->selectTab(MainWindow::Tab::connect);
        connect->viewModel()->setRememberPassword(false);
        awaitValue(connect->viewModel()->connectToTestEnvironment());
        QVERIFY(m_app->connectionService()->state().isConnected());
        // With a backup made, so that the time of the last one shows.
        BackupViewModel *backups = connect->backupViewModel();
        const int made = backups->backups().size();
        connect->statusSection()->backupButton()->click();
        QVERIFY(waitUntil([&] { return !backups->isCreatingBackup() && backups->backups().size() > made; }, 15000));
        QVERIFY(!backups->errorMessage());
        // Tall enough for the whole sidebar, down to the connection's status.
        window->resize(1100, 1040);
        save(window, QStringLiteral("connect-connected-") + suffix);
        window->resize(1100, 720);

        // The backups tab, connected, with the backups made so far.
        window->selectTab(MainWindow::Tab::backup);
        save(window, QStringLiteral("backups-") + suffix);
        // The question for the password of an older encrypted backup.
        QPointer<BackupPasswordDialog> password = new BackupPasswordDialog(
            L10n::t(BackupEncryption::Failure::wrongPassword().errorDescription(), language),
            QStringLiteral("keller.lan_2025-03-03_09-30-02.rsc.enc"), window);
        password->show();
        QVERIFY(QTest::qWaitForWindowExposed(password));
        save(password, QStringLiteral("backup-password-") + suffix);
        password->reject();
        QVERIFY(waitUntil([&] { return !password; }));
        window->selectTab(MainWindow::Tab::connect);

        // The factory reset sheet as it opens, then with the options that
        // bring the most warnings.
        QPointer<FactoryResetSheet> reset = new FactoryResetSheet(m_app->connectionService(), [](FactoryResetOptions) {}, window);
        reset->show();
        QVERIFY(QTest::qWaitForWindowExposed(reset));
        save(reset, QStringLiteral("factory-reset-") + suffix);
        for (int row : {2, 3, 4, 5})
            reset->toggles().at(row)->click();
        save(reset, QStringLiteral("factory-reset-options-") + suffix);
        reset->reject();
        QVERIFY(waitUntil([&] { return !reset; }));
        awaitValue(m_app->connectionService()->disconnect());
        connect->viewModel()->setRememberPassword(true);

        auto *settings = m_app->openWindow(QStringLiteral("settings"));
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        auto *view = settings->findChild<SettingsView *>();
        view->tabBar()->setCurrentIndex(0);
        save(settings, QStringLiteral("settings-general-") + suffix);
        // A chosen backup folder that is out of reach (below a file, so that
        // it cannot be made).
        const QString disk = TestEnvironment::rootPath() + QStringLiteral("/backup-disk");
        QFile blocker(disk);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        BackupSettingsCard *backupCard = view->findChild<GeneralSettingsView *>()->backupCard();
        backupCard->useFolder(disk + QStringLiteral("/Kestrune/router-backups/living-room"));
        QVERIFY(backupCard->backupViewModel()->backupDirectoryProblem());
        save(settings, QStringLiteral("settings-general-folder-problem-") + suffix);
        backupCard->backupViewModel()->resetBackupDirectoryToDefault();
        view->tabBar()->setCurrentIndex(1);
        save(settings, QStringLiteral("settings-appearance-") + suffix);
        settings->close();

        FirstRunSetupView sheet([] {}, window);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        save(&sheet, QStringLiteral("introduction-language-") + suffix);
        sheet.setStep(FirstRunSetupStep::appearance);
        save(&sheet, QStringLiteral("introduction-appearance-") + suffix);
        sheet.setStep(FirstRunSetupStep::expert);
        save(&sheet, QStringLiteral("introduction-expert-") + suffix);
        sheet.setStep(FirstRunSetupStep::finish);
        save(&sheet, QStringLiteral("introduction-finish-") + suffix);
        sheet.dismiss();

        ManualNavigator navigator;
        ManualView manual(&navigator, manualFolder());
        manual.resize(860, 640);
        manual.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manual));
        save(&manual, QStringLiteral("manual-") + suffix);

        renderTerminal(suffix);
    }
};

KESTRUNE_TEST_MAIN(TestScreenshots)
#include "tst_Screenshots.moc"
