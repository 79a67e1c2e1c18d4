// Every writer on the road of RouterChange, while the connection moves from
// router A to router B in the middle of a change: B gets nothing but reads,
// the change shows why it stopped (or, where it went out to A whole, what
// became of it), the write bracket is closed and B still owes its session
// backup. And a writer that goes mid-change leaves no bracket open.

#include "Core/Async/ManualClock.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/OverviewNode.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/RouterChange.h"
#include "Core/Services/TolerantWrites.h"
#include "Features/Backup/BackupViewModel.h"
#include "Features/Devices/DevicesViewModel.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"
#include "Features/Expert/Packages/PackagesViewModel.h"
#include "Features/Overview/OverviewEditor.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "Features/Setup/SetupViewModel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/BackupTestFiles.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

// How a change ends once the connection reaches router B.
enum class Outcome {
    // It stops: the router-changed error shows, with its failed step where
    // the writer shows steps.
    stopped,
    // It shows nothing: what it sent reached router A only, whose results
    // are not B's.
    dropped,
    // It shows its success: everything went to router A, to which it belongs.
    doneOnA,
};

// How a change loses its screen in the second table.
enum class Ending { deleted, cancelled };

// One router: its API (the connection's transport) and its command line
// (every session beside the connection: backups, side sessions, package
// sessions), each logging what reached it.
struct Router
{
    QString host;
    std::shared_ptr<FakeRouter> api = std::make_shared<FakeRouter>();
    std::shared_ptr<FakeRouter> shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);

    RouterOSCredentials login() const
    {
        return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
    }

    void closeGate(const QString &operation) const
    {
        api->closeGate(operation);
        shell->closeGate(operation);
    }

    void openGate(const QString &operation) const
    {
        api->openGate(operation);
        shell->openGate(operation);
    }

    // Every call that changes something on the router, on either side.
    QStringList writes() const
    {
        static const QSet<QString> reads{
            QStringLiteral("connect"),         QStringLiteral("disconnect"),
            QStringLiteral("fetchDeviceInfo"), QStringLiteral("fetchInterfaces"),
            QStringLiteral("fetchFirewallRuleCounts"), QStringLiteral("fetchMenuItems"),
            QStringLiteral("fetchFieldValues"), QStringLiteral("exportConfiguration"),
            QStringLiteral("hasFlashDirectory"), QStringLiteral("fetchPackages"),
            // How a router that has not looked for packages yet is read.
            QStringLiteral("checkForPackageUpdates")};
        QStringList result;
        for (const FakeRouter *side : {api.get(), shell.get()}) {
            for (const QString &line : side->log) {
                if (!line.startsWith(QLatin1String("end ")) && !reads.contains(line.section(u' ', 0, 0)))
                    result.append(line);
            }
        }
        return result;
    }
};

// The connection of a row: made to router A, moved to router B while a
// change waits. The sessions beside it, the backups' and the packages' go
// to the router of the credentials they are made with.
struct Connection
{
    ManualClock clock;
    FakeApplicationActivity activity;
    Router a{QStringLiteral("192.0.2.1")};
    Router b{QStringLiteral("192.0.2.2")};
    std::unique_ptr<ConnectionService> service;

    Connection()
    {
        activity.setActive(false);
        service = testConnectionService(clock, activity,
                                        [this](const RouterOSCredentials &login) { return shellOf(login); });
    }

    std::shared_ptr<RouterOSShell> shellOf(const RouterOSCredentials &login) const
    {
        return login.host == b.host ? b.shell : a.shell;
    }

    BackupService::Environment backupEnvironment() const
    {
        BackupService::Environment environment;
        environment.makeShell = [this](const RouterOSCredentials &login) { return shellOf(login); };
        environment.loadBackupPassword = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        return environment;
    }

    BackupService backups() const { return BackupService(backupEnvironment()); }

    void connectTo(const Router &router)
    {
        awaitValue(service->connect(router.login(), factoryOf(router.api), factoryOf(router.api)));
        QVERIFY(service->state().isConnected());
    }
};

// What a screen shows of its change. Each part is none where the writer
// does not show it.
struct Shown
{
    std::optional<QString> error;
    std::optional<bool> succeeded;
    std::optional<ApplyProgress> progress;
};

// One writer: how it is set up on router A, how its change starts, how it
// tells that it has ended and what it shows, and how its screen lets it go.
struct Writer
{
    virtual ~Writer() = default;
    // Makes the view model on the connection to A and reads what the change needs.
    virtual void prepare(Connection &connection) = 0;
    virtual void start() = 0;
    virtual bool hasEnded() const { return m_ended && m_ended(); }
    virtual Shown shown() const = 0;
    // As its owner lets it go.
    virtual void release() = 0;
    // Whether letting go closes the bracket at once, or only once the
    // change has ended (a view model its running change keeps alive).
    virtual bool releaseClosesAtOnce() const { return true; }
    virtual void cancel() { QFAIL("this writer cannot be cancelled"); }

protected:
    template<typename T>
    std::shared_ptr<BackgroundTask<T>> run(QCoro::Task<T> change)
    {
        auto running = startInBackground(std::move(change));
        m_ended = [running] { return running->done; };
        return running;
    }

private:
    std::function<bool()> m_ended;
};

