#include "Features/Devices/DevicesViewModel.h"

#include "Core/Async/RunOnWorker.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSSwitch.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterChange.h"
#include "Core/Services/PortScanner.h"
#include "Core/Services/RouterAnalyses.h"
#include "Features/Devices/DeviceListBuilder.h"

#include <QPointer>

namespace {

const QString leaseMenu = QStringLiteral("/ip dhcp-server lease");

// Read-back texts of the static-lease changes, shown as they are.
const QString stillDynamicText = QStringLiteral(
    "Befehl lief ohne Fehlermeldung, aber der Router zeigt den Eintrag weiterhin als dynamisch "
    "(geprüft über \"find dynamic=no\"). Bitte manuell mit \"/ip dhcp-server lease print\" kontrollieren.");
const QString stillPresentText = QStringLiteral(
    "Befehl lief ohne Fehlermeldung, aber der Lease-Eintrag ist weiterhin vorhanden. Bitte manuell mit "
    "\"/ip dhcp-server lease print\" kontrollieren.");

// RouterOS leaves a false flag out of a command-line listing.
bool isDynamic(const RouterOSMenuItem &lease)
{
    const std::optional<QString> dynamic = lease.field(QStringLiteral("dynamic"));
    return dynamic && normalizedSwitch(*dynamic) != QLatin1String("false");
}

} // namespace

DevicesViewModel::DevicesViewModel(RouterAccess &connection, BackupService backupService, QObject *parent)
    : QObject(parent), m_connection(connection), m_backupService(std::move(backupService)), m_networkTools(connection)
{
    connect(&m_connection, &RouterAccess::routerChanged, this, &DevicesViewModel::forgetRouter);
    connect(&m_connection, &RouterAccess::stateChanged, this, &DevicesViewModel::followConnection);
}

void DevicesViewModel::setPendingStaticAssignment(const std::optional<LanDevice> &device)
{
    publish(m_pendingStaticAssignment, device, &DevicesViewModel::pendingChangeChanged);
}

void DevicesViewModel::setPendingStaticRemoval(const std::optional<LanDevice> &device)
{
    publish(m_pendingStaticRemoval, device, &DevicesViewModel::pendingChangeChanged);
}

void DevicesViewModel::setApplyError(const std::optional<QString> &text)
{
    publish(m_change.error, text, &DevicesViewModel::changeStateChanged);
}

void DevicesViewModel::setNetworkToolResult(const std::optional<NetworkToolResult> &result)
{
    publish(m_networkToolResult, result, &DevicesViewModel::diagnosticsChanged);
}

void DevicesViewModel::setNetworkToolError(const std::optional<QString> &text)
{
    publish(m_networkToolError, text, &DevicesViewModel::diagnosticsChanged);
}

void DevicesViewModel::setPortScanResult(const std::optional<PortScanResult> &result)
{
    publish(m_portScanResult, result, &DevicesViewModel::diagnosticsChanged);
}

// --- Router changes ----------------------------------------------------------

void DevicesViewModel::followConnection()
{
    if (m_reloadWhenConnected && m_connection.state().isConnected() && m_connection.hasActiveTransport()) {
        m_reloadWhenConnected = false;
        // Not inside the connection's own signal.
        QMetaObject::invokeMethod(
            this, [this] { load(); }, Qt::QueuedConnection);
    }
}

void DevicesViewModel::forgetRouter()
{
    ++m_loadGeneration;
    m_devices.clear();
    m_portGroups.clear();
    m_isInternetPortUnknown = false;
    m_isLoading = false;
    m_loadError.reset();
    m_pendingStaticAssignment.reset();
    m_pendingStaticRemoval.reset();
    m_networkToolResult.reset();
    m_networkToolError.reset();
    m_portScanResult.reset();
    // A change that still runs reports its own end.
    const bool changeEnded = !m_change.isRunning;
    if (changeEnded) {
        m_change = RouterChange::State();
        m_needsDeviceReconnect = false;
    }
    m_reloadWhenConnected = m_hasLoaded;
    Q_EMIT listChanged();
    Q_EMIT loadingChanged();
    Q_EMIT pendingChangeChanged();
    Q_EMIT diagnosticsChanged();
    if (changeEnded)
        Q_EMIT changeStateChanged();
}

