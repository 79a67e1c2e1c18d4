#include "support/FakeRouterAccess.h"

#include "Core/Models/RouterOSError.h"

#include <algorithm>

FakeRouterAccess::FakeRouterAccess(QObject *parent) : RouterAccess(parent) {}

void FakeRouterAccess::connectTo(const QString &host)
{
    const bool another = m_credentials && m_credentials->host != host;
    RouterOSCredentials credentials;
    credentials.host = host;
    credentials.username = QStringLiteral("admin");
    m_credentials = credentials;
    if (another) {
        m_backups.endSession();
        ++m_generation;
    }
    m_backups.beginSession();
    if (another)
        Q_EMIT routerChanged(m_generation);
    m_state = ConnectionState::connected(router->kind());
    Q_EMIT stateChanged();
}

void FakeRouterAccess::disconnectRouter()
{
    m_credentials.reset();
    m_backups.endSession();
    m_state = ConnectionState::idle();
    Q_EMIT stateChanged();
}

QCoro::Task<RouterOSMenuItemList> FakeRouterAccess::fetchMenuItems(QString menuPath)
{
    if (!m_state.isConnected())
        throw RouterOSError::notConnected();
    const std::shared_ptr<FakeRouter> behind = router;
    co_return co_await behind->fetchMenuItems(menuPath);
}

QCoro::Task<QSet<QString>> FakeRouterAccess::fetchFieldValues(QString menuPath, QString whereField, QString whereValue,
                                                              QString returnField)
{
    if (!m_state.isConnected())
        throw RouterOSError::notConnected();
    const std::shared_ptr<FakeRouter> behind = router;
    co_return co_await behind->fetchFieldValues(menuPath, whereField, whereValue, returnField);
}

QCoro::Task<FirewallRuleCounts> FakeRouterAccess::fetchFirewallRuleCounts()
{
    if (!m_state.isConnected())
        throw RouterOSError::notConnected();
    const std::shared_ptr<FakeRouter> behind = router;
    co_return co_await behind->fetchFirewallRuleCounts();
}

QCoro::Task<void> FakeRouterAccess::apply(RouterOSCommand command)
{
    if (!m_state.isConnected())
        throw RouterOSError::notConnected();
    // The router a write goes to is the one reached when it is sent.
    writes.append(m_credentials->host + QLatin1Char(' ') + command.displayLine());
    const std::shared_ptr<FakeRouter> behind = router;
    co_await behind->apply(command);
}

std::shared_ptr<RouterOSShell> FakeRouterAccess::makeShell(const RouterOSCredentials &credentials) const
{
    sessions.append(credentials.host + QStringLiteral(" session"));
    return router;
}

bool FakeRouterAccess::noteIfUntrustedSSHHostKey(std::exception_ptr)
{
    return false;
}

void FakeRouterAccess::endWrite()
{
    m_activeWrites = std::max(m_activeWrites - 1, 0);
    ++m_writeGeneration;
    Q_EMIT writeGenerationChanged(m_writeGeneration);
}
