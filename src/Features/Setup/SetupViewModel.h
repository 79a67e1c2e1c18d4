#pragma once

#include "Core/Models/ApplyProgress.h"
#include "Core/Models/BridgeMemberPortsReport.h"
#include "Core/Models/FirewallConfig.h"
#include "Core/Models/FirewallRuleCounts.h"
#include "Core/Models/LanDhcpConfig.h"
#include "Core/Models/NetworkInterface.h"
#include "Core/Models/PortConflict.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/VlanEntry.h"
#include "Core/Models/WanConfig.h"
#include "Core/Models/WifiNetworkConfig.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/RouterChange.h"
#include "Features/Setup/SetupMode.h"
#include "Features/Setup/SetupStep.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

class RouterAccess;

// The whole state of the setup wizard: the page shown, the mode, the
// answers of every page, what the background checks found on the router,
// and the apply run. The setup tab owns one for as long as it exists; the
// pages read it and edit its answers through the setters.
//
// GUI thread only. Each group of published fields has its own signal
// (listed with the signals), emitted only when something of the group
// changed, so that a page follows just the groups it shows. Background reads
// answer into it between their awaits; an answer for a LAN that was checked
// again, removed or reset, or that came from a router the connection has
// left, is dropped.
class SetupViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SetupStep step READ step NOTIFY stepChanged)
    Q_PROPERTY(SetupMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool vlanSectionEnabled READ vlanSectionEnabled WRITE setVlanSectionEnabled NOTIFY vlansChanged)
    Q_PROPERTY(bool firewallSectionEnabled READ firewallSectionEnabled WRITE setFirewallSectionEnabled
                   NOTIFY firewallChanged)
    Q_PROPERTY(bool wanStepValid READ wanStepIsValid NOTIFY wanStepValidChanged)
    Q_PROPERTY(bool lanStepValid READ lanStepIsValid NOTIFY lanStepValidChanged)
    Q_PROPERTY(bool vlanStepValid READ vlanStepIsValid NOTIFY vlanStepValidChanged)
    Q_PROPERTY(bool wifiStepValid READ wifiStepIsValid NOTIFY wifiStepValidChanged)
    Q_PROPERTY(qint64 totalApplySteps READ totalApplySteps NOTIFY planChanged)
    Q_PROPERTY(bool loadingFirewallRuleCounts READ isLoadingFirewallRuleCounts NOTIFY firewallRuleCountsChanged)
    Q_PROPERTY(bool applying READ isApplying NOTIFY applyChanged)
    Q_PROPERTY(bool didApplySuccessfully READ didApplySuccessfully NOTIFY applyChanged)

