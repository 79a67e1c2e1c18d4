#pragma once

#include "Core/Models/ApplyProgress.h"
#include "Core/Models/DevicePortGroup.h"
#include "Core/Models/LanDevice.h"
#include "Core/Models/NetworkToolResult.h"
#include "Core/Models/PortScanResult.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/NetworkToolsService.h"
#include "Core/Services/RouterChange.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class RouterAccess;

// State and logic of the "LAN-Scanner" tab: the devices on the router's
// local networks read from its leases, ARP table and bridge hosts, grouped
// by port; making a lease static and removing a static lease; ping,
// traceroute and a DNS lookup run by the router; the port scan from this
// computer. Shows and translates nothing. GUI thread only.
//
// Every change of a published field emits the signal of its group (listed
// with the signals). When the connection
// turns to another router, everything read from the old one is dropped and
// the list is read again from the new one. The operations that wait return
// their task; the screen lets it run on its own.
class DevicesViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool internetPortUnknown READ isInternetPortUnknown NOTIFY listChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool applying READ isApplying NOTIFY changeStateChanged)
    Q_PROPERTY(bool needsDeviceReconnect READ needsDeviceReconnect NOTIFY changeStateChanged)
    Q_PROPERTY(bool runningNetworkTool READ isRunningNetworkTool NOTIFY diagnosticsChanged)

public:
    // Step texts of the static-lease changes.
    static QString backupStepText() { return QStringLiteral("Sichere aktuelle Konfiguration…"); }
    static QString backupDoneText() { return QStringLiteral("Aktuelle Konfiguration gesichert"); }
    static QString confirmStaticStepText() { return QStringLiteral("Prüfe, ob der Router den Eintrag übernommen hat…"); }
    static QString confirmStaticDoneText() { return QStringLiteral("Eintrag beim Router bestätigt"); }
    static QString confirmRemovalStepText() { return QStringLiteral("Prüfe, ob der Router den Eintrag entfernt hat…"); }
    static QString confirmRemovalDoneText() { return QStringLiteral("Eintrag beim Router entfernt"); }

    DevicesViewModel(RouterAccess &connection, BackupService backupService, QObject *parent = nullptr);

    // Published state.
    const QList<LanDevice> &devices() const { return m_devices; }
    const QList<DevicePortGroup> &portGroups() const { return m_portGroups; }
    bool isLoading() const { return m_isLoading; }
    // The list was read without knowing the internet port (its NAT rule or
    // interface list could not be read): the ARP rows of every port are in it.
    bool isInternetPortUnknown() const { return m_isInternetPortUnknown; }
    // Why the last load failed; the list it left is the one before.
    const std::optional<QString> &loadError() const { return m_loadError; }
    const std::optional<LanDevice> &pendingStaticAssignment() const { return m_pendingStaticAssignment; }
    const std::optional<LanDevice> &pendingStaticRemoval() const { return m_pendingStaticRemoval; }
    bool isApplying() const { return m_change.isRunning; }
    const std::optional<QString> &applyError() const { return m_change.error; }
    const ApplyProgress &progress() const { return m_change.progress; }
    bool needsDeviceReconnect() const { return m_needsDeviceReconnect; }
    const std::optional<NetworkToolResult> &networkToolResult() const { return m_networkToolResult; }
    // A diagnostic or a port scan runs; only one at a time.
    bool isRunningNetworkTool() const { return m_isRunningNetworkTool; }
    const std::optional<QString> &networkToolError() const { return m_networkToolError; }
    const std::optional<PortScanResult> &portScanResult() const { return m_portScanResult; }

    // What the screen's menus, dialogs, sheets and alerts set and clear.
    void setPendingStaticAssignment(const std::optional<LanDevice> &device);
    void setPendingStaticRemoval(const std::optional<LanDevice> &device);
    void setApplyError(const std::optional<QString> &text);
    void setNetworkToolResult(const std::optional<NetworkToolResult> &result);
    void setNetworkToolError(const std::optional<QString> &text);
    void setPortScanResult(const std::optional<PortScanResult> &result);

    // The commands the confirmations show and send, for the pending device.
    std::optional<RouterOSCommand> pendingCommand() const;
    std::optional<RouterOSCommand> pendingRemovalCommand() const;
    // The command making `device`'s lease static, or removing it; nothing
    // for a device without a lease.
    static std::optional<RouterOSCommand> makeStaticCommand(const LanDevice &device);
    static std::optional<RouterOSCommand> removeStaticCommand(const LanDevice &device);

    // Reads the router's tables one after another and replaces both lists;
    // a failed read of a device table leaves them as they were and sets
    // loadError, one of the internet port sets isInternetPortUnknown. Never fails.
    QCoro::Task<void> load();

    // The static-lease changes for the pending device: the session backup
    // when due, the command, a read-back of the lease on the router and a
    // new load. Never fail; the outcome is in progress and applyError. A
    // change asked for while one runs does nothing.
    QCoro::Task<void> confirmStaticAssignment();
    QCoro::Task<void> confirmStaticRemoval();
    // Closes the progress card of the last change.
    void dismissProgress();

    // A diagnostic: runs `action` with the connection's credentials and
    // publishes its output under `title`, or its error in networkToolError.
    // Nothing without credentials or while a tool runs. Returns at once.
    using NetworkToolAction = std::function<QCoro::Task<QString>(RouterOSCredentials)>;
    void runNetworkTool(const QString &title, NetworkToolAction action);
    // Four pings to the device's address, "Ping: <address>".
    void runPing(const LanDevice &device);
    // "Traceroute: <address>".
    void runTraceroute(const LanDevice &device);
    // The device's host name resolved by the router, "DNS-Auflösung: <name>";
    // nothing for a device without a host name.
    void runDnsLookup(const LanDevice &device);

    // Scans the device's common TCP ports from this computer (the canned
    // answer in the test environment); nothing while a tool runs. Returns
    // at once; the outcome is portScanResult.
    void runPortScan(const LanDevice &device);

    // "name (address)" when the device has a host name, else the address.
    static QString deviceLabel(const LanDevice &device);

