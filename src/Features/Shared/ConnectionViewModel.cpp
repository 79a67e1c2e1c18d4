#include "Features/Shared/ConnectionViewModel.h"

#include "Core/Services/ConnectionService.h"

#include <utility>

namespace {

// Takes `value` into `field`; true when that changed it.
template<typename Field>
bool take(Field &field, const Field &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

RouterAccess *ConnectionViewModel::routerAccess(ConnectionService *connection) { return connection; }

ConnectionViewModel::ConnectionViewModel(ConnectionService *connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
    if (!connection)
        return;
    QObject::connect(connection, &ConnectionService::changed, this, &ConnectionViewModel::follow);
    follow();
}

void ConnectionViewModel::follow()
{
    if (!m_connection)
        return;
    const ConnectionService &connection = *m_connection;
    const bool state = take(m_state, connection.state());
    const bool credentials = take(m_credentials, connection.credentials());
    const bool device = take(m_deviceInfo, connection.deviceInfo());
    const bool board = take(m_routerBoardInfo, connection.routerBoardInfo());
    const bool interfaces = take(m_interfaces, connection.interfaces());
    const bool reconnecting = take(m_isReconnecting, connection.isReconnecting());
    const bool attempts = take(m_reconnectAttemptCount, connection.reconnectAttemptCount());
    const bool countdown = take(m_secondsUntilNextReconnectAttempt, connection.secondsUntilNextReconnectAttempt());
    const bool fingerprint = take(m_pendingSSHTrustFingerprint, connection.pendingSSHTrustFingerprint());
    const bool keyChange = take(m_pendingSSHTrustIsKeyChange, connection.pendingSSHTrustIsKeyChange());
    const bool restoreError = take(m_restoreScriptError, connection.restoreScriptError());
    const bool replaced = take(m_replacedCertificateFingerprint, connection.replacedCertificateFingerprint());

    if (state || replaced)
        Q_EMIT stateChanged();
    if (credentials)
        Q_EMIT credentialsChanged();
    if (device || board || interfaces)
        Q_EMIT routerChanged();
    if (reconnecting || attempts || countdown)
        Q_EMIT reconnectChanged();
    if (state || fingerprint || keyChange)
        Q_EMIT hostKeyQuestionChanged();
    if (restoreError)
        Q_EMIT restoreScriptErrorChanged();
}

std::optional<QString> ConnectionViewModel::hostKeyInQuestion() const
{
    if (m_state.is(ConnectionState::Case::needsSSHHostKeyConfirmation))
        return m_state.text();
    return m_pendingSSHTrustFingerprint;
}

void ConnectionViewModel::disconnect()
{
    if (m_connection)
        m_connection->disconnect();
}

void ConnectionViewModel::cancelPendingTrustConfirmation()
{
    if (m_connection)
        m_connection->cancelPendingTrustConfirmation();
}

void ConnectionViewModel::confirmSSHHostKeyTrust(const QString &fingerprint)
{
    if (m_connection)
        m_connection->confirmSSHHostKeyTrust(fingerprint);
}

void ConnectionViewModel::clearRestoreScriptError()
{
    if (m_connection)
        m_connection->setRestoreScriptError(std::nullopt);
}