// --- The wizard ------------------------------------------------------------------

// Simple mode on the router's defaults (ether1 the WAN, the bridge the LAN).
// It always makes its own backup, whether the session's is due or not.
struct WizardWriter : Writer
{
    Connection *connection = nullptr;
    std::unique_ptr<SetupViewModel> model;

    void prepare(Connection &on) override
    {
        connection = &on;
        model = std::make_unique<SetupViewModel>(*on.service, on.backups());
        model->goNext();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.routerAddress = QStringLiteral("192.168.88.1/24");
        lan.networkAddress = QStringLiteral("192.168.88.0/24");
        lan.poolRangeStart = QStringLiteral("192.168.88.10");
        lan.poolRangeEnd = QStringLiteral("192.168.88.254");
        lan.dnsServers = QStringLiteral("192.168.88.1");
        model->updateLan(lan);
        QVERIFY(waitUntil([this] { return !model->isLoadingFirewallRuleCounts(); }));
    }
    void start() override { run(model->performApply(*connection->service->credentials())); }
    Shown shown() const override
    {
        return {model->applyError(), model->didApplySuccessfully(), model->progress()};
    }
    void release() override { model.reset(); }
};

// --- Expert mode -------------------------------------------------------------------

// Its view model lives until its tasks have ended (Owner), so letting it go
// closes the bracket once the change has ended. It shows the running step
// only, and no success of its own.
struct ExpertWriter : Writer
{
    ExpertViewModel::Owner model;

    void make(Connection &on) { model = ExpertViewModel::make(on.service.get(), on.backups()); }
    void openAndWait(const char *menuPath)
    {
        model->open(*RouterOSSchemaCatalog::schema(QString::fromLatin1(menuPath)));
        QVERIFY(waitUntil([this] { return !model->isLoading(); }));
        drainPostedEvents();
    }
    Shown shown() const override { return {model->applyError(), std::nullopt, std::nullopt}; }
    void release() override { model.reset(); }
    bool releaseClosesAtOnce() const override { return false; }
};

// A new address on a port of the bridge, its conflict confirmed: the port
// leaves the bridge and loses its address first, three commands in all.
struct ExpertSaveWriter : ExpertWriter
{
    void prepare(Connection &on) override
    {
        on.a.api->menus.insert(QStringLiteral("/interface bridge port"),
                               menuItems({{{"bridge", "bridge"}, {"interface", "ether2"}}}));
        make(on);
        openAndWait("/ip address");
        model->startNewItem();
        model->setFormValue(QStringLiteral("address"), QStringLiteral("10.0.0.1/24"));
        model->setFormValue(QStringLiteral("interface"), QStringLiteral("ether2"));
        model->checkInterfacePortConflict();
        QVERIFY(waitUntil([this] { return !model->isCheckingInterfacePortConflict(); }));
        QVERIFY(model->interfacePortConflict());
        model->setAcknowledgedInterfacePortConflict(true);
        QVERIFY(model->canSave());
    }
    void start() override { run(model->saveEditingItem()); }
};

struct ExpertRemovalWriter : ExpertWriter
{
    void prepare(Connection &on) override
    {
        on.a.api->menus.insert(QStringLiteral("/ip pool"), menuItems({{{"name", "p"}}}));
        make(on);
        openAndWait("/ip pool");
        QCOMPARE(model->items().size(), 1);
        model->setPendingRemoval(model->items().first());
    }
    void start() override { run(model->confirmRemoval(*model->pendingRemoval())); }
};

// An MQTT message changes no configuration: no session backup.
struct MQTTWriter : ExpertWriter
{
    std::shared_ptr<BackgroundTask<bool>> running;

    void prepare(Connection &on) override { make(on); }
    void start() override
    {
        running = run(model->runMQTT(QStringLiteral("publish"), {{QStringLiteral("broker"), QStringLiteral("home")}},
                                     QStringLiteral("/iot mqtt")));
    }
    Shown shown() const override { return {model->actionError(), running->value, std::nullopt}; }
};

// Files beside the configuration: no session backup. Its failure is the
// upload's, thrown to the screen.
struct HotspotUploadWriter : ExpertWriter
{
    std::shared_ptr<BackgroundTask<QString>> running;

    void prepare(Connection &on) override { make(on); }
    void start() override
    {
        running = run(model->uploadHotspotLoginPage({{QStringLiteral("login.html"), QByteArrayLiteral("<html/>")}},
                                                    QStringLiteral("hotspot")));
    }
    Shown shown() const override
    {
        return {running->error ? std::optional(describeError(running->error)) : std::nullopt,
                running->value.has_value(), std::nullopt};
    }
};

