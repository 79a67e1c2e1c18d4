#include "Features/Expert/LanTools/NewLanViewModel.h"

#include "Core/Models/DhcpServerCommandBuilder.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/FirewallConfig.h"
#include "Core/Models/IPv4Network.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterAnalyses.h"
#include "Core/Services/SideSessions.h"
#include "Core/Services/TolerantWrites.h"

#include <QPointer>

#include <algorithm>

NewLanViewModel::NewLanViewModel(RouterAccess *router, BackupService backupService,
                                 ComputerMacAddresses::Source computerMacAddresses, QObject *parent)
    : LanToolViewModel(router, std::move(backupService), parent),
      m_computerMacAddresses(std::move(computerMacAddresses))
{
    // No port is offered at first: the main bridge or the internet port
    // taken by mistake would cut this computer or the internet off.
    m_config.interfaceName.clear();
}

QString NewLanViewModel::isolationStep() { return QStringLiteral("Netzwerk isolieren"); }

void NewLanViewModel::setConfig(const LanDhcpConfig &config)
{
    if (m_change.isRunning || config == m_config)
        return;
    const bool otherPort = config.interfaceName != m_config.interfaceName;
    m_config = config;
    Q_EMIT planChanged();
    if (otherPort)
        checkPortConflict();
}

void NewLanViewModel::setAcknowledgedPortConflict(bool acknowledged)
{
    if (acknowledged == m_acknowledgedPortConflict || (acknowledged && !m_portConflict))
        return;
    m_acknowledgedPortConflict = acknowledged;
    Q_EMIT checkChanged();
}

bool NewLanViewModel::isFormValid() const
{
    const LanDhcpConfig &form = m_config;
    if (form.interfaceName.isEmpty() || form.routerAddress.isEmpty() || form.networkAddress.isEmpty()
        || form.poolRangeStart.isEmpty() || form.poolRangeEnd.isEmpty())
        return false;
    return !form.hasInvalidInput() && !hasUnresolvedPortConflict() && !m_isCheckingPortConflict
           && !m_portConflictCheckFailed;
}

QList<RouterOSCommand> NewLanViewModel::plannedCommands() const
{
    QList<RouterOSCommand> commands;
    if (m_acknowledgedPortConflict && m_portConflict)
        commands = m_portConflict->resolutionCommands();
    const LanDhcpConfig &form = m_config;
    commands.append(DhcpServerCommandBuilder::buildCommands(
        form.interfaceName, form.routerAddress, form.networkAddress, form.poolRangeStart, form.poolRangeEnd,
        form.leaseTimeHours, form.dnsServers, QStringLiteral("auf ") + form.interfaceName));
    return commands;
}

// --- The port names and the port test -------------------------------------------

QCoro::Task<void> NewLanViewModel::loadInterfaces()
{
    QPointer<NewLanViewModel> self(this);
    const quint64 generation = ++m_interfacesGeneration;
    const quint64 router = routerGeneration();
    m_hasLoaded = true;
    m_isLoadingInterfaces = true;
    m_interfacesError.reset();
    Q_EMIT choicesChanged();

    QStringList names;
    std::exception_ptr failure;
    try {
        if (!connectionService())
            throw RouterOSError::notConnected();
        const RouterAnalyses analyses(*connectionService());
        QCoro::Task<QStringList> read = analyses.fetchInterfaceNames();
        names = co_await read;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != m_interfacesGeneration || router != routerGeneration())
        co_return;
    m_isLoadingInterfaces = false;
    if (failure)
        m_interfacesError = describeError(failure);
    else
        m_liveInterfaceNames = names;
    Q_EMIT choicesChanged();
    if (!m_change.isRunning)
        checkPortConflict();
}

void NewLanViewModel::resetPortTest()
{
    m_acknowledgedPortConflict = false;
    m_portConflict.reset();
    m_portConflictCheckFailed = false;
    m_isCheckingPortConflict = false;
    m_computerIsOnPort = false;
    m_hostTableError.reset();
}

void NewLanViewModel::checkPortConflict()
{
    if (m_change.isRunning)
        return;
    resetPortTest();
    clearOutcome();
    // Also without a port: an answer still on its way is for another one.
    const quint64 generation = ++m_portConflictGeneration;
    if (m_config.interfaceName.isEmpty()) {
        Q_EMIT checkChanged();
        return;
    }
    m_isCheckingPortConflict = true;
    Q_EMIT checkChanged();
    runPortTest(generation, m_config.interfaceName);
}

