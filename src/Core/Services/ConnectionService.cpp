#include "Core/Services/ConnectionService.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Networking/RestTransport.h"
#include "Core/Networking/SSHTransport.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ApplicationActivity.h"
#include "Core/Services/BackupService.h"
#include "Core/Networking/NotificationHub.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

std::optional<RouterOSError> routerError(std::exception_ptr failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const RouterOSError &error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

// A transport from `factory`, connected, or why that failed.
struct ConnectAttempt
{
    std::shared_ptr<RouterOSTransport> transport;
    std::exception_ptr failure;
};

QCoro::Task<ConnectAttempt> makeAndConnect(ConnectionService::TransportFactory factory)
{
    ConnectAttempt attempt;
    try {
        attempt.transport = factory();
        co_await attempt.transport->connect();
    } catch (...) {
        attempt.failure = std::current_exception();
    }
    co_return attempt;
}

std::shared_ptr<RouterOSTransport> newRestTransport(const RouterOSCredentials &credentials,
                                                    const FingerprintTrustStore &trust, Clock &clock)
{
    return std::make_shared<RestTransport>(credentials, trust, clock);
}

std::shared_ptr<RouterOSTransport> newSSHTransport(const RouterOSCredentials &credentials,
                                                   const FingerprintTrustStore &trust, Clock &clock)
{
    return std::make_shared<SSHTransport>(credentials, trust, clock);
}

} // namespace

ConnectionService::ConnectionService(FingerprintTrustStore certificateTrust,
                                     FingerprintTrustStore sshHostKeyTrust, QObject *parent)
    : ConnectionService(std::move(certificateTrust), std::move(sshHostKeyTrust), Environment(), parent)
{
}

ConnectionService::ConnectionService(FingerprintTrustStore certificateTrust,
                                     FingerprintTrustStore sshHostKeyTrust, Environment environment,
                                     QObject *parent)
    : RouterAccess(parent),
      m_clock(environment.clock ? *environment.clock : Clock::steady()),
      m_activity(environment.activity ? environment.activity : &ApplicationActivity::system()),
      m_makeRestTransport(std::move(environment.makeRestTransport)),
      m_makeSSHTransport(std::move(environment.makeSSHTransport)),
      m_makeShell(std::move(environment.makeShell)),
      m_certificateTrust(std::move(certificateTrust)),
      m_sshHostKeyTrust(std::move(sshHostKeyTrust)),
      m_sessionBackup(m_clock)
{
    // Posted from the SSH sessions' threads; delivered here on this thread.
    QObject::connect(&NotificationHub::instance(), &NotificationHub::sshHostKeyRejected, this,
                     [this](const SSHHostKeyRejection &rejection) { handleSSHHostKeyRejection(rejection); });
}

ConnectionService::~ConnectionService()
{
    if (m_healthMonitor)
        m_healthMonitor->cancel();
    m_reconnectToken.cancel();
    m_lifetime.cancel();
}

// --- Published fields ---------------------------------------------------

void ConnectionService::setState(const State &state) { publish(m_state, state, &ConnectionService::stateChanged); }

void ConnectionService::setPendingSSHTrust(const std::optional<QString> &fingerprint, bool isKeyChange)
{
    // Both before the announcement: the key and whether it is a change belong together.
    m_pendingSSHTrustFingerprint = fingerprint;
    publish(m_pendingSSHTrustIsKeyChange, isKeyChange, &ConnectionService::trustQuestionChanged);
}

void ConnectionService::setReconnectAttemptCount(int count)
{
    publish(m_reconnectAttemptCount, count, &ConnectionService::reconnectChanged);
}

void ConnectionService::setSecondsUntilNextReconnectAttempt(std::optional<int> seconds)
{
    publish(m_secondsUntilNextReconnectAttempt, seconds, &ConnectionService::reconnectChanged);
}