// The overview's edit form: an address card saved with another address,
// through the expert view model of the overview's own.
struct OverviewEditWriter : Writer
{
    std::unique_ptr<OverviewEditor> editor;

    ExpertViewModel &expert() const { return *editor->expertViewModel(); }
    void prepare(Connection &on) override
    {
        editor = std::make_unique<OverviewEditor>(on.service.get(), on.backups());
        OverviewNode node;
        node.id = QStringLiteral("IP-Adressen:192.168.88.1/24");
        node.category = OverviewNode::Category::ipAddress;
        node.detail = {{QStringLiteral("address"), QStringLiteral("192.168.88.1/24")},
                       {QStringLiteral("interface"), QStringLiteral("bridge")}};
        node.editTarget = OverviewNode::EditTarget{QStringLiteral("/ip address"), QStringLiteral("*A")};
        editor->edit(node);
        QVERIFY(waitUntil([this] { return !expert().isLoading(); }));
        drainPostedEvents();
        expert().setFormValue(QStringLiteral("address"), QStringLiteral("192.168.88.2/24"));
        QVERIFY(expert().canSave());
    }
    void start() override { run(expert().saveEditingItem()); }
    Shown shown() const override { return {expert().applyError(), std::nullopt, std::nullopt}; }
    // The editor lets its expert view model go, which lives on until its
    // tasks have ended.
    void release() override { editor.reset(); }
    bool releaseClosesAtOnce() const override { return false; }
};

// --- Packages ---------------------------------------------------------------------------

// Installing zerotier, or taking back the install of hotspot that waits on
// the router. A running change keeps its view model (a shared_ptr), so
// letting it go closes the bracket once the change has ended.
struct PackagesWriter : Writer
{
    explicit PackagesWriter(bool undoing) : undo(undoing) {}

    bool undo;
    std::shared_ptr<PackagesViewModel> model;

    void prepare(Connection &on) override
    {
        on.a.api->menus.insert(QString(PackagesViewModel::resourceMenuPath),
                               menuItems({{{"board-name", "hAP ax2"}, {"uptime", "3d04:05:06"}}}));
        on.a.shell->packages = RouterPackageList{
            {RouterPackage{QStringLiteral("routeros"), false, false, {}, 7000000, QStringLiteral("7.16")},
             RouterPackage{QStringLiteral("zerotier"), true, false, {}, 300000, {}},
             RouterPackage{QStringLiteral("hotspot"), true, false, QStringLiteral("scheduled for install"), 1000, {}}},
            5000000};
        on.a.shell->schedulePackageActionsAtOnce();
        PackagesViewModel::Environment environment;
        UpdateService::Environment updates;
        updates.makeShell = [connection = &on](const RouterOSCredentials &login) { return connection->shellOf(login); };
        updates.clock = &on.clock;
        environment.updates = UpdateService(updates);
        environment.backups = on.backups();
        environment.clock = &on.clock;
        model = PackagesViewModel::create(on.service.get(), environment);
        awaitValue(model->load(false));
        QVERIFY(model->list());
        if (!undo) {
            model->toggleMark(model->list()->packages.at(1));
            QVERIFY(model->canApply());
        }
    }
    void start() override
    {
        if (undo)
            run(model->undoScheduled(model->scheduledOnRouter().first()));
        else
            run(model->apply());
    }
    // The undo shows its error only; the steps stay those of the last apply.
    Shown shown() const override { return {model->applyError(), std::nullopt, model->progress()}; }
    void release() override { model.reset(); }
    bool releaseClosesAtOnce() const override { return false; }
};

// --- Static leases -------------------------------------------------------------

// A dynamic lease made static, or a lease removed; the router does what it
// is told, and the change reads the lease back.
struct StaticLeaseWriter : Writer
{
    explicit StaticLeaseWriter(bool removing) : removal(removing) {}

    bool removal;
    std::unique_ptr<DevicesViewModel> model;

    void prepare(Connection &on) override
    {
        FakeRouter *router = on.a.api.get();
        const auto lease = [](const char *dynamic) {
            return menuItems({{{"address", "192.168.88.50"}, {"mac-address", "02:00:00:00:00:50"},
                               {"dynamic", dynamic}, {"server", "defconf"}}});
        };
        router->menus.insert(QStringLiteral("/ip dhcp-server lease"), lease("yes"));
        router->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether2"}, {"type", "ether"}}}));
        router->refuse = [router, removal = removal, lease](const RouterOSCommand &) -> std::optional<RouterOSError> {
            router->menus.insert(QStringLiteral("/ip dhcp-server lease"),
                                 removal ? RouterOSMenuItemList() : lease("no"));
            return std::nullopt;
        };
        model = std::make_unique<DevicesViewModel>(*on.service, on.backups());
        awaitValue(model->load());
        QCOMPARE(model->devices().size(), 1);
        if (removal)
            model->setPendingStaticRemoval(model->devices().first());
        else
            model->setPendingStaticAssignment(model->devices().first());
    }
    void start() override { run(removal ? model->confirmStaticRemoval() : model->confirmStaticAssignment()); }
    Shown shown() const override { return {model->applyError(), std::nullopt, model->progress()}; }
    void release() override { model.reset(); }
};

