#include "Core/Networking/SimulatedRouter.h"

#include <QDateTime>

namespace {

QString stableVersion()
{
    return SimulatedRouterFactoryConfiguration::routerOSVersion() + QStringLiteral(" (stable)");
}

} // namespace

const std::shared_ptr<SimulatedRouter> &SimulatedRouter::shared()
{
    static const std::shared_ptr<SimulatedRouter> router = std::make_shared<SimulatedRouter>();
    return router;
}

SimulatedRouter::SimulatedRouter(Clock &clock) : m_state(clock) {}

QList<std::pair<PortScanTable::PortInfo, PortScanTable::PortStatus>> SimulatedRouter::portScan()
{
    QList<std::pair<PortScanTable::PortInfo, PortScanTable::PortStatus>> result;
    for (const PortScanTable::PortInfo &info : PortScanTable::commonPorts()) {
        const bool open = info.port == 80 || info.port == 443 || info.port == 631;
        result.append({info, open ? PortScanTable::PortStatus::open : PortScanTable::PortStatus::closed});
    }
    return result;
}

QCoro::Task<void> SimulatedRouter::connect() { co_return; }

QCoro::Task<RouterDeviceInfo> SimulatedRouter::fetchDeviceInfo()
{
    co_return RouterDeviceInfo{SimulatedRouterFactoryConfiguration::boardName(), stableVersion(),
                               SimulatedRouterFactoryConfiguration::architecture(), m_state.uptime()};
}

QCoro::Task<QList<NetworkInterface>> SimulatedRouter::fetchInterfaces()
{
    co_return m_state.interfaces();
}

QCoro::Task<FirewallRuleCounts> SimulatedRouter::fetchFirewallRuleCounts()
{
    co_return m_state.firewallRuleCounts();
}

QCoro::Task<RouterOSMenuItemList> SimulatedRouter::fetchMenuItems(QString menuPath)
{
    if (menuPath == QLatin1String("/system resource")) {
        co_return RouterOSMenuItemList{RouterOSMenuItem{
            QStringLiteral("*0"),
            {{QStringLiteral("uptime"), m_state.uptime()},
             {QStringLiteral("version"), stableVersion()},
             {QStringLiteral("board-name"), SimulatedRouterFactoryConfiguration::boardName()},
             {QStringLiteral("architecture-name"), SimulatedRouterFactoryConfiguration::architecture()},
             {QStringLiteral("cpu-load"), QStringLiteral("3")},
             {QStringLiteral("free-memory"), QStringLiteral("12.1MiB")}}}};
    }
    co_return m_state.menuItems(menuPath);
}

QCoro::Task<QSet<QString>> SimulatedRouter::fetchFieldValues(QString menuPath, QString whereField,
                                                             QString whereValue, QString returnField)
{
    co_return m_state.fieldValues(menuPath, whereField, whereValue, returnField);
}

QCoro::Task<void> SimulatedRouter::apply(RouterOSCommand command)
{
    m_state.apply(command);
    co_return;
}

QCoro::Task<void> SimulatedRouter::disconnect() { co_return; }

QCoro::Task<QString> SimulatedRouter::runDiagnosticCommand(QString command)
{
    co_return m_state.diagnosticOutput(command);
}

QCoro::Task<QByteArray> SimulatedRouter::exportConfiguration()
{
    co_return m_state.exportConfiguration(QDateTime::currentDateTimeUtc()).toUtf8();
}

QCoro::Task<void> SimulatedRouter::flushConnections(QString, QString) { co_return; }

QCoro::Task<void> SimulatedRouter::resetToFactoryDefaults(FactoryResetOptions)
{
    m_state.resetMenus();
    co_return;
}

QCoro::Task<bool> SimulatedRouter::hasFlashDirectory() { co_return false; }

QCoro::Task<void> SimulatedRouter::uploadScript(QString remoteName, QString contents)
{
    m_state.uploadScript(remoteName, contents);
    co_return;
}

QCoro::Task<QString> SimulatedRouter::uploadFiles(QList<HotspotLoginPage::File>, QString directory)
{
    co_return directory;
}

QCoro::Task<bool> SimulatedRouter::requestDeviceModeChange(QString, std::function<void(QString)>)
{
    co_return false;
}

QCoro::Task<void> SimulatedRouter::applyRestoreScript(QString remoteName)
{
    m_state.applyRestoreScript(remoteName);
    co_return;
}

QCoro::Task<void> SimulatedRouter::reboot() { co_return; }

QCoro::Task<void> SimulatedRouter::checkForPackageUpdates() { co_return; }

QCoro::Task<void> SimulatedRouter::installPackageUpdate() { co_return; }

QCoro::Task<QString> SimulatedRouter::upgradeRouterboardFirmware()
{
    co_return QStringLiteral("Firmware is already up to date (Testumgebung).");
}

QCoro::Task<RouterPackageList> SimulatedRouter::fetchPackages()
{
    co_return RouterPackageList{m_state.packages(), 3100000};
}

QCoro::Task<void> SimulatedRouter::runPackageAction(RouterPackageAction action, QString name)
{
    m_state.runPackageAction(action, name);
    co_return;
}

QCoro::Task<void> SimulatedRouter::applyPackageChanges()
{
    m_state.applyPackageChanges();
    co_return;
}