Q_SIGNALS:
    // devices(), portGroups() and isInternetPortUnknown(): replaced or cleared.
    void listChanged();
    // isLoading() and loadError().
    void loadingChanged();
    // pendingStaticAssignment() and pendingStaticRemoval().
    void pendingChangeChanged();
    // The static-lease change: isApplying(), applyError(), progress() and
    // needsDeviceReconnect().
    void changeStateChanged();
    // The diagnostics and the port scan: isRunningNetworkTool(),
    // networkToolResult(), networkToolError() and portScanResult().
    void diagnosticsChanged();

private:
    enum class StaticChange { assign, remove };

    QCoro::Task<void> runStaticChange(StaticChange change);
    QCoro::Task<void> confirmStaticLease(QString leaseID) const;
    QCoro::Task<void> confirmLeaseRemoved(QString leaseID) const;
    QCoro::Task<void> scanPorts(LanDevice device);
    QCoro::Task<void> runTool(QString title, NetworkToolAction action, RouterOSCredentials credentials);
    void followConnection();
    void forgetRouter();

    template<typename Field, typename Value>
    void publish(Field &field, Value &&value, void (DevicesViewModel::*group)())
    {
        field = std::forward<Value>(value);
        Q_EMIT(this->*group)();
    }

    RouterAccess &m_connection;
    BackupService m_backupService;
    NetworkToolsService m_networkTools;
    // Raised by every load: only the latest one publishes.
    quint64 m_loadGeneration = 0;
    // The list was read at least once; a new router gets it read again.
    bool m_hasLoaded = false;
    bool m_reloadWhenConnected = false;

    QList<LanDevice> m_devices;
    QList<DevicePortGroup> m_portGroups;
    bool m_isInternetPortUnknown = false;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    std::optional<LanDevice> m_pendingStaticAssignment;
    std::optional<LanDevice> m_pendingStaticRemoval;
    // The running or last static-lease change.
    RouterChange::State m_change;
    bool m_needsDeviceReconnect = false;
    std::optional<NetworkToolResult> m_networkToolResult;
    bool m_isRunningNetworkTool = false;
    std::optional<QString> m_networkToolError;
    std::optional<PortScanResult> m_portScanResult;
};