void ConnectionService::followRouter(const std::optional<QString> &serial)
{
    if (!m_credentials)
        return;
    if (!m_routerIdentity.follow(m_credentials->host, serial))
        return;
    // The backups of the session were the old router's.
    m_sessionBackup.endSession();
    m_sessionBackup.beginSession();
    ++m_routerGeneration;
    Q_EMIT routerChanged(m_routerGeneration);
}

void ConnectionService::setRestoreScriptError(const std::optional<QString> &text)
{
    publish(m_restoreScriptError, text, &ConnectionService::restoreScriptErrorChanged);
}

// --- Transports ---------------------------------------------------------

ConnectionService::TransportFactories
ConnectionService::defaultFactories(const RouterOSCredentials &credentials) const
{
    if (ShellFactory::isTestEnvironment(credentials.host)) {
        const TransportFactory simulated = [] {
            return std::shared_ptr<RouterOSTransport>(SimulatedRouter::shared());
        };
        return {simulated, simulated};
    }
    Clock *clock = &m_clock;
    const TransportFactory rest = [maker = m_makeRestTransport, credentials, trust = m_certificateTrust,
                                   clock] {
        return maker ? maker(credentials, trust) : newRestTransport(credentials, trust, *clock);
    };
    const TransportFactory ssh = [maker = m_makeSSHTransport, credentials, trust = m_sshHostKeyTrust,
                                  clock] {
        return maker ? maker(credentials, trust) : newSSHTransport(credentials, trust, *clock);
    };
    return {rest, ssh};
}

std::shared_ptr<RouterOSShell> ConnectionService::makeShell(const RouterOSCredentials &credentials) const
{
    return m_makeShell ? m_makeShell(credentials) : ShellFactory::make(credentials, m_clock);
}

// --- Connecting ---------------------------------------------------------

QCoro::Task<void> ConnectionService::connect(RouterOSCredentials credentials)
{
    const TransportFactories factories = defaultFactories(credentials);
    co_await connect(std::move(credentials), factories.rest, factories.ssh);
}

QCoro::Task<void> ConnectionService::connect(RouterOSCredentials credentials,
                                             TransportFactory makeRestTransport,
                                             TransportFactory makeSSHTransport)
{
    // Every wait below may outlast the service (as in every coroutine of it):
    // after each one, nothing of it is touched unless `self` still holds it.
    const QPointer<ConnectionService> self(this);
    const quint64 attempt = ++m_attempt;
    stopReconnecting();
    publish(m_replacedCertificateFingerprint, std::nullopt, &ConnectionService::trustQuestionChanged);
    setState(State::connecting());
    publish(m_credentials, credentials, &ConnectionService::credentialsChanged);
    // While connecting, the board information may still be the previous
    // router's: only the host counts until this one is connected.
    followRouter(std::nullopt);
    m_sessionBackup.beginSession();
    m_makeReconnectTransports = TransportFactories{makeRestTransport, makeSSHTransport};

    const ConnectAttempt rest = co_await makeAndConnect(makeRestTransport);
    if (!self || attempt != m_attempt) {
        // Disconnected or connecting elsewhere meanwhile: no session is left open.
        if (!rest.failure)
            co_await rest.transport->disconnect();
        co_return;
    }
    if (!rest.failure) {
        co_await finishConnecting(rest.transport, false);
        if (self && attempt == m_attempt)
            co_await verifySSHTrust(makeSSHTransport);
        co_return;
    }
    if (const auto error = routerError(rest.failure);
        error && error->kind() == RouterOSError::Kind::untrustedCertificate) {
        askForCertificateConfirmation(error->payload());
        co_await closeTheRouterBefore();
        co_return;
    }

    // REST failed for another reason; that error is dropped.
    const ConnectAttempt ssh = co_await makeAndConnect(makeSSHTransport);
    if (!self || attempt != m_attempt) {
        if (!ssh.failure)
            co_await ssh.transport->disconnect();
        co_return;
    }
    if (!ssh.failure) {
        co_await finishConnecting(ssh.transport, false);
        co_return;
    }
    if (const auto error = routerError(ssh.failure);
        error && error->kind() == RouterOSError::Kind::untrustedSSHHostKey) {
        noteUntrustedSSHHostKey(error->payload());
        setState(State::needsSSHHostKeyConfirmation(error->payload()));
        co_await closeTheRouterBefore();
        co_return;
    }
    // Neither way reached the router: say that both were tried. Otherwise
    // the transport's own sentence, e.g. the SSH transport's refused login.
    const std::optional<RouterOSError> restError = routerError(rest.failure);
    const std::optional<RouterOSError> sshError = routerError(ssh.failure);
    if (restError && sshError && restError->kind() == RouterOSError::Kind::transportUnavailable
        && sshError->kind() == RouterOSError::Kind::transportUnavailable
        && sshError->payload() != SSHTransport::refusedPasswordText()) {
        setState(State::failed(unreachableText(describeError(rest.failure), describeError(ssh.failure))));
        co_await closeTheRouterBefore();
        co_return;
    }
    setState(State::failed(describeError(ssh.failure)));
    co_await closeTheRouterBefore();
}

