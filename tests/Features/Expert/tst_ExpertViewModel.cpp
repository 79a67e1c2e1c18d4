#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SignalGroupSpy.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

using Fields = QMap<QString, QString>;
using Kind = RouterOSFieldSchema::Kind;

namespace {

RouterOSCredentials credentialsFor(const QString &host)
{
    return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

const RouterOSMenuSchema &catalogued(const char *path)
{
    return *RouterOSSchemaCatalog::schema(QString::fromLatin1(path));
}

RouterOSMenuItem item(const QString &id, const Fields &fields) { return RouterOSMenuItem{id, fields}; }

// The log of calls without their "end" lines.
QStringList starts(const FakeRouter &fake)
{
    QStringList result;
    for (const QString &line : fake.log) {
        if (!line.startsWith(QLatin1String("end ")) && !line.startsWith(QLatin1String("disconnect"))
            && !line.startsWith(QLatin1String("connect")))
            result.append(line);
    }
    return result;
}

} // namespace

class TestExpertViewModel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::shared_ptr<FakeRouter> shell;
    ExpertViewModel::Owner viewModel;

    void connectTo(const QString &host = QStringLiteral("192.0.2.1"))
    {
        awaitValue(service->connect(credentialsFor(host), factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        router->log.clear();
    }

    BackupService backupService()
    {
        BackupService::Environment environment;
        environment.makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        environment.loadBackupPassword = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        return BackupService(environment);
    }

    // Opens `schema` and waits for its whole reload.
    void openAndWait(const RouterOSMenuSchema &schema)
    {
        viewModel->open(schema);
        QVERIFY(waitUntil([this] { return !viewModel->isLoading(); }));
        QVERIFY(waitUntil([this] {
            return router->log.isEmpty() || router->log.last().startsWith(QLatin1String("end "));
        }));
        drainPostedEvents();
    }

    void noBackupDue() { service->sessionBackup().noteManualBackup(); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        service = testConnectionService(clock, activity, [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(shell);
        });
        viewModel = ExpertViewModel::make(service.get(), backupService());
    }

    void cleanup()
    {
        viewModel.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    // --- Menus and items ---

    void startsEmpty()
    {
        QVERIFY(!viewModel->selectedSchema());
        QVERIFY(viewModel->items().isEmpty());
        QVERIFY(!viewModel->isLoading() && !viewModel->loadError() && !viewModel->editingItem());
        QVERIFY(!viewModel->isApplying() && !viewModel->pendingCommand());
    }

    void openReadsItemsThenPickLists()
    {
        connectTo();
        router->menus["/ip address"] = {item("*1", {{"address", "10.0.0.1/24"}, {"interface", "ether2"}})};
        router->menus["/interface"] = {item("*1", {{"name", "ether2"}}), item("*2", {{"name", "bridge"}}),
                                       item("*3", {{"name", "ether2"}}), item("*4", {{"type", "x"}})};
        openAndWait(catalogued("/ip address"));
        QCOMPARE(starts(*router), (QStringList{"fetchMenuItems /ip address", "fetchMenuItems /interface"}));
        QCOMPARE(viewModel->items().size(), 1);
        QCOMPARE(viewModel->liveInterfaceNames(), (QStringList{"bridge", "ether2", "ether2"}));
    }

    void crossReferencesAreReadPerField()
    {
        connectTo();
        RouterOSMenuSchema schema;
        schema.menuPath = "/test";
        schema.fields = {{.key = "a", .kind = Kind::menuItemPick("/ip pool", "name")},
                         {.key = "b", .kind = Kind::menuItemPick("/ip pool", "name")},
                         {.key = "c", .kind = Kind::menuItemPick("/queue type", "kind")}};
        router->menus["/ip pool"] = {item("*1", {{"name", "pool-b"}}), item("*2", {{"name", "pool-a"}}),
                                     item("*3", {{"name", "pool-b"}}), item("*4", {{"name", ""}}), item("*5", {})};
        router->failingMenus.insert("/queue type", RouterOSError::invalidResponse("no such command"));
        openAndWait(schema);
        QCOMPARE(starts(*router), (QStringList{"fetchMenuItems /test", "fetchMenuItems /ip pool",
                                               "fetchMenuItems /ip pool", "fetchMenuItems /queue type"}));
        QCOMPARE(viewModel->crossReferenceOptions().value("/ip pool"), (QStringList{"", "pool-a", "pool-b"}));
        QVERIFY(viewModel->crossReferenceOptions().contains("/queue type"));
        QVERIFY(viewModel->crossReferenceOptions().value("/queue type").isEmpty());
        QVERIFY(!viewModel->loadError());
    }

    void missingMenuNamesThePackage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("missing");
        QTest::newRow("no such command") << "no such command or directory (hotspot)" << true;
        QTest::newRow("bad command name") << "bad command name hotspot (line 1 column 5)" << true;
        QTest::newRow("other") << "not enough permissions (9)" << false;
    }
    void missingMenuNamesThePackage()
    {
        QFETCH(QString, message);
        QFETCH(bool, missing);
        connectTo();
        router->failingMenus.insert("/ip hotspot", RouterOSError::invalidResponse(message));
        openAndWait(catalogued("/ip hotspot"));
        QCOMPARE(*viewModel->loadError(), missing ? ExpertViewModel::missingMenuText()
                                                  : RouterOSError::invalidResponse(message).errorDescription());
        QVERIFY(viewModel->items().isEmpty());
    }

    void notConnected()
    {
        openAndWait(catalogued("/ip address"));
        QCOMPARE(*viewModel->loadError(), QStringLiteral("Keine Verbindung zum Router."));
        QVERIFY(viewModel->liveInterfaceNames().isEmpty());
    }

    void failedReloadKeepsTheList()
    {
        connectTo();
        router->menus["/ip pool"] = {item("*1", {{"name", "a"}})};
        openAndWait(catalogued("/ip pool"));
        router->failingMenus.insert("/ip pool", RouterOSError::transportUnavailable("weg"));
        awaitValue(viewModel->reloadItems());
        QVERIFY(viewModel->loadError());
        QCOMPARE(viewModel->items().size(), 1);
        // Opening empties the list first.
        openAndWait(catalogued("/ip pool"));
        QVERIFY(viewModel->items().isEmpty());
    }

    void lateListOfAnotherMenuIsDropped()
    {
        connectTo();
        router->menus["/ip pool"] = {item("*1", {{"name", "pool"}})};
        router->menus["/ip route"] = {item("*9", {{"dst-address", "0.0.0.0/0"}})};
        router->closeGate("fetchMenuItems");
        viewModel->open(catalogued("/ip pool"));
        viewModel->open(catalogued("/ip route"));
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([this] { return !viewModel->isLoading() && !viewModel->items().isEmpty(); }));
        drainPostedEvents();
        QCOMPARE(viewModel->items().size(), 1);
        QCOMPARE(viewModel->items().first().id, QStringLiteral("*9"));
        QCOMPARE(viewModel->selectedSchema()->menuPath, QStringLiteral("/ip route"));
    }

    void customPath()
    {
        connectTo();
        viewModel->setCustomMenuPath("  /interface/wireguard \t");
        viewModel->openCustomPath();
        QCOMPARE(viewModel->selectedSchema()->menuPath, QStringLiteral("/interface wireguard"));
        QVERIFY(viewModel->selectedSchema()->fields.isEmpty());
        QCOMPARE(viewModel->customMenuPath(), QStringLiteral("  /interface/wireguard \t"));

        viewModel->setCustomMenuPath("/ip address; /system reboot");
        QVERIFY(!viewModel->customMenuPathToOpen());
        viewModel->openCustomPath();
        QCOMPARE(viewModel->selectedSchema()->menuPath, QStringLiteral("/interface wireguard"));
        viewModel->setCustomMenuPath("   ");
        viewModel->openCustomPath();
        QCOMPARE(viewModel->selectedSchema()->menuPath, QStringLiteral("/interface wireguard"));
    }

    void hotspotMenusCheckTheDeviceMode()
    {
        connectTo();
        router->menus["/system device-mode"] = {item("singleton", {{"hotspot", "no"}})};
        router->menus["/ip hotspot"] = {item("*1", {{"name", "hs1"}})};
        openAndWait(catalogued("/ip hotspot"));
        QCOMPARE(starts(*router).first(2), (QStringList{"fetchMenuItems /system device-mode", "fetchMenuItems /ip hotspot"}));
        QVERIFY(viewModel->hotspotUnlock()->isBlocked());
        QCOMPARE(viewModel->items().size(), 1);
        viewModel->open(catalogued("/ip pool"));
        QVERIFY(!viewModel->hotspotUnlock()->isBlocked());
    }

    // --- MQTT ---

    void mqttActions()
    {
        connectTo();
        router->menus["/iot mqtt brokers"] = {item("*1", {{"name", "home"}})};
        openAndWait(catalogued("/iot mqtt brokers"));
        router->log.clear();
        const qint64 generation = service->writeGeneration();
        QVERIFY(awaitValue(viewModel->runMQTT("connect", {{"broker", "home"}}, "/iot mqtt")));
        QCOMPARE(starts(*router), (QStringList{"apply /iot mqtt connect broker=\"home\"", "fetchMenuItems /iot mqtt brokers",
                                               "fetchMenuItems /certificate"}));
        QCOMPARE(router->applied.last().summary(), QStringLiteral("MQTT connect"));
        QCOMPARE(service->activeWriteCount(), 0);
        QCOMPARE(service->writeGeneration(), generation + 1);
        QVERIFY(shell->log.isEmpty()); // no backup for MQTT

        router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("broker not connected"); };
        router->log.clear();
        QVERIFY(!awaitValue(viewModel->runMQTT("clear", {}, "/iot mqtt subscriptions recv")));
        QCOMPARE(*viewModel->actionError(), RouterOSError::invalidResponse("broker not connected").errorDescription());
        QCOMPARE(viewModel->items().size(), 1);
        QCOMPARE(starts(*router), QStringList{"apply /iot mqtt subscriptions recv clear"});
        QVERIFY(!viewModel->isApplying() && !viewModel->applyStep());
        viewModel->open(catalogued("/ip pool"));
        QVERIFY(!viewModel->actionError());
    }

