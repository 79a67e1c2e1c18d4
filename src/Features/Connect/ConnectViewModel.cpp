#include "Features/Connect/ConnectViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterHostCheck.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/UnknownValue.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

bool isKnown(const QString &value) { return !value.isEmpty() && value != unknownValue(); }

} // namespace

ConnectViewModel::ConnectViewModel(ConnectionService *connectionService, QObject *parent)
    : ConnectViewModel(connectionService, Environment(), parent)
{
}

ConnectViewModel::ConnectViewModel(ConnectionService *connectionService, Environment environment,
                                   QObject *parent)
    : QObject(parent),
      m_connectionService(connectionService),
      m_keychain(QString::fromLatin1(KeychainService::applicationService)),
      m_updateService(std::move(environment.updates)),
      m_secretServiceAnswers(std::move(environment.secretServiceAnswers))
{
    if (!connectionService)
        return;
    m_wasReconnecting = connectionService->isReconnecting();
    QObject::connect(connectionService, &ConnectionService::reconnectChanged, this, [this] {
        const bool wasReconnecting = std::exchange(m_wasReconnecting, m_connectionService->isReconnecting());
        if (wasReconnecting && !m_wasReconnecting) {
            // The reconnection after a restart has ended: the notices have done their work.
            setDidSendUpdateInstall(false);
            setDidSendReboot(false);
        }
    });
    QObject::connect(connectionService, &ConnectionService::routerChanged, this,
                     &ConnectViewModel::forgetResultsOfAnotherRouter);
}

void ConnectViewModel::forgetResultsOfAnotherRouter()
{
    // The update check, the firmware's answer and the notices were another
    // router's: they would read as this one's (and offer its restart).
    m_packageUpdateInfo.reset();
    m_didSendUpdateInstall = false;
    m_firmwareUpgradeResultMessage.reset();
    publish(m_didSendReboot, false, &ConnectViewModel::routerCommandsChanged);
}

// --- The form and the flags the screen writes --------------------------------------

void ConnectViewModel::setHost(const QString &host)
{
    if (host != m_host)
        ++m_passwordLookup;
    publish(m_host, host, &ConnectViewModel::formChanged);
}

void ConnectViewModel::setUsername(const QString &username)
{
    if (username != m_username)
        ++m_passwordLookup;
    publish(m_username, username, &ConnectViewModel::formChanged);
}

void ConnectViewModel::setPassword(const QString &password)
{
    // What the user typed wins over a lookup still under way.
    if (password != m_password)
        ++m_passwordLookup;
    publish(m_password, password, &ConnectViewModel::formChanged);
}

void ConnectViewModel::setRememberPassword(bool remember)
{
    publish(m_rememberPassword, remember, &ConnectViewModel::formChanged);
}

void ConnectViewModel::setUpdateCheckError(const std::optional<QString> &text)
{
    publish(m_updateCheckError, text, &ConnectViewModel::routerCommandsChanged);
}

void ConnectViewModel::setInstallUpdateError(const std::optional<QString> &text)
{
    publish(m_installUpdateError, text, &ConnectViewModel::routerCommandsChanged);
}

void ConnectViewModel::setFirmwareUpgradeError(const std::optional<QString> &text)
{
    publish(m_firmwareUpgradeError, text, &ConnectViewModel::routerCommandsChanged);
}

void ConnectViewModel::setRebootError(const std::optional<QString> &text)
{
    publish(m_rebootError, text, &ConnectViewModel::routerCommandsChanged);
}

void ConnectViewModel::setDidSendUpdateInstall(bool sent)
{
    publish(m_didSendUpdateInstall, sent, &ConnectViewModel::routerCommandsChanged);
}

void ConnectViewModel::setDidSendReboot(bool sent)
{
    publish(m_didSendReboot, sent, &ConnectViewModel::routerCommandsChanged);
}

void ConnectViewModel::setShowCakeEasterEgg(bool show)
{
    publish(m_showCakeEasterEgg, show, &ConnectViewModel::easterEggChanged);
}

// --- Saved routers and passwords -----------------------------------------------------

