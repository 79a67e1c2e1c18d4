#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Async/FifoChain.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RouterOSTransport.h"
#include "Core/Services/ConnectionState.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterIdentity.h"
#include "Core/Services/SessionBackupPolicy.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class ApplicationActivity;
class Clock;
class RouterOSShell;
struct SSHHostKeyRejection;

// The one connection to the router, through which every screen reaches it.
// It owns the active transport (REST first, SSH second, the simulated router
// for the test environment's host), asks for trust decisions before a
// connection is used, runs every router call one at a time, brackets writes,
// watches the connection and restores it by itself. The session's backup
// facts are its SessionBackupPolicy.
//
// Made from it, for the screens: RouterAnalyses (read-only questions),
// TolerantWrites (writes that may meet what they create or remove) and
// SideSessions (short command-line sessions beside this connection).
//
// Lives on the GUI thread and is used there only. Every assignment of a
// published field (the getters in the first group) emits the signal of its
// group (listed with the signals), also when the value stays the same.
// Which router it reaches is its router generation (RouterAccess), raised
// with `routerChanged`.
class ConnectionService : public RouterAccess
{
    Q_OBJECT
    Q_PROPERTY(bool reconnecting READ isReconnecting NOTIFY reconnectChanged)
    Q_PROPERTY(int reconnectAttemptCount READ reconnectAttemptCount NOTIFY reconnectChanged)
    Q_PROPERTY(bool pendingSSHTrustIsKeyChange READ pendingSSHTrustIsKeyChange NOTIFY trustQuestionChanged)

public:
    using State = ConnectionState;
    using TransportFactory = std::function<std::shared_ptr<RouterOSTransport>()>;
    using TransportMaker = std::function<std::shared_ptr<RouterOSTransport>(
        const RouterOSCredentials &, const FingerprintTrustStore &)>;
    // A point in time on the service's monotonic clock.
    using MonotonicTime = std::chrono::milliseconds;
    using ShellMaker = std::function<std::shared_ptr<RouterOSShell>(const RouterOSCredentials &)>;

    struct TransportFactories
    {
        TransportFactory rest;
        TransportFactory ssh;
    };

    // What the service works with; the program leaves every member empty.
    struct Environment
    {
        Clock *clock = nullptr;                 // null: the steady clock
        ApplicationActivity *activity = nullptr; // null: ApplicationActivity::system()
        TransportMaker makeRestTransport;        // empty: a new RestTransport
        TransportMaker makeSSHTransport;         // empty: a new SSHTransport
        ShellMaker makeShell;                    // empty: ShellFactory::make
    };

    static constexpr std::chrono::milliseconds probeInterval{30000};
    static constexpr int reconnectCountdownSeconds = 5;
    static constexpr std::chrono::milliseconds restartPollInterval{1000};
    static constexpr std::chrono::milliseconds restoreCheckDelay{20000};
    static constexpr QLatin1String probeMenuPath{"/system identity"};

    // The failure of a connect that reached the router neither way: both
    // ways in the order they were tried, what each answered, and what to
    // check. German, one sentence a line.
    static QString unreachableText(const QString &restFailure, const QString &sshFailure);

    ConnectionService(FingerprintTrustStore certificateTrust, FingerprintTrustStore sshHostKeyTrust,
                      QObject *parent = nullptr);
    ConnectionService(FingerprintTrustStore certificateTrust, FingerprintTrustStore sshHostKeyTrust,
                      Environment environment, QObject *parent = nullptr);
    ~ConnectionService() override;

    // Published state.
    const State &state() const override { return m_state; }
    const std::optional<RouterDeviceInfo> &deviceInfo() const { return m_deviceInfo; }
    const std::optional<RouterBoardInfo> &routerBoardInfo() const { return m_routerBoardInfo; }
    const QList<NetworkInterface> &interfaces() const override { return m_interfaces; }
    const std::optional<QString> &pendingSSHTrustFingerprint() const { return m_pendingSSHTrustFingerprint; }
    bool pendingSSHTrustIsKeyChange() const { return m_pendingSSHTrustIsKeyChange; }
    // While a certificate waits for confirmation: the fingerprint trusted for
    // the host until now, when the router presents another one (a changed
    // certificate rather than a new one).
    const std::optional<QString> &replacedCertificateFingerprint() const { return m_replacedCertificateFingerprint; }
    // Set when connecting starts, kept when it fails, cleared by disconnect().
    const std::optional<RouterOSCredentials> &credentials() const override { return m_credentials; }
    bool isReconnecting() const { return m_isReconnecting; }
    int reconnectAttemptCount() const { return m_reconnectAttemptCount; }
    std::optional<int> secondsUntilNextReconnectAttempt() const { return m_secondsUntilNextReconnectAttempt; }
    // The error line of the router's last restore script; the connect
    // screen shows it and clears it.
    const std::optional<QString> &restoreScriptError() const { return m_restoreScriptError; }
    void setRestoreScriptError(const std::optional<QString> &text);

