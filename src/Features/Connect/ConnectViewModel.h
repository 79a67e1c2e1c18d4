#pragma once

#include "Core/Models/PackageUpdateInfo.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Models/SavedRouter.h"
#include "Core/Services/KeychainService.h"
#include "Core/Services/SavedRoutersStore.h"
#include "Core/Services/UpdateService.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class ConnectionService;

// State and logic of the connect screen: the login form, the saved routers,
// the router passwords in the keychain, what follows a successful
// connection, and the RouterOS update, firmware and restart actions. Shows
// and translates nothing. Clears the "sent" notices of an update or a restart
// once the reconnection that follows it has ended, and the results of the
// router commands when the connection reaches another router. GUI thread only.
//
// Every change of a published field (the getters of the first group) emits
// the signal of its group (listed with the signals). The operations that
// wait return their task; the screen lets it run on its own.
class ConnectViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString host READ host NOTIFY formChanged)
    Q_PROPERTY(QString username READ username NOTIFY formChanged)
    Q_PROPERTY(bool rememberPassword READ rememberPassword NOTIFY formChanged)
    Q_PROPERTY(bool checkingForUpdates READ isCheckingForUpdates NOTIFY routerCommandsChanged)
    Q_PROPERTY(bool installingUpdate READ isInstallingUpdate NOTIFY routerCommandsChanged)
    Q_PROPERTY(bool rebooting READ isRebooting NOTIFY routerCommandsChanged)
    Q_PROPERTY(bool showCakeEasterEgg READ showCakeEasterEgg NOTIFY easterEggChanged)

public:
    using MonotonicTime = std::chrono::milliseconds;

    static constexpr std::chrono::milliseconds serialNumberTapInterval{1500};
    static constexpr int serialNumberTapsForCake = 5;

    // What the view model works with; the program leaves every member empty.
    struct Environment
    {
        UpdateService::Environment updates;
        // Whether a secret service answers; empty: the system's is asked.
        std::function<QCoro::Task<bool>()> secretServiceAnswers;
    };

    explicit ConnectViewModel(ConnectionService *connectionService, QObject *parent = nullptr);
    ConnectViewModel(ConnectionService *connectionService, Environment environment,
                     QObject *parent = nullptr);

    // Published state.
    const QString &host() const { return m_host; }
    const QString &username() const { return m_username; }
    const QString &password() const { return m_password; }
    bool rememberPassword() const { return m_rememberPassword; }
    bool passwordSaveFailed() const { return m_passwordSaveFailed; }
    const QList<SavedRouter> &savedRouters() const { return m_savedRouters; }
    const std::optional<PackageUpdateInfo> &packageUpdateInfo() const { return m_packageUpdateInfo; }
    bool isCheckingForUpdates() const { return m_isCheckingForUpdates; }
    const std::optional<QString> &updateCheckError() const { return m_updateCheckError; }
    bool isInstallingUpdate() const { return m_isInstallingUpdate; }
    const std::optional<QString> &installUpdateError() const { return m_installUpdateError; }
    bool didSendUpdateInstall() const { return m_didSendUpdateInstall; }
    bool isUpgradingFirmware() const { return m_isUpgradingFirmware; }
    const std::optional<QString> &firmwareUpgradeError() const { return m_firmwareUpgradeError; }
    const std::optional<QString> &firmwareUpgradeResultMessage() const { return m_firmwareUpgradeResultMessage; }
    bool isRebooting() const { return m_isRebooting; }
    const std::optional<QString> &rebootError() const { return m_rebootError; }
    bool didSendReboot() const { return m_didSendReboot; }
    bool showCakeEasterEgg() const { return m_showCakeEasterEgg; }
    // What is wrong with the host in the form (German), if anything: connect()
    // refuses such a host before anything goes out.
    std::optional<QString> hostProblem() const;
    // No secret service answered when the screen was first shown: passwords
    // cannot be remembered.
    bool secretServiceMissing() const { return m_secretServiceMissing; }

    ConnectionService *connectionService() const { return m_connectionService; }

    // The form and the flags the screen writes.
    void setHost(const QString &host);
    void setUsername(const QString &username);
    void setPassword(const QString &password);
    void setRememberPassword(bool remember);
    void setUpdateCheckError(const std::optional<QString> &text);
    void setInstallUpdateError(const std::optional<QString> &text);
    void setFirmwareUpgradeError(const std::optional<QString> &text);
    void setRebootError(const std::optional<QString> &text);
    void setDidSendUpdateInstall(bool sent);
    void setDidSendReboot(bool sent);
    void setShowCakeEasterEgg(bool show);

    // Each time the screen is shown: the saved routers, and the stored
    // password of the login in the form.
    QCoro::Task<void> onAppear();
    // Fills the form with the entry and its stored password (empty without one).
    QCoro::Task<void> selectSavedRouter(SavedRouter router);
    QCoro::Task<void> removeSavedRouter(QUuid id);
    void updateSavedRouter(const QUuid &id, const QString &name, const QString &location);

    QCoro::Task<void> connectToTestEnvironment();
    // Connects with the form as it reads now (blanks around the host do not
    // count; a host with a problem is not tried). After a connection the
    // password is remembered (or forgotten) and the router saved for exactly
    // these credentials, whatever the form reads by then.
    QCoro::Task<void> connect();
    // Trusts the certificate, connects again with the same credentials and,
    // once connected, does what follows a connection as connect() does.
    QCoro::Task<void> trustAndRetry(QString fingerprint);

    // Five clicks, each at most 1.5 s after the one before, set showCakeEasterEgg.
    void registerSerialNumberTap(MonotonicTime at);

    QCoro::Task<void> checkForUpdates(RouterOSCredentials credentials);
    QCoro::Task<void> installUpdate(RouterOSCredentials credentials);
    QCoro::Task<void> upgradeRouterboardFirmware(RouterOSCredentials credentials);
    QCoro::Task<void> reboot(RouterOSCredentials credentials);

    // The serial number to file a login under: none when absent, empty or "unbekannt".
    static std::optional<QString> usableSerialNumber(const std::optional<RouterBoardInfo> &board);
    // The test environment's reserved host (exact, case-sensitive).
    static bool isTestEnvironmentHost(const QString &host);
    // Both firmware versions known (not empty, not "unbekannt") and different.
    static bool isFirmwareUpgradeAvailable(const RouterBoardInfo &board);

