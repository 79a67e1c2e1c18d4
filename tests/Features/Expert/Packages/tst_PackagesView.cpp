#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/Packages/PackageListModel.h"
#include "Features/Expert/Packages/PackageListView.h"
#include "Features/Expert/Packages/PackageRowDelegate.h"
#include "Features/Expert/Packages/PackagesView.h"
#include "Features/Expert/Packages/PackagesViewModel.h"
#include "Features/Expert/Packages/ScheduledPackageDelegate.h"
#include "Features/Shared/Widgets/ApplyProgressBlock.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;

namespace {

RouterPackage package(const QString &name, bool available, qint64 size = 1000, const QString &scheduled = {})
{
    return RouterPackage{name, available, false, scheduled, size, available ? QString() : QStringLiteral("7.16")};
}

int rowOf(const PackageListModel &model, const QString &name)
{
    for (int index = 0; index < model.rowCount(); ++index) {
        if (model.row(index).package.name == name)
            return index;
    }
    return -1;
}

} // namespace

// The package page over in-memory routers: what it shows for a list, the
// marks, the confirmation and an apply, and that its controls ask the view
// model rather than deciding themselves.
class TestPackagesView : public QObject
{
    Q_OBJECT

    ManualClock connectionClock;
    ManualClock waits;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> connection;
    std::shared_ptr<FakeRouter> router;
    // Every session of the update service.
    std::shared_ptr<FakeRouter> shell;
    std::unique_ptr<PackagesView> view;

    PackagesViewModel *model() const { return view->viewModel(); }

    void connectTo(const QString &host)
    {
        const ConnectionService::TransportFactory current = [this] {
            return std::shared_ptr<RouterOSTransport>(router);
        };
        awaitValue(connection->connect(RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22},
                                       current, factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(connection->state().isConnected());
        // No backup in these tests: the view model's own tests cover it.
        connection->sessionBackup().noteManualBackup();
    }

    // Shows the page, which loads the list.
    void showLoaded()
    {
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY(waitUntil([this] { return model()->list().has_value() && !model()->isLoading(); }));
        QVERIFY(!model()->loadError());
    }

    // Clicks where the row draws its checkbox (or "Grundsystem").
    void clickControl(PackageListView *list, const QString &name)
    {
        const int row = rowOf(*list->packageModel(), name);
        QVERIFY(row >= 0);
        auto *delegate = qobject_cast<PackageRowDelegate *>(list->itemDelegate());
        QVERIFY(delegate);
        const QRect rect = list->visualRect(list->packageModel()->index(row));
        const QRect control = delegate->geometry(rect, list->packageModel()->row(row), list).control;
        QVERIFY(control.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, control.center());
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shell->packages = RouterPackageList{{package("routeros", false, 7000000), package("wifi-qcom", false, 900000),
                                             package("lte", false, 1000000, QStringLiteral("scheduled for uninstall")),
                                             package("container", true, 200000), package("zerotier", true, 300000),
                                             package("routeros-extra", true, 50000)},
                                            5000000};
        shell->schedulePackageActionsAtOnce();
        connection = testConnectionService(connectionClock, activity);
        PackagesViewModel::Environment environment;
        UpdateService::Environment updates;
        updates.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        updates.clock = &waits;
        environment.updates = UpdateService(updates);
        environment.clock = &waits;
        view = std::make_unique<PackagesView>(PackagesViewModel::create(connection.get(), environment));
        view->resize(760, 1400);
    }

    void cleanup()
    {
        view.reset();
        awaitValue(connection->disconnect());
        connection.reset();
    }

    void beforeTheFirstList()
    {
        // Not connected: nothing is read, and the page shows only what it can.
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY(!model()->list());
        QVERIFY(!view->availableBlock()->isVisibleTo(view.get()));
        QVERIFY(!view->installedBlock()->isVisibleTo(view.get()));
        QVERIFY(!view->scheduledBlock()->isVisibleTo(view.get()));
        QVERIFY(!view->freeSpaceRow()->isVisibleTo(view.get()));
        QVERIFY(view->refreshButton()->isVisibleTo(view.get()));
        QCOMPARE(view->applyBlockTexts(), QStringList{"Hake oben an, was installiert oder entfernt werden soll."});
        QVERIFY(!view->applyButton()->isEnabled());
        QVERIFY(!view->resultBlock()->isVisibleTo(view.get()));
    }

    void theListWithItsBlocks()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        showLoaded();
        QVERIFY(view->freeSpaceRow()->isVisibleTo(view.get()));
        QCOMPARE(view->freeSpaceValue()->text(), QStringLiteral("4,8 MB"));
        QCOMPARE(view->availableList()->packageModel()->rowCount(), 3);
        QCOMPARE(view->installedList()->packageModel()->rowCount(), 3);
        QVERIFY(!view->availableEmptyLabel()->isVisibleTo(view.get()));

        // The base package, installed or offered, has no checkbox and cannot be marked.
        for (PackageListView *list : {view->installedList(), view->availableList()}) {
            const QString name = list == view->installedList() ? QStringLiteral("routeros") : QStringLiteral("routeros-extra");
            const PackageListModel::Row &row = list->packageModel()->row(rowOf(*list->packageModel(), name));
            QCOMPARE(PackageRowDelegate::controlText(row.package, QStringLiteral("de")), QStringLiteral("Grundsystem"));
            clickControl(list, name);
            QVERIFY(!model()->hasMarkedChanges());
        }

        // A package with a waiting change: its checkbox is off, and the
        // scheduled block has a row with "Zurücknehmen".
        const PackageListModel &installed = *view->installedList()->packageModel();
        const PackageListModel::Row &waiting = installed.row(rowOf(installed, QStringLiteral("lte")));
        QVERIFY(!waiting.checkable);
        clickControl(view->installedList(), QStringLiteral("lte"));
        QVERIFY(!model()->hasMarkedChanges());
        QVERIFY(view->scheduledBlock()->isVisibleTo(view.get()));
        const PackageListModel &scheduled = *view->scheduledList()->packageModel();
        QCOMPARE(scheduled.rowCount(), 1);
        QCOMPARE(scheduled.row(0).package.name, QStringLiteral("lte"));
        QVERIFY(scheduled.row(0).undoable);
        QVERIFY(scheduled.row(0).undoEnabled);
        QCOMPARE(ScheduledPackageDelegate::changeText(scheduled.row(0).package, QStringLiteral("de")),
                 QStringLiteral("wird entfernt"));

        // Any other package: a click asks the view model.
        clickControl(view->availableList(), QStringLiteral("container"));
        QCOMPARE(model()->markedForInstall(), QSet<QString>{"container"});
        const PackageListModel &available = *view->availableList()->packageModel();
        QVERIFY(available.row(rowOf(available, QStringLiteral("container"))).marked);
        clickControl(view->availableList(), QStringLiteral("container"));
        QVERIFY(!model()->hasMarkedChanges());
    }