public:
    using BackupOperation = std::function<QCoro::Task<void>(RouterOSCredentials)>;

    static const QString backupStep;
    static const QString backupDoneStep;
    static const QString backupSkippedStep;
    static const QString skippedSuffix;

    // `createBackup` is the backup step of the apply run; none: the backup
    // service's own backup.
    SetupViewModel(RouterAccess &connection, BackupService backupService,
                   BackupOperation createBackup = {}, QObject *parent = nullptr);

    // The interfaces the wizard offers: the router's without loopback.
    static QList<NetworkInterface> configurableInterfaces(const QList<NetworkInterface> &interfaces);

    // --- Answers ---------------------------------------------------------
    // Setters that change nothing announce nothing.
    // stepChanged:
    SetupStep step() const { return m_step; }
    // modeChanged:
    SetupMode mode() const { return m_mode; }
    void setMode(SetupMode mode);
    // wanChanged:
    const WanConfig &wanConfig() const { return m_wanConfig; }
    void setWanConfig(const WanConfig &config);
    // One text of the WAN answers (port, address, gateway, PPPoE login).
    void setWanField(QString WanConfig::*field, const QString &value);
    void setWanMode(WanConnectionMode mode);
    // lansChanged:
    const QList<LanDhcpConfig> &lanConfigs() const { return m_lanConfigs; }
    std::optional<LanDhcpConfig> lan(const QUuid &id) const;
    // Replaces the LAN with the same id; an unknown id changes nothing (nor
    // do the narrower setters below).
    void updateLan(const LanDhcpConfig &lan);
    void setLanInterfaceName(const QUuid &id, const QString &interfaceName);
    void setLanIsolated(const QUuid &id, bool isolated);
    // The address fields of `from` (LanDhcpConfig::takeAddresses).
    void setLanAddresses(const QUuid &id, const LanDhcpConfig &from);
    // vlansChanged:
    bool vlanSectionEnabled() const { return m_vlanSectionEnabled; }
    void setVlanSectionEnabled(bool enabled);
    const QList<VlanEntry> &vlans() const { return m_vlans; }
    void setVlans(const QList<VlanEntry> &vlans);
    void updateVlan(const VlanEntry &vlan);
    // One text of the VLAN (name, parent interface, addresses, pool).
    void setVlanField(const QUuid &id, QString VlanEntry::*field, const QString &value);
    void setVlanID(const QUuid &id, qint64 vlanID);
    void setVlanIsolated(const QUuid &id, bool isolated);
    void removeVlan(const QUuid &id);
    // wifiChanged:
    const QList<WifiNetworkConfig> &wifiNetworks() const { return m_wifiNetworks; }
    // Replaces the radio's entry of the same interface.
    void updateWifiNetwork(const WifiNetworkConfig &network);
    void setWifiEnabled(const QString &interfaceName, bool enabled);
    // The network name or the password of the radio.
    void setWifiField(const QString &interfaceName, QString WifiNetworkConfig::*field, const QString &value);
    const QList<NetworkInterface> &unsupportedWifiInterfaces() const { return m_unsupportedWifiInterfaces; }
    // firewallChanged (also when isolatedNetworkNames() or
    // firewallCutsCurrentConnection() and the interface it names change):
    bool firewallSectionEnabled() const { return m_firewallSectionEnabled; }
    void setFirewallSectionEnabled(bool enabled);

    // --- What the background checks found --------------------------------
    // firewallRuleCountsChanged:
    const std::optional<FirewallRuleCounts> &existingFirewallRuleCounts() const { return m_existingFirewallRuleCounts; }
    bool isLoadingFirewallRuleCounts() const { return m_isLoadingFirewallRuleCounts; }
    const FirewallConfig::ManagementAccess &managementAccess() const { return m_managementAccess; }
    const std::optional<QString> &firewallRuleCountsError() const { return m_firewallRuleCountsError; }
    // bridgeMemberPortsChanged:
    const QMap<QString, QStringList> &bridgeMemberPorts() const { return m_bridgeMemberPorts; }
    const std::optional<QString> &bridgeMemberPortsError() const { return m_bridgeMemberPortsError; }
    const std::optional<BridgeMemberPortsReport> &bridgeMemberPortsReport() const { return m_bridgeMemberPortsReport; }
    // portConflictsChanged:
    const QHash<QUuid, PortConflict> &lanPortConflicts() const { return m_lanPortConflicts; }
    const QSet<QUuid> &isCheckingPortConflict() const { return m_isCheckingPortConflict; }
    const QSet<QUuid> &acknowledgedPortConflicts() const { return m_acknowledgedPortConflicts; }
    // The user confirmed the LAN's conflict on the LAN page.
    void acknowledgePortConflict(const QUuid &id);
    // existingLanNetworksChanged:
    const QSet<QUuid> &detectedExistingLanNetworks() const { return m_detectedExistingLanNetworks; }
    const QSet<QUuid> &isLoadingExistingLanNetwork() const { return m_isLoadingExistingLanNetwork; }

    // --- The apply run (applyChanged) ----------------------------------------
    bool isApplying() const { return m_change.isRunning; }
    const ApplyProgress &progress() const { return m_change.progress; }
    const std::optional<QString> &applyError() const { return m_change.error; }
    void clearApplyError();
    bool didApplySuccessfully() const { return m_change.succeeded; }

    // --- Operations ---------------------------------------------------------
    void resetToInitialState();
    void goNext();
    void goBack();
    void applySimpleModeConstraints();
    // Keeps earlier choices that still name an interface of the router.
    void prepareDefaults(const QList<NetworkInterface> &interfaces);
    void addLan();
    // The last LAN stays.
    void removeLan(const QUuid &id);
    void addVlan();

    // --- Derived values ----------------------------------------------------
    // They change with the groups they are read from; what the plan is
    // built from announces planChanged.
    QList<FirewallConfig::NetworkSegment> networkSegments() const;
    QStringList isolatedNetworkNames() const;
    bool hasUnresolvedPortConflict(const QUuid &id) const;
    // The member ports of the bridge of that name, else the name alone.
    QStringList involvedPorts(const QString &interfaceName) const;
    // involvedPorts as they will be after the run: without the ports that
    // another network of the plan takes out of the bridge for itself.
    QStringList portsAfterApply(const QString &interfaceName) const;
    // The networks marked "isolieren" that the run will not isolate,
    // because the firewall section is off.
    QStringList unappliedIsolationNames() const;
    // The firewall the plan builds, on the interface internet traffic
    // leaves through.
    FirewallConfig firewallConfig() const;
    // Built once per change of the answers, not per read.
    const QList<RouterOSCommand> &plannedCommands() const;
    qint64 totalApplySteps() const;
    // The network pairs whose open connections the run cuts after the
    // commands, in the run's order; none without the firewall section.
    QList<FirewallConfig::SegmentPair> flushPairs() const;
    // Another LAN of the wizard uses the same interface: the two would
    // become one network on the router.
    bool lanSharesInterface(const QUuid &id) const;
    // Another VLAN has the same ID.
    bool vlanSharesID(const QUuid &id) const;
    // The firewall's drop of the internet's access to the router meets the
    // interface this program reaches the router through.
    bool firewallCutsCurrentConnection() const;

    // Whether "Weiter" may be pressed on each page (each with its signal).
    bool wanStepIsValid() const;
    bool lanStepIsValid() const;
    bool vlanStepIsValid() const;
    bool wifiStepIsValid() const;

    // --- Background checks ----------------------------------------------
    // Each starts its read and returns at once.
    void checkPortConflict(const QUuid &id);
    void loadExistingLanNetwork(const QUuid &id);
    // The LAN page's checks for a card it shows: the port check every
    // time; the existing network only once per LAN and interface, so what
    // the user typed survives leaving the page and coming back.
    void startLanChecks(const QUuid &id);
    void loadExistingFirewallRuleCounts();
    QCoro::Task<void> loadBridgeMemberPorts();

    // Starts performApply and returns at once.
    void apply(RouterOSCredentials credentials);
    // Never fails: a failure ends up in applyError.
    QCoro::Task<void> performApply(RouterOSCredentials credentials);

