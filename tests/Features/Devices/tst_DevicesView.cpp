// The "LAN-Scanner" tab: its five states, the port cards, the actions menu,
// the confirmations, sheets and alerts, the progress card and the capsule,
// on the test environment and on routers that answer as a test needs.

#include "Core/Async/ManualClock.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Devices/DeviceListDelegate.h"
#include "Features/Devices/DeviceListModel.h"
#include "Features/Devices/DevicesView.h"
#include "Features/Devices/DevicesViewModel.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/ApplyProgressBlock.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using State = DevicesView::State;
using RowKind = DeviceListModel::RowKind;
using Fields = QMap<QString, QString>;

Q_DECLARE_METATYPE(State)

namespace {

RouterOSCredentials credentialsFor(const QString &host)
{
    return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

QAction *actionNamed(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QAbstractButton *buttonOf(QMessageBox *box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == role)
            return button;
    }
    return nullptr;
}

QLabel *informativeLabel(QMessageBox *box)
{
    return box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
}

} // namespace

class TestDevicesView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::shared_ptr<FakeRouter> shell;
    std::unique_ptr<DevicesView> view;

    void connectToTestEnvironment()
    {
        awaitValue(service->connect(credentialsFor(QString(SimulatedRouter::reservedHost))));
        QVERIFY(service->state().isConnected());
    }

    void connectToFake()
    {
        awaitValue(service->connect(credentialsFor(QStringLiteral("10.0.0.1")), factoryOf(router),
                                    factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
    }

    void showView()
    {
        view = std::make_unique<DevicesView>(service.get(), BackupService(), nullptr);
        view->resize(1000, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void waitForList()
    {
        QVERIFY(waitUntil([&] { return !view->viewModel()->isLoading() && view->state() == State::list; }));
    }

    const LanDevice &deviceNamed(const QString &name) const
    {
        for (const LanDevice &device : view->viewModel()->devices()) {
            if (device.hostName == name)
                return device;
        }
        static const LanDevice none;
        return none;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        SimulatedRouter::shared()->resetAll();
        activity.setActive(false);
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        service = testConnectionService(clock, activity, [this](const RouterOSCredentials &credentials) {
            if (ShellFactory::isTestEnvironment(credentials.host))
                return std::shared_ptr<RouterOSShell>(SimulatedRouter::shared());
            return std::shared_ptr<RouterOSShell>(shell);
        });
        router = std::make_shared<FakeRouter>();
        router->menus.insert(QStringLiteral("/interface"),
                             menuItems({{{"name", "ether1"}, {"type", "ether"}}, {{"name", "ether2"}, {"type", "ether"}}}));
        router->menus.insert(QStringLiteral("/ip dhcp-server lease"),
                             menuItems({{{"address", "192.168.88.40"}, {"mac-address", "02:00:00:00:00:40"},
                                         {"host-name", "<b>Küche</b>"}, {"dynamic", "yes"}}}));
        router->menus.insert(QStringLiteral("/interface bridge host"),
                             menuItems({{{"mac-address", "02:00:00:00:00:40"}, {"on-interface", "ether2"}}}));
    }

    void cleanup()
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (qobject_cast<QMessageBox *>(window) || qobject_cast<QDialog *>(window))
                window->close();
        }
        view.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void theTestEnvironmentShowsItsPortsAndDevices()
    {
        connectToTestEnvironment();
        showView();
        waitForList();
        const DeviceListModel *model = view->listModel();
        QStringList headers;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->kindAt(row) == RowKind::groupHeader)
                headers.append(model->index(row).data().toString());
        }
        QCOMPARE(headers, QStringList({"ether1 (0)", "ether2 (1)", "ether3 (1)", "ether4 (0)", "pwr-line1 (0)", "wlan1 (1)"}));
        // An empty port shows its note instead of the column header.
        const int ether1 = model->rowOfGroup(QStringLiteral("ether1"));
        QCOMPARE(model->kindAt(ether1 + 1), RowKind::emptyGroup);
        const int ether2 = model->rowOfGroup(QStringLiteral("ether2"));
        QCOMPARE(model->kindAt(ether2 + 1), RowKind::columnHeader);
        QCOMPARE(model->deviceAt(ether2 + 2)->hostName, std::optional<QString>(QStringLiteral("MacBook")));
        QCOMPARE(model->kindAt(ether2 + 3), RowKind::groupEnd);
        QVERIFY(!view->staleLine()->isVisible());
        QVERIFY(view->rescanButton()->isEnabled());
    }

    void withoutCredentialsTheTabIsNotConnected()
    {
        connectToTestEnvironment();
        showView();
        waitForList();
        awaitValue(service->disconnect());
        QCOMPARE(view->state(), State::notConnected);
        QCOMPARE(view->viewModel()->devices().size(), 3);
        QCOMPARE(view->emptyState(State::notConnected)->title()->text(), QStringLiteral("Nicht verbunden"));
        QCOMPARE(view->emptyState(State::notConnected)->description()->text(),
                 QStringLiteral("Verbinde dich zuerst im Tab \"Verbinden\" mit deinem Router."));
    }

    void searchingUntilTheTablesArrive()
    {
        connectToFake();
        router->closeGate(QStringLiteral("fetchMenuItems"));
        showView();
        QCOMPARE(view->state(), State::searching);
        QCOMPARE(view->searchingLabel()->text(), QStringLiteral("Suche Geräte im Netz…"));
        QVERIFY(!view->rescanButton()->isEnabled());
        router->openGate(QStringLiteral("fetchMenuItems"));
        waitForList();
        // Shown again with a list: no new load.
        router->log.clear();
        view->hide();
        view->show();
        QTest::qWait(0);
        QVERIFY(callsStarted(*router).isEmpty());
    }

    void aFailedFirstLoadShowsItsError()
    {
        connectToFake();
        router->failingMenus.insert(QStringLiteral("/ip arp"),
                                    RouterOSError::transportUnavailable(QStringLiteral("Router antwortet nicht.")));
        showView();
        QVERIFY(waitUntil([&] { return view->state() == State::loadFailed; }));
        ContentUnavailableView *failed = view->emptyState(State::loadFailed);
        QCOMPARE(failed->title()->text(), QStringLiteral("Konnte Geräte nicht laden"));
        QCOMPARE(failed->description()->text(), QStringLiteral("Router antwortet nicht."));
        QCOMPARE(failed->description()->textFormat(), Qt::PlainText);
    }

    void aRouterWithoutPortsSaysSo()
    {
        router->menus.insert(QStringLiteral("/interface"), RouterOSMenuItemList());
        router->menus.insert(QStringLiteral("/ip dhcp-server lease"), RouterOSMenuItemList());
        connectToFake();
        showView();
        QVERIFY(waitUntil([&] { return !view->viewModel()->isLoading() && view->state() == State::noPorts; }));
        QCOMPARE(view->emptyState(State::noPorts)->title()->text(), QStringLiteral("Keine Ports gefunden"));
    }

    void aFailedRescanKeepsTheListMarkedAsNotCurrent()
    {
        connectToFake();
        showView();
        waitForList();
        router->failingMenus.insert(QStringLiteral("/ip arp"),
                                    RouterOSError::transportUnavailable(QStringLiteral("Router antwortet nicht.")));
        view->rescanButton()->click();
        QVERIFY(waitUntil([&] { return !view->viewModel()->isLoading(); }));
        QCOMPARE(view->state(), State::list);
        QVERIFY(view->staleLine()->isVisible());
        QCOMPARE(view->staleLine()->text(),
                 QStringLiteral("Liste nicht aktuell — Neu scannen fehlgeschlagen: Router antwortet nicht."));
        router->failingMenus.clear();
        view->rescanButton()->click();
        QVERIFY(waitUntil([&] { return !view->viewModel()->isLoading(); }));
        QVERIFY(!view->staleLine()->isVisible());
    }

    void anUnknownInternetPortIsNotedOverTheList()
    {
        router->failingMenus.insert(QStringLiteral("/ip firewall nat"),
                                    RouterOSError::transportUnavailable(QStringLiteral("Router antwortet nicht.")));
        connectToFake();
        showView();
        waitForList();
        QVERIFY(!view->staleLine()->isVisible());
        QVERIFY(view->internetPortLine()->isVisible());
        QCOMPARE(view->internetPortLine()->text(),
                 QStringLiteral("Der Internet-Anschluss konnte nicht bestimmt werden; die Liste kann auch Geräte an "
                                "ihm zeigen."));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(view->internetPortLine()->text(),
                 QStringLiteral("The internet port could not be determined; the list may also show devices on it."));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        router->failingMenus.clear();
        view->rescanButton()->click();
        QVERIFY(waitUntil([&] { return !view->viewModel()->isLoading(); }));
        QVERIFY(!view->internetPortLine()->isVisible());
    }

    void makingALeaseStaticAsksFirstAndShowsTheResult()
    {
        connectToTestEnvironment();
        showView();
        waitForList();
        const LanDevice macBook = deviceNamed(QStringLiteral("MacBook"));
        std::unique_ptr<QMenu> menu(view->deviceMenu(macBook));
        QCOMPARE(actionTexts(menu.get()), QStringList({"Feste IP zuweisen", "Netzwerk-Tools", "Rohdaten anzeigen"}));
        actionNamed(menu.get(), QStringLiteral("Feste IP zuweisen"))->trigger();
        QMessageBox *box = view->confirmation();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Feste IP-Adresse zuweisen?"));
        QVERIFY2(box->informativeText().contains(QStringLiteral("\n\nBefehl: /ip dhcp-server lease make-static [find .id=")),
                 qPrintable(box->informativeText()));
        QVERIFY(box->informativeText().startsWith(QStringLiteral("192.168.88.253 wird dauerhaft an 3C:22:FB:4A:10:01 (MacBook)")));
        buttonOf(box, QMessageBox::AcceptRole)->click();
        QVERIFY(waitUntil([&] { return !view->viewModel()->isApplying() && deviceNamed(QStringLiteral("MacBook")).isStatic; },
                          10000));
        QVERIFY(!view->viewModel()->applyError());
        QVERIFY(view->progressCard()->isVisible());
        QCOMPARE(view->progressBlock()->doneStepTexts().last(), QStringLiteral("Eintrag beim Router bestätigt"));
        QVERIFY(!view->reconnectNote()->isVisible());
        view->closeProgressButton()->click();
        QVERIFY(!view->progressCard()->isVisible());

        // Now static: the menu offers the removal.
        std::unique_ptr<QMenu> again(view->deviceMenu(deviceNamed(QStringLiteral("MacBook"))));
        QCOMPARE(actionTexts(again.get()).first(), QStringLiteral("Feste Zuweisung entfernen"));
    }

    void cancellingLeavesNothingPending()
    {
        connectToTestEnvironment();
        showView();
        waitForList();
        std::unique_ptr<QMenu> menu(view->deviceMenu(deviceNamed(QStringLiteral("Drucker"))));
        actionNamed(menu.get(), QStringLiteral("Feste Zuweisung entfernen"))->trigger();
        QMessageBox *box = view->confirmation();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Feste Zuweisung entfernen?"));
        QVERIFY(box->informativeText().startsWith(QStringLiteral("Die feste Zuweisung für 00:80:77:31:5D:03 (Drucker)")));
        QVERIFY(view->viewModel()->pendingStaticRemoval());
        buttonOf(box, QMessageBox::RejectRole)->click();
        QVERIFY(waitUntil([&] { return !view->confirmation(); }));
        QVERIFY(!view->viewModel()->pendingStaticRemoval());
        QVERIFY(!view->viewModel()->isApplying());
    }

    void leaseActionsWaitWhileAChangeRuns()
    {
        connectToFake();
        showView();
        waitForList();
        const LanDevice kitchen = view->viewModel()->devices().first();
        router->closeGate(QStringLiteral("apply"));
        service->sessionBackup().noteManualBackup();
        view->viewModel()->setPendingStaticAssignment(kitchen);
        auto change = startInBackground(view->viewModel()->confirmStaticAssignment());
        QVERIFY(waitUntil([&] { return view->viewModel()->isApplying(); }));
        QVERIFY(view->progressCard()->isVisible());
        QVERIFY(!view->closeProgressButton()->isVisible());
        std::unique_ptr<QMenu> menu(view->deviceMenu(kitchen));
        QVERIFY(!actionNamed(menu.get(), QStringLiteral("Feste IP zuweisen"))->isEnabled());
        router->openGate(QStringLiteral("apply"));
        QVERIFY(waitUntil([&] { return change->done; }));
        // The read-back fails (the fake keeps the lease dynamic): the alert.
        QVERIFY(waitUntil([&] { return view->errorAlert() != nullptr; }));
        QCOMPARE(view->errorAlert()->text(), QStringLiteral("Fehler"));
        QVERIFY(view->progressBlock()->failedStepText().startsWith(QStringLiteral("Fehlgeschlagen bei: Prüfe")));
        buttonOf(view->errorAlert(), QMessageBox::AcceptRole)->click();
        QVERIFY(waitUntil([&] { return !view->viewModel()->applyError(); }));
        std::unique_ptr<QMenu> later(view->deviceMenu(kitchen));
        QVERIFY(actionNamed(later.get(), QStringLiteral("Feste IP zuweisen"))->isEnabled());
    }

    void namesChosenByDevicesArePlainText()
    {
        connectToFake();
        showView();
        waitForList();
        const LanDevice kitchen = view->viewModel()->devices().first();
        QCOMPARE(kitchen.hostName, std::optional<QString>(QStringLiteral("<b>Küche</b>")));
        std::unique_ptr<QMenu> menu(view->deviceMenu(kitchen));
        actionNamed(menu.get(), QStringLiteral("Feste IP zuweisen"))->trigger();
        QMessageBox *box = view->confirmation();
        QVERIFY(box);
        QVERIFY(box->informativeText().contains(QStringLiteral("(<b>Küche</b>)")));
        QLabel *message = informativeLabel(box);
        QVERIFY(message);
        QCOMPARE(message->textFormat(), Qt::PlainText);
        buttonOf(box, QMessageBox::RejectRole)->click();

        view->showRawFields(kitchen);
        QVERIFY(view->rawFieldsSheet());
        QTableWidget *table = view->rawFieldsSheet()->table();
        QStringList keys;
        for (int row = 0; row < table->rowCount(); ++row)
            keys.append(table->item(row, 0)->text());
        QCOMPARE(keys, QStringList({".id", "address", "dynamic", "host-name", "mac-address"}));
        QCOMPARE(table->item(3, 1)->text(), QStringLiteral("<b>Küche</b>"));
        QCOMPARE(view->rawFieldsSheet()->titleLabel()->text(), QStringLiteral("Rohdaten: 02:00:00:00:00:40"));
        QCOMPARE(view->rawFieldsSheet()->titleLabel()->textFormat(), Qt::PlainText);
    }

    void toolsRunOneAtATimeWithTheCapsule()
    {
        connectToFake();
        showView();
        waitForList();
        const LanDevice kitchen = view->viewModel()->devices().first();
        std::unique_ptr<QMenu> menu(view->deviceMenu(kitchen));
        QMenu *tools = actionNamed(menu.get(), QStringLiteral("Netzwerk-Tools"))->menu();
        QCOMPARE(actionTexts(tools), QStringList({"Ping", "Traceroute", "DNS-Auflösung (nslookup)", "Port-Scan"}));
        shell->closeGate(QStringLiteral("runDiagnosticCommand"));
        actionNamed(tools, QStringLiteral("Ping"))->trigger();
        QVERIFY(view->viewModel()->isRunningNetworkTool());
        QVERIFY(view->toolCapsule()->isVisible());
        QCOMPARE(view->toolCapsuleLabel()->text(), QStringLiteral("Führe Netzwerk-Test aus…"));
        std::unique_ptr<QMenu> during(view->deviceMenu(kitchen));
        QVERIFY(!actionNamed(during.get(), QStringLiteral("Netzwerk-Tools"))->isEnabled());
        shell->openGate(QStringLiteral("runDiagnosticCommand"));
        QVERIFY(waitUntil([&] { return view->toolResultSheet() != nullptr; }));
        QVERIFY(!view->toolCapsule()->isVisible());
        // The router printed nothing.
        QCOMPARE(view->toolResultSheet()->output()->toPlainText(), QStringLiteral("(keine Ausgabe)"));
        QCOMPARE(view->toolResultSheet()->titleLabel()->text(), QStringLiteral("Ping: 192.168.88.40"));
        view->toolResultSheet()->closeButton()->click();
        QVERIFY(waitUntil([&] { return !view->toolResultSheet(); }));
        QVERIFY(!view->viewModel()->networkToolResult());
    }

    void aDeviceWithoutHostNameOffersNoLookup()
    {
        connectToFake();
        showView();
        waitForList();
        LanDevice device = view->viewModel()->devices().first();
        device.hostName = QString();
        std::unique_ptr<QMenu> menu(view->deviceMenu(device));
        QCOMPARE(actionTexts(actionNamed(menu.get(), QStringLiteral("Netzwerk-Tools"))->menu()),
                 QStringList({"Ping", "Traceroute", "Port-Scan"}));
        device.hasLease = false;
        device.leaseID.reset();
        std::unique_ptr<QMenu> arpOnly(view->deviceMenu(device));
        QAction *note = arpOnly->actions().first();
        QCOMPARE(note->text(), QStringLiteral("Kein DHCP-Lease — feste Zuweisung hier nicht möglich"));
        QVERIFY(!note->isEnabled());
    }

    void aFailedToolShowsItsAlert()
    {
        connectToFake();
        showView();
        waitForList();
        shell->connectFailure = RouterOSError::authenticationFailed();
        view->viewModel()->runTraceroute(view->viewModel()->devices().first());
        QVERIFY(waitUntil([&] { return view->toolErrorAlert() != nullptr; }));
        QCOMPARE(view->toolErrorAlert()->text(), QStringLiteral("Netzwerk-Test fehlgeschlagen"));
        buttonOf(view->toolErrorAlert(), QMessageBox::AcceptRole)->click();
        QVERIFY(waitUntil([&] { return !view->viewModel()->networkToolError(); }));
    }

    void thePortScanSheetListsEveryPort()
    {
        connectToTestEnvironment();
        showView();
        waitForList();
        view->viewModel()->runPortScan(deviceNamed(QStringLiteral("MacBook")));
        QVERIFY(waitUntil([&] { return view->portScanSheet() != nullptr; }));
        QTableWidget *table = view->portScanSheet()->table();
        QCOMPARE(table->rowCount(), 19);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("21"));
        QCOMPARE(table->item(5, 3)->text(), QStringLiteral("Offen"));
        QCOMPARE(table->item(18, 2)->text(), QStringLiteral("Drucker (JetDirect)"));
        QCOMPARE(view->portScanSheet()->titleLabel()->text(), QStringLiteral("Port-Scan: MacBook (192.168.88.253)"));
        // It opens tall enough for every port: nothing is hidden below the edge.
        QVERIFY(waitUntil([&] { return view->portScanSheet()->isVisible(); }));
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
        QVERIFY(table->visualItemRect(table->item(18, 0)).bottom() < table->viewport()->height());
    }

    void theLanguageAndThemeFollowThePreferences()
    {
        connectToTestEnvironment();
        showView();
        waitForList();
        awaitValue(service->disconnect());
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(view->emptyState(State::notConnected)->title()->text(), QStringLiteral("Not connected"));
        QCOMPARE(view->rescanButton()->text(), QStringLiteral("Scan Again"));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::colorThemeKey), QStringLiteral("highContrast"));
        QCOMPARE(view->listDelegate()->theme(), ColorTheme::highContrast);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::colorThemeKey), QStringLiteral("neon"));
        QCOMPARE(view->listDelegate()->theme(), ColorTheme::pastel);
    }

    void cardsTakeTheNineTintsInTurn()
    {
        const QList<RouterOSMenuCategory> &colors = DeviceListDelegate::portColors();
        QCOMPARE(colors.size(), 9);
        QCOMPARE(colors.first(), RouterOSMenuCategory::interfaces);
        QCOMPARE(colors.last(), RouterOSMenuCategory::system);
    }
};

KESTRUNE_TEST_MAIN(TestDevicesView)
#include "tst_DevicesView.moc"
