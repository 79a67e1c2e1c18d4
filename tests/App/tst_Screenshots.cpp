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
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Features/Devices/DevicesView.h"
#include "Features/Devices/DevicesViewModel.h"
#include "Features/Expert/ExpertCategoryBlock.h"
#include "Features/Expert/ExpertItemEditView.h"
#include "Features/Expert/ExpertMenuDetailView.h"
#include "Features/Expert/ExpertSidebarView.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/LanTools/IsolationRowsModel.h"
#include "Features/Expert/LanTools/IsolationRowsView.h"
#include "Features/Expert/LanTools/NetworkIsolationView.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
#include "Features/Expert/LanTools/NewLanView.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "Features/Expert/LanTools/RejoinBridgeView.h"
#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"
#include "Features/Expert/MQTTPublishView.h"
#include "Features/Expert/Packages/PackagesView.h"
#include "Features/Expert/Packages/PackagesViewModel.h"
#include "Features/Manual/ManualNavigator.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Features/Overview/LegendView.h"
#include "Features/Overview/OverviewCanvas.h"
#include "Features/Overview/OverviewView.h"
#include "Features/Overview/OverviewViewModel.h"
#include "Features/Manual/ManualView.h"
#include "Features/Settings/BackupSettingsCard.h"
#include "Features/Settings/GeneralSettingsView.h"
#include "Features/Settings/FirstRunSetupView.h"
#include "Features/Settings/SettingsView.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Glossary/InfoPopover.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "Features/Connect/ConnectLoginForm.h"
#include "Features/Connect/ConnectStatusSection.h"
#include "Features/Connect/ConnectView.h"
#include "Features/Shared/Forms/PlannedCommandsList.h"
#include "Features/Setup/ReviewApplyView.h"
#include "Features/Setup/SetupView.h"
#include "Features/Setup/StepNavigationRow.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Expert/Terminal/RouterTerminalHeader.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Expert/Terminal/RouterTerminalWindowController.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "Features/SpeedTest/SpeedGauge.h"
#include "Features/SpeedTest/SpeedTestView.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeRouter.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/PacedClock.h"
#include "support/ScreenshotFolder.h"
#include "support/SpeedTestServer.h"
#include "support/TerminalTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Renders the main window, the connect screen before and after connecting
// to the test environment (with a backup made), the backups tab, every page of the setup tab, the factory reset sheet,
// the package page (marks, confirmation, progress, results), the
// speed-test window before, during and after a run, the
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
    // The LAN tools' pages run against a router in memory, whose calls the
    // test can hold to show a change in progress.
    std::shared_ptr<FakeRouter> m_lanRouter;
    std::unique_ptr<ConnectionService> m_lanService;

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

    // The terminal window on the test environment, which has none.
    void renderTestEnvironmentTerminal(const QString &suffix)
    {
        RouterTerminalWindowController *terminal = RouterTerminalWindowController::show(m_app->connectionService());
        QVERIFY(QTest::qWaitForWindowExposed(terminal->window()));
        QVERIFY(waitUntil([&] { return terminal->session()->state().is(RouterTerminalSession::State::Case::failed); }));
        QVERIFY(!terminal->header()->restartButton()->isVisible());
        save(terminal->window(), QStringLiteral("terminal-testenvironment-") + suffix);
        const QPointer<RouterTerminalWindowController> closing(terminal);
        terminal->window()->close();
        QVERIFY(waitUntil([&] { return !closing; }));
    }

    // A router with a bridge (ether3, ether4 and wlan1 its ports), ether1
    // to the internet, ether2 with a network of its own that the isolation
    // cut off, ether5 free, and vlan20.
    void prepareLanRouter()
    {
        m_lanRouter = std::make_shared<FakeRouter>();
        FakeRouter &router = *m_lanRouter;
        const auto put = [&router](const char *menu, const QList<QMap<QString, QString>> &items) {
            router.menus.insert(QString::fromLatin1(menu), menuItems(items));
        };
        put("/interface", {{{"name", "ether1"}, {"type", "ether"}}, {{"name", "ether2"}, {"type", "ether"}},
                           {{"name", "ether3"}, {"type", "ether"}}, {{"name", "ether4"}, {"type", "ether"}},
                           {{"name", "ether5"}, {"type", "ether"}}, {{"name", "wlan1"}, {"type", "wlan"}},
                           {{"name", "bridge"}, {"type", "bridge"}}, {{"name", "vlan20"}, {"type", "vlan"}}});
        put("/interface bridge", {{{"name", "bridge"}}});
        put("/interface bridge port", {{{"bridge", "bridge"}, {"interface", "ether3"}},
                                       {{"bridge", "bridge"}, {"interface", "ether4"}},
                                       {{"bridge", "bridge"}, {"interface", "wlan1"}}});
        put("/interface bridge host", {{{"mac-address", "3C:22:FB:4A:10:01"}, {"on-interface", "ether3"}}});
        put("/ip firewall nat", {{{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}}});
        put("/ip address", {{{"address", "192.168.88.1/24"}, {"interface", "bridge"}},
                            {{"address", "192.168.50.1/24"}, {"interface", "ether2"}},
                            {{"address", "192.168.20.1/24"}, {"interface", "vlan20"}}});
        put("/ip dhcp-server", {{{"name", "defconf"}, {"interface", "bridge"}, {"address-pool", "default-dhcp"}},
                                {{"name", "dhcp_ether2"}, {"interface", "ether2"}, {"address-pool", "dhcp_pool_ether2"}}});
        put("/ip pool", {{{"name", "default-dhcp"}}, {{"name", "dhcp_pool_ether2"}}});
        put("/ip dhcp-server network", {{{"address", "192.168.50.0/24"}, {"gateway", "192.168.50.1"}}});
        put("/interface list member", {{{"list", "LAN"}, {"interface", "ether2"}}});
        put("/ip firewall filter", {{{"chain", "forward"}, {"in-interface", "ether2"}, {"out-interface", "bridge"},
                                     {"action", "drop"}, {"comment", "Isolation ether2 -> bridge"}},
                                    {{"chain", "forward"}, {"in-interface", "bridge"}, {"out-interface", "ether2"},
                                     {"action", "accept"}, {"comment", "printer access"}}});
        put("/ip service", {{{"name", "www-ssl"}, {"port", "443"}}, {{"name", "winbox"}, {"port", "8291"}}});
        m_lanService = testConnectionService(m_clock, m_activity, [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(m_lanRouter);
        });
        // This computer sits in ether2's network.
        awaitValue(m_lanService->connect(RouterOSCredentials{QStringLiteral("192.168.50.10"), QStringLiteral("admin"),
                                                             QStringLiteral("pw"), 443, 22},
                                         factoryOf(m_lanRouter), factoryOf(m_lanRouter)));
        QVERIFY(m_lanService->state().isConnected());
        m_lanService->sessionBackup().noteManualBackup();
    }

    template<typename Page>
    void showPage(Page &page)
    {
        page.resize(820, 1080);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }

    // A page's button pressed with the router's third write held: the
    // change in progress, then done.
    void saveRunning(LanToolPage &page, LanToolViewModel &tool, const QString &prefix, const QString &suffix,
                     const QString &confirm = {})
    {
        int writes = 0;
        m_lanRouter->refuse = [this, &writes](const RouterOSCommand &) -> std::optional<RouterOSError> {
            if (++writes == 2)
                m_lanRouter->closeGate(QStringLiteral("apply"));
            return std::nullopt;
        };
        page.actionButton()->click();
        if (!confirm.isEmpty()) {
            QMessageBox *box = nullptr;
            QVERIFY(waitUntil([&] { return (box = page.findChild<QMessageBox *>()) != nullptr; }));
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == confirm)
                    button->click();
            }
        }
        QVERIFY(waitUntil([&] { return tool.progress().completed == 2 && tool.progress().currentStep.has_value(); }));
        save(&page, prefix + QStringLiteral("running-") + suffix);
        m_lanRouter->refuse = {};
        m_lanRouter->openGate(QStringLiteral("apply"));
        QVERIFY(waitUntil([&] { return !tool.isApplying(); }, 15000));
        QVERIFY2(!tool.applyError(), qPrintable(tool.applyError().value_or(QString())));
    }

    // Each LAN tool's page as it opens, with what stands in its way (a
    // busy port, removals, the rules to write), while it runs and done.
    void renderLanTools(const QString &suffix)
    {
        prepareLanRouter();

        RejoinBridgeViewModel rejoinModel(m_lanService.get());
        RejoinBridgeView rejoin(&rejoinModel);
        rejoinModel.setSelectedPort(QStringLiteral("ether5"));
        showPage(rejoin);
        QVERIFY(waitUntil([&] { return !rejoinModel.isLoading() && rejoinModel.plan().has_value(); }));
        save(&rejoin, QStringLiteral("lan-rejoin-idle-") + suffix);
        rejoinModel.setSelectedPort(QStringLiteral("ether2"));
        QVERIFY(waitUntil([&] { return rejoinModel.plan().has_value(); }));
        save(&rejoin, QStringLiteral("lan-rejoin-conflict-") + suffix);
        saveRunning(rejoin, rejoinModel, QStringLiteral("lan-rejoin-"), suffix,
                    L10n::t(QStringLiteral("Entfernen und einfügen"), AppPreferences::instance().language()));
        QVERIFY(waitUntil([&] { return !rejoinModel.isLoading() && !rejoinModel.isReadingPlan(); }));
        save(&rejoin, QStringLiteral("lan-rejoin-done-") + suffix);
        rejoin.hide();

        prepareLanRouter();
        {
            // As it opens: no port chosen for the user.
            NewLanViewModel fresh(m_lanService.get(), BackupService(), [] { return QSet<QString>(); });
            NewLanView freshView(&fresh);
            showPage(freshView);
            QVERIFY(waitUntil([&] { return !fresh.isLoadingInterfaces() && !fresh.liveInterfaceNames().isEmpty(); }));
            QVERIFY(fresh.config().interfaceName.isEmpty());
            save(&freshView, QStringLiteral("lan-newlan-fresh-") + suffix);
        }
        NewLanViewModel newLanModel(m_lanService.get(), BackupService(),
                                    [] { return QSet<QString>{QStringLiteral("3C:22:FB:4A:10:01")}; });
        LanDhcpConfig form = newLanModel.config();
        form.interfaceName = QStringLiteral("ether5");
        form.routerAddress = QStringLiteral("192.168.60.1/24");
        form.networkAddress = QStringLiteral("192.168.60.0/24");
        form.poolRangeStart = QStringLiteral("192.168.60.10");
        form.poolRangeEnd = QStringLiteral("192.168.60.200");
        form.dnsServers = QStringLiteral("192.168.60.1");
        form.isolated = true;
        newLanModel.setConfig(form);
        NewLanView newLan(&newLanModel);
        showPage(newLan);
        const auto tested = [&] { return waitUntil([&] { return !newLanModel.isCheckingPortConflict() && !newLanModel.isLoadingInterfaces(); }); };
        QVERIFY(tested());
        save(&newLan, QStringLiteral("lan-newlan-idle-") + suffix);
        form.interfaceName = QStringLiteral("ether3");
        newLanModel.setConfig(form);
        QVERIFY(tested());
        QVERIFY(newLanModel.portConflict());
        save(&newLan, QStringLiteral("lan-newlan-conflict-") + suffix);
        form.interfaceName = QStringLiteral("ether5");
        newLanModel.setConfig(form);
        QVERIFY(tested());
        saveRunning(newLan, newLanModel, QStringLiteral("lan-newlan-"), suffix);
        save(&newLan, QStringLiteral("lan-newlan-done-") + suffix);
        newLan.hide();

        prepareLanRouter();
        NetworkIsolationViewModel isolationModel(m_lanService.get());
        NetworkIsolationView isolation(&isolationModel);
        showPage(isolation);
        QVERIFY(waitUntil([&] { return !isolationModel.isLoading() && !isolationModel.interfaces().isEmpty(); }));
        save(&isolation, QStringLiteral("lan-isolation-idle-") + suffix);
        isolationModel.toggle(QStringLiteral("vlan20"));
        save(&isolation, QStringLiteral("lan-isolation-conflict-") + suffix);
        saveRunning(isolation, isolationModel, QStringLiteral("lan-isolation-"), suffix);
        save(&isolation, QStringLiteral("lan-isolation-done-") + suffix);
        isolation.hide();
        awaitValue(m_lanService->disconnect());
    }

    void save(QWidget *widget, const QString &name)
    {
        waitForLayout();
        // An overview draws the picture of a new zoom in the background,
        // showing the one before scaled meanwhile: the screenshot shows the
        // picture of its zoom.
        for (OverviewCanvas *canvas : widget->findChildren<OverviewCanvas *>()) {
            canvas->repaint();
            QVERIFY(waitUntil([canvas] { return !canvas->isRenderingZoom(); }));
        }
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

    // The expert tab as it opens, a menu's list, the item form for a new and
    // an existing item, the MQTT sheet and the hotspot page upload.
    void renderExpertMode(MainWindow *window, const QString &suffix)
    {
        // The setup pages switch the expert functions off again when done.
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::professionalNetworkerEnabledKey), true);
        window->selectTab(MainWindow::Tab::expert);
        QCOMPARE(window->selectedTab(), MainWindow::Tab::expert);
        auto *expert = window->findChild<ExpertView *>();
        QVERIFY(expert);
        ExpertViewModel *viewModel = expert->viewModel();
        viewModel->cancelEditing();
        expert->chooseTool(ExpertToolId::packages);
        viewModel->clearSelectedSchema();
        for (ExpertCategoryBlock *block : expert->sidebar()->blocks())
            block->setCollapsed(true);
        expert->chooseMenu(*RouterOSSchemaCatalog::schema(QStringLiteral("/ip address")));
        viewModel->clearSelectedSchema();
        save(window, QStringLiteral("expert-") + suffix);

        expert->sidebar()->expand(RouterOSMenuCategory::ipAddressing);
        expert->chooseMenu(*RouterOSSchemaCatalog::schema(QStringLiteral("/ip address")));
        QVERIFY(waitUntil([&] { return !viewModel->isLoading() && !viewModel->items().isEmpty(); }));
        save(window, QStringLiteral("expert-list-") + suffix);

        viewModel->startNewItem();
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() != nullptr; }));
        ExpertItemEditView *sheet = expert->menuDetail()->editSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        viewModel->setFormValue(QStringLiteral("address"), QStringLiteral("10.0.0.1/24"));
        save(sheet, QStringLiteral("expert-edit-new-") + suffix);
        viewModel->cancelEditing();
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() == nullptr; }));

        viewModel->startEditing(viewModel->items().first());
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() != nullptr; }));
        sheet = expert->menuDetail()->editSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        for (const ExpertExtraField &row : viewModel->extraFields()) {
            if (row.key == QLatin1String("comment"))
                viewModel->setExtraFieldValue(row.id, QStringLiteral("LAN \"main\""));
        }
        viewModel->addExtraField();
        sheet->resize(ExpertItemEditView::sheetWidth, 700);
        save(sheet, QStringLiteral("expert-edit-existing-") + suffix);
        viewModel->cancelEditing();
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() == nullptr; }));

        // The broker form over the main window, no taller than it.
        expert->chooseMenu(*RouterOSSchemaCatalog::schema(QStringLiteral("/iot mqtt brokers")));
        QVERIFY(waitUntil([&] { return !viewModel->isLoading(); }));
        viewModel->startNewItem();
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() != nullptr; }));
        sheet = expert->menuDetail()->editSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QVERIFY2(sheet->height() <= window->height(), qPrintable(QString::number(sheet->height())));
        save(sheet, QStringLiteral("expert-broker-new-") + suffix);
        viewModel->cancelEditing();
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() == nullptr; }));

        MQTTPublishView mqtt(viewModel, {QStringLiteral("home"), QStringLiteral("office")}, window);
        mqtt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mqtt));
        mqtt.topicField()->setText(QStringLiteral("haus/licht"));
        mqtt.messageField()->setText(QStringLiteral("an"));
        save(&mqtt, QStringLiteral("expert-mqtt-") + suffix);
        mqtt.reject();

        const RouterOSMenuSchema profile = *RouterOSSchemaCatalog::schema(QStringLiteral("/ip hotspot profile"));
        expert->chooseMenu(profile);
        QVERIFY(waitUntil([&] { return !viewModel->isLoading(); }));
        viewModel->startEditing(RouterOSMenuItem(QStringLiteral("*1"), {{QStringLiteral("name"), QStringLiteral("Gäste")},
                                                                          {QStringLiteral("html-directory"), QStringLiteral("hotspot")}}));
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() != nullptr; }));
        sheet = expert->menuDetail()->editSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QVERIFY(sheet->hotspotUpload());
        sheet->resize(ExpertItemEditView::sheetWidth, 1100);
        save(sheet, QStringLiteral("expert-hotspot-") + suffix);
        // Closed after typing: the question first.
        viewModel->setFormValue(QStringLiteral("name"), QStringLiteral("Gäste 2"));
        sheet->closeButton()->click();
        QVERIFY(waitUntil([&] { return sheet->discardConfirmation() && sheet->discardConfirmation()->isVisible(); }));
        save(sheet->discardConfirmation(), QStringLiteral("expert-hotspot-discard-") + suffix);
        sheet->discardConfirmation()->reject();
        QVERIFY(waitUntil([&] { return !sheet->discardConfirmation(); }));
        QVERIFY(sheet->isVisible());
        viewModel->cancelEditing();
        QVERIFY(waitUntil([&] { return expert->menuDetail()->editSheet() == nullptr; }));
        viewModel->clearSelectedSchema();
        window->selectTab(MainWindow::Tab::connect);
    }

    // The package page of the expert tab with marks and the confirmation,
    // then a page of its own over an in-memory router that holds its apply
    // at "apply-changes" (progress) and then installs only part of it.
    void renderPackages(MainWindow *window, const QString &suffix)
    {
        window->selectTab(MainWindow::Tab::expert);
        auto *expert = window->findChild<ExpertView *>();
        QVERIFY(expert);
        expert->chooseTool(ExpertToolId::packages);
        auto *page = qobject_cast<PackagesView *>(expert->toolPage(ExpertToolId::packages));
        QVERIFY(page);
        PackagesViewModel *model = page->viewModel();
        QVERIFY(waitUntil([&] { return model->list().has_value() && !model->isLoading(); }));
        // Asked for by a menu that needs it: tinted and marked. (The test
        // environment has hotspot and iot installed; tr069-client is offered.)
        page->highlight(QStringLiteral("tr069-client"));
        QVERIFY(waitUntil([&] { return model->markedForInstall().contains(QStringLiteral("tr069-client")) && !model->isLoading(); }));
        for (const RouterPackage &package : model->list()->packages) {
            if (package.name == QLatin1String("wireless"))
                model->toggleMark(package);
        }
        window->resize(1100, 1180);
        save(window, QStringLiteral("expert-packages-") + suffix);
        page->confirmApply();
        QVERIFY(page->confirmation());
        QVERIFY(QTest::qWaitForWindowExposed(page->confirmation()));
        save(page->confirmation(), QStringLiteral("expert-packages-confirm-") + suffix);
        page->confirmation()->reject();
        QVERIFY(waitUntil([&] { return !page->confirmation(); }));
        for (const RouterPackage &package : model->list()->packages) {
            if (model->isMarked(package))
                model->toggleMark(package);
        }
        model->setHighlightedPackage(std::nullopt);
        window->resize(1100, 720);
        window->selectTab(MainWindow::Tab::connect);

        auto router = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        router->packages = RouterPackageList{
            {RouterPackage{"routeros", false, false, {}, 7235174, "7.16.2"},
             RouterPackage{"wireless", false, false, {}, 675942, "7.16.2"},
             RouterPackage{"lte", false, false, {}, 1073152, "7.16.2"},
             RouterPackage{"iot", true, true, {}, 1503232, {}},
             RouterPackage{"zerotier", true, true, {}, 393216, {}},
             RouterPackage{"ups", true, true, "scheduled for install", 102400, {}}},
            4194304};
        FakeRouter *target = router.get();
        router->refusePackageAction = [target](RouterPackageAction action, const QString &name) {
            for (RouterPackage &listed : target->packages.packages) {
                if (listed.name == name)
                    listed.scheduled = action == RouterPackageAction::uninstall ? QStringLiteral("scheduled for uninstall")
                                                                                : QStringLiteral("scheduled for install");
            }
            return std::optional<RouterOSError>();
        };
        PackagesViewModel::Environment environment;
        UpdateService::Environment updates;
        updates.makeShell = [router](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(router); };
        updates.clock = &m_clock;
        environment.updates = UpdateService(updates);
        environment.clock = &m_clock;
        auto applying = std::make_unique<PackagesView>(PackagesViewModel::create(m_app->connectionService(), environment));
        PackagesViewModel *applyModel = applying->viewModel();
        applying->resize(760, 1500);
        applying->show();
        QVERIFY(QTest::qWaitForWindowExposed(applying.get()));
        QVERIFY(waitUntil([&] { return applyModel->list().has_value() && !applyModel->isLoading(); }));
        for (const RouterPackage &package : applyModel->list()->packages) {
            if (package.name == QLatin1String("iot") || package.name == QLatin1String("zerotier")
                || package.name == QLatin1String("lte"))
                applyModel->toggleMark(package);
        }
        router->closeGate(QStringLiteral("applyPackageChanges"));
        auto task = applyModel->apply();
        QVERIFY(waitUntil([&] { return router->log.contains(QStringLiteral("applyPackageChanges")); }));
        save(applying.get(), QStringLiteral("expert-packages-progress-") + suffix);
        // The router installs iot and ups and removes lte; zerotier does not arrive.
        for (RouterPackage &listed : router->packages.packages) {
            if (listed.name == QLatin1String("zerotier"))
                listed.scheduled.clear();
            if (listed.scheduled.isEmpty())
                continue;
            listed.isAvailable = listed.scheduled.contains(QLatin1String("uninstall"));
            listed.version = listed.isAvailable ? QString() : QStringLiteral("7.16.2");
            listed.scheduled.clear();
        }
        router->openGate(QStringLiteral("applyPackageChanges"));
        QVERIFY(waitUntil([&] { return !applyModel->isApplying(); }));
        QCOMPARE(applyModel->outcomes().size(), 4);
        save(applying.get(), QStringLiteral("expert-packages-done-") + suffix);
    }

    // The device list of the test environment; the actions menu, the raw
    // fields, a ping's output, a port scan, the confirmation before a lease
    // is made static and the progress card after it. The lease is made
    // dynamic again afterwards.
    void renderDevices(MainWindow *window, const QString &suffix)
    {
        window->selectTab(MainWindow::Tab::devices);
        auto *devices = window->findChild<DevicesView *>();
        QVERIFY(devices);
        DevicesViewModel *model = devices->viewModel();
        QVERIFY(waitUntil([&] { return devices->state() == DevicesView::State::list && !model->isLoading(); }));
        save(window, QStringLiteral("devices-") + suffix);
        QCOMPARE(model->devices().size(), 3);
        const LanDevice printer = model->devices().at(0);
        const LanDevice macBook = model->devices().at(2);

        QMenu *menu = devices->deviceMenu(macBook);
        menu->popup(window->mapToGlobal(QPoint(600, 200)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        save(menu, QStringLiteral("devices-menu-") + suffix);
        menu->close();
        menu->deleteLater();

        devices->showRawFields(printer);
        QVERIFY(waitUntil([&] { return devices->rawFieldsSheet() && devices->rawFieldsSheet()->isVisible(); }));
        save(devices->rawFieldsSheet(), QStringLiteral("devices-raw-fields-") + suffix);
        devices->rawFieldsSheet()->close();
        QVERIFY(waitUntil([&] { return !devices->rawFieldsSheet(); }));

        model->runPing(printer);
        QVERIFY(waitUntil([&] { return devices->toolResultSheet() && devices->toolResultSheet()->isVisible(); }));
        save(devices->toolResultSheet(), QStringLiteral("devices-ping-") + suffix);
        devices->toolResultSheet()->close();
        QVERIFY(waitUntil([&] { return !devices->toolResultSheet() && !model->networkToolResult(); }));

        model->runPortScan(macBook);
        QVERIFY(waitUntil([&] { return devices->portScanSheet() && devices->portScanSheet()->isVisible(); }));
        save(devices->portScanSheet(), QStringLiteral("devices-port-scan-") + suffix);
        devices->portScanSheet()->close();
        QVERIFY(waitUntil([&] { return !devices->portScanSheet() && !model->portScanResult(); }));

        QMenu *actions = devices->deviceMenu(macBook);
        actions->actions().first()->trigger();
        actions->deleteLater();
        QVERIFY(waitUntil([&] { return devices->confirmation() && devices->confirmation()->isVisible(); }));
        save(devices->confirmation(), QStringLiteral("devices-make-static-") + suffix);
        for (QAbstractButton *button : devices->confirmation()->buttons()) {
            if (devices->confirmation()->buttonRole(button) == QMessageBox::AcceptRole) {
                button->click();
                break;
            }
        }
        QVERIFY(waitUntil([&] { return !model->isApplying() && !model->progress().doneSteps.isEmpty(); }, 15000));
        QVERIFY2(!model->applyError(), qPrintable(model->applyError().value_or(QString())));
        QVERIFY(waitUntil([&] { return model->devices().size() == 3 && model->devices().at(2).isStatic; }));
        save(window, QStringLiteral("devices-progress-") + suffix);
        model->dismissProgress();

        // Back to a dynamic lease for the next language.
        awaitValue(m_app->connectionService()->apply(RouterOSCommand(
            QStringLiteral("/ip dhcp-server lease"),
            RouterOSCommand::Operation::set(QStringLiteral(".id"), *macBook.leaseID),
            {{QStringLiteral("dynamic"), QStringLiteral("true")}}, QString())));
        awaitValue(model->load());
        window->selectTab(MainWindow::Tab::connect);
    }

    // The speed-test window against the speed-test server on loopback:
    // before a run, with the gauge moving, and with the report of a run.
    void renderSpeedTest(const QString &suffix)
    {
        SpeedTestServer server;
        QVERIFY(server.listen());
        // About 480 Mbit/s over the six streams.
        server.setRateLimit(10 * 1000 * 1000);
        SpeedTestViewModel::Environment environment;
        environment.measurement.endpoint = server.endpoint();
        environment.measurement.testAuthorities = {server.authority().certificate};
        environment.measurement.duration = std::chrono::milliseconds(2500);
        environment.measurement.rampUp = std::chrono::milliseconds(800);
        // The window moves on only while the server moves data.
        PacedClock windowClock([&server] { return server.downloadBytesSent() + server.uploadBytesReceived(); });
        environment.measurement.clock = &windowClock;
        SpeedTestView view(m_app->connectionService(), environment);
        view.setWindowTitle(QStringLiteral("Speedtest"));
        view.resize(900, 820);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        SpeedTestViewModel *model = view.viewModel();
        model->setPlanDown(QStringLiteral("500"));
        model->setPlanUp(QStringLiteral("50"));
        save(&view, QStringLiteral("speedtest-") + suffix);
        model->setPlanDown(QStringLiteral("ab-5,5"));
        save(&view, QStringLiteral("speedtest-plan-invalid-") + suffix);
        model->setPlanDown(QStringLiteral("500"));

        model->start();
        QVERIFY(waitUntil([&] { return model->phase() == SpeedTestViewModel::Phase::download
                                       && view.gauge()->shownValue() > 100; }, 20000));
        save(&view, QStringLiteral("speedtest-running-") + suffix);
        QVERIFY(waitUntil([&] { return model->phase() == SpeedTestViewModel::Phase::done || model->error(); }, 30000));
        QVERIFY(!model->error());
        QTest::qWait(400); // the gauge's last move
        view.resize(900, 1500);
        save(&view, QStringLiteral("speedtest-result-") + suffix);
        // The offer to unlock the router's own download.
        model->fetchUnlock()->setIsBlocked(true);
        view.resize(900, 1700);
        save(&view, QStringLiteral("speedtest-unlock-") + suffix);
        // The exported report, always light on white.
        const QString language = suffix.section(QLatin1Char('-'), 0, 0);
        for (const auto &[format, extension] : {std::pair(SpeedTestView::ExportFormat::png, "png"),
                                                std::pair(SpeedTestView::ExportFormat::pdf, "pdf")}) {
            const QString path = m_folder + QStringLiteral("/speedtest-report-") + suffix + QLatin1Char('.')
                                 + QLatin1String(extension);
            SpeedTestView::writeReport(*model->result(), language, format, path);
            QVERIFY(QFile::exists(path));
        }
    }

    // The overview of the test environment at 100% and 40%: as it opens,
    // with an edge hovered and clicked, with a node selected (focus mode)
    // and the legend panel whole.
    void renderOverview(MainWindow *window, const QString &suffix)
    {
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::professionalNetworkerEnabledKey), true);
        window->selectTab(MainWindow::Tab::overview);
        auto *overview = window->findChild<OverviewView *>();
        QVERIFY(overview);
        OverviewViewModel *model = overview->viewModel();
        QVERIFY(waitUntil([&] { return !model->isLoading() && !model->graph().nodes.isEmpty(); }, 15000));
        model->setSelectedNodeID(std::nullopt);
        overview->resetZoom();
        save(window, QStringLiteral("overview-") + suffix);
        for (int step = 0; step < 4; ++step)
            overview->zoomOut();
        save(window, QStringLiteral("overview-zoom40-") + suffix);
        overview->resetZoom();

        // The edge from the bridge to its address, hovered, then clicked.
        OverviewCanvas *canvas = overview->canvas();
        QPoint onEdge;
        QPointF edgeMiddle;
        for (const OverviewEdgeGeometry &geometry : canvas->geometries()) {
            if (geometry.edge.kind == OverviewEdgeKind::ipAddress) {
                edgeMiddle = geometry.pointAt(0.5);
                onEdge = canvas->toWidget(edgeMiddle).toPoint();
            }
        }
        QVERIFY(!onEdge.isNull());
        QTest::mouseMove(canvas, onEdge);
        QVERIFY(waitUntil([&] { return canvas->hoveredEdge().has_value(); }));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, onEdge);
        QVERIFY(overview->selectedEdge());
        QTest::mouseMove(canvas, onEdge + QPoint(0, 1));
        save(window, QStringLiteral("overview-edge-") + suffix);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, onEdge);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(canvas, &leave);
        // The same edge hovered at 40%.
        for (int step = 0; step < 4; ++step)
            overview->zoomOut();
        onEdge = canvas->toWidget(edgeMiddle).toPoint();
        QTest::mouseMove(canvas, onEdge);
        QVERIFY(waitUntil([&] { return canvas->hoveredEdge().has_value(); }));
        save(window, QStringLiteral("overview-edge-zoom40-") + suffix);
        QApplication::sendEvent(canvas, &leave);
        overview->resetZoom();

        model->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        save(window, QStringLiteral("overview-focus-") + suffix);
        for (int step = 0; step < 4; ++step)
            overview->zoomOut();
        save(window, QStringLiteral("overview-focus-zoom40-") + suffix);
        overview->resetZoom();
        // A DHCP server's box: its name depends on what the setup rounds
        // before left on the test router.
        std::optional<QString> dhcpServer;
        for (const OverviewNode &node : model->graph().nodes) {
            if (node.id.startsWith(QLatin1String("Pools & DHCP:dhcp:")))
                dhcpServer = node.id;
        }
        QVERIFY(dhcpServer);
        model->setSelectedNodeID(dhcpServer);
        save(window, QStringLiteral("overview-node-") + suffix);
        model->setSelectedNodeID(std::nullopt);

        LegendView *legend = overview->legend();
        legend->resize(300, legend->heightForWidth(300) > 0 ? legend->heightForWidth(300) : legend->sizeHint().height());
        save(legend, QStringLiteral("overview-legend-") + suffix);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::professionalNetworkerEnabledKey), false);
        window->selectTab(MainWindow::Tab::connect);
        // The next round's set-up starts again from the factory state, so
        // that each overview shows one set-up, not the sum of all rounds.
        SimulatedRouter::shared()->resetAll();
    }

    static QString manualFolder()
    {
        if (QFile::exists(QStringLiteral(":/manual/Manual.html")))
            return QStringLiteral(":/manual");
        return qEnvironmentVariable("KESTRUNE_SOURCE_DIR") + QStringLiteral("/tests/Features/Manual/pages");
    }


    // Every page of the setup tab on the test environment, the expert
    // wizard where it has more to show, and the review before and after
    // applying.
    void renderSetup(const QString &suffix)
    {
        MainWindow *window = m_app->mainWindow();
        AppPreferences &preferences = AppPreferences::instance();
        preferences.setValue(QLatin1String(AppPreferences::professionalNetworkerEnabledKey), true);
        window->selectTab(MainWindow::Tab::setup);
        auto *setup = window->findChild<SetupView *>();
        QVERIFY(setup);
        SetupViewModel *model = setup->viewModel();
        model->resetToInitialState();
        const auto settled = [model] {
            return waitUntil([model] {
                return model->isCheckingPortConflict().isEmpty() && model->isLoadingExistingLanNetwork().isEmpty()
                       && !model->isLoadingFirewallRuleCounts();
            });
        };
        const auto next = [setup] {
            SetupStepPage *before = setup->currentPage();
            before->navigationRow()->nextButton()->click();
            return waitUntil([&] { return setup->currentPage() != before; });
        };
        model->setMode(SetupMode::expert);
        save(window, QStringLiteral("setup-mode-") + suffix);
        QVERIFY(next());
        WanConfig wan = model->wanConfig();
        wan.mode = WanConnectionMode::staticIP;
        wan.staticAddress = QStringLiteral("203.0.113.5");
        wan.staticGateway = QStringLiteral("203.0.113.1");
        model->setWanConfig(wan);
        save(window, QStringLiteral("setup-internet-static-") + suffix);
        wan.mode = WanConnectionMode::pppoe;
        wan.pppoeUsername = QStringLiteral("kunde@anbieter.example");
        wan.pppoePassword = QStringLiteral("geheim");
        model->setWanConfig(wan);
        save(window, QStringLiteral("setup-internet-pppoe-") + suffix);
        QVERIFY(next());
        QVERIFY(settled());
        // A second network on a port of the bridge: the warning.
        model->addLan();
        LanDhcpConfig second = model->lanConfigs().last();
        second.interfaceName = QStringLiteral("ether2");
        second.routerAddress = QStringLiteral("192.168.30.1");
        second.isolated = true;
        model->updateLan(second);
        model->startLanChecks(second.id);
        QVERIFY(settled());
        window->resize(1100, 1900);
        save(window, QStringLiteral("setup-lan-") + suffix);
        {
            // Addresses that do not fit together: hints under the fields.
            LanDhcpConfig wrong = *model->lan(second.id);
            wrong.routerAddress = QStringLiteral("192.168.31.1/24");
            wrong.networkAddress = QStringLiteral("192.168.30.0/24");
            wrong.poolRangeStart = QStringLiteral("192.168.30.200");
            wrong.poolRangeEnd = QStringLiteral("192.168.30.10");
            model->updateLan(wrong);
            save(window, QStringLiteral("setup-lan-hints-") + suffix);
        }
        model->acknowledgePortConflict(second.id);
        second = *model->lan(second.id);
        second.routerAddress = QStringLiteral("192.168.30.1/24");
        second.networkAddress = QStringLiteral("192.168.30.0/24");
        second.poolRangeStart = QStringLiteral("192.168.30.10");
        second.poolRangeEnd = QStringLiteral("192.168.30.200");
        model->updateLan(second);
        window->resize(1100, 720);
        QVERIFY(next());
        model->setVlanSectionEnabled(true);
        model->addVlan();
        window->resize(1100, 1000);
        save(window, QStringLiteral("setup-vlan-") + suffix);
        model->setVlans({});
        QVERIFY(next());
        if (!model->wifiNetworks().isEmpty()) {
            WifiNetworkConfig radio = model->wifiNetworks().first();
            radio.enabled = true;
            radio.ssid = QStringLiteral("Zuhause");
            radio.password = QStringLiteral("kurz");
            model->updateWifiNetwork(radio);
        }
        save(window, QStringLiteral("setup-wifi-") + suffix);
        if (!model->wifiNetworks().isEmpty()) {
            WifiNetworkConfig radio = model->wifiNetworks().first();
            radio.password = QStringLiteral("lang-genug-und-sicher");
            model->updateWifiNetwork(radio);
        }
        QVERIFY(next());
        model->setFirewallSectionEnabled(true);
        QVERIFY(settled());
        save(window, QStringLiteral("setup-firewall-") + suffix);
        QVERIFY(next());
        auto *review = qobject_cast<ReviewApplyView *>(setup->currentPage());
        QVERIFY(review);
        QVERIFY(waitUntil([model] { return model->bridgeMemberPortsReport().has_value(); }));
        review->detailsSwitch()->click();
        window->resize(1100, 2600);
        save(window, QStringLiteral("setup-review-") + suffix);
        // The firewall left out: the isolation chosen is not applied, and the review says so.
        model->setFirewallSectionEnabled(false);
        save(window, QStringLiteral("setup-review-unisolated-") + suffix);
        model->setFirewallSectionEnabled(true);
        QVERIFY(settled());
        review->applyButton()->click();
        QVERIFY(waitUntil([model] { return !model->isApplying(); }, 30000));
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        review->detailsSwitch()->click();
        QVERIFY(waitUntil([review] {
            return review->plannedList()->height() == review->plannedList()->sizeHint().height();
        }));
        save(window, QStringLiteral("setup-applied-") + suffix);
        window->resize(1100, 720);
        model->resetToInitialState();
        preferences.setValue(QLatin1String(AppPreferences::professionalNetworkerEnabledKey), false);
        window->selectTab(MainWindow::Tab::connect);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_folder = screenshotFolder();
        QVERIFY(QDir(m_folder).exists());
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::firstRunSetupCompletedKey), true);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::professionalNetworkerEnabledKey), true);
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
        m_lanService.reset();
    }

    void render_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<QString>("textSize");
        for (const char *language : {"de", "en", "pt"}) {
            for (const char *appearance : {"light", "dark"})
                QTest::addRow("%s-%s", language, appearance)
                    << QString::fromLatin1(language) << QString::fromLatin1(appearance) << QStringLiteral("standard");
        }
        // The largest text size, where columns and fields must grow.
        for (const char *language : {"de", "en"}) {
            for (const char *appearance : {"light", "dark"})
                QTest::addRow("%s-%s-xl", language, appearance)
                    << QString::fromLatin1(language) << QString::fromLatin1(appearance) << QStringLiteral("extraLarge");
        }
    }

    // Opens the explanation of a term button, checks that its last line is
    // shown and saves it.
    void savePopover(TermInfoButton *button, const QString &name)
    {
        QVERIFY(button);
        button->click();
        InfoPopover *popover = button->popover();
        QVERIFY(popover);
        QVERIFY(QTest::qWaitForWindowExposed(popover));
        waitForLayout();
        QScrollBar *bar = popover->scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        waitForLayout();
        QLabel *text = popover->textLabel();
        QWidget *viewport = popover->scrollArea()->viewport();
        const int lastLine = text->mapTo(viewport, QPoint(0, text->height())).y();
        QVERIFY2(lastLine <= viewport->height() && popover->body().contains(QRect(viewport->mapTo(popover, QPoint(0, 0)), viewport->size())),
                 qPrintable(name));
        save(popover, name);
        popover->close();
    }

    void render()
    {
        QFETCH(QString, language);
        QFETCH(QString, appearance);
        QFETCH(QString, textSize);
        AppPreferences &preferences = AppPreferences::instance();
        preferences.setValue(QLatin1String(AppPreferences::appLanguageKey), language);
        preferences.setValue(QLatin1String(AppPreferences::appearanceKey), appearance);
        preferences.setValue(QLatin1String(AppPreferences::textSizeKey), textSize);
        const QString suffix = language + QLatin1Char('-') + appearance
                               + (textSize == QLatin1String("standard") ? QString() : QStringLiteral("-xl"));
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
        // A host the form refuses, and the explanation of the address field.
        connect->viewModel()->setHost(QStringLiteral("127.0.0.1:9"));
        save(window, QStringLiteral("connect-host-with-port-") + suffix);
        // A router that answers neither way (nothing listens on loopback's ports 443 and 22).
        connect->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        awaitValue(connect->viewModel()->connect());
        QVERIFY(m_app->connectionService()->state().is(ConnectionState::Case::failed));
        window->resize(1100, 1040);
        save(window, QStringLiteral("connect-unreachable-") + suffix);
        window->resize(1100, 720);
        connect->viewModel()->setHost(QStringLiteral("testumgebung.invalid"));
        savePopover(connect->loginForm()->findChild<TermInfoButton *>(), QStringLiteral("popover-ip-address-") + suffix);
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

        renderSetup(suffix);
        if (QTest::currentTestFailed())
            return;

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
        renderExpertMode(window, suffix);
        renderPackages(window, suffix);
        if (QTest::currentTestFailed())
            return;
        renderDevices(window, suffix);
        if (QTest::currentTestFailed())
            return;
        renderOverview(window, suffix);
        if (QTest::currentTestFailed())
            return;
        renderLanTools(suffix);
        if (QTest::currentTestFailed())
            return;
        renderSpeedTest(suffix);
        renderTestEnvironmentTerminal(suffix);
        if (QTest::currentTestFailed())
            return;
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