QCoro::Task<void> ConnectionService::closeTheRouterBefore()
{
    // A connect that reaches no router leaves no session behind: the router
    // connected before it would otherwise still answer every call while the
    // credentials name the new one. It goes as in a disconnect, details and
    // all; the new credentials stay, for the connect screen.
    stopHealthMonitoring();
    const std::shared_ptr<RouterOSTransport> before = std::exchange(m_activeTransport, nullptr);
    if (!before)
        co_return;
    forgetRouterDetails();
    co_await before->disconnect();
}

void ConnectionService::stopHealthMonitoring()
{
    if (m_healthMonitor) {
        m_healthMonitor->cancel();
        m_healthMonitor.reset();
    }
    if (m_activationObserver) {
        QObject::disconnect(m_activationObserver);
        m_activationObserver = {};
    }
}

void ConnectionService::forgetRouterDetails()
{
    // The router's details go together, announced once.
    m_deviceInfo.reset();
    m_routerBoardInfo.reset();
    publish(m_interfaces, QList<NetworkInterface>(), &ConnectionService::routerDetailsChanged);
}

QString ConnectionService::unreachableText(const QString &restFailure, const QString &sshFailure)
{
    // One sentence a line, so that each is translated on its own.
    return QStringList{QStringLiteral("Der Router antwortet nicht. Versucht wurde zuerst REST, dann SSH."),
                       QStringLiteral("Zuerst REST (HTTPS, Port 443):"), restFailure,
                       QStringLiteral("Dann SSH (Port 22):"), sshFailure,
                       QStringLiteral("Prüfe die Adresse, ob der Router eingeschaltet und per Kabel oder WLAN "
                                      "erreichbar ist und ob auf ihm der Dienst \"www-ssl\" oder \"ssh\" "
                                      "eingeschaltet ist (IP > Services).")}
        .join(QLatin1Char('\n'));
}

QCoro::Task<bool> ConnectionService::finishConnecting(std::shared_ptr<RouterOSTransport> transport,
                                                      bool isReconnect)
{
    const QPointer<ConnectionService> self(this);
    const quint64 attempt = m_attempt;
    std::shared_ptr<RouterOSTransport> replaced = std::exchange(m_activeTransport, transport);
    // A transport that gives way is closed, so no session stays behind per attempt.
    if (replaced && replaced != transport)
        co_await replaced->disconnect();
    if (!self || attempt != m_attempt)
        co_return false;

    std::exception_ptr failure;
    try {
        RouterDeviceInfo info = co_await transport->fetchDeviceInfo();
        if (!self || attempt != m_attempt)
            co_return false;
        publish(m_deviceInfo, std::move(info), &ConnectionService::routerDetailsChanged);
        QList<NetworkInterface> interfaces = co_await transport->fetchInterfaces();
        if (!self || attempt != m_attempt)
            co_return false;
        publish(m_interfaces, std::move(interfaces), &ConnectionService::routerDetailsChanged);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (self && !isReconnect && attempt == m_attempt)
            setState(State::failed(describeError(failure)));
        co_return false;
    }

    std::optional<RouterBoardInfo> board;
    try {
        board = co_await fetchRouterBoardInfo(transport);
    } catch (...) {
        // Not every router has a RouterBOARD; the connection stands without it.
    }
    if (!self || attempt != m_attempt)
        co_return false;
    publish(m_routerBoardInfo, std::move(board), &ConnectionService::routerDetailsChanged);
    // Screens learn of another router before they see it connected.
    followRouter(m_routerBoardInfo ? std::optional(m_routerBoardInfo->serialNumber) : std::nullopt);
    setState(State::connected(transport->kind()));
    if (!m_healthMonitor)
        startHealthMonitoring();
    checkRestoreResultIfPending();
    co_return true;
}

