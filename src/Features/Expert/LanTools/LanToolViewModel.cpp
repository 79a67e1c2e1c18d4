#include "Features/Expert/LanTools/LanToolViewModel.h"

#include "Core/Services/RouterAccess.h"

LanToolViewModel::LanToolViewModel(RouterAccess *router, BackupService backupService, QObject *parent)
    : QObject(parent), m_router(router), m_backupService(std::move(backupService))
{
    if (!m_router)
        return;
    connect(m_router, &RouterAccess::routerChanged, this, &LanToolViewModel::followRouter);
    connect(m_router, &RouterAccess::stateChanged, this, &LanToolViewModel::followState);
}

RouterAccess *LanToolViewModel::connectionService() const { return m_router.data(); }

QString LanToolViewModel::backupStep() { return RouterChange::backupStep(); }

QString LanToolViewModel::backupDoneStep() { return RouterChange::backupDoneStep(); }

QString LanToolViewModel::routerChangedMessage() { return RouterChange::routerChangedError().payload(); }

quint64 LanToolViewModel::routerGeneration() const { return m_router ? m_router->routerGeneration() : 0; }

RouterChange::Publish LanToolViewModel::showChange()
{
    return [this](const RouterChange::State &state) {
        m_change = state;
        Q_EMIT changeStateChanged();
    };
}

RouterChange LanToolViewModel::makeChange() { return RouterChange(m_router.data(), m_backupService, this, showChange()); }

void LanToolViewModel::clearOutcome()
{
    if (m_change.isRunning || m_change == RouterChange::State())
        return;
    m_change = RouterChange::State();
    Q_EMIT changeStateChanged();
}

void LanToolViewModel::followRouter()
{
    m_reloadPending = true;
    // Everything read from the old router goes.
    clearRouterResults();
    Q_EMIT choicesChanged();
    Q_EMIT planChanged();
    Q_EMIT checkChanged();
    followState();
}

void LanToolViewModel::followState()
{
    if (m_reloadPending && m_router && m_router->state().isConnected()) {
        m_reloadPending = false;
        reloadForNewRouter();
    }
}
