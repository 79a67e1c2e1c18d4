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

// The connection as the screens see it, without including the service: the
// connection service's groups of published fields, each passed on with the
// service's own signal of that group as it comes (so a group is announced
// whenever the service assigns it), and the few actions the screens start on
// the connection itself. It keeps the fields of the last announcement, so a
// screen still reads them when the service is gone. A view makes its own
// from the one connection service (cheap: it only follows the service's
// announcements). QtCore only; GUI thread only.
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
    // asks about, else one met by a session beside the connection (so it
    // follows both stateChanged and trustQuestionChanged).
    std::optional<QString> hostKeyInQuestion() const;
    bool hostKeyIsChange() const { return m_pendingSSHTrustIsKeyChange; }
    const std::optional<QString> &restoreScriptError() const { return m_restoreScriptError; }
    // While a certificate waits for the user's decision: the one trusted
    // before it, when it replaces one. Set before the state that asks.
    const std::optional<QString> &replacedCertificateFingerprint() const { return m_replacedCertificateFingerprint; }

    void disconnect();
    void cancelPendingTrustConfirmation();
    void confirmSSHHostKeyTrust(const QString &fingerprint);
    void clearRestoreScriptError();

Q_SIGNALS:
    // The service's groups, as ConnectionService names them.
    // state().
    void stateChanged();
    // credentials().
    void credentialsChanged();
    // deviceInfo(), routerBoardInfo() and interfaces().
    void routerDetailsChanged();
    // isReconnecting(), reconnectAttemptCount() and secondsUntilNextReconnectAttempt().
    void reconnectChanged();
    // The pending SSH host key, whether it is a key change, and
    // replacedCertificateFingerprint().
    void trustQuestionChanged();
    // restoreScriptError().
    void restoreScriptErrorChanged();

private:
    void takeState();
    void takeCredentials();
    void takeRouterDetails();
    void takeReconnect();
    void takeTrustQuestion();
    void takeRestoreScriptError();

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
