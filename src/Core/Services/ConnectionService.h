#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Async/Clock.h"
#include "Core/Async/FifoChain.h"
#include "Core/Models/BridgeRejoinPlan.h"
#include "Core/Models/ExistingLanNetwork.h"
#include "Core/Models/FirewallConfig.h"
#include "Core/Models/FirewallRuleCounts.h"
#include "Core/Models/HotspotLoginPage.h"
#include "Core/Models/NetworkInterface.h"
#include "Core/Models/PortConflict.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterDeviceInfo.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RouterOSTransport.h"
#include "Core/Networking/SSHHostKeyRejection.h"
#include "Core/Networking/SSHTransport.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Services/ConnectionState.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class ApplicationActivity;

// The one object through which every screen reaches the router. It owns the
// active transport (REST first, SSH second, the simulated router for the
// test environment's host), asks for trust decisions before a connection is
// used, runs every router call one at a time, watches the connection and
// restores it by itself, and keeps the session facts other features share.
//
// Lives on the GUI thread and is used there only. Every change of a
// published field (the getters in the first group) emits `changed`, also
// when the value stays the same.
class ConnectionService : public QObject
{
    Q_OBJECT

public:
    using State = ConnectionState;
    using TransportFactory = std::function<std::shared_ptr<RouterOSTransport>()>;
    using TransportMaker = std::function<std::shared_ptr<RouterOSTransport>(
        const RouterOSCredentials &, const FingerprintTrustStore &)>;
    // A point in time on the service's monotonic clock.
    using MonotonicTime = std::chrono::milliseconds;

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
        ShellFactory::Maker makeShell;           // empty: ShellFactory::make
    };

    static constexpr std::chrono::milliseconds probeInterval{30000};
    static constexpr int reconnectCountdownSeconds = 5;
    static constexpr std::chrono::milliseconds restartPollInterval{1000};
    static constexpr std::chrono::milliseconds restoreCheckDelay{20000};
    // A manual backup stands in for the session backup for this long.
    static constexpr std::chrono::milliseconds manualBackupValidity{600000};
    static constexpr QLatin1String probeMenuPath{"/system identity"};
    static constexpr QLatin1String firewallFilterMenuPath{"/ip firewall filter"};

    ConnectionService(FingerprintTrustStore certificateTrust, FingerprintTrustStore sshHostKeyTrust,
                      QObject *parent = nullptr);
    ConnectionService(FingerprintTrustStore certificateTrust, FingerprintTrustStore sshHostKeyTrust,
                      Environment environment, QObject *parent = nullptr);
    ~ConnectionService() override;

    // Published state.
    const State &state() const { return m_state; }
    const std::optional<RouterDeviceInfo> &deviceInfo() const { return m_deviceInfo; }
    const std::optional<RouterBoardInfo> &routerBoardInfo() const { return m_routerBoardInfo; }
    const QList<NetworkInterface> &interfaces() const { return m_interfaces; }
    const std::optional<QString> &pendingSSHTrustFingerprint() const { return m_pendingSSHTrustFingerprint; }
    bool pendingSSHTrustIsKeyChange() const { return m_pendingSSHTrustIsKeyChange; }
    // Set when connecting starts, kept when it fails, cleared by disconnect().
    const std::optional<RouterOSCredentials> &credentials() const { return m_credentials; }
    bool isReconnecting() const { return m_isReconnecting; }
    int reconnectAttemptCount() const { return m_reconnectAttemptCount; }
    std::optional<int> secondsUntilNextReconnectAttempt() const { return m_secondsUntilNextReconnectAttempt; }
    // The error line of the router's last restore script; the connect
    // screen shows it and clears it.
    const std::optional<QString> &restoreScriptError() const { return m_restoreScriptError; }
    void setRestoreScriptError(const std::optional<QString> &text);

    // Session facts.
    std::shared_ptr<RouterOSTransport> activeTransport() const { return m_activeTransport; }
    int activeWriteCount() const { return m_activeWriteCount; }
    // Only grows; screens that cache router data reload when it changed.
    qint64 writeGeneration() const { return m_writeGeneration; }
    bool hasExpertToolBackedUpThisSession() const { return m_hasExpertToolBackedUpThisSession; }
    void setHasExpertToolBackedUpThisSession(bool value) { m_hasExpertToolBackedUpThisSession = value; }
    // When the user last made a manual backup, on clock(); set to
    // clock().now() after one.
    std::optional<MonotonicTime> lastManualBackupDate() const { return m_lastManualBackupDate; }
    void setLastManualBackupDate(std::optional<MonotonicTime> time) { m_lastManualBackupDate = time; }
    // Records a manual backup made now.
    void noteManualBackup() { m_lastManualBackupDate = m_clock.now(); }
    // A manual backup at most 600 s old (or dated ahead of the clock)
    // stands in for the backup before a change.
    bool hasRecentManualBackup() const;
    // Host whose restore result is fetched after the next connect to it.
    const std::optional<QString> &pendingRestoreCheckHost() const { return m_pendingRestoreCheckHost; }
    void setPendingRestoreCheckHost(const std::optional<QString> &host) { m_pendingRestoreCheckHost = host; }
    Clock &clock() const { return m_clock; }

    // False without credentials and once a session backup was made; else
    // true unless a manual backup is at most 600 s old.
    bool sessionBackupIsDue() const;

    // Connecting never fails; the outcome is state().
    QCoro::Task<void> connect(RouterOSCredentials credentials);
    QCoro::Task<void> connect(RouterOSCredentials credentials, TransportFactory makeRestTransport,
                              TransportFactory makeSSHTransport);
    QCoro::Task<void> disconnect();

    // Trust decisions.
    void noteUntrustedSSHHostKey(const QString &fingerprint);
    void cancelPendingTrustConfirmation();
    QCoro::Task<void> trustCurrentCertificateAndRetry(QString fingerprint);
    void confirmSSHHostKeyTrust(const QString &fingerprint);
    QCoro::Task<void> trustCurrentSSHHostKeyAndRetry(QString fingerprint);
    void trustPendingSSHHostKeyAndRetry(const QString &fingerprint);

    // Router calls through the transport queue: one at a time, in the order
    // they are made, each on the transport active when it was made. Without
    // an active transport they fail at once with notConnected.
    QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath);
    QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField,
                                                QString whereValue, QString returnField);
    QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts();
    QCoro::Task<void> apply(RouterOSCommand command);
    // Any other call of the active transport, queued the same way.
    template<typename Call,
             typename T = typename std::invoke_result_t<Call &, RouterOSTransport &>::value_type>
    QCoro::Task<T> runOnActiveTransport(Call call)
    {
        return runQueued<T>(m_activeTransport,
                            std::function<QCoro::Task<T>(RouterOSTransport &)>(std::move(call)));
    }

    // The write bracket around a whole change; health probes pause inside it.
    void beginWrite();
    void endWrite();

    // Tolerant writes for changes that may meet what they create or remove.
    QCoro::Task<void> applyIdempotently(RouterOSCommand command);
    QCoro::Task<QStringList> applyFilterCommandsSkippingDuplicates(
        QList<RouterOSCommand> commands, std::function<void(const RouterOSCommand &)> willApply = {},
        std::function<void(const QString &)> didApply = {});
    static const QMap<QString, QString> &retryAsSetMenuPaths();
    static const QSet<QString> &duplicateTolerantMenuPaths();
    static const QSet<QString> &missingTolerantRemoveMenuPaths();
    // Whether an existing rule has every argument of `command` except
    // "place-before" and "comment" with the same value.
    static bool isDuplicateFirewallRule(const RouterOSCommand &command,
                                        const RouterOSMenuItemList &existing);

    // Short command-line sessions of their own beside the main connection;
    // always disconnected again, also after a failure. They fail with
    // notConnected without credentials.
    QCoro::Task<void> applyViaSSH(RouterOSCommand command);
    // Cancelling `cancel` closes the session, which ends a wait for the
    // button press at the router.
    QCoro::Task<bool> requestDeviceModeChange(QString setting, std::function<void(QString)> onOutput,
                                              CancelToken cancel = CancelToken());
    QCoro::Task<QString> uploadHotspotLoginPage(QList<HotspotLoginPage::File> files, QString folder);
    QCoro::Task<void> flushConnections(QString firstNetwork, QString secondNetwork);
    // An interactive terminal, logged in as the user name + "+t" (RouterOS
    // then does not probe the terminal's abilities); returns when the
    // session has ended. Cancelling `cancel` closes it. The test environment has none.
    QCoro::Task<void> runTerminal(int columns, int rows, SSHTransport::TerminalInputStream input,
                                  std::function<void(QByteArray)> onOutput, CancelToken cancel = CancelToken());

    // For a feature that has just restarted the router: waits until the
    // connection is back (or the user disconnected).
    QCoro::Task<void> reconnectAfterRestart();

    // --- Read-only analyses for the assistants ---------------------------
    // Questions the setup wizard and the LAN tools ask before they plan a
    // change. They read through fetchMenuItems() and never change the
    // router; they keep no state, so a caller that asks again drops older
    // answers itself. Reads started together all end before a failure of
    // one of them is passed on, and no partial answer is given.

    // Members of the bridges, from "/interface bridge port".
    struct BridgeMemberPortsReport
    {
        QMap<QString, QStringList> portsByBridge; // member ports in the order read
        qint64 rawItemCount = 0;
        qint64 skippedItemCount = 0; // items without "bridge" or "interface"

        bool operator==(const BridgeMemberPortsReport &other) const = default;
    };

    // What the rejoin tool offers: ports that may go into a bridge, and the bridges.
    struct BridgeRejoinChoices
    {
        QStringList freePorts; // sorted
        QStringList bridges;   // sorted

        bool operator==(const BridgeRejoinChoices &other) const = default;
    };

    // Why `interfaceName` is not free for a LAN, or nothing when it is.
    // Every address (and, for a new network, every DHCP server) on the port
    // is listed, so that the clearing commands remove each of them.
    // cutsOffConnection() is also true when the interface that carries this
    // program's connection cannot be found among the router's addresses.
    QCoro::Task<std::optional<PortConflict>> checkPortConflict(QString interfaceName, bool forNewNetwork);
    // Names of "/interface", sorted in plain character order (ether10 before ether2).
    QCoro::Task<QStringList> fetchInterfaceNames();
    QCoro::Task<BridgeMemberPortsReport> fetchBridgeMemberPortsReport();
    // Interface names without "lo", bridge ports and the WAN interfaces.
    QCoro::Task<QStringList> fetchIsolatableInterfaceNames();
    // The interface behind the first source-NAT masquerade rule: its
    // out-interface, or the first member of its out-interface list. Fails
    // when a read fails: a router whose uplink is unknown never reads as
    // one without an uplink.
    QCoro::Task<std::optional<QString>> detectWanInterfaceName();
    QCoro::Task<BridgeRejoinChoices> fetchBridgeRejoinChoices();
    QCoro::Task<BridgeRejoinPlan> fetchBridgeRejoinPlan(QString interfaceName, QString bridgeName);
    // The LAN already on `interfaceName`, or nothing when it has no address.
    QCoro::Task<std::optional<ExistingLanNetwork>> fetchExistingLanNetwork(QString interfaceName);
    // Never fails: what cannot be read stays empty.
    QCoro::Task<FirewallConfig::ManagementAccess> fetchRouterManagementAccess();