QCoro::Task<void> NewLanViewModel::runPortTest(quint64 generation, QString port)
{
    QPointer<NewLanViewModel> self(this);
    const quint64 router = routerGeneration();
    const auto stale = [&] {
        return !self || generation != m_portConflictGeneration || router != routerGeneration();
    };
    std::optional<PortConflict> conflict;
    bool failed = false;
    try {
        if (!connectionService())
            throw RouterOSError::notConnected();
        const RouterAnalyses analyses(*connectionService());
        QCoro::Task<std::optional<PortConflict>> check = analyses.checkPortConflict(port, true);
        conflict = co_await check;
    } catch (...) {
        failed = true;
    }
    if (stale())
        co_return;

    // A member port leaves its bridge: is this computer behind it?
    bool computerIsOnPort = false;
    std::optional<QString> hostTableError;
    const bool detaches = conflict && port != QLatin1String("bridge")
                          && std::any_of(conflict->reasons().cbegin(), conflict->reasons().cend(),
                                         [](const PortConflict::Reason &reason) {
                                             return reason.kind() == PortConflict::Reason::Kind::bridgeMember;
                                         });
    if (detaches) {
        try {
            const RouterAnalyses analyses(*connectionService());
            QCoro::Task<QStringList> read = analyses.fetchBridgeHostMacAddresses(port);
            const QStringList onPort = co_await read;
            const QSet<QString> own = m_computerMacAddresses ? m_computerMacAddresses() : QSet<QString>();
            computerIsOnPort = std::any_of(onPort.cbegin(), onPort.cend(),
                                           [&own](const QString &mac) { return own.contains(mac); });
        } catch (...) {
            hostTableError = describeError(std::current_exception());
        }
        if (stale())
            co_return;
    }

    m_isCheckingPortConflict = false;
    m_portConflictCheckFailed = failed;
    m_portConflict = failed ? std::nullopt : conflict;
    m_computerIsOnPort = computerIsOnPort;
    m_hostTableError = hostTableError;
    Q_EMIT checkChanged();
}

// --- The change --------------------------------------------------------------------

QCoro::Task<void> NewLanViewModel::apply()
{
    if (m_change.isRunning || !isFormValid())
        co_return;
    QPointer<NewLanViewModel> self(this);
    // The form as it stands now is what is created.
    const LanDhcpConfig form = m_config;
    const QList<RouterOSCommand> commands = plannedCommands();
    RouterChange run = makeChange();
    run.start(commands.size() + (form.isolated ? 1 : 0));
    std::exception_ptr failure;
    try {
        co_await run.backUpIfDue();
        for (const RouterOSCommand &command : commands) {
            run.setStep(command.summary());
            co_await run.sendTolerant(command);
            run.completeStep();
        }
        if (form.isolated) {
            run.check();
            run.setStep(isolationStep());
            const auto lines = std::make_shared<QStringList>();
            try {
                QCoro::Task<void> isolation = applyIsolation(&run, form, lines);
                co_await isolation;
            } catch (...) {
                // What was done before the failure stays listed.
                run.appendDoneSteps(*lines);
                throw;
            }
            run.check();
            run.completeStep(isolationStep());
            run.appendDoneSteps(*lines);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!run.finish(failure) || !self || failure)
        co_return;
    if (m_config.isolated) {
        m_config.isolated = false;
        Q_EMIT planChanged();
    }
}

QCoro::Task<void> NewLanViewModel::applyIsolation(RouterChange *run, LanDhcpConfig form,
                                                  std::shared_ptr<QStringList> lines)
{
    // `run` lives in apply(), which awaits this.
    run->check();
    RouterAccess &connection = run->router();
    const RouterAnalyses analyses(connection);
    // Without the WAN (its read failing fails this one): the new network
    // keeps its way to the internet.
    QCoro::Task<QStringList> namesRead = analyses.fetchIsolatableInterfaceNames();
    QStringList others = co_await namesRead;
    run->check();
    others.removeAll(form.interfaceName);
    if (others.isEmpty())
        co_return;

    QCoro::Task<QMap<QString, QString>> networksRead = analyses.fetchInterfaceNetworks();
    const QMap<QString, QString> networks = co_await networksRead;
    run->check();
    QCoro::Task<FirewallConfig::ManagementAccess> accessRead = analyses.fetchRouterManagementAccess();
    const FirewallConfig::ManagementAccess access = co_await accessRead;
    run->check();

    FirewallConfig config;
    config.networks.append({form.interfaceName, true, IPv4Network::of(form.networkAddress).value_or(QString())});
    for (const QString &name : std::as_const(others))
        config.networks.append({name, false, networks.value(name)});
    config.managementAccess = access;

    const auto note = [lines](const QString &line) { lines->append(line); };
    TolerantWrites writes(*run);
    QCoro::Task<QStringList> rules = writes.applyFilterCommandsSkippingDuplicates(config.buildIsolationCommands(), {}, note);
    co_await rules;
    run->check();
    SideSessions sessions(*run);
    QCoro::Task<void> flushes = sessions.flushIsolatedPairs(config.flushablePairs(), {}, note);
    co_await flushes;
}

// --- Another router ------------------------------------------------------------------

void NewLanViewModel::clearRouterResults()
{
    ++m_interfacesGeneration;
    ++m_portConflictGeneration;
    m_liveInterfaceNames.clear();
    m_isLoadingInterfaces = false;
    m_interfacesError.reset();
    resetPortTest();
    clearOutcome();
}

void NewLanViewModel::reloadForNewRouter()
{
    if (m_hasLoaded)
        loadInterfaces();
}