    // --- Editing ---

    void newAndExistingItems()
    {
        connectTo();
        openAndWait(catalogued("/ip address"));
        viewModel->startNewItem();
        QVERIFY(viewModel->isEditingNewItem());
        QCOMPARE(viewModel->formValues(), (Fields{{"disabled", "no"}}));
        viewModel->setFormValue("address", "10.0.0.1/24");
        viewModel->setFormValue("interface", "ether2");
        QCOMPARE(viewModel->pendingCommand()->cliLine(),
                 QStringLiteral("/ip address add address=\"10.0.0.1/24\" disabled=\"no\" interface=\"ether2\""));

        const RouterOSMenuItem stored = item("*3", {{"address", "10.0.0.1/24"}, {"interface", "ether2"},
                                                    {"comment", "x"}, {"with blank", "1"}});
        viewModel->startEditing(stored);
        QVERIFY(!viewModel->isEditingNewItem());
        QVERIFY(!viewModel->pendingCommand());
        QVERIFY(!viewModel->canSave());
        QCOMPARE(viewModel->extraFields().size(), 1);
        viewModel->setExtraFieldValue(viewModel->extraFields().first().id, "y");
        QCOMPARE(viewModel->pendingCommand()->cliLine(), QStringLiteral("/ip address set [find .id=\"*3\"] comment=\"y\""));
        QVERIFY(viewModel->canSave());

        viewModel->addExtraField();
        const QUuid added = viewModel->extraFields().last().id;
        viewModel->setExtraFieldKey(added, "Bad Key");
        QVERIFY(!viewModel->canSave());
        QCOMPARE(viewModel->invalidExtraFieldIds(), QList<QUuid>{added});
        viewModel->removeExtraField(added);
        QVERIFY(viewModel->canSave());

        viewModel->cancelEditing();
        QVERIFY(!viewModel->editingItem() && viewModel->formValues().isEmpty() && viewModel->extraFields().isEmpty());
        QVERIFY(!viewModel->pendingCommand());
    }

