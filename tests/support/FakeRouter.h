#pragma once

#include "Core/Async/AsyncEvent.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/RouterOSShell.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// An in-memory router behind the transport and shell interfaces, for the
// cases a real server cannot easily show: a read that fails after another
// succeeded, a call held until the test lets it go, a refusal of one
// command. Every call is logged as "<operation> <argument>" when it starts
// and "end <operation> <argument>" when it ends.
class FakeRouter final : public RouterOSShell
{
public:
    explicit FakeRouter(RouterOSTransportKind kind = RouterOSTransportKind::rest);

    // What the next connect() does: succeed or fail with the error.
    std::optional<RouterOSError> connectFailure;
    std::optional<RouterOSError> deviceInfoFailure;
    std::optional<RouterOSError> interfacesFailure;
    // Menus read by fetchMenuItems and fetchFieldValues; a path listed in
    // `failingMenus` fails both.
    QMap<QString, RouterOSMenuItemList> menus;
    QMap<QString, RouterOSError> failingMenus;
    // Decides whether apply() refuses a command; no answer means it is applied.
    std::function<std::optional<RouterOSError>(const RouterOSCommand &)> refuse;
    // requestDeviceModeChange(): the output lines it sends, then the answer.
    QStringList deviceModeOutput;
    bool deviceModeConfirmed = true;
    std::optional<RouterOSError> deviceModeFailure;
    // What fetchInterfaces() answers.
    QList<NetworkInterface> interfaceList{{QStringLiteral("ether1"), QStringLiteral("ether"), true, false, {}},
                                          {QStringLiteral("bridge"), QStringLiteral("bridge"), true, false, {}}};
    RouterDeviceInfo deviceInfo{QStringLiteral("hAP ac2"), QStringLiteral("7.15 (stable)"),
                                QStringLiteral("arm"), QStringLiteral("1d")};

    // While a gate is closed, calls of that operation ("fetchMenuItems",
    // "apply", "connect", "requestDeviceModeChange", ...) wait at their
    // start until it is opened.
    void closeGate(const QString &operation);
    void openGate(const QString &operation);

    QStringList log;
    QList<RouterOSCommand> applied;
    int connectCount = 0;
    int disconnectCount = 0;
    bool connected = false;

    RouterOSTransportKind kind() const override { return m_kind; }
    QCoro::Task<void> connect() override;
    QCoro::Task<RouterDeviceInfo> fetchDeviceInfo() override;
    QCoro::Task<QList<NetworkInterface>> fetchInterfaces() override;
    QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts() override;
    QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath) override;
    QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField,
                                                QString whereValue, QString returnField) override;
    QCoro::Task<void> apply(RouterOSCommand command) override;
    QCoro::Task<void> disconnect() override;

    QCoro::Task<QString> runDiagnosticCommand(QString command) override;
    QCoro::Task<QByteArray> exportConfiguration() override;
    QCoro::Task<void> flushConnections(QString firstNetwork, QString secondNetwork) override;
    QCoro::Task<void> resetToFactoryDefaults(FactoryResetOptions options) override;
    QCoro::Task<bool> hasFlashDirectory() override;
    QCoro::Task<void> uploadScript(QString remoteName, QString contents) override;
    QCoro::Task<QString> uploadFiles(QList<HotspotLoginPage::File> files, QString directory) override;
    QCoro::Task<bool> requestDeviceModeChange(QString setting,
                                              std::function<void(QString)> onOutput) override;
    QCoro::Task<void> applyRestoreScript(QString remoteName) override;
    QCoro::Task<void> reboot() override;
    QCoro::Task<void> checkForPackageUpdates() override;
    QCoro::Task<void> installPackageUpdate() override;
    QCoro::Task<QString> upgradeRouterboardFirmware() override;
    QCoro::Task<RouterPackageList> fetchPackages() override;
    QCoro::Task<void> runPackageAction(RouterPackageAction action, QString name) override;
    QCoro::Task<void> applyPackageChanges() override;

    // Answers of the shell operations that return text. `answerDiagnostic`,
    // when set, answers each diagnostic command (and may throw) in place of
    // `diagnosticOutput`.
    std::function<QString(const QString &command)> answerDiagnostic;
    QString exportText = QStringLiteral("# model = RB750Gr3\n/system identity set name=fake\n");
    QString diagnosticOutput;
    QString firmwareAnswer;

    // Packages and updates: the list fetchPackages() returns (a test may
    // change it between calls), a refusal per package action, and failures
    // of the update, firmware and restart commands.
    RouterPackageList packages;
    std::function<std::optional<RouterOSError>(RouterPackageAction, const QString &)> refusePackageAction;
    std::optional<RouterOSError> installFailure;
    std::optional<RouterOSError> firmwareFailure;
    std::optional<RouterOSError> rebootFailure;
    // Makes every package action show in the next list at once, as RouterOS
    // schedules it: an uninstall as "scheduled for uninstall", an enable of a
    // package not installed as "scheduled for install", any other action
    // takes back what waited. `refuseAction`, asked first, may refuse an
    // action, which then changes nothing. Sets `refusePackageAction`.
    void schedulePackageActionsAtOnce(
        std::function<std::optional<RouterOSError>(RouterPackageAction, const QString &)> refuseAction = {});

    // Restore and reset: whether the router has a "flash" folder, the
    // uploaded scripts by name, and failures of each step.
    bool hasFlash = false;
    QMap<QString, QString> uploadedScripts;
    std::optional<RouterOSError> flashFailure;
    std::optional<RouterOSError> uploadFailure;
    std::optional<RouterOSError> restoreFailure;
    std::optional<RouterOSError> resetFailure;
    QList<FactoryResetOptions> resets;

private:
    QCoro::Task<void> enter(QString operation, QString argument);
    void leave(const QString &operation, const QString &argument);

    RouterOSTransportKind m_kind;
    QMap<QString, AsyncEvent> m_gates;
    bool m_deviceModeWaiting = false;
};
