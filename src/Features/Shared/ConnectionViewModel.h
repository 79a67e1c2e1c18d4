#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterDeviceInfo.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Services/ConnectionState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class ConnectionService;
class RouterAccess;

// The connection as the screens see it: the connection service's published
// fields, each group with its own signal, so that a view updates only what
// changed, and the few actions the screens start on the connection itself.
// A view makes its own from the one connection service (cheap: it only
// follows the service's announcements). QtCore only; GUI thread only.
class ConnectionViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ isConnected NOTIFY stateChanged)
    Q_PROPERTY(bool hasCredentials READ hasCredentials NOTIFY credentialsChanged)
    Q_PROPERTY(bool reconnecting READ isReconnecting NOTIFY reconnectChanged)
    Q_PROPERTY(int reconnectAttemptCount READ reconnectAttemptCount NOTIFY reconnectChanged)

public:
    // `connection` may be null (a screen without a router): every field
    // then stays empty and every action does nothing.
    explicit ConnectionViewModel(ConnectionService *connection, QObject *parent = nullptr);

    // The connection as the view models of a screen reach the router; a
    // screen hands it on without including the service.
    static RouterAccess *routerAccess(ConnectionService *connection);

    const ConnectionState &state() const { return m_state; }
    bool isConnected() const { return m_state.isConnected(); }
    // Set while connecting and connected, kept after a failed attempt.
    const std::optional<RouterOSCredentials> &credentials() const { return m_credentials; }
    bool hasCredentials() const { return m_credentials.has_value(); }
    const std::optional<RouterDeviceInfo> &deviceInfo() const { return m_deviceInfo; }
    const std::optional<RouterBoardInfo> &routerBoardInfo() const { return m_routerBoardInfo; }
    const QList<NetworkInterface> &interfaces() const { return m_interfaces; }
    bool isReconnecting() const { return m_isReconnecting; }
    int reconnectAttemptCount() const { return m_reconnectAttemptCount; }
    std::optional<int> secondsUntilNextReconnectAttempt() const { return m_secondsUntilNextReconnectAttempt; }
    // The SSH host key waiting for the user's decision: the one the state
    // asks about, else one met by a session beside the connection.
    std::optional<QString> hostKeyInQuestion() const;
    bool hostKeyIsChange() const { return m_pendingSSHTrustIsKeyChange; }
    const std::optional<QString> &restoreScriptError() const { return m_restoreScriptError; }
    // While a certificate waits for the user's decision: the one trusted
    // before it, when it replaces one (announced with stateChanged).
    const std::optional<QString> &replacedCertificateFingerprint() const { return m_replacedCertificateFingerprint; }

    void disconnect();
    void cancelPendingTrustConfirmation();
    void confirmSSHHostKeyTrust(const QString &fingerprint);
    void clearRestoreScriptError();

Q_SIGNALS:
    void stateChanged();
    void credentialsChanged();
    // Device information, RouterBOARD or interfaces.
    void routerChanged();
    void reconnectChanged();
    void hostKeyQuestionChanged();
    void restoreScriptErrorChanged();

private:
    void follow();

    QPointer<ConnectionService> m_connection;
    ConnectionState m_state;
    std::optional<RouterOSCredentials> m_credentials;
    std::optional<RouterDeviceInfo> m_deviceInfo;
    std::optional<RouterBoardInfo> m_routerBoardInfo;
    QList<NetworkInterface> m_interfaces;
    bool m_isReconnecting = false;
    int m_reconnectAttemptCount = 0;
    std::optional<int> m_secondsUntilNextReconnectAttempt;
    std::optional<QString> m_pendingSSHTrustFingerprint;
    bool m_pendingSSHTrustIsKeyChange = false;
    std::optional<QString> m_restoreScriptError;
    std::optional<QString> m_replacedCertificateFingerprint;
};