// --- Loading -------------------------------------------------------------------

QCoro::Task<void> DevicesViewModel::load()
{
    QPointer<DevicesViewModel> self(this);
    RouterAccess &connection = m_connection;
    const quint64 generation = ++m_loadGeneration;
    const auto current = [self, generation] { return self && self->m_loadGeneration == generation; };
    m_hasLoaded = true;
    m_isLoading = true;
    m_loadError.reset();
    Q_EMIT loadingChanged();

    DeviceListBuilder::Tables tables;
    std::exception_ptr failure;
    try {
        tables.leases = co_await connection.fetchMenuItems(leaseMenu);
        if (!current())
            co_return;
        tables.arpEntries = co_await connection.fetchMenuItems(QStringLiteral("/ip arp"));
        if (!current())
            co_return;
        tables.bridgeHosts = co_await connection.fetchMenuItems(QStringLiteral("/interface bridge host"));
        if (!current())
            co_return;
        tables.interfaces = co_await connection.fetchMenuItems(QStringLiteral("/interface"));
        if (!current())
            co_return;
        tables.dhcpServers = co_await connection.fetchMenuItems(QStringLiteral("/ip dhcp-server"));
        if (!current())
            co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!current())
        co_return;
    if (failure) {
        m_loadError = describeError(failure);
        m_isLoading = false;
        Q_EMIT loadingChanged();
        co_return;
    }

    // Without it the list still stands; no lease then shows as static.
    try {
        const QSet<QString> macs = co_await connection.fetchFieldValues(leaseMenu, QStringLiteral("dynamic"),
                                                                        QStringLiteral("no"),
                                                                        QStringLiteral("mac-address"));
        for (const QString &mac : macs)
            tables.staticMacAddresses.insert(mac.toLower());
    } catch (...) {
    }
    if (!current())
        co_return;

    // The provider's gateway must not be listed as a device of the LAN. When
    // the internet port cannot be read, the devices still stand, with every
    // ARP row, and the screen says that the port is unknown.
    bool internetPortUnknown = false;
    try {
        const RouterAnalyses analyses(connection);
        const QStringList wan = co_await analyses.fetchWanInterfaceNames();
        tables.wanInterfaces = QSet<QString>(wan.cbegin(), wan.cend());
    } catch (...) {
        internetPortUnknown = true;
    }
    if (!current())
        co_return;

    // Tens of thousands of rows take a while: merged off the GUI thread.
    const auto build = [tables] {
        QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
        QList<DevicePortGroup> groups = DeviceListBuilder::buildPortGroups(devices, tables.interfaces);
        return std::make_pair(std::move(devices), std::move(groups));
    };
    auto built = co_await runOnWorker(build);
    if (!current())
        co_return;
    m_devices = std::move(built.first);
    m_portGroups = std::move(built.second);
    m_isInternetPortUnknown = internetPortUnknown;
    m_isLoading = false;
    Q_EMIT listChanged();
    Q_EMIT loadingChanged();
}

void DevicesViewModel::dismissProgress()
{
    m_change.progress = ApplyProgress();
    m_needsDeviceReconnect = false;
    Q_EMIT changeStateChanged();
}

// --- Static leases -------------------------------------------------------------

std::optional<RouterOSCommand> DevicesViewModel::makeStaticCommand(const LanDevice &device)
{
    if (!device.hasLease || !device.leaseID)
        return std::nullopt;
    // By the lease's id: another lease of the same MAC stays as it is.
    return RouterOSCommand(leaseMenu,
                           RouterOSCommand::Operation::action(QStringLiteral("make-static"), QStringLiteral(".id"),
                                                              *device.leaseID),
                           {}, QStringLiteral("Feste IP ") + device.ipAddress + QStringLiteral(" für ") + device.macAddress);
}