QCoro::Task<void> ConnectViewModel::onAppear()
{
    publish(m_savedRouters, m_savedRoutersStore.load(), &ConnectViewModel::savedRoutersChanged);
    // Only the plain form: no router has reported a serial number yet.
    const QStringList accounts{KeychainService::account(m_host, m_username, std::nullopt)};
    const QPointer<ConnectViewModel> self(this);
    co_await fillPassword(accounts, std::nullopt);
    if (!self || m_secretServiceAsked)
        co_return;
    m_secretServiceAsked = true;
    bool available = false;
    if (m_secretServiceAnswers) {
        auto answers = m_secretServiceAnswers();
        available = co_await answers;
    } else {
        const KeychainService keychain = m_keychain;
        available = co_await keychain.isAvailable();
    }
    if (self)
        publish(m_secretServiceMissing, !available, &ConnectViewModel::formChanged);
}

QCoro::Task<void> ConnectViewModel::selectSavedRouter(SavedRouter router)
{
    setHost(router.host);
    setUsername(router.username);
    QStringList accounts;
    if (router.serialNumber)
        accounts.append(KeychainService::account(router.host, router.username, router.serialNumber));
    accounts.append(KeychainService::account(router.host, router.username, std::nullopt));
    co_await fillPassword(accounts, QString());
}

QCoro::Task<void> ConnectViewModel::fillPassword(QStringList accounts, std::optional<QString> fallback)
{
    const quint64 lookup = ++m_passwordLookup;
    const QPointer<ConnectViewModel> self(this);
    const KeychainService keychain = m_keychain;
    std::optional<QString> found;
    for (const QString &account : accounts) {
        found = co_await keychain.loadPassword(account);
        if (!self || lookup != m_passwordLookup)
            co_return;
        if (found)
            break;
    }
    if (found)
        publish(m_password, *found, &ConnectViewModel::formChanged);
    else if (fallback)
        publish(m_password, *fallback, &ConnectViewModel::formChanged);
}

QCoro::Task<void> ConnectViewModel::removeSavedRouter(QUuid id)
{
    const auto entry = std::find_if(m_savedRouters.cbegin(), m_savedRouters.cend(),
                                    [&id](const SavedRouter &router) { return router.id == id; });
    if (entry == m_savedRouters.cend())
        co_return;
    const SavedRouter removed = *entry;
    publish(m_savedRouters, m_savedRoutersStore.remove(id), &ConnectViewModel::savedRoutersChanged);
    // After the removal, so that the removed entry no longer keeps the plain form.
    co_await forgetPassword(removed.host, removed.username, removed.serialNumber);
}

void ConnectViewModel::updateSavedRouter(const QUuid &id, const QString &name, const QString &location)
{
    publish(m_savedRouters, m_savedRoutersStore.rename(id, name), &ConnectViewModel::savedRoutersChanged);
    publish(m_savedRouters, m_savedRoutersStore.updateLocation(id, location), &ConnectViewModel::savedRoutersChanged);
}

QCoro::Task<void> ConnectViewModel::forgetPassword(QString host, QString username,
                                                   std::optional<QString> serialNumber)
{
    const KeychainService keychain = m_keychain;
    // Another saved entry of this login that a serial number tells apart may
    // still read the plain form.
    const bool plainFormNeeded = std::any_of(
        m_savedRouters.cbegin(), m_savedRouters.cend(), [&](const SavedRouter &router) {
            return router.host == host && router.username == username && router.serialNumber != serialNumber;
        });
    if (serialNumber)
        co_await keychain.deletePassword(KeychainService::account(host, username, serialNumber));
    if (!plainFormNeeded)
        co_await keychain.deletePassword(KeychainService::account(host, username, std::nullopt));
}

// --- Connecting ----------------------------------------------------------------------

QCoro::Task<void> ConnectViewModel::connectToTestEnvironment()
{
    setHost(QString(SimulatedRouter::reservedHost));
    setUsername(QStringLiteral("admin"));
    setPassword(QString());
    co_await connect();
}

std::optional<QString> ConnectViewModel::hostProblem() const { return RouterHostCheck::messageFor(m_host); }

QCoro::Task<void> ConnectViewModel::connect()
{
    // "127.0.0.1:9" or "https://…" would only fail later, for a wrong reason.
    if (RouterHostCheck::problemOf(m_host) != RouterHostCheck::Problem::none)
        co_return;
    // Without a secret service there is nowhere to keep a password.
    const ConnectRequest request{RouterOSCredentials{m_host.trimmed(), m_username, m_password, 443, 22},
                                 m_rememberPassword && !m_secretServiceMissing};
    m_lastRequest = request;
    const QPointer<ConnectViewModel> self(this);
    ConnectionService *service = m_connectionService;
    co_await service->connect(request.credentials);
    if (self)
        co_await finishConnecting(request);
}

