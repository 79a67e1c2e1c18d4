#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/RouterAnalyses.h"
#include "Core/Services/TolerantWrites.h"
#include "Features/Expert/LanTools/LanToolRun.h"

#include <QPointer>

RejoinBridgeViewModel::RejoinBridgeViewModel(ConnectionService *connectionService, BackupService backupService,
                                             QObject *parent)
    : LanToolViewModel(connectionService, std::move(backupService), parent)
{
}

void RejoinBridgeViewModel::setSelectedPort(const QString &port)
{
    if (port == m_selectedPort)
        return;
    m_selectedPort = port;
    reloadPlan();
}

void RejoinBridgeViewModel::setSelectedBridge(const QString &bridge)
{
    if (bridge == m_selectedBridge)
        return;
    m_selectedBridge = bridge;
    reloadPlan();
}

bool RejoinBridgeViewModel::connectionWarning() const
{
    const ConnectionService *connection = connectionService();
    if (!m_plan || !connection || !connection->credentials())
        return false;
    return m_plan->mightCutConnection(connection->credentials()->host);
}

QCoro::Task<void> RejoinBridgeViewModel::load()
{
    QPointer<RejoinBridgeViewModel> self(this);
    const quint64 generation = ++m_loadGeneration;
    const quint64 router = routerGeneration();
    m_hasLoaded = true;
    m_isLoading = true;
    m_loadError.reset();
    notify();

    std::optional<RouterAnalyses::BridgeRejoinChoices> choices;
    std::exception_ptr failure;
    try {
        if (!connectionService())
            throw RouterOSError::notConnected();
        const RouterAnalyses analyses(*connectionService());
        QCoro::Task<RouterAnalyses::BridgeRejoinChoices> read = analyses.fetchBridgeRejoinChoices();
        choices = co_await read;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != m_loadGeneration || router != routerGeneration())
        co_return;
    m_isLoading = false;
    if (failure) {
        m_loadError = describeError(failure);
        notify();
        co_return;
    }
    m_freePorts = choices->freePorts;
    m_bridges = choices->bridges;
    // A choice still offered stays; the default bridge "bridge" is taken
    // only when the earlier one is gone.
    if (!m_freePorts.contains(m_selectedPort))
        m_selectedPort = m_freePorts.value(0);
    if (!m_bridges.contains(m_selectedBridge))
        m_selectedBridge = m_bridges.contains(QStringLiteral("bridge")) ? QStringLiteral("bridge") : m_bridges.value(0);
    reloadPlan();
}

void RejoinBridgeViewModel::reloadPlan()
{
    m_plan.reset();
    m_planError.reset();
    m_isReadingPlan = false;
    if (!m_isApplying && !m_keepOutcomeOnReload) {
        m_applyError.reset();
        m_didApplySuccessfully = false;
        m_progress = ApplyProgress();
    }
    if (m_selectedPort.isEmpty() || m_selectedBridge.isEmpty()) {
        notify();
        return;
    }
    const quint64 generation = ++m_planGeneration;
    m_isReadingPlan = true;
    notify();
    readPlan(generation, m_selectedPort, m_selectedBridge);
}

QCoro::Task<void> RejoinBridgeViewModel::readPlan(quint64 generation, QString port, QString bridge)
{
    QPointer<RejoinBridgeViewModel> self(this);
    const quint64 router = routerGeneration();
    std::optional<BridgeRejoinPlan> plan;
    std::exception_ptr failure;
    try {
        if (!connectionService())
            throw RouterOSError::notConnected();
        const RouterAnalyses analyses(*connectionService());
        QCoro::Task<BridgeRejoinPlan> read = analyses.fetchBridgeRejoinPlan(port, bridge);
        plan = co_await read;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != m_planGeneration || router != routerGeneration())
        co_return;
    m_isReadingPlan = false;
    if (failure)
        m_planError = describeError(failure);
    else
        m_plan = plan;
    notify();
}

QCoro::Task<void> RejoinBridgeViewModel::apply()
{
    if (!m_plan || m_isApplying)
        co_return;
    QPointer<RejoinBridgeViewModel> self(this);
    // Exactly these, whatever the choice or the plan shows meanwhile.
    const QList<RouterOSCommand> commands = m_plan->commands();
    LanToolRun run(*this, commands.size());
    std::exception_ptr failure;
    try {
        co_await run.backUp();
        for (const RouterOSCommand &command : commands) {
            run.check();
            run.setCurrentStep(command.summary());
            TolerantWrites writes(run.connection());
            co_await writes.applyIdempotently(command);
            run.check();
            run.completeStep();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!run.finish(failure) || !self)
        co_return;
    // The port is no longer free: the choices again, the outcome kept. The
    // plan is spent; it is never applied twice.
    m_plan.reset();
    m_keepOutcomeOnReload = true;
    QCoro::Task<void> reload = load();
    co_await reload;
    if (self)
        m_keepOutcomeOnReload = false;
}

void RejoinBridgeViewModel::clearRouterResults()
{
    ++m_loadGeneration;
    ++m_planGeneration;
    m_freePorts.clear();
    m_bridges.clear();
    m_selectedPort.clear();
    m_selectedBridge.clear();
    m_plan.reset();
    m_planError.reset();
    m_isReadingPlan = false;
    m_isLoading = false;
    m_loadError.reset();
    if (!m_isApplying) {
        m_applyError.reset();
        m_didApplySuccessfully = false;
        m_progress = ApplyProgress();
    }
}

void RejoinBridgeViewModel::reloadForNewRouter()
{
    if (m_hasLoaded)
        load();
}