QCoro::Task<RouterBoardInfo> ConnectionService::fetchRouterBoardInfo(std::shared_ptr<RouterOSTransport> transport)
{
    const RouterOSMenuItemList items = co_await transport->fetchMenuItems(QString(RouterBoardInfo::menuPath));
    if (items.isEmpty())
        throw RouterOSError::invalidResponse(QStringLiteral("system/routerboard"));
    co_return RouterBoardInfo::fromFields(items.first().toMap());
}

QCoro::Task<void> ConnectionService::verifySSHTrust(TransportFactory makeSSHTransport)
{
    // Learns of an unknown SSH host key while the user is still at the
    // connect screen, although the connection itself runs over REST.
    const QPointer<ConnectionService> self(this);
    const quint64 attempt = m_attempt;
    const ConnectAttempt probe = co_await makeAndConnect(makeSSHTransport);
    if (!probe.failure) {
        co_await probe.transport->disconnect();
        co_return;
    }
    // Switched off, wrong password, time-out: none of that matters here.
    if (self && attempt == m_attempt)
        noteIfUntrustedSSHHostKey(probe.failure);
}

QCoro::Task<void> ConnectionService::disconnect()
{
    const QPointer<ConnectionService> self(this);
    const quint64 attempt = ++m_attempt;
    stopHealthMonitoring();
    stopReconnecting();

    const std::shared_ptr<RouterOSTransport> transport = m_activeTransport;
    if (transport)
        co_await transport->disconnect();
    if (!self)
        co_return;
    if (m_activeTransport == transport)
        m_activeTransport.reset();
    // A connect started meanwhile owns the fields now.
    if (attempt != m_attempt)
        co_return;

    forgetRouterDetails();
    publish(m_credentials, std::nullopt, &ConnectionService::credentialsChanged);
    m_sessionBackup.endSession();
    m_declinedSSHFingerprint.reset();
    m_replacedCertificateFingerprint.reset();
    setPendingSSHTrust(std::nullopt, false);
    setState(State::idle());
}

// --- Trust ----------------------------------------------------------------

void ConnectionService::askForCertificateConfirmation(const QString &fingerprint)
{
    std::optional<QString> trusted;
    if (m_credentials)
        trusted = m_certificateTrust.fingerprint(m_credentials->host);
    if (trusted == fingerprint)
        trusted.reset();
    publish(m_replacedCertificateFingerprint, trusted, &ConnectionService::trustQuestionChanged);
    setState(State::needsCertificateConfirmation(fingerprint));
}

void ConnectionService::noteUntrustedSSHHostKey(const QString &fingerprint)
{
    const bool isKeyChange = m_credentials && m_sshHostKeyTrust.hasTrustedKey(m_credentials->host);
    setPendingSSHTrust(fingerprint, isKeyChange);
}

bool ConnectionService::noteIfUntrustedSSHHostKey(std::exception_ptr failure)
{
    const std::optional<RouterOSError> error = routerError(failure);
    if (!error || error->kind() != RouterOSError::Kind::untrustedSSHHostKey)
        return false;
    noteUntrustedSSHHostKey(error->payload());
    return true;
}