private:
    // Whole hours of a RouterOS duration ("1d12h30m" is 36), at most 52559;
    // nothing for less than an hour or an unreadable text.
    static std::optional<qint64> parseLeaseTimeHours(const QString &text);
    // Every interface the first masquerade rule sends out on, in the order read.
    QCoro::Task<QStringList> fetchWanInterfaceNames();
    // --- End of the analyses ----------------------------------------------

Q_SIGNALS:
    void changed();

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
    std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const;
    std::shared_ptr<RouterOSShell> shellForCurrentCredentials() const;

    QCoro::Task<bool> finishConnecting(std::shared_ptr<RouterOSTransport> transport, bool isReconnect);
    static QCoro::Task<RouterBoardInfo> fetchRouterBoardInfo(std::shared_ptr<RouterOSTransport> transport);
    QCoro::Task<void> verifySSHTrust(TransportFactory makeSSHTransport);
    void handleSSHHostKeyRejection(const SSHHostKeyRejection &rejection);
    void checkRestoreResultIfPending();
    static QCoro::Task<void> checkRestoreResult(QPointer<ConnectionService> service,
                                                RouterOSCredentials credentials);

    void startHealthMonitoring();
    static QCoro::Task<void> healthMonitorLoop(QPointer<ConnectionService> service, CancelToken token);
    QCoro::Task<void> checkConnectionHealthAndReconnectIfNeeded();
    QCoro::Task<void> reconnectLoop(RouterOSCredentials credentials);
    QCoro::Task<bool> reconnectAttempt(TransportFactory factory, CancelToken token);
    QCoro::Task<void> countdownToNextReconnectAttempt(CancelToken token);
    void resetReconnectState();
    void stopReconnecting();

    void setState(const State &state);
    void setPendingSSHTrust(const std::optional<QString> &fingerprint, bool isKeyChange);
    void setReconnectAttemptCount(int count);
    void setSecondsUntilNextReconnectAttempt(std::optional<int> seconds);
    template<typename Field, typename Value>
    void publish(Field &field, Value &&value)
    {
        field = std::forward<Value>(value);
        Q_EMIT changed();
    }

    Clock &m_clock;
    ApplicationActivity *m_activity;
    TransportMaker m_makeRestTransport;
    TransportMaker m_makeSSHTransport;
    ShellFactory::Maker m_makeShell;

    State m_state;
    std::optional<RouterDeviceInfo> m_deviceInfo;
    std::optional<RouterBoardInfo> m_routerBoardInfo;
    QList<NetworkInterface> m_interfaces;
    std::optional<QString> m_pendingSSHTrustFingerprint;
    bool m_pendingSSHTrustIsKeyChange = false;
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
    FingerprintTrustStore m_certificateTrust;
    FingerprintTrustStore m_sshHostKeyTrust;
    std::shared_ptr<RouterOSTransport> m_activeTransport;
    FifoChain m_transportQueue;
    bool m_hasExpertToolBackedUpThisSession = false;
    std::optional<MonotonicTime> m_lastManualBackupDate;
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
};
