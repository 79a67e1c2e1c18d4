#include "support/FakeRouter.h"

FakeRouter::FakeRouter(RouterOSTransportKind kind) : m_kind(kind) {}

void FakeRouter::closeGate(const QString &operation) { m_gates.insert(operation, AsyncEvent()); }

void FakeRouter::openGate(const QString &operation)
{
    const auto gate = m_gates.constFind(operation);
    if (gate != m_gates.cend())
        gate->set();
    m_gates.remove(operation);
}

QCoro::Task<void> FakeRouter::enter(QString operation, QString argument)
{
    log.append((operation + u' ' + argument).trimmed());
    const auto gate = m_gates.constFind(operation);
    if (gate != m_gates.cend()) {
        const AsyncEvent event = *gate;
        co_await event.wait();
    }
}

void FakeRouter::leave(const QString &operation, const QString &argument)
{
    log.append((QStringLiteral("end ") + operation + u' ' + argument).trimmed());
}

QCoro::Task<void> FakeRouter::connect()
{
    ++connectCount;
    co_await enter(QStringLiteral("connect"), {});
    leave(QStringLiteral("connect"), {});
    if (connectFailure)
        throw *connectFailure;
    connected = true;
}

QCoro::Task<RouterDeviceInfo> FakeRouter::fetchDeviceInfo()
{
    co_await enter(QStringLiteral("fetchDeviceInfo"), {});
    leave(QStringLiteral("fetchDeviceInfo"), {});
    if (deviceInfoFailure)
        throw *deviceInfoFailure;
    // QCoro moves from an lvalue that is co_returned: hand out a copy.
    co_return RouterDeviceInfo(deviceInfo);
}

QCoro::Task<QList<NetworkInterface>> FakeRouter::fetchInterfaces()
{
    co_await enter(QStringLiteral("fetchInterfaces"), {});
    leave(QStringLiteral("fetchInterfaces"), {});
    if (interfacesFailure)
        throw *interfacesFailure;
    co_return QList<NetworkInterface>(interfaceList);
}

QCoro::Task<FirewallRuleCounts> FakeRouter::fetchFirewallRuleCounts()
{
    co_await enter(QStringLiteral("fetchFirewallRuleCounts"), {});
    leave(QStringLiteral("fetchFirewallRuleCounts"), {});
    co_return FirewallRuleCounts{menus.value(QStringLiteral("/ip firewall filter")).size(),
                                 menus.value(QStringLiteral("/ip firewall nat")).size()};
}

QCoro::Task<RouterOSMenuItemList> FakeRouter::fetchMenuItems(QString menuPath)
{
    co_await enter(QStringLiteral("fetchMenuItems"), menuPath);
    leave(QStringLiteral("fetchMenuItems"), menuPath);
    const auto failure = failingMenus.constFind(menuPath);
    if (failure != failingMenus.cend())
        throw *failure;
    co_return menus.value(menuPath);
}

QCoro::Task<QSet<QString>> FakeRouter::fetchFieldValues(QString menuPath, QString whereField,
                                                        QString whereValue, QString returnField)
{
    co_await enter(QStringLiteral("fetchFieldValues"), menuPath);
    leave(QStringLiteral("fetchFieldValues"), menuPath);
    const auto failure = failingMenus.constFind(menuPath);
    if (failure != failingMenus.cend())
        throw *failure;
    QSet<QString> values;
    for (const RouterOSMenuItem &item : menus.value(menuPath)) {
        if (item.value(whereField) == whereValue && item.contains(returnField))
            values.insert(item.value(returnField));
    }
    co_return values;
}

QCoro::Task<void> FakeRouter::apply(RouterOSCommand command)
{
    co_await enter(QStringLiteral("apply"), command.cliLine());
    leave(QStringLiteral("apply"), command.cliLine());
    if (refuse) {
        if (const std::optional<RouterOSError> refusal = refuse(command))
            throw *refusal;
    }
    applied.append(command);
}

QCoro::Task<void> FakeRouter::disconnect()
{
    ++disconnectCount;
    connected = false;
    log.append(QStringLiteral("disconnect"));
    // Closing the session ends a wait for the button press.
    if (m_deviceModeWaiting)
        openGate(QStringLiteral("requestDeviceModeChange"));
    co_return;
}

QCoro::Task<QString> FakeRouter::runDiagnosticCommand(QString command)
{
    co_await enter(QStringLiteral("runDiagnosticCommand"), command);
    leave(QStringLiteral("runDiagnosticCommand"), command);
    if (answerDiagnostic)
        co_return answerDiagnostic(command);
    co_return QString(diagnosticOutput);
}

QCoro::Task<QByteArray> FakeRouter::exportConfiguration()
{
    co_await enter(QStringLiteral("exportConfiguration"), {});
    leave(QStringLiteral("exportConfiguration"), {});
    if (const auto failure = failingMenus.constFind(QStringLiteral("/export")); failure != failingMenus.cend())
        throw *failure;
    co_return exportText.toUtf8();
}

QCoro::Task<void> FakeRouter::flushConnections(QString firstNetwork, QString secondNetwork)
{
    co_await enter(QStringLiteral("flushConnections"), firstNetwork + u' ' + secondNetwork);
    leave(QStringLiteral("flushConnections"), firstNetwork + u' ' + secondNetwork);
}

