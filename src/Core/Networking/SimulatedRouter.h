#pragma once

#include "Core/Async/Clock.h"
#include "Core/Networking/RouterOSShell.h"
#include "Core/Networking/SimulatedRouterState.h"
#include "Core/Models/PortScanTable.h"

#include <memory>
#include <utility>

// The router of the test environment: answers every transport and shell
// operation from an in-memory configuration, with no network and no delay.
// Its coroutines complete before they return. Changes last as long as the
// process.
class SimulatedRouter final : public RouterOSShell
{
public:
    // The host name that selects the test environment, compared exactly.
    // ".invalid" never resolves, so no real router can have it.
    static constexpr QLatin1String reservedHost{"testumgebung.invalid"};

    // The one router of the process, made on first use and never destroyed.
    static const std::shared_ptr<SimulatedRouter> &shared();

    // A router of its own, for tests; the program uses shared().
    explicit SimulatedRouter(Clock &clock = Clock::steady());

    // What a port scan of a device shows in the test environment: one pair
    // per entry of PortScanTable::commonPorts, HTTP and HTTPS open.
    static QList<std::pair<PortScanTable::PortInfo, PortScanTable::PortStatus>> portScan();

    static SimulatedRouterState::Menus factoryMenus()
    {
        return SimulatedRouterFactoryConfiguration::menus();
    }

    // Back to the state of a fresh process, for tests that share the router.
    void resetAll() { m_state.resetAll(); }

    RouterOSTransportKind kind() const override { return RouterOSTransportKind::rest; }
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
    // Only the menus return to the factory configuration; the options do not
    // matter here.
    QCoro::Task<void> resetToFactoryDefaults(FactoryResetOptions options) override;
    QCoro::Task<bool> hasFlashDirectory() override;
    QCoro::Task<void> uploadScript(QString remoteName, QString contents) override;
    QCoro::Task<QString> uploadFiles(QList<HotspotLoginPage::File> files,
                                     QString directory) override;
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

private:
    SimulatedRouterState m_state;
};