QCoro::Task<void> ConnectViewModel::trustAndRetry(QString fingerprint)
{
    ConnectionService *service = m_connectionService;
    const std::optional<RouterOSCredentials> credentials = service->credentials();
    // The retry connects with the credentials of the attempt the prompt belongs to.
    ConnectRequest request{credentials.value_or(RouterOSCredentials()), m_rememberPassword};
    if (m_lastRequest && credentials && m_lastRequest->credentials == *credentials)
        request.rememberPassword = m_lastRequest->rememberPassword;
    const QPointer<ConnectViewModel> self(this);
    co_await service->trustCurrentCertificateAndRetry(fingerprint);
    if (self && credentials)
        co_await finishConnecting(request);
}

QCoro::Task<void> ConnectViewModel::finishConnecting(ConnectRequest request)
{
    ConnectionService *service = m_connectionService;
    // Failed, waiting for a trust decision, or meanwhile connected elsewhere:
    // nothing of this attempt is recorded.
    if (!service->state().isConnected() || service->credentials() != request.credentials)
        co_return;
    const RouterOSCredentials &login = request.credentials;
    const QString defaultName = service->deviceInfo() ? service->deviceInfo()->boardName : login.host;
    const std::optional<QString> serialNumber = usableSerialNumber(service->routerBoardInfo());

    const QPointer<ConnectViewModel> self(this);
    if (request.rememberPassword) {
        const KeychainService keychain = m_keychain;
        const bool saved =
            co_await keychain.save(login.password, KeychainService::account(login.host, login.username, serialNumber));
        if (!self)
            co_return;
        publish(m_passwordSaveFailed, !saved, &ConnectViewModel::formChanged);
    } else {
        publish(m_passwordSaveFailed, false, &ConnectViewModel::formChanged);
    }
    publish(m_savedRouters,
            m_savedRoutersStore.recordSuccessfulConnection(login.host, login.username, defaultName, serialNumber),
            &ConnectViewModel::savedRoutersChanged);
    if (!request.rememberPassword) {
        co_await forgetPassword(login.host, login.username, serialNumber);
        if (!self)
            co_return;
    }
    if (AppPreferences::instance().get(AppPreferences::autoCheckUpdatesOnConnect))
        checkForUpdates(login);
}

std::optional<QString> ConnectViewModel::usableSerialNumber(const std::optional<RouterBoardInfo> &board)
{
    if (!board || !isKnown(board->serialNumber))
        return std::nullopt;
    return board->serialNumber;
}

bool ConnectViewModel::isTestEnvironmentHost(const QString &host) { return ShellFactory::isTestEnvironment(host); }

bool ConnectViewModel::isFirmwareUpgradeAvailable(const RouterBoardInfo &board)
{
    return isKnown(board.currentFirmware) && isKnown(board.upgradeFirmware)
           && board.currentFirmware != board.upgradeFirmware;
}

// --- The serial number's clicks --------------------------------------------------------

void ConnectViewModel::registerSerialNumberTap(MonotonicTime at)
{
    if (!m_serialNumberTapTimes.isEmpty() && at - m_serialNumberTapTimes.last() > serialNumberTapInterval)
        m_serialNumberTapTimes.clear();
    m_serialNumberTapTimes.append(at);
    if (m_serialNumberTapTimes.size() == serialNumberTapsForCake) {
        m_serialNumberTapTimes.clear();
        publish(m_showCakeEasterEgg, true, &ConnectViewModel::easterEggChanged);
    }
}

// --- Router commands -----------------------------------------------------------------

std::optional<QString> ConnectViewModel::sshFailureMessage(std::exception_ptr failure)
{
    // The main window's host-key alert asks instead of a failure alert.
    if (m_connectionService->noteIfUntrustedSSHHostKey(failure))
        return std::nullopt;
    return describeError(failure);
}

QCoro::Task<ConnectViewModel::Sent> ConnectViewModel::sent(QCoro::Task<void> command)
{
    co_await std::move(command);
    co_return Sent{};
}