    void aWaitingChangeWithoutInstallOrUninstall()
    {
        shell->packages.packages[1].scheduled = QStringLiteral("scheduled for upgrade");
        connectTo(QStringLiteral("192.0.2.1"));
        showLoaded();
        const PackageListModel &scheduled = *view->scheduledList()->packageModel();
        const int row = rowOf(scheduled, QStringLiteral("wifi-qcom"));
        QVERIFY(row >= 0);
        QVERIFY(!scheduled.row(row).undoable);
        QCOMPARE(ScheduledPackageDelegate::changeText(scheduled.row(row).package, QStringLiteral("de")),
                 QStringLiteral("wird installiert"));
    }

    void theApplyBlockFollowsTheMarks()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        showLoaded();
        // Only the waiting change: nothing above the button, which is on.
        QVERIFY(view->applyBlockTexts().isEmpty());
        QVERIFY(view->applyButton()->isEnabled());

        model()->toggleMark(package("zerotier", true));
        model()->toggleMark(package("container", true));
        model()->toggleMark(package("wifi-qcom", false));
        QCOMPARE(view->applyBlockTexts(),
                 (QStringList{"container wird installiert", "zerotier wird installiert", "wifi-qcom wird entfernt",
                              "Benötigter Speicher: 488 KB",
                              "Achtung: Ohne WLAN-Treiber ist das WLAN des Routers danach aus. Bist du per WLAN "
                              "verbunden, bricht die Verbindung ab und kommt nicht wieder."}));
        QVERIFY(view->applyButton()->isEnabled());

        // Removals alone need no space line.
        model()->toggleMark(package("zerotier", true));
        model()->toggleMark(package("container", true));
        QCOMPARE(view->applyBlockTexts().size(), 2);