std::optional<RouterOSCommand> DevicesViewModel::removeStaticCommand(const LanDevice &device)
{
    if (!device.hasLease || !device.leaseID)
        return std::nullopt;
    return RouterOSCommand(leaseMenu, RouterOSCommand::Operation::remove(QStringLiteral(".id"), *device.leaseID), {},
                           QStringLiteral("Feste Zuweisung entfernen für ") + device.macAddress);
}

std::optional<RouterOSCommand> DevicesViewModel::pendingCommand() const
{
    return m_pendingStaticAssignment ? makeStaticCommand(*m_pendingStaticAssignment) : std::nullopt;
}

std::optional<RouterOSCommand> DevicesViewModel::pendingRemovalCommand() const
{
    return m_pendingStaticRemoval ? removeStaticCommand(*m_pendingStaticRemoval) : std::nullopt;
}

QCoro::Task<void> DevicesViewModel::confirmStaticAssignment()
{
    co_await runStaticChange(StaticChange::assign);
}

QCoro::Task<void> DevicesViewModel::confirmStaticRemoval()
{
    co_await runStaticChange(StaticChange::remove);
}

QCoro::Task<void> DevicesViewModel::confirmStaticLease(QString leaseID) const
{
    RouterAccess &connection = m_connection;
    const RouterOSMenuItemList leases = co_await connection.fetchMenuItems(leaseMenu);
    const auto lease = std::find_if(leases.cbegin(), leases.cend(),
                                    [&leaseID](const RouterOSMenuItem &item) { return item.id == leaseID; });
    if (lease == leases.cend() || isDynamic(*lease))
        throw PlatformError(stillDynamicText);
}

QCoro::Task<void> DevicesViewModel::confirmLeaseRemoved(QString leaseID) const
{
    RouterAccess &connection = m_connection;
    const RouterOSMenuItemList leases = co_await connection.fetchMenuItems(leaseMenu);
    const bool present = std::any_of(leases.cbegin(), leases.cend(),
                                     [&leaseID](const RouterOSMenuItem &item) { return item.id == leaseID; });
    if (present)
        throw PlatformError(stillPresentText);
}

QCoro::Task<void> DevicesViewModel::runStaticChange(StaticChange kind)
{
    // One change at a time; the device is the one pending when it starts.
    if (m_change.isRunning)
        co_return;
    const bool assigning = kind == StaticChange::assign;
    const std::optional<LanDevice> device = assigning ? m_pendingStaticAssignment : m_pendingStaticRemoval;
    const std::optional<RouterOSCommand> command = assigning ? pendingCommand() : pendingRemovalCommand();
    if (!device || !command)
        co_return;

    QPointer<DevicesViewModel> self(this);
    // Only the device this change works on; another one chosen meanwhile stays.
    const auto clearPending = [this, assigning, device] {
        std::optional<LanDevice> &pending = assigning ? m_pendingStaticAssignment : m_pendingStaticRemoval;
        if (pending == device)
            pending.reset();
    };
    m_needsDeviceReconnect = false;
    RouterChange change(&m_connection, m_backupService, this, [this](const RouterChange::State &state) {
        m_change = state;
        Q_EMIT changeStateChanged();
    });
    change.start(2);

    std::exception_ptr failure;
    try {
        co_await change.backUpIfDue(backupStepText(), backupDoneText());
        change.setStep(command->summary());
        co_await change.send(*command);
        change.completeStep();
        change.setStep(assigning ? confirmStaticStepText() : confirmRemovalStepText());
        if (assigning)
            co_await confirmStaticLease(*device->leaseID);
        else
            co_await confirmLeaseRemoved(*device->leaseID);
        change.check();
        change.completeStep(assigning ? confirmStaticDoneText() : confirmRemovalDoneText());
        clearPending();
        Q_EMIT pendingChangeChanged();
        if (!assigning) {
            m_needsDeviceReconnect = true;
            Q_EMIT changeStateChanged();
        }
        // The closing reload runs inside the change: screens that watch
        // writes read again only once it is done.
        co_await load();
        change.check();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self && failure) {
        clearPending();
        Q_EMIT pendingChangeChanged();
    }
    change.finish(failure);
}