QCoro::Task<void> FakeRouter::resetToFactoryDefaults(FactoryResetOptions options)
{
    co_await enter(QStringLiteral("resetToFactoryDefaults"), options.command());
    leave(QStringLiteral("resetToFactoryDefaults"), options.command());
    if (resetFailure)
        throw *resetFailure;
    resets.append(options);
}

QCoro::Task<bool> FakeRouter::hasFlashDirectory()
{
    co_await enter(QStringLiteral("hasFlashDirectory"), {});
    leave(QStringLiteral("hasFlashDirectory"), {});
    if (flashFailure)
        throw *flashFailure;
    co_return hasFlash;
}

QCoro::Task<void> FakeRouter::uploadScript(QString remoteName, QString contents)
{
    co_await enter(QStringLiteral("uploadScript"), remoteName);
    leave(QStringLiteral("uploadScript"), remoteName);
    if (uploadFailure)
        throw *uploadFailure;
    uploadedScripts.insert(remoteName, contents);
}

QCoro::Task<QString> FakeRouter::uploadFiles(QList<HotspotLoginPage::File> files, QString directory)
{
    co_await enter(QStringLiteral("uploadFiles"), directory);
    leave(QStringLiteral("uploadFiles"), directory);
    co_return QStringLiteral("flash/") + directory + u'/' + QString::number(files.size());
}

QCoro::Task<bool> FakeRouter::requestDeviceModeChange(QString setting, std::function<void(QString)> onOutput)
{
    log.append(QStringLiteral("requestDeviceModeChange ") + setting);
    for (const QString &line : std::as_const(deviceModeOutput))
        onOutput(line);
    const auto gate = m_gates.constFind(QStringLiteral("requestDeviceModeChange"));
    if (gate != m_gates.cend()) {
        const AsyncEvent event = *gate;
        m_deviceModeWaiting = true;
        co_await event.wait();
        m_deviceModeWaiting = false;
    }
    // A session closed while waiting ends the wait without a confirmation.
    if (!connected)
        throw RouterOSError::transportUnavailable(QStringLiteral("Verbindung getrennt."));
    if (deviceModeFailure)
        throw *deviceModeFailure;
    co_return deviceModeConfirmed;
}

QCoro::Task<void> FakeRouter::applyRestoreScript(QString remoteName)
{
    co_await enter(QStringLiteral("applyRestoreScript"), remoteName);
    leave(QStringLiteral("applyRestoreScript"), remoteName);
    if (restoreFailure)
        throw *restoreFailure;
}
QCoro::Task<void> FakeRouter::reboot()
{
    co_await enter(QStringLiteral("reboot"), {});
    leave(QStringLiteral("reboot"), {});
    if (rebootFailure)
        throw *rebootFailure;
}

QCoro::Task<void> FakeRouter::checkForPackageUpdates()
{
    co_await enter(QStringLiteral("checkForPackageUpdates"), {});
    leave(QStringLiteral("checkForPackageUpdates"), {});
}

QCoro::Task<void> FakeRouter::installPackageUpdate()
{
    co_await enter(QStringLiteral("installPackageUpdate"), {});
    leave(QStringLiteral("installPackageUpdate"), {});
    if (installFailure)
        throw *installFailure;
}

QCoro::Task<QString> FakeRouter::upgradeRouterboardFirmware()
{
    co_await enter(QStringLiteral("upgradeRouterboardFirmware"), {});
    leave(QStringLiteral("upgradeRouterboardFirmware"), {});
    if (firmwareFailure)
        throw *firmwareFailure;
    // A copy: GCC 12 moves from a member named in co_return.
    const QString answer = firmwareAnswer;
    co_return answer;
}

QCoro::Task<RouterPackageList> FakeRouter::fetchPackages()
{
    co_await enter(QStringLiteral("fetchPackages"), {});
    leave(QStringLiteral("fetchPackages"), {});
    const RouterPackageList listed = packages;
    co_return listed;
}

QCoro::Task<void> FakeRouter::runPackageAction(RouterPackageAction action, QString name)
{
    const QString argument = rawValue(action) + u' ' + name;
    co_await enter(QStringLiteral("runPackageAction"), argument);
    leave(QStringLiteral("runPackageAction"), argument);
    if (refusePackageAction) {
        if (const std::optional<RouterOSError> refusal = refusePackageAction(action, name))
            throw *refusal;
    }
}

void FakeRouter::schedulePackageActionsAtOnce(
    std::function<std::optional<RouterOSError>(RouterPackageAction, const QString &)> refuseAction)
{
    refusePackageAction = [this, refuseAction = std::move(refuseAction)](RouterPackageAction action, const QString &name)
        -> std::optional<RouterOSError> {
        if (refuseAction) {
            if (std::optional<RouterOSError> refusal = refuseAction(action, name))
                return refusal;
        }
        for (RouterPackage &listed : packages.packages) {
            if (listed.name != name)
                continue;
            if (action == RouterPackageAction::uninstall)
                listed.scheduled = QStringLiteral("scheduled for uninstall");
            else if (action == RouterPackageAction::enable && listed.isAvailable)
                listed.scheduled = QStringLiteral("scheduled for install");
            else
                listed.scheduled.clear();
        }
        return std::nullopt;
    };
}

QCoro::Task<void> FakeRouter::applyPackageChanges()
{
    co_await enter(QStringLiteral("applyPackageChanges"), {});
    leave(QStringLiteral("applyPackageChanges"), {});
}