// --- Backups, restore, reset ------------------------------------------------------------

struct BackupScreenWriter : Writer
{
    Connection *connection = nullptr;
    std::unique_ptr<BackupStore> store;
    std::unique_ptr<BackupViewModel> model;

    void prepare(Connection &on) override
    {
        connection = &on;
        BackupStore::Environment environment;
        environment.service = on.backupEnvironment();
        store = std::make_unique<BackupStore>(environment);
        model = std::make_unique<BackupViewModel>(*store, on.service.get());
    }
    void release() override { model.reset(); }
};

// A backup of the router by hand. It changes nothing on the router; it runs
// to its end even when its screen is gone, and keeps the bracket (health
// probes pause) until then.
struct ManualBackupWriter : BackupScreenWriter
{
    void start() override { run(model->createBackup()); }
    Shown shown() const override { return {model->errorMessage(), model->didCreateBackup(), std::nullopt}; }
    bool releaseClosesAtOnce() const override { return false; }
};

// No session backup: a restore replaces the configuration as a whole.
struct RestoreWriter : BackupScreenWriter
{
    BackupRecord record;

    void prepare(Connection &on) override
    {
        BackupScreenWriter::prepare(on);
        const QString name = QStringLiteral("192.0.2.1_2025-03-03_14-05-09.rsc");
        record = BackupRecord{name, QDateTime::currentDateTime(), on.a.host,
                              writeBackupFile(name, "# model = RB750Gr3\n/system identity set name=office\n")};
    }
    void start() override { run(model->restore(record, *connection->service->credentials())); }
    Shown shown() const override { return {model->restoreError(), model->didSendRestore(), model->progress()}; }
};

// Its backup is a step of its own, made whether the session's is due or not.
struct FactoryResetWriter : BackupScreenWriter
{
    void start() override { run(model->confirmFactoryReset(FactoryResetOptions())); }
    Shown shown() const override { return {model->resetError(), model->didSendFactoryReset(), model->progress()}; }
};

// --- The device-mode unlock ---------------------------------------------------------------

struct DeviceModeWriter : Writer
{
    std::unique_ptr<DeviceModeUnlock> unlock;

    void prepare(Connection &on) override
    {
        unlock = std::make_unique<DeviceModeUnlock>(QStringLiteral("hotspot"), on.service.get(), on.backups());
    }
    void start() override { unlock->start(); }
    bool hasEnded() const override
    {
        return !unlock
               || !(unlock->state().is(DeviceModeUnlock::State::Case::preparing)
                    || unlock->state().is(DeviceModeUnlock::State::Case::waitingForButton));
    }
    Shown shown() const override
    {
        const DeviceModeUnlock::State &state = unlock->state();
        return {state.is(DeviceModeUnlock::State::Case::failed) ? std::optional(state.text()) : std::nullopt,
                state.is(DeviceModeUnlock::State::Case::restarting), std::nullopt};
    }
    void release() override { unlock.reset(); }
    void cancel() override { unlock->cancel(); }
};

// --- The LAN tools ------------------------------------------------------------------

template<typename Tool>
struct LanToolWriter : Writer
{
    std::unique_ptr<Tool> model;

    void start() override { run(model->apply()); }
    Shown shown() const override { return {model->applyError(), model->didApplySuccessfully(), model->progress()}; }
    void release() override { model.reset(); }
};

// A new network on the free port ether2.
struct NewLanWriter : LanToolWriter<NewLanViewModel>
{
    void prepare(Connection &on) override
    {
        FakeRouter &router = *on.a.api;
        router.menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether1"}, {"type", "ether"}},
                                                                     {{"name", "ether2"}, {"type", "ether"}},
                                                                     {{"name", "bridge"}, {"type", "bridge"}}}));
        router.menus.insert(QStringLiteral("/ip address"),
                            menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}}}));
        model = std::make_unique<NewLanViewModel>(on.service.get(), on.backups(), [] { return QSet<QString>(); });
        LanDhcpConfig form = model->config();
        form.interfaceName = QStringLiteral("ether2");
        form.routerAddress = QStringLiteral("192.168.60.1/24");
        form.networkAddress = QStringLiteral("192.168.60.0/24");
        form.poolRangeStart = QStringLiteral("192.168.60.10");
        form.poolRangeEnd = QStringLiteral("192.168.60.200");
        form.dnsServers = QStringLiteral("192.168.60.1");
        model->setConfig(form);
        QVERIFY(waitUntil([this] { return !model->isCheckingPortConflict(); }));
        QVERIFY(model->isFormValid());
    }
};