    // Session facts.
    std::shared_ptr<RouterOSTransport> activeTransport() const { return m_activeTransport; }
    bool hasActiveTransport() const override { return m_activeTransport != nullptr; }
    quint64 routerGeneration() const override { return m_routerGeneration; }
    int activeWriteCount() const override { return m_activeWriteCount; }
    // Only grows; screens that cache router data reload when it changed.
    qint64 writeGeneration() const override { return m_writeGeneration; }
    // Whether a change needs a backup first (sessionBackupIsDue()), the
    // manual backup and the session backup of this session.
    SessionBackupPolicy &sessionBackup() override { return m_sessionBackup; }
    const SessionBackupPolicy &sessionBackup() const { return m_sessionBackup; }
    // Host whose restore result is fetched after the next connect to it.
    const std::optional<QString> &pendingRestoreCheckHost() const { return m_pendingRestoreCheckHost; }
    void setPendingRestoreCheckHost(const std::optional<QString> &host) { m_pendingRestoreCheckHost = host; }
    Clock &clock() const override { return m_clock; }
    const FingerprintTrustStore &sshHostKeyTrust() const override { return m_sshHostKeyTrust; }

    // A command-line session of its own for `credentials`, not yet
    // connected: the simulated router for the test environment's host, else
    // a new SSH transport on the stored host-key trust.
    std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const override;

    // Connecting never fails; the outcome is state().
    QCoro::Task<void> connect(RouterOSCredentials credentials);
    QCoro::Task<void> connect(RouterOSCredentials credentials, TransportFactory makeRestTransport,
                              TransportFactory makeSSHTransport);
    QCoro::Task<void> disconnect();

    // Trust decisions.
    void noteUntrustedSSHHostKey(const QString &fingerprint);
    // After failed router work: when it failed on an untrusted SSH host key,
    // notes that key (the main window then asks) and returns true.
    bool noteIfUntrustedSSHHostKey(std::exception_ptr failure) override;
    void cancelPendingTrustConfirmation();
    QCoro::Task<void> trustCurrentCertificateAndRetry(QString fingerprint);
    void confirmSSHHostKeyTrust(const QString &fingerprint);
    QCoro::Task<void> trustCurrentSSHHostKeyAndRetry(QString fingerprint);
    void trustPendingSSHHostKeyAndRetry(const QString &fingerprint);

    // Router calls through the transport queue: one at a time, in the order
    // they are made, each on the transport active when it was made. Without
    // an active transport they fail at once with notConnected.
    QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath) override;
    QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField,
                                                QString whereValue, QString returnField) override;
    QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts() override;
    QCoro::Task<void> apply(RouterOSCommand command) override;
    // Any other call of the active transport, queued the same way.
    template<typename Call,
             typename T = typename std::invoke_result_t<Call &, RouterOSTransport &>::value_type>
    QCoro::Task<T> runOnActiveTransport(Call call)
    {
        return runQueued<T>(m_activeTransport,
                            std::function<QCoro::Task<T>(RouterOSTransport &)>(std::move(call)));
    }

    // The write bracket around a whole change; health probes pause inside
    // it. Only RouterChange opens and closes it.
    void beginWrite() override;
    void endWrite() override;

    // For a feature that has just restarted the router: waits until the
    // connection is back (or the user disconnected).
    QCoro::Task<void> reconnectAfterRestart();

Q_SIGNALS:
    // The groups of published fields besides those of RouterAccess (state,
    // router generation, write generation):
    // credentials().
    void credentialsChanged();
    // deviceInfo(), routerBoardInfo() and interfaces().
    void routerDetailsChanged();
    // isReconnecting(), reconnectAttemptCount() and
    // secondsUntilNextReconnectAttempt().
    void reconnectChanged();
    // pendingSSHTrustFingerprint(), pendingSSHTrustIsKeyChange() and
    // replacedCertificateFingerprint().
    void trustQuestionChanged();
    // restoreScriptError().
    void restoreScriptErrorChanged();