void ConnectionService::handleSSHHostKeyRejection(const SSHHostKeyRejection &rejection)
{
    if (!m_credentials || rejection.host != m_credentials->host)
        return;
    // A reconnect loop does not ask again for a key the user declined.
    if (m_isReconnecting && m_declinedSSHFingerprint == rejection.fingerprint)
        return;
    setPendingSSHTrust(rejection.fingerprint, rejection.isKeyChange);
}

void ConnectionService::cancelPendingTrustConfirmation()
{
    if (m_state.is(State::Case::needsCertificateConfirmation)
        || m_state.is(State::Case::needsSSHHostKeyConfirmation))
        setState(State::idle());
    if (m_pendingSSHTrustFingerprint)
        m_declinedSSHFingerprint = m_pendingSSHTrustFingerprint;
    // The whole question goes, announced once.
    m_replacedCertificateFingerprint.reset();
    setPendingSSHTrust(std::nullopt, false);
}

QCoro::Task<void> ConnectionService::trustCurrentCertificateAndRetry(QString fingerprint)
{
    if (!m_credentials)
        co_return;
    const RouterOSCredentials credentials = *m_credentials;
    m_certificateTrust.trust(credentials.host, fingerprint);
    co_await connect(credentials);
}

void ConnectionService::confirmSSHHostKeyTrust(const QString &fingerprint)
{
    if (m_state.is(State::Case::needsSSHHostKeyConfirmation))
        trustCurrentSSHHostKeyAndRetry(fingerprint);
    else
        trustPendingSSHHostKeyAndRetry(fingerprint);
}

QCoro::Task<void> ConnectionService::trustCurrentSSHHostKeyAndRetry(QString fingerprint)
{
    if (!m_credentials)
        co_return;
    const RouterOSCredentials credentials = *m_credentials;
    m_sshHostKeyTrust.trust(credentials.host, fingerprint);
    m_declinedSSHFingerprint.reset();
    setPendingSSHTrust(std::nullopt, false);
    co_await connect(credentials);
}

void ConnectionService::trustPendingSSHHostKeyAndRetry(const QString &fingerprint)
{
    if (!m_credentials || !m_pendingSSHTrustFingerprint || *m_pendingSSHTrustFingerprint != fingerprint)
        return;
    m_sshHostKeyTrust.trust(m_credentials->host, fingerprint);
    m_declinedSSHFingerprint.reset();
    setPendingSSHTrust(std::nullopt, false);
}

// --- Restore result -------------------------------------------------------

void ConnectionService::checkRestoreResultIfPending()
{
    if (!m_credentials || !m_pendingRestoreCheckHost || *m_pendingRestoreCheckHost != m_credentials->host)
        return;
    m_pendingRestoreCheckHost.reset();
    checkRestoreResult(QPointer<ConnectionService>(this), *m_credentials, m_lifetime);
}

QCoro::Task<void> ConnectionService::checkRestoreResult(QPointer<ConnectionService> service,
                                                        RouterOSCredentials credentials, CancelToken lifetime)
{
    const auto stillConnected = [&service, &credentials] {
        return service && service->m_state.isConnected() && service->m_credentials
               && service->m_credentials->host == credentials.host;
    };
    const bool waited = co_await service->m_clock.sleep(restoreCheckDelay, lifetime);
    // Ended early only by the end of the service.
    if (!waited)
        co_return;
    // The answer belongs to this router only.
    if (!stillConnected())
        co_return;
    BackupService backups(BackupService::Environment{service->m_makeShell, {}, {}, {}});
    std::optional<QString> text;
    try {
        text = co_await backups.restoreScriptError(credentials);
    } catch (...) {
        co_return;
    }
    if (text && stillConnected())
        service->setRestoreScriptError(text);
}

// --- Queued calls and the write bracket -----------------------------------

QCoro::Task<RouterOSMenuItemList> ConnectionService::fetchMenuItems(QString menuPath)
{
    return runOnActiveTransport([menuPath](RouterOSTransport &transport) {
        return transport.fetchMenuItems(menuPath);
    });
}