template<typename T>
QCoro::Task<void> ConnectViewModel::runRouterCommand(QCoro::Task<T> command, bool ConnectViewModel::*busy,
                                                    std::optional<QString> ConnectViewModel::*error,
                                                    std::function<void(ConnectViewModel &, T)> onSuccess)
{
    const QPointer<ConnectViewModel> self(this);
    std::exception_ptr failure;
    std::optional<T> result;
    try {
        result = co_await std::move(command);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        publish(this->*error, sshFailureMessage(failure), &ConnectViewModel::routerCommandsChanged);
    else
        onSuccess(*this, std::move(*result));
    publish(this->*busy, false, &ConnectViewModel::routerCommandsChanged);
}

QCoro::Task<void> ConnectViewModel::checkForUpdates(RouterOSCredentials credentials)
{
    publish(m_isCheckingForUpdates, true, &ConnectViewModel::routerCommandsChanged);
    publish(m_updateCheckError, std::nullopt, &ConnectViewModel::routerCommandsChanged);
    // A failed check leaves the earlier result in place; one that ends
    // after the connection moved to another router is dropped.
    const UpdateService updates = m_updateService;
    const std::function<void(ConnectViewModel &, PackageUpdateInfo)> done =
        [router = m_connectionService->routerGeneration()](ConnectViewModel &model, PackageUpdateInfo info) {
            if (model.m_connectionService->routerGeneration() == router)
                model.publish(model.m_packageUpdateInfo, std::move(info), &ConnectViewModel::routerCommandsChanged);
        };
    co_await runRouterCommand(updates.checkForUpdates(credentials), &ConnectViewModel::m_isCheckingForUpdates,
                              &ConnectViewModel::m_updateCheckError, done);
}

QCoro::Task<void> ConnectViewModel::installUpdate(RouterOSCredentials credentials)
{
    publish(m_isInstallingUpdate, true, &ConnectViewModel::routerCommandsChanged);
    publish(m_installUpdateError, std::nullopt, &ConnectViewModel::routerCommandsChanged);
    publish(m_didSendUpdateInstall, false, &ConnectViewModel::routerCommandsChanged);
    const UpdateService updates = m_updateService;
    const std::function<void(ConnectViewModel &, Sent)> done = [](ConnectViewModel &model, Sent) {
        model.publish(model.m_didSendUpdateInstall, true, &ConnectViewModel::routerCommandsChanged);
    };
    co_await runRouterCommand(sent(updates.installUpdate(credentials)), &ConnectViewModel::m_isInstallingUpdate,
                              &ConnectViewModel::m_installUpdateError, done);
}

QCoro::Task<void> ConnectViewModel::upgradeRouterboardFirmware(RouterOSCredentials credentials)
{
    publish(m_isUpgradingFirmware, true, &ConnectViewModel::routerCommandsChanged);
    publish(m_firmwareUpgradeError, std::nullopt, &ConnectViewModel::routerCommandsChanged);
    publish(m_firmwareUpgradeResultMessage, std::nullopt, &ConnectViewModel::routerCommandsChanged);
    const UpdateService updates = m_updateService;
    const std::function<void(ConnectViewModel &, QString)> done =
        [router = m_connectionService->routerGeneration()](ConnectViewModel &model, QString answer) {
            if (model.m_connectionService->routerGeneration() == router)
                model.publish(model.m_firmwareUpgradeResultMessage, std::move(answer),
                              &ConnectViewModel::routerCommandsChanged);
        };
    co_await runRouterCommand(updates.upgradeRouterboardFirmware(credentials),
                              &ConnectViewModel::m_isUpgradingFirmware, &ConnectViewModel::m_firmwareUpgradeError,
                              done);
}

QCoro::Task<void> ConnectViewModel::reboot(RouterOSCredentials credentials)
{
    publish(m_isRebooting, true, &ConnectViewModel::routerCommandsChanged);
    publish(m_rebootError, std::nullopt, &ConnectViewModel::routerCommandsChanged);
    publish(m_didSendReboot, false, &ConnectViewModel::routerCommandsChanged);
    const UpdateService updates = m_updateService;
    const std::function<void(ConnectViewModel &, Sent)> done = [](ConnectViewModel &model, Sent) {
        model.publish(model.m_didSendReboot, true, &ConnectViewModel::routerCommandsChanged);
    };
    co_await runRouterCommand(sent(updates.reboot(credentials)), &ConnectViewModel::m_isRebooting,
                              &ConnectViewModel::m_rebootError, done);
}
