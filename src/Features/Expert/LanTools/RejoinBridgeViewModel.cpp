#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterAnalyses.h"

#include <QPointer>

RejoinBridgeViewModel::RejoinBridgeViewModel(RouterAccess *router, BackupService backupService,
                                             QObject *parent)
    : LanToolViewModel(router, std::move(backupService), parent)
{
}

void RejoinBridgeViewModel::setSelectedPort(const QString &port)
{
    if (port == m_selectedPort)
        return;
    m_selectedPort = port;
    // The plan of the earlier pair goes before the new choice is announced.
    reloadPlan();
    Q_EMIT choicesChanged();
}

void RejoinBridgeViewModel::setSelectedBridge(const QString &bridge)
{
    if (bridge == m_selectedBridge)
        return;
    m_selectedBridge = bridge;
    reloadPlan();
    Q_EMIT choicesChanged();
}

bool RejoinBridgeViewModel::connectionWarning() const
{
    const RouterAccess *connection = connectionService();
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
    Q_EMIT choicesChanged();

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
        Q_EMIT choicesChanged();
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
    Q_EMIT choicesChanged();
}

void RejoinBridgeViewModel::reloadPlan()
{
    m_plan.reset();
    m_planError.reset();
    m_isReadingPlan = false;
    if (!m_keepOutcomeOnReload)
        clearOutcome();
    if (m_selectedPort.isEmpty() || m_selectedBridge.isEmpty()) {
        Q_EMIT planChanged();
        return;
    }
    const quint64 generation = ++m_planGeneration;
    m_isReadingPlan = true;
    Q_EMIT planChanged();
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
    Q_EMIT planChanged();
}

QCoro::Task<void> RejoinBridgeViewModel::apply()
{
    if (!m_plan || m_change.isRunning)
        co_return;
    QPointer<RejoinBridgeViewModel> self(this);
    // Exactly these, whatever the choice or the plan shows meanwhile.
    const QList<RouterOSCommand> commands = m_plan->commands();
    RouterChange run = makeChange();
    run.start(commands.size());
    std::exception_ptr failure;
    try {
        co_await run.backUpIfDue();
        for (const RouterOSCommand &command : commands) {
            run.setStep(command.summary());
            co_await run.sendTolerant(command);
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
    Q_EMIT planChanged();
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
    clearOutcome();
}

void RejoinBridgeViewModel::reloadForNewRouter()
{
    if (m_hasLoaded)
        load();
}