QCoro::Task<QSet<QString>> ConnectionService::fetchFieldValues(QString menuPath, QString whereField,
                                                               QString whereValue, QString returnField)
{
    return runOnActiveTransport([menuPath, whereField, whereValue, returnField](RouterOSTransport &transport) {
        return transport.fetchFieldValues(menuPath, whereField, whereValue, returnField);
    });
}

QCoro::Task<FirewallRuleCounts> ConnectionService::fetchFirewallRuleCounts()
{
    return runOnActiveTransport([](RouterOSTransport &transport) { return transport.fetchFirewallRuleCounts(); });
}

QCoro::Task<void> ConnectionService::apply(RouterOSCommand command)
{
    return runOnActiveTransport([command](RouterOSTransport &transport) { return transport.apply(command); });
}

void ConnectionService::beginWrite() { ++m_activeWriteCount; }

void ConnectionService::endWrite()
{
    m_activeWriteCount = std::max(m_activeWriteCount - 1, 0);
    ++m_writeGeneration;
    Q_EMIT writeGenerationChanged(m_writeGeneration);
}

// --- Health monitoring and reconnection -------------------------------------

void ConnectionService::startHealthMonitoring()
{
    const CancelToken token;
    m_healthMonitor = token;
    healthMonitorLoop(QPointer<ConnectionService>(this), token);

    if (m_activationObserver)
        QObject::disconnect(m_activationObserver);
    m_activationObserver = QObject::connect(m_activity, &ApplicationActivity::becameActive, this,
                                            [this] { checkConnectionHealthAndReconnectIfNeeded(); });
}

QCoro::Task<void> ConnectionService::healthMonitorLoop(QPointer<ConnectionService> service, CancelToken token)
{
    Clock &clock = service->m_clock;
    while (!token.isCancelled()) {
        co_await clock.sleep(probeInterval, token);
        if (token.isCancelled())
            co_return;
        // In the background the probe is skipped, not the loop.
        if (service && service->m_activity->isActive())
            co_await service->checkConnectionHealthAndReconnectIfNeeded();
    }
}

QCoro::Task<void> ConnectionService::checkConnectionHealthAndReconnectIfNeeded()
{
    if (!m_state.isConnected() || m_isReconnecting || m_activeWriteCount > 0 || m_isHealthCheckInFlight
        || !m_activeTransport || !m_credentials)
        co_return;
    m_isHealthCheckInFlight = true;
    const QPointer<ConnectionService> self(this);
    const std::shared_ptr<RouterOSTransport> transport = m_activeTransport;
    const RouterOSCredentials credentials = *m_credentials;
    const std::function<QCoro::Task<RouterOSMenuItemList>(RouterOSTransport &)> probe =
        [](RouterOSTransport &probed) { return probed.fetchMenuItems(QString(probeMenuPath)); };
    bool answered = true;
    try {
        co_await runQueued(transport, probe);
    } catch (...) {
        answered = false;
    }
    // Only the connection that was probed is restored.
    if (!answered && self && m_activeTransport == transport)
        co_await reconnectLoop(credentials);
    if (self)
        m_isHealthCheckInFlight = false;
}

QCoro::Task<void> ConnectionService::reconnectLoop(RouterOSCredentials credentials)
{
    const QPointer<ConnectionService> self(this);
    const CancelToken token = m_reconnectToken;
    const quint64 loop = ++m_reconnectLoop;
    publish(m_isReconnecting, true, &ConnectionService::reconnectChanged);
    setReconnectAttemptCount(0);
    // A cancelled token means a connect, a disconnect or the end of the
    // service stopped the loop and reset the state itself.
    while (!token.isCancelled() && m_state.isConnected()) {
        setReconnectAttemptCount(m_reconnectAttemptCount + 1);
        const TransportFactories factories = m_makeReconnectTransports.value_or(defaultFactories(credentials));
        const ReconnectResult overRest = co_await reconnectAttempt(factories.rest, token);
        if (!self || token.isCancelled())
            co_return;
        if (overRest.connected)
            break;
        if (overRest.untrustedCertificate) {
            co_await stopForCertificateConfirmation(*overRest.untrustedCertificate);
            co_return;
        }
        if (!m_state.isConnected())
            break;
        const ReconnectResult overSSH = co_await reconnectAttempt(factories.ssh, token);
        if (!self || token.isCancelled())
            co_return;
        if (overSSH.connected)
            break;
        co_await countdownToNextReconnectAttempt(token);
        if (!self || token.isCancelled())
            co_return;
    }
    if (loop == m_reconnectLoop)
        resetReconnectState();
}