// --- Diagnostics -----------------------------------------------------------------

void DevicesViewModel::runNetworkTool(const QString &title, NetworkToolAction action)
{
    const std::optional<RouterOSCredentials> credentials = m_connection.credentials();
    if (!credentials || m_isRunningNetworkTool)
        return;
    m_isRunningNetworkTool = true;
    m_networkToolError.reset();
    Q_EMIT diagnosticsChanged();
    runTool(title, std::move(action), *credentials);
}

QCoro::Task<void> DevicesViewModel::runTool(QString title, NetworkToolAction action, RouterOSCredentials credentials)
{
    QPointer<DevicesViewModel> self(this);
    const quint64 router = m_connection.routerGeneration();
    std::optional<QString> output;
    std::exception_ptr failure;
    try {
        output = co_await action(credentials);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // What the old router answered is no answer about the new one's devices.
    if (m_connection.routerGeneration() == router) {
        if (failure)
            m_networkToolError = describeError(failure);
        else
            m_networkToolResult = NetworkToolResult{QUuid::createUuid(), title, *output};
    }
    m_isRunningNetworkTool = false;
    Q_EMIT diagnosticsChanged();
}

void DevicesViewModel::runPing(const LanDevice &device)
{
    const NetworkToolsService tools = m_networkTools;
    const QString address = device.ipAddress;
    runNetworkTool(QStringLiteral("Ping: ") + address, [tools, address](RouterOSCredentials credentials) {
        return tools.ping(address, 4, std::move(credentials));
    });
}

void DevicesViewModel::runTraceroute(const LanDevice &device)
{
    const NetworkToolsService tools = m_networkTools;
    const QString address = device.ipAddress;
    runNetworkTool(QStringLiteral("Traceroute: ") + address, [tools, address](RouterOSCredentials credentials) {
        return tools.traceroute(address, std::move(credentials));
    });
}

void DevicesViewModel::runDnsLookup(const LanDevice &device)
{
    const std::optional<QString> hostName = device.shownHostName();
    if (!hostName)
        return;
    const NetworkToolsService tools = m_networkTools;
    const QString name = *hostName;
    runNetworkTool(QStringLiteral("DNS-Auflösung: ") + name, [tools, name](RouterOSCredentials credentials) {
        return tools.dnsLookup(name, std::move(credentials));
    });
}

// --- Port scan -------------------------------------------------------------------

QString DevicesViewModel::deviceLabel(const LanDevice &device)
{
    if (const std::optional<QString> name = device.shownHostName())
        return *name + QStringLiteral(" (") + device.ipAddress + QLatin1Char(')');
    return device.ipAddress;
}

void DevicesViewModel::runPortScan(const LanDevice &device)
{
    if (m_isRunningNetworkTool)
        return;
    m_isRunningNetworkTool = true;
    m_networkToolError.reset();
    Q_EMIT diagnosticsChanged();
    scanPorts(device);
}

QCoro::Task<void> DevicesViewModel::scanPorts(LanDevice device)
{
    QPointer<DevicesViewModel> self(this);
    const quint64 router = m_connection.routerGeneration();
    const std::optional<RouterOSCredentials> credentials = m_connection.credentials();
    QList<PortScanner::PortResult> ports;
    if (credentials && ShellFactory::isTestEnvironment(credentials->host)) {
        ports = SimulatedRouter::portScan();
    } else {
        ports = co_await PortScanner::scan(device.ipAddress, PortScanner::commonPorts(), PortScanner::standardTimeout,
                                           m_connection.clock());
    }
    if (!self)
        co_return;
    if (self->m_connection.routerGeneration() == router) {
        PortScanResult result;
        result.deviceLabel = deviceLabel(device);
        for (const PortScanner::PortResult &port : std::as_const(ports))
            result.entries.append(PortScanResult::Entry{port.first.port, port.first.serviceName, port.second});
        m_portScanResult = std::move(result);
    }
    m_isRunningNetworkTool = false;
    Q_EMIT diagnosticsChanged();
}