    void itemWithoutRealIdCannotBeSavedOrRemoved()
    {
        connectTo();
        noBackupDue();
        openAndWait(catalogued("/ip address"));
        viewModel->startEditing(item("row-2", {{"address", "10.0.0.1/24"}}));
        QVERIFY(viewModel->editingItemProblem());
        viewModel->setFormValue("address", "10.0.0.2/24");
        QVERIFY(!viewModel->pendingCommand() && !viewModel->canSave());
        awaitValue(viewModel->confirmRemoval(item("row-2", {})));
        QCOMPARE(viewModel->applyError(), viewModel->editingItemProblem());
        QVERIFY(router->applied.isEmpty());
    }

    void savingWithABackupFirst()
    {
        connectTo();
        router->menus["/ip address"] = {};
        openAndWait(catalogued("/ip address"));
        viewModel->startNewItem();
        viewModel->setFormValue("address", "10.0.0.1/24");
        viewModel->setFormValue("interface", "ether2");
        QStringList steps;
        connect(viewModel.get(), &ExpertViewModel::changeStateChanged, this, [this, &steps] {
            const QString step = viewModel->applyStep().value_or(QString());
            if (!step.isEmpty() && (steps.isEmpty() || steps.last() != step))
                steps << step;
        });
        router->log.clear();
        awaitValue(viewModel->saveEditingItem());
        QCOMPARE(steps, (QStringList{"Erstelle Sicherung…", "Sende Befehl an den Router…"}));
        QVERIFY(starts(*shell).contains("exportConfiguration"));
        QVERIFY(!service->sessionBackup().sessionBackupIsDue());
        QCOMPARE(starts(*router), (QStringList{"apply /ip address add address=\"10.0.0.1/24\" disabled=\"no\" interface=\"ether2\"",
                                               "fetchMenuItems /ip address", "fetchMenuItems /interface"}));
        QVERIFY(!viewModel->editingItem());
        QVERIFY(!viewModel->isApplying() && !viewModel->applyStep() && !viewModel->applyError());
        QCOMPARE(service->activeWriteCount(), 0);
    }