QCoro::Task<ConnectionService::ReconnectResult> ConnectionService::reconnectAttempt(TransportFactory factory,
                                                                                   CancelToken token)
{
    const QPointer<ConnectionService> self(this);
    const quint64 attempt = m_attempt;
    const ConnectAttempt reconnected = co_await makeAndConnect(factory);
    // Gone meanwhile: the new transport goes with this frame.
    if (!self)
        co_return ReconnectResult{};
    const bool current = !token.isCancelled() && attempt == m_attempt && m_state.isConnected();
    // Failed attempts are neither stored nor shown, except a certificate
    // that is not the trusted one: that is a question for the user.
    if (reconnected.failure) {
        const std::optional<RouterOSError> error = routerError(reconnected.failure);
        if (current && error && error->kind() == RouterOSError::Kind::untrustedCertificate)
            co_return ReconnectResult{false, error->payload()};
        co_return ReconnectResult{};
    }
    if (!current) {
        if (reconnected.transport != m_activeTransport)
            co_await reconnected.transport->disconnect();
        co_return ReconnectResult{};
    }
    const bool connected = co_await finishConnecting(reconnected.transport, true);
    co_return ReconnectResult{connected, std::nullopt};
}

QCoro::Task<void> ConnectionService::stopForCertificateConfirmation(QString fingerprint)
{
    // Asked, not bypassed: falling back to SSH would carry on without the
    // certificate the user trusted. The lost connection is closed; the
    // credentials stay for the answer.
    const std::shared_ptr<RouterOSTransport> lost = std::exchange(m_activeTransport, nullptr);
    resetReconnectState();
    askForCertificateConfirmation(fingerprint);
    if (lost)
        co_await lost->disconnect();
}

QCoro::Task<void> ConnectionService::countdownToNextReconnectAttempt(CancelToken token)
{
    for (int seconds = reconnectCountdownSeconds; seconds >= 1; --seconds) {
        if (token.isCancelled())
            co_return;
        setSecondsUntilNextReconnectAttempt(seconds);
        co_await m_clock.sleep(std::chrono::seconds(1), token);
    }
    // The service cancels the token when it goes: then it is not touched.
    if (!token.isCancelled())
        setSecondsUntilNextReconnectAttempt(std::nullopt);
}

void ConnectionService::resetReconnectState()
{
    m_isReconnecting = false;
    m_reconnectAttemptCount = 0;
    setSecondsUntilNextReconnectAttempt(std::nullopt);
}

void ConnectionService::stopReconnecting()
{
    m_reconnectToken.cancel();
    m_reconnectToken = CancelToken();
    // Without a reconnection there is nothing to reset (and nothing to
    // announce): a connect or a disconnect leaves the reconnect group alone.
    if (m_isReconnecting || m_reconnectAttemptCount != 0 || m_secondsUntilNextReconnectAttempt)
        resetReconnectState();
}

QCoro::Task<void> ConnectionService::reconnectAfterRestart()
{
    if (!m_state.isConnected() || !m_credentials)
        co_return;
    if (!m_isReconnecting) {
        co_await reconnectLoop(*m_credentials);
        co_return;
    }
    const QPointer<ConnectionService> self(this);
    const CancelToken token = m_reconnectToken;
    while (!token.isCancelled() && self && m_isReconnecting)
        co_await m_clock.sleep(restartPollInterval, token);
}