// ether2, carrying two networks and an isolation rule, back into the bridge:
// four commands.
struct BridgeRejoinWriter : LanToolWriter<RejoinBridgeViewModel>
{
    void prepare(Connection &on) override
    {
        FakeRouter &router = *on.a.api;
        router.menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether1"}, {"type", "ether"}},
                                                                     {{"name", "ether2"}, {"type", "ether"}},
                                                                     {{"name", "bridge"}, {"type", "bridge"}}}));
        router.menus.insert(QStringLiteral("/interface bridge"), menuItems({{{"name", "bridge"}}}));
        router.menus.insert(QStringLiteral("/ip firewall nat"),
                            menuItems({{{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}}}));
        router.menus.insert(QStringLiteral("/ip address"),
                            menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}},
                                       {{"address", "192.168.50.1/24"}, {"interface", "ether2"}},
                                       {{"address", "10.9.0.1/16"}, {"interface", "ether2"}}}));
        router.menus.insert(QStringLiteral("/ip firewall filter"),
                            menuItems({{{"chain", "forward"}, {"in-interface", "ether2"}, {"out-interface", "bridge"},
                                        {"action", "drop"}, {"comment", "Isolation ether2 -> bridge"}}}));
        model = std::make_unique<RejoinBridgeViewModel>(on.service.get(), on.backups());
        awaitValue(model->load());
        QVERIFY(waitUntil([this] { return !model->isReadingPlan(); }));
        QVERIFY(model->canApply());
    }
};

// ether2 isolated from the bridge and from ether3: the filter rules, then a
// flush of the connections between each pair of networks.
struct IsolationWriter : LanToolWriter<NetworkIsolationViewModel>
{
    void prepare(Connection &on) override
    {
        FakeRouter &router = *on.a.api;
        router.menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether1"}},
                                                                     {{"name", "ether2"}},
                                                                     {{"name", "ether3"}},
                                                                     {{"name", "bridge"}}}));
        router.menus.insert(QStringLiteral("/ip firewall nat"),
                            menuItems({{{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}}}));
        router.menus.insert(QStringLiteral("/ip address"),
                            menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}},
                                       {{"address", "10.0.2.1/24"}, {"interface", "ether2"}},
                                       {{"address", "10.0.3.1/24"}, {"interface", "ether3"}}}));
        model = std::make_unique<NetworkIsolationViewModel>(on.service.get(), on.backups());
        awaitValue(model->load());
        model->toggle(QStringLiteral("ether2"));
        QVERIFY(model->pendingCommands().size() > 1);
        QCOMPARE(model->pendingFlushes().size(), 2);
    }
};

std::unique_ptr<Writer> makeWriter(const QString &name)
{
    static const std::map<QString, std::function<std::unique_ptr<Writer>()>> writers{
        {QStringLiteral("wizard"), [] { return std::make_unique<WizardWriter>(); }},
        {QStringLiteral("expert save"), [] { return std::make_unique<ExpertSaveWriter>(); }},
        {QStringLiteral("expert removal"), [] { return std::make_unique<ExpertRemovalWriter>(); }},
        {QStringLiteral("MQTT"), [] { return std::make_unique<MQTTWriter>(); }},
        {QStringLiteral("hotspot upload"), [] { return std::make_unique<HotspotUploadWriter>(); }},
        {QStringLiteral("overview edit"), [] { return std::make_unique<OverviewEditWriter>(); }},
        {QStringLiteral("packages"), [] { return std::make_unique<PackagesWriter>(false); }},
        {QStringLiteral("packages undo"), [] { return std::make_unique<PackagesWriter>(true); }},
        {QStringLiteral("static lease"), [] { return std::make_unique<StaticLeaseWriter>(false); }},
        {QStringLiteral("static lease removal"), [] { return std::make_unique<StaticLeaseWriter>(true); }},
        {QStringLiteral("manual backup"), [] { return std::make_unique<ManualBackupWriter>(); }},
        {QStringLiteral("restore"), [] { return std::make_unique<RestoreWriter>(); }},
        {QStringLiteral("factory reset"), [] { return std::make_unique<FactoryResetWriter>(); }},
        {QStringLiteral("device mode"), [] { return std::make_unique<DeviceModeWriter>(); }},
        {QStringLiteral("new LAN"), [] { return std::make_unique<NewLanWriter>(); }},
        {QStringLiteral("bridge rejoin"), [] { return std::make_unique<BridgeRejoinWriter>(); }},
        {QStringLiteral("isolation"), [] { return std::make_unique<IsolationWriter>(); }},
    };
    return writers.at(name)();
}