Q_SIGNALS:
    // The answers, one signal per page's section.
    void stepChanged();
    void modeChanged();
    void wanChanged();
    // A LAN added, removed or edited.
    void lansChanged();
    void vlansChanged();
    void wifiChanged();
    void firewallChanged();
    // The validation: whether "Weiter" may be pressed, one signal per page.
    void wanStepValidChanged();
    void lanStepValidChanged();
    void vlanStepValidChanged();
    void wifiStepValidChanged();
    // The plan (plannedCommands, flushPairs, totalApplySteps, portsAfterApply
    // and unappliedIsolationNames) is to be built again: an answer or a
    // check result it is built from changed.
    void planChanged();
    // The background checks and what they found.
    void portConflictsChanged();
    void existingLanNetworksChanged();
    void firewallRuleCountsChanged();
    void bridgeMemberPortsChanged();
    // The apply run's progress, error and success.
    void applyChanged();

private:
    // The groups a change touches, each announced by its signal.
    using Groups = unsigned;
    struct Group
    {
        enum : Groups {
            step = 1u << 0,
            mode = 1u << 1,
            wan = 1u << 2,
            lans = 1u << 3,
            vlans = 1u << 4,
            wifi = 1u << 5,
            firewall = 1u << 6,
            wanValidity = 1u << 7,
            lanValidity = 1u << 8,
            vlanValidity = 1u << 9,
            wifiValidity = 1u << 10,
            plan = 1u << 11,
            portConflicts = 1u << 12,
            existingLanNetworks = 1u << 13,
            firewallRuleCounts = 1u << 14,
            bridgeMemberPorts = 1u << 15,
            apply = 1u << 16,
            all = (1u << 17) - 1,
        };
    };

    // What the firewall page shows of the other answers.
    struct FirewallSummary
    {
        bool sectionEnabled = false;
        QStringList isolatedNetworks;
        // Empty unless the firewall cuts the current connection.
        QString cutInterface;

        bool operator==(const FirewallSummary &other) const = default;
    };
    struct Validity
    {
        bool wan = false;
        bool lan = false;
        bool vlan = false;
        bool wifi = false;
    };

    // Announces `groups`, the plan when an answer it is built from is among
    // them, and each page's validity and the firewall summary when they
    // differ from what was announced last.
    void publish(Groups groups);
    FirewallSummary firewallSummary() const;
    Validity validity() const;
    void clearRouterResults();
    void watchConnection();
    int lanIndex(const QUuid &id) const;
    void forgetLan(const QUuid &id);

    QCoro::Task<void> runCheckPortConflict(QUuid id, QString interfaceName, qint64 generation);
    QCoro::Task<void> runLoadExistingLanNetwork(QUuid id, QString interfaceName, qint64 generation);
    QCoro::Task<void> runLoadFirewallRuleCounts();
    QCoro::Task<void> flushIsolatedNetworkConnections(RouterChange *change, QList<FirewallConfig::SegmentPair> pairs);

    RouterAccess *m_connection;
    BackupService m_backupService;
    BackupOperation m_createBackup;

    SetupStep m_step = SetupStep::mode;
    SetupMode m_mode = SetupMode::simple;
    WanConfig m_wanConfig;
    QList<LanDhcpConfig> m_lanConfigs{LanDhcpConfig()};
    bool m_vlanSectionEnabled = false;
    QList<VlanEntry> m_vlans;
    QList<WifiNetworkConfig> m_wifiNetworks;
    QList<NetworkInterface> m_unsupportedWifiInterfaces;
    bool m_firewallSectionEnabled = false;
    std::optional<FirewallRuleCounts> m_existingFirewallRuleCounts;
    bool m_isLoadingFirewallRuleCounts = false;
    FirewallConfig::ManagementAccess m_managementAccess;
    std::optional<QString> m_firewallRuleCountsError;
    QMap<QString, QStringList> m_bridgeMemberPorts;
    std::optional<QString> m_bridgeMemberPortsError;
    std::optional<BridgeMemberPortsReport> m_bridgeMemberPortsReport;
    QHash<QUuid, PortConflict> m_lanPortConflicts;
    QSet<QUuid> m_isCheckingPortConflict;
    QSet<QUuid> m_acknowledgedPortConflicts;
    // The running or last apply run.
    RouterChange::State m_change;
    QSet<QUuid> m_detectedExistingLanNetworks;
    QSet<QUuid> m_isLoadingExistingLanNetwork;
    QHash<QUuid, qint64> m_lanNetworkRequestGeneration;
    QHash<QUuid, qint64> m_portConflictRequestGeneration;
    // The interface each LAN's existing network was last read for.
    QHash<QUuid, QString> m_loadedLanInterfaces;

    // The connected router changed: its checks run once it answers.
    bool m_checksPending = false;

    mutable std::optional<QList<RouterOSCommand>> m_plan;
    // What was announced last.
    Validity m_validity;
    FirewallSummary m_firewallSummary;
};