Q_SIGNALS:
    // host, username, password, rememberPassword, passwordSaveFailed and
    // secretServiceMissing.
    void formChanged();
    void savedRoutersChanged();
    // The update check and install, the firmware upgrade and the restart:
    // their busy flags, errors, results and "sent" notices.
    void routerCommandsChanged();
    void easterEggChanged();

private:
    // What the user asked to connect with, as it was when they asked.
    struct ConnectRequest
    {
        RouterOSCredentials credentials;
        bool rememberPassword = true;
    };

    QCoro::Task<void> finishConnecting(ConnectRequest request);
    // Another router is connected (or being connected): what the router
    // commands reported of the one before goes.
    void forgetResultsOfAnotherRouter();
    QCoro::Task<void> forgetPassword(QString host, QString username, std::optional<QString> serialNumber);
    // Reads the first account that has an item and fills it in as the
    // password, while the form still shows that login; `fallback` when none has one.
    QCoro::Task<void> fillPassword(QStringList accounts, std::optional<QString> fallback);
    std::optional<QString> sshFailureMessage(std::exception_ptr failure);

    struct Sent
    {
    };
    static QCoro::Task<Sent> sent(QCoro::Task<void> command);
    // Awaits a router command and publishes its outcome: the result through
    // `onSuccess`, or the failure's message (none for an untrusted host
    // key, which goes to the connection service) into `error`; then clears
    // the busy flag.
    template<typename T>
    QCoro::Task<void> runRouterCommand(QCoro::Task<T> command, bool ConnectViewModel::*busy,
                                       std::optional<QString> ConnectViewModel::*error,
                                       std::function<void(ConnectViewModel &, T)> onSuccess);

    template<typename Field, typename Value>
    void publish(Field &field, Value &&value, void (ConnectViewModel::*signal)())
    {
        field = std::forward<Value>(value);
        Q_EMIT(this->*signal)();
    }

    QString m_host = QStringLiteral("192.168.88.1");
    QString m_username = QStringLiteral("admin");
    QString m_password;
    bool m_rememberPassword = true;
    bool m_passwordSaveFailed = false;
    QList<SavedRouter> m_savedRouters;
    std::optional<PackageUpdateInfo> m_packageUpdateInfo;
    bool m_isCheckingForUpdates = false;
    std::optional<QString> m_updateCheckError;
    bool m_isInstallingUpdate = false;
    std::optional<QString> m_installUpdateError;
    bool m_didSendUpdateInstall = false;
    bool m_isUpgradingFirmware = false;
    std::optional<QString> m_firmwareUpgradeError;
    std::optional<QString> m_firmwareUpgradeResultMessage;
    bool m_isRebooting = false;
    std::optional<QString> m_rebootError;
    bool m_didSendReboot = false;
    bool m_showCakeEasterEgg = false;
    bool m_secretServiceMissing = false;
    bool m_secretServiceAsked = false;
    QList<MonotonicTime> m_serialNumberTapTimes;

    ConnectionService *m_connectionService;
    const KeychainService m_keychain;
    const UpdateService m_updateService;
    std::function<QCoro::Task<bool>()> m_secretServiceAnswers;
    const SavedRoutersStore m_savedRoutersStore;

    std::optional<ConnectRequest> m_lastRequest;
    bool m_wasReconnecting = false;
    // Raised by every password lookup: only the latest one fills the form.
    quint64 m_passwordLookup = 0;
};