    void failedBackupSendsNothing()
    {
        connectTo();
        shell->connectFailure = RouterOSError::authenticationFailed();
        openAndWait(catalogued("/ip pool"));
        viewModel->startNewItem();
        viewModel->setFormValue("name", "p");
        router->log.clear();
        awaitValue(viewModel->saveEditingItem());
        QVERIFY(viewModel->applyError());
        QVERIFY(viewModel->editingItem());
        QCOMPARE(viewModel->formValue("name"), QStringLiteral("p"));
        QVERIFY(starts(*router).isEmpty());
        QCOMPARE(service->activeWriteCount(), 0);
    }

    void refusedSaveKeepsTheForm()
    {
        connectTo();
        noBackupDue();
        openAndWait(catalogued("/ip pool"));
        viewModel->startNewItem();
        viewModel->setFormValue("name", "p");
        router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("failure: already have such name"); };
        awaitValue(viewModel->saveEditingItem());
        QCOMPARE(*viewModel->applyError(),
                 RouterOSError::invalidResponse("failure: already have such name").errorDescription());
        QVERIFY(viewModel->isEditingNewItem());
        QVERIFY(!viewModel->isApplying());
    }

    void untrustedHostKeyIsReported()
    {
        connectTo();
        noBackupDue();
        openAndWait(catalogued("/system routerboard mode-button"));
        shell->connectFailure = RouterOSError::untrustedSSHHostKey("SHA256:abc");
        viewModel->startEditing(item("singleton", {{"enabled", "no"}}));
        viewModel->setFormValue("enabled", "yes");
        awaitValue(viewModel->saveEditingItem());
        QCOMPARE(service->pendingSSHTrustFingerprint(), std::optional<QString>("SHA256:abc"));
        QVERIFY(viewModel->applyError());
    }

    void sshOnlyMenusWriteOverTheCommandLine()
    {
        connectTo();
        noBackupDue();
        openAndWait(catalogued("/system routerboard mode-button"));
        viewModel->startEditing(item("singleton", {{"enabled", "no"}}));
        viewModel->setFormValue("enabled", "yes");
        router->log.clear();
        awaitValue(viewModel->saveEditingItem());
        QVERIFY(!viewModel->applyError());
        QCOMPARE(shell->applied.size(), 1);
        QCOMPARE(shell->applied.first().cliLine(), QStringLiteral("/system routerboard mode-button set enabled=\"yes\""));
        QVERIFY(router->applied.isEmpty());
        // Removal always uses the main connection (a list with SSH writes).
        RouterOSMenuSchema sshList = catalogued("/ip pool");
        sshList.writesRequireSSH = true;
        openAndWait(sshList);
        awaitValue(viewModel->confirmRemoval(item("*4", {})));
        QCOMPARE(router->applied.last().cliLine(), QStringLiteral("/ip pool remove [find .id=\"*4\"]"));
        QCOMPARE(shell->applied.size(), 1);
    }

    void acknowledgedConflictIsClearedFirst()
    {
        connectTo();
        noBackupDue();
        router->menus["/interface bridge port"] = {item("*1", {{"bridge", "bridge"}, {"interface", "ether2"}})};
        router->menus["/ip address"] = {item("*5", {{"address", "192.168.5.1/24"}, {"interface", "ether2"}})};
        openAndWait(catalogued("/ip address"));
        viewModel->startNewItem();
        viewModel->setFormValue("address", "10.0.0.1/24");
        viewModel->setFormValue("interface", "ether2");
        viewModel->checkInterfacePortConflict();
        QVERIFY(waitUntil([this] { return !viewModel->isCheckingInterfacePortConflict(); }));
        QVERIFY(viewModel->interfacePortConflict());
        QVERIFY(viewModel->hasUnresolvedInterfacePortConflict());
        QVERIFY(!viewModel->canSave());
        viewModel->setAcknowledgedInterfacePortConflict(true);
        QVERIFY(viewModel->canSave());
        router->applied.clear();
        awaitValue(viewModel->saveEditingItem());
        QStringList lines;
        for (const RouterOSCommand &command : router->applied)
            lines << command.cliLine();
        QCOMPARE(lines, (QStringList{"/interface bridge port remove [find interface=\"ether2\"]",
                                     "/ip address remove [find interface=\"ether2\"]",
                                     "/ip address add address=\"10.0.0.1/24\" disabled=\"no\" interface=\"ether2\""}));
    }

    void unacknowledgedConflictSendsOnlyTheItem()
    {
        connectTo();
        noBackupDue();
        router->menus["/interface bridge port"] = {item("*1", {{"bridge", "bridge"}, {"interface", "ether2"}})};
        openAndWait(catalogued("/ip address"));
        viewModel->startNewItem();
        viewModel->setFormValue("interface", "ether2");
        viewModel->checkInterfacePortConflict();
        QVERIFY(waitUntil([this] { return !viewModel->isCheckingInterfacePortConflict(); }));
        QVERIFY(viewModel->interfacePortConflict());
        // The view model itself does not refuse; the form keeps save disabled.
        router->applied.clear();
        awaitValue(viewModel->saveEditingItem());
        QCOMPARE(router->applied.size(), 1);
        QCOMPARE(router->applied.first().operation().kind(), RouterOSCommand::Operation::Kind::add);
    }

    void onlyTheNewestPortCheckCounts()
    {
        connectTo();
        router->menus["/interface bridge port"] = {item("*1", {{"bridge", "bridge"}, {"interface", "ether2"}})};
        openAndWait(catalogued("/ip address"));
        viewModel->startNewItem();
        router->closeGate("fetchMenuItems");
        viewModel->setFormValue("interface", "ether2");
        viewModel->checkInterfacePortConflict();
        viewModel->setFormValue("interface", "ether3");
        viewModel->checkInterfacePortConflict();
        QVERIFY(viewModel->isCheckingInterfacePortConflict());
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([this] { return !viewModel->isCheckingInterfacePortConflict(); }));
        drainPostedEvents();
        QVERIFY(!viewModel->interfacePortConflict()); // ether3 is free; ether2's answer was dropped
        // Other menus need no check.
        openAndWait(catalogued("/ip pool"));
        QVERIFY(!viewModel->interfaceFieldKey());
        QCOMPARE(ExpertViewModel::make(service.get())->interfaceFieldKey(), std::nullopt);
    }

    void removal()
    {
        connectTo();
        noBackupDue();
        router->menus["/ip pool"] = {item("*4", {{"name", "p"}})};
        openAndWait(catalogued("/ip pool"));
        viewModel->setPendingRemoval(viewModel->items().first());
        QStringList steps;
        connect(viewModel.get(), &ExpertViewModel::changeStateChanged, this, [this, &steps] {
            if (viewModel->applyStep() && (steps.isEmpty() || steps.last() != *viewModel->applyStep()))
                steps << *viewModel->applyStep();
        });
        router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("no such item"); };
        awaitValue(viewModel->confirmRemoval(*viewModel->pendingRemoval()));
        QCOMPARE(*viewModel->applyError(), RouterOSError::invalidResponse("no such item").errorDescription());
        QVERIFY(viewModel->pendingRemoval());
        router->refuse = {};
        awaitValue(viewModel->confirmRemoval(*viewModel->pendingRemoval()));
        QVERIFY(!viewModel->applyError() && !viewModel->pendingRemoval());
        QCOMPARE(router->applied.last().summary(), QStringLiteral("Löschen unter /ip pool"));
        QCOMPARE(steps, QStringList{"Lösche Eintrag…"}); // no backup was due
    }

    void writeCountNeverDropsBelowZero()
    {
        connectTo();
        noBackupDue();
        openAndWait(catalogued("/ip pool"));
        viewModel->startNewItem();
        viewModel->setFormValue("name", "p");
        router->closeGate("apply");
        auto running = startInBackground(viewModel->saveEditingItem());
        QVERIFY(waitUntil([this] { return service->activeWriteCount() == 1; }));
        service->endWrite(); // another feature reset the count
        router->openGate("apply");
        QVERIFY(waitUntil([&running] { return running->done; }));
        QCOMPARE(service->activeWriteCount(), 0);
    }

    void runningTaskKeepsTheViewModel()
    {
        connectTo();
        noBackupDue();
        openAndWait(catalogued("/ip pool"));
        viewModel->startNewItem();
        viewModel->setFormValue("name", "p");
        router->closeGate("apply");
        QPointer<ExpertViewModel> watched(viewModel.get());
        auto running = startInBackground(viewModel->saveEditingItem());
        viewModel.reset(); // the screen is gone
        QVERIFY(watched);
        router->openGate("apply");
        QVERIFY(waitUntil([&running] { return running->done; }));
        QVERIFY(waitUntil([&watched] { return !watched; }));
        QCOMPARE(service->activeWriteCount(), 0);
        viewModel = ExpertViewModel::make(service.get(), backupService());
    }

    void anotherRouterClearsWhatWasRead()
    {
        connectTo();
        router->menus["/ip pool"] = {item("*4", {{"name", "p"}})};
        openAndWait(catalogued("/ip pool"));
        viewModel->startEditing(viewModel->items().first());
        awaitValue(service->disconnect());
        QVERIFY(viewModel->editingItem()); // the same router may come back
        connectTo(QStringLiteral("192.0.2.1"));
        QVERIFY(viewModel->editingItem());
        awaitValue(service->disconnect());
        connectTo(QStringLiteral("192.0.2.77"));
        QVERIFY(!viewModel->editingItem());
        QVERIFY(!viewModel->selectedSchema());
        QVERIFY(viewModel->items().isEmpty());
    }

    // --- Announcements ---

    // Each change announces its own group, and no other.
    void eachChangeAnnouncesItsGroup_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("announced");
        const QString menu = "menuChanged()", items = "itemsChanged()", pickLists = "pickListsChanged()",
                      form = "formChanged()", changeState = "changeStateChanged()", removal = "removalChanged()",
                      mqtt = "mqttChanged()";
        QTest::newRow("custom path") << "customPath" << QStringList{menu};
        QTest::newRow("requested package") << "package" << QStringList{menu};
        QTest::newRow("a tool shown instead") << "clearSchema" << QStringList{menu};
        QTest::newRow("another menu") << "otherMenu" << QStringList{menu, items};
        QTest::newRow("the same list again") << "reload" << QStringList{items};
        QTest::newRow("other interfaces") << "otherInterfaces" << QStringList{items, pickLists};
        QTest::newRow("form opened") << "edit" << QStringList{form};
        QTest::newRow("a field typed") << "type" << QStringList{form};
        QTest::newRow("the same value again") << "typeSame" << QStringList{};
        QTest::newRow("a free row") << "extraField" << QStringList{form};
        QTest::newRow("port check") << "portCheck" << QStringList{form};
        QTest::newRow("form closed") << "cancel" << QStringList{form};
        QTest::newRow("saved") << "save" << QStringList{items, form, changeState};
        QTest::newRow("save refused") << "refusedSave" << QStringList{changeState};
        QTest::newRow("removal asked") << "askRemoval" << QStringList{removal};
        QTest::newRow("removed") << "remove" << QStringList{items, changeState, removal};
        QTest::newRow("publish sheet") << "publishing" << QStringList{mqtt};
        QTest::newRow("MQTT action") << "mqtt" << QStringList{items, changeState};
        QTest::newRow("MQTT action refused") << "refusedMqtt" << QStringList{changeState, mqtt};
        QTest::newRow("another router") << "otherRouter" << QStringList{menu, items, pickLists};
    }

    void eachChangeAnnouncesItsGroup()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, announced);
        connectTo();
        noBackupDue();
        router->menus["/ip address"] = {item("*1", {{"address", "10.0.0.1/24"}, {"interface", "ether2"}}),
                                        item("*2", {{"address", "10.0.1.1/24"}, {"interface", "ether3"}})};
        router->menus["/interface"] = {item("*1", {{"name", "ether2"}}), item("*2", {{"name", "ether3"}})};
        router->menus["/ip pool"] = {item("*4", {{"name", "p"}})};
        openAndWait(catalogued("/ip address"));
        const RouterOSMenuItem first = viewModel->items().first();
        if (step == "type" || step == "typeSame" || step == "extraField" || step == "cancel" || step == "save"
            || step == "refusedSave")
            viewModel->startEditing(first);
        if (step == "typeSame" || step == "save" || step == "refusedSave")
            viewModel->setFormValue("address", "10.0.0.9/24");
        if (step == "portCheck") {
            router->menus["/interface bridge port"] = {item("*1", {{"bridge", "bridge"}, {"interface", "ether2"}})};
            viewModel->startNewItem();
            viewModel->setFormValue("interface", "ether2");
        }
        if (step == "remove")
            viewModel->setPendingRemoval(first);

        const SignalGroupSpy groups(viewModel.get(), {"menuChanged()", "itemsChanged()", "pickListsChanged()",
                                                      "formChanged()", "changeStateChanged()", "removalChanged()",
                                                      "mqttChanged()"});
        QVERIFY2(groups.isValid(), qPrintable(groups.missing().join(' ')));
        if (step == "customPath") {
            viewModel->setCustomMenuPath("/interface wireguard");
        } else if (step == "package") {
            viewModel->setRequestedPackage(QStringLiteral("hotspot"));
        } else if (step == "clearSchema") {
            viewModel->clearSelectedSchema();
        } else if (step == "otherMenu") {
            openAndWait(catalogued("/ip pool"));
        } else if (step == "reload") {
            awaitValue(viewModel->reloadItems());
        } else if (step == "otherInterfaces") {
            router->menus["/interface"] = {item("*1", {{"name", "ether2"}}), item("*5", {{"name", "bridge"}})};
            awaitValue(viewModel->reloadItems());
        } else if (step == "edit") {
            viewModel->startEditing(first);
        } else if (step == "type") {
            viewModel->setFormValue("address", "10.0.0.9/24");
        } else if (step == "typeSame") {
            viewModel->setFormValue("address", "10.0.0.9/24");
        } else if (step == "extraField") {
            viewModel->addExtraField();
        } else if (step == "portCheck") {
            viewModel->checkInterfacePortConflict();
            QVERIFY(waitUntil([this] { return !viewModel->isCheckingInterfacePortConflict(); }));
            QVERIFY(viewModel->interfacePortConflict());
        } else if (step == "cancel") {
            viewModel->cancelEditing();
        } else if (step == "save") {
            awaitValue(viewModel->saveEditingItem());
            QVERIFY(!viewModel->editingItem() && !viewModel->applyError());
        } else if (step == "refusedSave") {
            router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("no"); };
            awaitValue(viewModel->saveEditingItem());
            QVERIFY(viewModel->editingItem() && viewModel->applyError());
        } else if (step == "askRemoval") {
            viewModel->setPendingRemoval(first);
        } else if (step == "remove") {
            awaitValue(viewModel->confirmRemoval(first));
            QVERIFY(!viewModel->pendingRemoval() && !viewModel->applyError());
        } else if (step == "publishing") {
            viewModel->setPublishingMQTT(true);
        } else if (step == "mqtt") {
            QVERIFY(awaitValue(viewModel->runMQTT("clear", {}, "/iot mqtt subscriptions recv")));
        } else if (step == "refusedMqtt") {
            router->refuse = [](const RouterOSCommand &) { return RouterOSError::invalidResponse("no"); };
            QVERIFY(!awaitValue(viewModel->runMQTT("clear", {}, "/iot mqtt subscriptions recv")));
            QVERIFY(viewModel->actionError());
        } else if (step == "otherRouter") {
            awaitValue(service->disconnect());
            connectTo(QStringLiteral("192.0.2.77"));
            QVERIFY(!viewModel->selectedSchema() && viewModel->items().isEmpty());
        }
        drainPostedEvents();
        QCOMPARE(groups.emitted(), announced);
    }

    // A write's steps and its end are each told once, in order, and nothing
    // it publishes twice alike.
    void aWriteAnnouncesEachStep()
    {
        connectTo();
        router->menus["/ip pool"] = {item("*4", {{"name", "p"}})};
        openAndWait(catalogued("/ip pool"));
        viewModel->startNewItem();
        viewModel->setFormValue("name", "q");
        QList<std::pair<bool, QString>> seen;
        connect(viewModel.get(), &ExpertViewModel::changeStateChanged, this,
                [this, &seen] { seen.append({viewModel->isApplying(), viewModel->applyStep().value_or(QString())}); });
        awaitValue(viewModel->saveEditingItem());
        // Between two steps none is current.
        QCOMPARE(seen, (QList<std::pair<bool, QString>>{{true, QString()},
                                                       {true, ExpertViewModel::backupStep()},
                                                       {true, QString()},
                                                       {true, ExpertViewModel::sendStep()},
                                                       {true, QString()},
                                                       {false, QString()}}));
    }
};

KESTRUNE_TEST_MAIN(TestExpertViewModel)
#include "tst_ExpertViewModel.moc"
