#include "Features/Shared/Connection/ConnectionViewModel.h"

#include "Core/Services/ConnectionService.h"

RouterAccess *ConnectionViewModel::routerAccess(ConnectionService *connection) { return connection; }

ConnectionViewModel::ConnectionViewModel(ConnectionService *connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
    if (!connection)
        return;
    // Each group as the service announces it; its fields are taken first.
    const auto pass = [this, connection](auto serviceSignal, void (ConnectionViewModel::*take)(),
                                         void (ConnectionViewModel::*signal)()) {
        QObject::connect(connection, serviceSignal, this, [this, take, signal] {
            (this->*take)();
            Q_EMIT(this->*signal)();
        });
        (this->*take)();
    };
    pass(&ConnectionService::stateChanged, &ConnectionViewModel::takeState, &ConnectionViewModel::stateChanged);
    pass(&ConnectionService::credentialsChanged, &ConnectionViewModel::takeCredentials,
         &ConnectionViewModel::credentialsChanged);
    pass(&ConnectionService::routerDetailsChanged, &ConnectionViewModel::takeRouterDetails,
         &ConnectionViewModel::routerDetailsChanged);
    pass(&ConnectionService::reconnectChanged, &ConnectionViewModel::takeReconnect,
         &ConnectionViewModel::reconnectChanged);
    pass(&ConnectionService::trustQuestionChanged, &ConnectionViewModel::takeTrustQuestion,
         &ConnectionViewModel::trustQuestionChanged);
    pass(&ConnectionService::restoreScriptErrorChanged, &ConnectionViewModel::takeRestoreScriptError,
         &ConnectionViewModel::restoreScriptErrorChanged);
}

void ConnectionViewModel::takeState() { m_state = m_connection->state(); }

void ConnectionViewModel::takeCredentials() { m_credentials = m_connection->credentials(); }

void ConnectionViewModel::takeRouterDetails()
{
    m_deviceInfo = m_connection->deviceInfo();
    m_routerBoardInfo = m_connection->routerBoardInfo();
    m_interfaces = m_connection->interfaces();
}

void ConnectionViewModel::takeReconnect()
{
    m_isReconnecting = m_connection->isReconnecting();
    m_reconnectAttemptCount = m_connection->reconnectAttemptCount();
    m_secondsUntilNextReconnectAttempt = m_connection->secondsUntilNextReconnectAttempt();
}

void ConnectionViewModel::takeTrustQuestion()
{
    m_pendingSSHTrustFingerprint = m_connection->pendingSSHTrustFingerprint();
    m_pendingSSHTrustIsKeyChange = m_connection->pendingSSHTrustIsKeyChange();
    m_replacedCertificateFingerprint = m_connection->replacedCertificateFingerprint();
}

void ConnectionViewModel::takeRestoreScriptError() { m_restoreScriptError = m_connection->restoreScriptError(); }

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