private:
    template<typename T>
    QCoro::Task<T> runQueued(std::shared_ptr<RouterOSTransport> transport,
                             std::function<QCoro::Task<T>(RouterOSTransport &)> call)
    {
        if (!transport)
            throw RouterOSError::notConnected();
        const auto job = [transport, call]() { return call(*transport); };
        co_return co_await m_transportQueue.run(job);
    }

    TransportFactories defaultFactories(const RouterOSCredentials &credentials) const;

    QCoro::Task<bool> finishConnecting(std::shared_ptr<RouterOSTransport> transport, bool isReconnect);
    QCoro::Task<void> closeTheRouterBefore();
    void stopHealthMonitoring();
    void forgetRouterDetails();
    static QCoro::Task<RouterBoardInfo> fetchRouterBoardInfo(std::shared_ptr<RouterOSTransport> transport);
    QCoro::Task<void> verifySSHTrust(TransportFactory makeSSHTransport);
    void handleSSHHostKeyRejection(const SSHHostKeyRejection &rejection);
    void checkRestoreResultIfPending();
    static QCoro::Task<void> checkRestoreResult(QPointer<ConnectionService> service,
                                                RouterOSCredentials credentials, CancelToken lifetime);

    void startHealthMonitoring();
    static QCoro::Task<void> healthMonitorLoop(QPointer<ConnectionService> service, CancelToken token);
    QCoro::Task<void> checkConnectionHealthAndReconnectIfNeeded();
    QCoro::Task<void> reconnectLoop(RouterOSCredentials credentials);
    struct ReconnectResult
    {
        bool connected = false;
        // The router's certificate is not the trusted one: ask, do not go on.
        std::optional<QString> untrustedCertificate;
    };
    QCoro::Task<ReconnectResult> reconnectAttempt(TransportFactory factory, CancelToken token);
    QCoro::Task<void> stopForCertificateConfirmation(QString fingerprint);
    void askForCertificateConfirmation(const QString &fingerprint);
    QCoro::Task<void> countdownToNextReconnectAttempt(CancelToken token);
    void resetReconnectState();
    void stopReconnecting();

    void setState(const State &state);
    void setPendingSSHTrust(const std::optional<QString> &fingerprint, bool isKeyChange);
    void setReconnectAttemptCount(int count);
    // Follows the router the connection reaches now, with the serial number
    // a connected router named; raises the router generation when it is
    // another one.
    void followRouter(const std::optional<QString> &serial);
    void setSecondsUntilNextReconnectAttempt(std::optional<int> seconds);
    // Assigns a published field and announces its group. Fields of one
    // group that change together are assigned first and announced once, by
    // the last of them.
    template<typename Field, typename Value>
    void publish(Field &field, Value &&value, void (ConnectionService::*group)())
    {
        field = std::forward<Value>(value);
        Q_EMIT(this->*group)();
    }

    Clock &m_clock;
    ApplicationActivity *m_activity;
    TransportMaker m_makeRestTransport;
    TransportMaker m_makeSSHTransport;
    ShellMaker m_makeShell;

    State m_state;
    std::optional<RouterDeviceInfo> m_deviceInfo;
    std::optional<RouterBoardInfo> m_routerBoardInfo;
    QList<NetworkInterface> m_interfaces;
    std::optional<QString> m_pendingSSHTrustFingerprint;
    bool m_pendingSSHTrustIsKeyChange = false;
    std::optional<QString> m_replacedCertificateFingerprint;
    std::optional<QString> m_declinedSSHFingerprint;
    std::optional<RouterOSCredentials> m_credentials;
    bool m_isReconnecting = false;
    int m_reconnectAttemptCount = 0;
    std::optional<int> m_secondsUntilNextReconnectAttempt;
    std::optional<CancelToken> m_healthMonitor;
    QMetaObject::Connection m_activationObserver;
    bool m_isHealthCheckInFlight = false;
    int m_activeWriteCount = 0;
    qint64 m_writeGeneration = 0;
    RouterIdentity m_routerIdentity;
    quint64 m_routerGeneration = 0;
    FingerprintTrustStore m_certificateTrust;
    FingerprintTrustStore m_sshHostKeyTrust;
    std::shared_ptr<RouterOSTransport> m_activeTransport;
    FifoChain m_transportQueue;
    SessionBackupPolicy m_sessionBackup;
    std::optional<QString> m_pendingRestoreCheckHost;
    std::optional<QString> m_restoreScriptError;
    std::optional<TransportFactories> m_makeReconnectTransports;

    // Raised by every connect and disconnect: work of an earlier attempt
    // that resumes afterwards publishes nothing.
    quint64 m_attempt = 0;
    // Cancelled by every connect and disconnect: ends the reconnect loops
    // and their countdowns at once.
    CancelToken m_reconnectToken;
    quint64 m_reconnectLoop = 0;
    // Cancelled only when the service goes: a detached wait of its own (the
    // restore check) must not outlive it on a clock that may never move on.
    CancelToken m_lifetime;
};