        // More than the flash holds.
        shell->packages.freeSpaceBytes = 300000;
        awaitValue(model()->load(false));
        model()->toggleMark(package("container", true));
        QCOMPARE(view->applyBlockTexts(),
                 (QStringList{"container wird installiert", "wifi-qcom wird entfernt", "Benötigter Speicher: 195 KB",
                              "Nicht genug freier Speicher auf dem Router. Entferne zuerst ein anderes Paket oder wähle "
                              "weniger aus.",
                              "Achtung: Ohne WLAN-Treiber ist das WLAN des Routers danach aus. Bist du per WLAN "
                              "verbunden, bricht die Verbindung ab und kommt nicht wieder."}));
        QVERIFY(!view->applyButton()->isEnabled());
    }

    void theConfirmationListsWhatIsSent()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        showLoaded();
        model()->toggleMark(package("zerotier", true));
        model()->toggleMark(package("container", true));
        model()->toggleMark(package("wifi-qcom", false));
        QCOMPARE(view->confirmationMessage(QStringLiteral("de")),
                 QStringLiteral("Installieren: container, zerotier\n\n"
                                "Entfernen: wifi-qcom\n\n"
                                "Schon auf dem Router vorgemerkt: lte\n\n"
                                "Vorher wird eine Sicherung angelegt, falls noch keine existiert. Der Router lädt die "
                                "Pakete von MikroTik herunter (braucht Internet) und startet neu. Die Verbindung ist "
                                "dabei kurz weg, die App verbindet sich danach selbst wieder.\n\n"
                                "Einstellungen, die zu einem entfernten Paket gehören, können dabei verloren gehen. Die "
                                "Sicherung enthält sie.\n\n"
                                "Achtung: Ohne WLAN-Treiber ist das WLAN des Routers danach aus. Bist du per WLAN "
                                "verbunden, bricht die Verbindung ab und kommt nicht wieder.\n\n"
                                "Befehle:\n"
                                "/system package update check-for-updates\n"
                                "/system package enable container\n"
                                "/system package enable zerotier\n"
                                "/system package uninstall wifi-qcom\n"
                                "/system package uninstall lte\n"
                                "/system package apply-changes\n\n"
                                "Nur wenn der Router einen Schritt ablehnt oder nicht vormerkt, werden die schon "
                                "gesendeten zurückgenommen:\n"
                                "/system package disable container\n"
                                "/system package disable zerotier\n"
                                "/system package enable wifi-qcom\n\n"
                                "Nur wenn der Router nicht innerhalb von 30 Sekunden neu startet, noch einmal:\n"
                                "/system package apply-changes"));

        // The dialog opens from the button and closes without sending anything.
        view->applyButton()->click();
        QVERIFY(view->confirmation());
        QCOMPARE(view->confirmation()->text(), QStringLiteral("Pakete ändern und Router neu starten?"));
        QCOMPARE(view->confirmation()->informativeText(), view->confirmationMessage(QStringLiteral("de")));
        view->confirmation()->reject();
        QVERIFY(waitUntil([this] { return !view->confirmation(); }));
        QVERIFY(!model()->isApplying());
        QVERIFY(!shell->log.contains(QStringLiteral("applyPackageChanges")));
    }

    void onlyAWaitingChangeInTheTestEnvironment()
    {
        connectTo(QString(SimulatedRouter::reservedHost));
        showLoaded();
        QCOMPARE(view->confirmationMessage(QStringLiteral("de")),
                 QStringLiteral("Schon auf dem Router vorgemerkt: lte\n\n"
                                "Vorher wird eine Sicherung angelegt, falls noch keine existiert. Der Router lädt die "
                                "Pakete von MikroTik herunter (braucht Internet) und startet neu. Die Verbindung ist "
                                "dabei kurz weg, die App verbindet sich danach selbst wieder.\n\n"
                                "Befehle:\n"
                                "/system package uninstall lte\n"
                                "/system package apply-changes"));
    }

    void progressAndOutcomes()
    {
        connectTo(QString(SimulatedRouter::reservedHost));
        showLoaded();
        model()->toggleMark(package("container", true));
        model()->toggleMark(package("zerotier", true));
        shell->closeGate(QStringLiteral("applyPackageChanges"));
        view->applyButton()->click();
        QVERIFY(view->confirmation());
        // The destructive button starts the apply.
        QPushButton *change = nullptr;
        for (QAbstractButton *button : view->confirmation()->buttons()) {
            if (button->text() == QStringLiteral("Ändern und neu starten"))
                change = qobject_cast<QPushButton *>(button);
        }
        QVERIFY(change);
        change->click();
        QVERIFY(waitUntil([this] { return shell->log.contains(QStringLiteral("applyPackageChanges")); }));

        QVERIFY(view->resultBlock()->isVisibleTo(view.get()));
        QCOMPARE(view->resultBlock()->headerLabel()->text(), QStringLiteral("Läuft gerade"));
        QCOMPARE(view->progressBlock()->bar()->maximum(), 2);
        QCOMPARE(view->progressBlock()->bar()->value(), 0);
        QCOMPARE(view->progressBlock()->countLabel()->text(), QStringLiteral("0 / 2"));
        QCOMPARE(view->progressBlock()->currentStepLabel()->text(), PackagesViewModel::sendStep());
        QVERIFY(!view->refreshButton()->isEnabled());
        QVERIFY(!view->applyButton()->isEnabled());
        const PackageListModel &available = *view->availableList()->packageModel();
        QVERIFY(!available.row(rowOf(available, QStringLiteral("container"))).checkable);
        QVERIFY(!view->scheduledList()->packageModel()->row(0).undoEnabled);

        // The router installs container and removes lte; zerotier does not arrive.
        for (RouterPackage &listed : shell->packages.packages) {
            if (listed.name == QLatin1String("zerotier"))
                listed.scheduled.clear();
            if (listed.scheduled.isEmpty())
                continue;
            listed.isAvailable = listed.scheduled.contains(QLatin1String("uninstall"));
            listed.scheduled.clear();
        }
        shell->openGate(QStringLiteral("applyPackageChanges"));
        QVERIFY(waitUntil([this] { return !model()->isApplying(); }));

        QCOMPARE(view->resultBlock()->headerLabel()->text(), QStringLiteral("Das wurde ausgeführt"));
        QCOMPARE(view->progressBlock()->doneStepTexts(),
                 (QStringList{PackagesViewModel::sendDone(), PackagesViewModel::checkDone()}));
        QStringList outcomes;
        for (IconLabel *row : view->outcomeRows())
            outcomes << row->text();
        QCOMPARE(outcomes, (QStringList{"container installiert",
                                        "zerotier nicht installiert. Häufige Ursachen: keine Internetverbindung am "
                                        "Router oder zu wenig Speicher. Details im Router-Log (System > Log).",
                                        "lte entfernt"}));
        QVERIFY(!view->applyErrorLabel()->isVisibleTo(view.get()));
        QVERIFY(!view->scheduledBlock()->isVisibleTo(view.get()));

        // A new mark clears the result.
        model()->toggleMark(package("zerotier", true));
        QVERIFY(!view->resultBlock()->isVisibleTo(view.get()));
    }

    void aRefusalNamesTheFailedStep()
    {
        connectTo(QString(SimulatedRouter::reservedHost));
        showLoaded();
        shell->refusePackageAction = [](RouterPackageAction, const QString &name) -> std::optional<RouterOSError> {
            if (name == QLatin1String("zerotier"))
                return RouterOSError::invalidResponse(QStringLiteral("failure: not enough space on device"));
            return std::nullopt;
        };
        model()->toggleMark(package("container", true));
        model()->toggleMark(package("zerotier", true));
        awaitValue(model()->apply());
        QVERIFY(model()->applyError());
        QVERIFY(view->applyErrorLabel()->isVisibleTo(view.get()));
        QCOMPARE(view->applyErrorLabel()->text(),
                 QStringLiteral("Unerwartete Antwort vom Router: failure: not enough space on device"));
        QVERIFY(view->failedStepLabel()->isVisibleTo(view.get()));
        QCOMPARE(view->failedStepLabel()->text(), QStringLiteral("Fehlgeschlagen bei: Änderungen an den Router senden…"));
        // Nothing was done, so there is no block of done steps.
        QVERIFY(!view->resultBlock()->isVisibleTo(view.get()));
        QCOMPARE(model()->markedForInstall(), (QSet<QString>{"container", "zerotier"}));
    }

    void aFailedLoadKeepsTheList()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        showLoaded();
        shell->connectFailure = RouterOSError::notConnected();
        awaitValue(model()->load(false));
        QVERIFY(view->loadErrorLabel()->isVisibleTo(view.get()));
        QCOMPARE(view->loadErrorLabel()->text(), QStringLiteral("Keine Verbindung zum Router."));
        QVERIFY(view->availableBlock()->isVisibleTo(view.get()));
        QCOMPARE(view->availableList()->packageModel()->rowCount(), 3);
    }

    void anEmptyOfferShowsItsText()
    {
        for (RouterPackage &listed : shell->packages.packages)
            listed.isAvailable = false;
        connectTo(QStringLiteral("192.0.2.1"));
        showLoaded();
        QVERIFY(view->availableEmptyLabel()->isVisibleTo(view.get()));
        QCOMPARE(view->availableEmptyLabel()->text(),
                 QStringLiteral("Keine weiteren Pakete verfügbar. Mit \"Liste aktualisieren\" fragt der Router bei "
                                "MikroTik nach."));
        QVERIFY(!view->availableList()->isVisibleTo(view.get()));
    }
};

KESTRUNE_TEST_MAIN(TestPackagesView)
#include "tst_PackagesView.moc"
