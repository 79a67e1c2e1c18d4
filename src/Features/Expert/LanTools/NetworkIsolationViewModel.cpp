#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterAnalyses.h"
#include "Core/Services/SideSessions.h"
#include "Core/Services/TolerantWrites.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

NetworkIsolationViewModel::NetworkIsolationViewModel(RouterAccess *router,
                                                     BackupService backupService, QObject *parent)
    : LanToolViewModel(router, std::move(backupService), parent)
{
}

void NetworkIsolationViewModel::toggle(const QString &name)
{
    const auto row = std::find_if(m_interfaces.begin(), m_interfaces.end(),
                                  [&name](const InterfaceOption &option) { return option.name == name; });
    if (row == m_interfaces.end())
        return;
    row->isolated = !row->isolated;
    m_pendingCommands.reset();
    Q_EMIT choicesChanged();
    Q_EMIT planChanged();
}

FirewallConfig NetworkIsolationViewModel::plannedFirewall(const QList<InterfaceOption> &rows,
                                                          const QMap<QString, QString> &networks,
                                                          const FirewallConfig::ManagementAccess &access)
{
    FirewallConfig config;
    config.networks.reserve(rows.size());
    for (const InterfaceOption &row : rows)
        config.networks.append({row.name, row.isolated, networks.value(row.name)});
    config.managementAccess = access;
    return config;
}

QList<RouterOSCommand> NetworkIsolationViewModel::planCommands(const QList<InterfaceOption> &rows,
                                                              const FirewallConfig::ManagementAccess &access)
{
    const bool anyMarked = std::any_of(rows.cbegin(), rows.cend(), [](const InterfaceOption &row) { return row.isolated; });
    if (!anyMarked || rows.size() < 2)
        return {};
    return plannedFirewall(rows, {}, access).buildIsolationCommands();
}

const QList<RouterOSCommand> &NetworkIsolationViewModel::pendingCommands() const
{
    if (!m_pendingCommands)
        m_pendingCommands = planCommands(m_interfaces, m_managementAccess);
    return *m_pendingCommands;
}

QList<FirewallConfig::SegmentPair> NetworkIsolationViewModel::pendingFlushes() const
{
    if (m_interfaces.size() < 2)
        return {};
    return plannedFirewall(m_interfaces, m_interfaceNetworks, m_managementAccess).flushablePairs();
}

QCoro::Task<void> NetworkIsolationViewModel::load()
{
    QPointer<NetworkIsolationViewModel> self(this);
    const quint64 generation = ++m_loadGeneration;
    const quint64 router = routerGeneration();
    m_hasLoaded = true;
    m_isLoading = true;
    m_loadError.reset();
    // The progress and the success of the last change go; its error stays.
    RouterChange::State kept;
    kept.error = m_change.error;
    if (!m_change.isRunning && m_change != kept) {
        m_change = kept;
        Q_EMIT changeStateChanged();
    }
    Q_EMIT choicesChanged();

    QStringList names;
    QMap<QString, QString> networks;
    FirewallConfig::ManagementAccess access;
    std::exception_ptr failure;
    try {
        if (!connectionService())
            throw RouterOSError::notConnected();
        const RouterAnalyses analyses(*connectionService());
        // Without loopback, bridge ports and the WAN: its read failing fails
        // this one, so that the uplink is never listed by mistake.
        QCoro::Task<QStringList> namesRead = analyses.fetchIsolatableInterfaceNames();
        QCoro::Task<QMap<QString, QString>> networksRead = analyses.fetchInterfaceNetworks();
        // Both end before a failure of either is shown.
        std::exception_ptr networksFailure;
        try {
            names = co_await namesRead;
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            networks = co_await networksRead;
        } catch (...) {
            networksFailure = std::current_exception();
        }
        if (!failure)
            failure = networksFailure;
        if (failure)
            std::rethrow_exception(failure);
        QCoro::Task<FirewallConfig::ManagementAccess> accessRead = analyses.fetchRouterManagementAccess();
        access = co_await accessRead;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != m_loadGeneration || router != routerGeneration())
        co_return;
    m_isLoading = false;
    if (failure) {
        m_loadError = describeError(failure);
        Q_EMIT choicesChanged();
        co_return;
    }
    QSet<QString> marked;
    for (const InterfaceOption &row : std::as_const(m_interfaces)) {
        if (row.isolated)
            marked.insert(row.name);
    }
    QList<InterfaceOption> rows;
    for (const QString &name : std::as_const(names))
        rows.append({name, marked.contains(name)});
    m_interfaces = rows;
    m_interfaceNetworks = networks;
    m_managementAccess = access;
    m_pendingCommands.reset();
    Q_EMIT choicesChanged();
    Q_EMIT planChanged();
}

QCoro::Task<void> NetworkIsolationViewModel::apply()
{
    const QList<RouterOSCommand> commands = pendingCommands();
    if (commands.isEmpty() || m_change.isRunning)
        co_return;
    const QList<FirewallConfig::SegmentPair> flushes = pendingFlushes();
    RouterChange run = makeChange();
    run.start(commands.size() + flushes.size());
    RouterChange *progress = &run;
    std::exception_ptr failure;
    try {
        co_await run.backUpIfDue();
        run.check();
        TolerantWrites writes(run);
        QCoro::Task<QStringList> rules = writes.applyFilterCommandsSkippingDuplicates(
            commands, [progress](const RouterOSCommand &command) { progress->setStep(command.summary()); },
            [progress](const QString &line) { progress->completeStep(line); });
        co_await rules;
        run.check();
        SideSessions sessions(run);
        QCoro::Task<void> flushed = sessions.flushIsolatedPairs(
            flushes, [progress](const QString &label) { progress->setStep(label); },
            [progress](const QString &label) { progress->completeStep(label); });
        co_await flushed;
    } catch (...) {
        failure = std::current_exception();
    }
    // No reload: the rows, marks and the plan stay as they were.
    run.finish(failure);
}

void NetworkIsolationViewModel::clearRouterResults()
{
    ++m_loadGeneration;
    m_interfaces.clear();
    m_pendingCommands.reset();
    m_interfaceNetworks.clear();
    m_managementAccess = FirewallConfig::ManagementAccess();
    m_isLoading = false;
    m_loadError.reset();
    clearOutcome();
}

void NetworkIsolationViewModel::reloadForNewRouter()
{
    if (m_hasLoaded)
        load();
}