// The hold of a row that is no gate of its own: router A refuses the first
// add that is retried as a set, as for an item already there (and lists
// it), and holds the read that looks for that item.
const QString refusedAddRetry = QStringLiteral("retry");

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Ending)

class TestRouterChangeWriters : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> connection;
    std::unique_ptr<Writer> current;
    qsizetype apiMark = 0;
    qsizetype shellMark = 0;

    ConnectionService &service() const { return *connection->service; }

    // Closes router A's gate that `hold` names and returns the call that
    // router A logs once the change waits there.
    QString holdOnA(const QString &hold)
    {
        const Router &a = connection->a;
        apiMark = a.api->log.size();
        shellMark = a.shell->log.size();
        if (hold != refusedAddRetry) {
            a.closeGate(hold);
            return hold;
        }
        FakeRouter *router = a.api.get();
        auto refused = std::make_shared<bool>(false);
        router->refuse = [router, refused](const RouterOSCommand &command) -> std::optional<RouterOSError> {
            const auto key = TolerantWrites::retryAsSetMenuPaths().constFind(command.menuPath());
            if (*refused || command.operation().kind() != RouterOSCommand::Operation::Kind::add
                || key == TolerantWrites::retryAsSetMenuPaths().cend())
                return std::nullopt;
            *refused = true;
            RouterOSMenuItemList listed = router->menus.value(command.menuPath());
            listed.append(RouterOSMenuItem(QStringLiteral("*9"), {{*key, command.arguments().value(*key)}}));
            router->menus.insert(command.menuPath(), listed);
            router->closeGate(QStringLiteral("fetchMenuItems"));
            return RouterOSError::invalidResponse(QStringLiteral("failure: already have such entry"));
        };
        return QStringLiteral("fetchMenuItems");
    }

    // Whether router A logged `call` since holdOnA().
    bool aWaitsAt(const QString &call) const
    {
        const auto logged = [&call](const QStringList &log, qsizetype from) {
            for (qsizetype index = from; index < log.size(); ++index) {
                if (log.at(index) == call || log.at(index).startsWith(call + u' '))
                    return true;
            }
            return false;
        };
        return logged(connection->a.api->log, apiMark) || logged(connection->a.shell->log, shellMark);
    }

    // Connects to router A, sets `name` up there and starts its change,
    // held where `hold` says; true once the change waits there.
    bool startHeld(const QString &name, const QString &hold, QString *waitingCall)
    {
        current = makeWriter(name);
        connection->connectTo(connection->a);
        current->prepare(*connection);
        if (QTest::currentTestFailed())
            return false;
        *waitingCall = holdOnA(hold);
        current->start();
        return waitUntil([&] { return aWaitsAt(*waitingCall); });
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        QDir(BackupService::defaultDirectory()).removeRecursively();
        connection = std::make_unique<Connection>();
    }

    void cleanup()
    {
        current.reset();
        if (connection)
            awaitValue(service().disconnect());
        drainPostedEvents();
        connection.reset();
    }

    // Every change that ends here ends by a throw: the router-changed error
    // of the check after the wait it was held at.
    void aSwitchedRouterGetsNothing_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("hold");
        QTest::addColumn<Outcome>("outcome");
        // Where the writer shows its steps; empty where it shows none.
        QTest::addColumn<QString>("failedStep");

        const QString backup = QStringLiteral("exportConfiguration");
        const QString command = QStringLiteral("apply");
        const QString firstWanCommand = QStringLiteral("Internetadresse auf ether1 automatisch beziehen (DHCP-Client)");

        // The wizard makes its own backup, due or not.
        QTest::newRow("wizard: its own backup") << "wizard" << backup << Outcome::stopped << SetupViewModel::backupStep;
        QTest::newRow("wizard: the first command")
            << "wizard" << command << Outcome::stopped << firstWanCommand;
        QTest::newRow("wizard: the read between a refused add and its retry")
            << "wizard" << refusedAddRetry << Outcome::stopped << firstWanCommand;

        QTest::newRow("expert save: the session backup") << "expert save" << backup << Outcome::stopped << "";
        QTest::newRow("expert save: the first of three commands") << "expert save" << command << Outcome::stopped << "";
        QTest::newRow("expert removal: the session backup") << "expert removal" << backup << Outcome::stopped << "";
        QTest::newRow("expert removal: the command") << "expert removal" << command << Outcome::stopped << "";
        QTest::newRow("overview edit: the session backup") << "overview edit" << backup << Outcome::stopped << "";
        QTest::newRow("overview edit: the command") << "overview edit" << command << Outcome::stopped << "";
        // No session backup: an MQTT message and uploaded files change no configuration.
        QTest::newRow("MQTT: the command") << "MQTT" << command << Outcome::stopped << "";
        QTest::newRow("hotspot upload: the upload") << "hotspot upload" << "uploadFiles" << Outcome::stopped << "";

        QTest::newRow("packages: the session backup")
            << "packages" << backup << Outcome::stopped << PackagesViewModel::backupStep();
        QTest::newRow("packages: the uptime read before anything went out")
            << "packages" << "fetchMenuItems" << Outcome::stopped << PackagesViewModel::sendStep();
        // Known: the change went out to router A, which restarts with it;
        // nothing of it shows for router B.
        QTest::newRow("packages: the package action, gone out to A")
            << "packages" << "runPackageAction" << Outcome::dropped << "";
        QTest::newRow("packages undo: the session backup") << "packages undo" << backup << Outcome::stopped << "";
        // Known: as the apply, once the action went out to router A.
        QTest::newRow("packages undo: the action, gone out to A")
            << "packages undo" << "runPackageAction" << Outcome::dropped << "";

        QTest::newRow("static lease: the session backup")
            << "static lease" << backup << Outcome::stopped << DevicesViewModel::backupStepText();
        QTest::newRow("static lease: the read-back after the command")
            << "static lease" << "fetchMenuItems" << Outcome::stopped << DevicesViewModel::confirmStaticStepText();
        QTest::newRow("static lease removal: the session backup")
            << "static lease removal" << backup << Outcome::stopped << DevicesViewModel::backupStepText();
        QTest::newRow("static lease removal: the read-back after the command")
            << "static lease removal" << "fetchMenuItems" << Outcome::stopped
            << DevicesViewModel::confirmRemovalStepText();

        // Known: the backup by hand is router A's, written as such; router B
        // owes its own.
        QTest::newRow("manual backup: its export") << "manual backup" << backup << Outcome::doneOnA << "";
        // Known: a restore has no session backup; once it went out to
        // router A it shows its success for A and leaves B connected.
        QTest::newRow("restore: between the upload and the run, gone out to A")
            << "restore" << "applyRestoreScript" << Outcome::doneOnA << "";
        // Its own backup of router A is made; the reset step then stops
        // before anything is sent.
        QTest::newRow("factory reset: its own backup")
            << "factory reset" << backup << Outcome::stopped << "Setze Router auf Werkseinstellungen zurück…";
        // Known: as the restore, once the reset went out to router A.
        QTest::newRow("factory reset: the reset, gone out to A")
            << "factory reset" << "resetToFactoryDefaults" << Outcome::doneOnA << "";

        QTest::newRow("device mode: the session backup") << "device mode" << backup << Outcome::stopped << "";
        QTest::newRow("device mode: the wait for the button")
            << "device mode" << "requestDeviceModeChange" << Outcome::stopped << "";

        QTest::newRow("new LAN: the session backup")
            << "new LAN" << backup << Outcome::stopped << LanToolViewModel::backupStep();
        QTest::newRow("new LAN: the first of seven commands")
            << "new LAN" << command << Outcome::stopped << "ether2 aus evtl. bestehender Bridge lösen";
        QTest::newRow("bridge rejoin: the session backup")
            << "bridge rejoin" << backup << Outcome::stopped << LanToolViewModel::backupStep();
        QTest::newRow("bridge rejoin: the first of four commands")
            << "bridge rejoin" << command << Outcome::stopped << "Firewall-Regel mit Eingang ether2 entfernen";
        QTest::newRow("isolation: the session backup")
            << "isolation" << backup << Outcome::stopped << LanToolViewModel::backupStep();
        QTest::newRow("isolation: the read of the rules there before the first")
            << "isolation" << "fetchMenuItems" << Outcome::stopped << "";
        QTest::newRow("isolation: the first rule")
            << "isolation" << command << Outcome::stopped << "Netzwerk \"ether2\" von \"bridge\" isolieren";
        QTest::newRow("isolation: the first of two flushes")
            << "isolation" << "flushConnections" << Outcome::stopped
            << "Bestehende Verbindungen zwischen \"ether2\" und \"bridge\" trennen…";
    }

    void aSwitchedRouterGetsNothing()
    {
        QFETCH(QString, writer);
        QFETCH(QString, hold);
        QFETCH(Outcome, outcome);
        QFETCH(QString, failedStep);
        const qint64 writesBefore = service().writeGeneration();
        QString waitingCall;
        QVERIFY(startHeld(writer, hold, &waitingCall));
        QCOMPARE(service().activeWriteCount(), 1);

        connection->connectTo(connection->b);
        connection->a.openGate(waitingCall);
        QVERIFY(waitUntil([this] { return current->hasEnded(); }));
        drainPostedEvents();

        const QStringList writesToB = connection->b.writes();
        QVERIFY2(writesToB.isEmpty(), qPrintable(writesToB.join(QLatin1String("; "))));
        QCOMPARE(service().activeWriteCount(), 0);
        QCOMPARE(service().writeGeneration(), writesBefore + 1);
        QVERIFY(service().sessionBackup().sessionBackupIsDue());
        // Router B stays connected, whatever was sent to A.
        QVERIFY(service().state().isConnected());
        QCOMPARE(service().credentials()->host, connection->b.host);

        const Shown shown = current->shown();
        switch (outcome) {
        case Outcome::stopped:
            QCOMPARE(shown.error, RouterChange::routerChangedError().errorDescription());
            QVERIFY(!shown.succeeded.value_or(false));
            if (shown.progress)
                QCOMPARE(shown.progress->failedStep.value_or(QString()), failedStep);
            break;
        case Outcome::dropped:
            QCOMPARE(shown.error, std::nullopt);
            QVERIFY(!shown.succeeded.value_or(false));
            if (shown.progress)
                QCOMPARE(*shown.progress, ApplyProgress());
            break;
        case Outcome::doneOnA:
            QCOMPARE(shown.error, std::nullopt);
            QCOMPARE(shown.succeeded, std::optional<bool>(true));
            if (shown.progress)
                QCOMPARE(shown.progress->failedStep, std::nullopt);
            break;
        }
    }

    // Each writer held at a command (or where it waits between its steps)
    // while its screen goes away, or while it is cancelled. A screen that
    // goes at once sends nothing more.
    void aWriterThatGoesLeavesNoBracketOpen_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("hold");
        QTest::addColumn<Ending>("ending");
        const QString command = QStringLiteral("apply");
        QTest::newRow("wizard") << "wizard" << command << Ending::deleted;
        // Expert mode's view model lives until its tasks end (Owner): the
        // bracket closes with the change.
        QTest::newRow("expert save") << "expert save" << command << Ending::deleted;
        QTest::newRow("MQTT") << "MQTT" << command << Ending::deleted;
        QTest::newRow("hotspot upload") << "hotspot upload" << "uploadFiles" << Ending::deleted;
        QTest::newRow("overview edit") << "overview edit" << command << Ending::deleted;
        // A running package change keeps its view model (shared_ptr).
        QTest::newRow("packages") << "packages" << "runPackageAction" << Ending::deleted;
        QTest::newRow("packages undo") << "packages undo" << "runPackageAction" << Ending::deleted;
        QTest::newRow("static lease") << "static lease" << command << Ending::deleted;
        // The backup by hand runs to its end without its screen.
        QTest::newRow("manual backup") << "manual backup" << "exportConfiguration" << Ending::deleted;
        QTest::newRow("restore") << "restore" << "applyRestoreScript" << Ending::deleted;
        QTest::newRow("factory reset") << "factory reset" << "resetToFactoryDefaults" << Ending::deleted;
        QTest::newRow("device mode") << "device mode" << "requestDeviceModeChange" << Ending::deleted;
        QTest::newRow("device mode cancelled") << "device mode" << "requestDeviceModeChange" << Ending::cancelled;
        QTest::newRow("new LAN") << "new LAN" << command << Ending::deleted;
        QTest::newRow("bridge rejoin") << "bridge rejoin" << command << Ending::deleted;
        QTest::newRow("isolation") << "isolation" << command << Ending::deleted;
        // Gone between the calls of the helpers a change hands its check:
        // the rest of the rule list, the retry of a refused add and the
        // second flush are not sent.
        QTest::newRow("isolation: the read of the rules there before the first")
            << "isolation" << "fetchMenuItems" << Ending::deleted;
        QTest::newRow("isolation: the first of two flushes") << "isolation" << "flushConnections" << Ending::deleted;
        QTest::newRow("wizard: the read between a refused add and its retry")
            << "wizard" << refusedAddRetry << Ending::deleted;
    }

    void aWriterThatGoesLeavesNoBracketOpen()
    {
        QFETCH(QString, writer);
        QFETCH(QString, hold);
        QFETCH(Ending, ending);
        const qint64 writesBefore = service().writeGeneration();
        QString waitingCall;
        QVERIFY(startHeld(writer, hold, &waitingCall));
        QCOMPARE(service().activeWriteCount(), 1);

        // A screen that goes at once takes its change with it.
        const bool gone = ending == Ending::deleted && current->releaseClosesAtOnce();
        if (ending == Ending::deleted) {
            current->release();
            QCOMPARE(service().activeWriteCount(), gone ? 0 : 1);
        } else {
            current->cancel();
        }
        const QStringList writesUntilGone = connection->a.writes();
        connection->a.openGate(waitingCall);
        QVERIFY(waitUntil([this] { return current->hasEnded(); }));
        QVERIFY(waitUntil([this] { return service().activeWriteCount() == 0; }));
        drainPostedEvents();
        QCOMPARE(service().activeWriteCount(), 0);
        // Closed once.
        QCOMPARE(service().writeGeneration(), writesBefore + 1);
        // Nothing more went out once the screen was gone, outside the bracket.
        if (gone)
            QCOMPARE(connection->a.writes(), writesUntilGone);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterChangeWriters)
#include "tst_RouterChangeWriters.moc"
