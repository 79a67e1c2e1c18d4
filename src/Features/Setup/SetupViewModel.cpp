#include "Features/Setup/SetupViewModel.h"

#include "Core/Models/DhcpServerCommandBuilder.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/InputValidation.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/UnknownValue.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterAnalyses.h"
#include "Core/Services/RouterChange.h"
#include "Core/Services/SessionBackupPolicy.h"
#include "Core/Services/SideSessions.h"
#include "Core/Services/TolerantWrites.h"

#include <QPointer>

#include <algorithm>

const QString SetupViewModel::backupStep = QStringLiteral("Sichere aktuelle Konfiguration…");
const QString SetupViewModel::backupDoneStep = QStringLiteral("Aktuelle Konfiguration gesichert");
const QString SetupViewModel::backupSkippedStep = QStringLiteral("Sicherung übersprungen (manuelle Sicherung von eben)");
const QString SetupViewModel::skippedSuffix = QStringLiteral(" — bereits vorhanden, übersprungen");

namespace {

bool isLoopback(const NetworkInterface &interface)
{
    return interface.type.toLower() == QLatin1String("loopback");
}

bool hasName(const QList<NetworkInterface> &interfaces, const QString &name)
{
    return std::any_of(interfaces.cbegin(), interfaces.cend(),
                       [&name](const NetworkInterface &interface) { return interface.name == name; });
}

// A new VLAN's name, in the language of the screens. It is the user's own
// name from then on (shown, never translated, never sent as a name).
QString defaultVlanName(const QString &language)
{
    if (language == QLatin1String("en"))
        return QStringLiteral("Guests");
    if (language == QLatin1String("pt"))
        return QStringLiteral("Convidados");
    return QStringLiteral("Gäste");
}

// Sets `field` of the first of `entries` that `matches`; true when that
// changed it.
template<typename Entry, typename Value, typename Matches>
bool setField(QList<Entry> &entries, const Matches &matches, Value Entry::*field, const Value &value)
{
    const auto found = std::find_if(entries.cbegin(), entries.cend(), matches);
    if (found == entries.cend() || (*found).*field == value)
        return false;
    entries[found - entries.cbegin()].*field = value;
    return true;
}

auto hasId(const QUuid &id)
{
    return [&id](const auto &entry) { return entry.id == id; };
}

auto isOnInterface(const QString &interfaceName)
{
    return [&interfaceName](const WifiNetworkConfig &network) { return network.interfaceName == interfaceName; };
}

} // namespace

SetupViewModel::SetupViewModel(RouterAccess &connection, BackupService backupService,
                               BackupOperation createBackup, QObject *parent)
    : QObject(parent), m_connection(&connection), m_backupService(std::move(backupService)),
      m_createBackup(std::move(createBackup))
{
    if (!m_createBackup) {
        // A copy of the service: the backup ends well also when the view
        // model is gone by then.
        m_createBackup = [service = m_backupService](RouterOSCredentials credentials) mutable -> QCoro::Task<void> {
            co_await service.createBackup(std::move(credentials));
        };
    }
    watchConnection();
    prepareDefaults(m_connection->interfaces());
    m_validity = validity();
    m_firewallSummary = firewallSummary();
}

QList<NetworkInterface> SetupViewModel::configurableInterfaces(const QList<NetworkInterface> &interfaces)
{
    QList<NetworkInterface> result;
    std::copy_if(interfaces.cbegin(), interfaces.cend(), std::back_inserter(result),
                 [](const NetworkInterface &interface) { return !isLoopback(interface); });
    return result;
}

void SetupViewModel::publish(Groups groups)
{
    // Everything is settled before the first signal: a page that follows
    // one reads the others' state as it is now, and may change it again.
    if (groups & (Group::wan | Group::lans | Group::vlans | Group::wifi | Group::firewall))
        groups |= Group::plan;
    if (groups & Group::plan)
        m_plan.reset();
    const auto compare = [&groups](bool now, bool &shown, Groups group) {
        if (now != shown) {
            shown = now;
            groups |= group;
        }
    };
    const Validity now = validity();
    compare(now.wan, m_validity.wan, Group::wanValidity);
    compare(now.lan, m_validity.lan, Group::lanValidity);
    compare(now.vlan, m_validity.vlan, Group::vlanValidity);
    compare(now.wifi, m_validity.wifi, Group::wifiValidity);
    if (FirewallSummary summary = firewallSummary(); summary != m_firewallSummary) {
        m_firewallSummary = std::move(summary);
        groups |= Group::firewall;
    }
    const std::pair<Groups, void (SetupViewModel::*)()> announcements[] = {
        {Group::step, &SetupViewModel::stepChanged},
        {Group::mode, &SetupViewModel::modeChanged},
        {Group::wan, &SetupViewModel::wanChanged},
        {Group::lans, &SetupViewModel::lansChanged},
        {Group::vlans, &SetupViewModel::vlansChanged},
        {Group::wifi, &SetupViewModel::wifiChanged},
        {Group::firewall, &SetupViewModel::firewallChanged},
        {Group::portConflicts, &SetupViewModel::portConflictsChanged},
        {Group::existingLanNetworks, &SetupViewModel::existingLanNetworksChanged},
        {Group::firewallRuleCounts, &SetupViewModel::firewallRuleCountsChanged},
        {Group::bridgeMemberPorts, &SetupViewModel::bridgeMemberPortsChanged},
        {Group::wanValidity, &SetupViewModel::wanStepValidChanged},
        {Group::lanValidity, &SetupViewModel::lanStepValidChanged},
        {Group::vlanValidity, &SetupViewModel::vlanStepValidChanged},
        {Group::wifiValidity, &SetupViewModel::wifiStepValidChanged},
        {Group::plan, &SetupViewModel::planChanged},
        {Group::apply, &SetupViewModel::applyChanged},
    };
    QPointer<SetupViewModel> self(this);
    for (const auto &[group, signal] : announcements) {
        if (!(groups & group))
            continue;
        Q_EMIT(this->*signal)();
        // A slot may have deleted the view model (its window closing).
        if (!self)
            return;
    }
}

SetupViewModel::Validity SetupViewModel::validity() const
{
    return {wanStepIsValid(), lanStepIsValid(), vlanStepIsValid(), wifiStepIsValid()};
}

SetupViewModel::FirewallSummary SetupViewModel::firewallSummary() const
{
    return {m_firewallSectionEnabled, isolatedNetworkNames(),
            firewallCutsCurrentConnection() ? m_wanConfig.internetInterfaceName() : QString()};
}

// --- Answers -------------------------------------------------------------------

void SetupViewModel::setMode(SetupMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    publish(Group::mode);
}

void SetupViewModel::setWanConfig(const WanConfig &config)
{
    if (m_wanConfig == config)
        return;
    m_wanConfig = config;
    publish(Group::wan);
}

void SetupViewModel::setWanField(QString WanConfig::*field, const QString &value)
{
    if (m_wanConfig.*field == value)
        return;
    m_wanConfig.*field = value;
    publish(Group::wan);
}

void SetupViewModel::setWanMode(WanConnectionMode mode)
{
    if (m_wanConfig.mode == mode)
        return;
    m_wanConfig.mode = mode;
    publish(Group::wan);
}

int SetupViewModel::lanIndex(const QUuid &id) const
{
    for (int i = 0; i < m_lanConfigs.size(); ++i) {
        if (m_lanConfigs.at(i).id == id)
            return i;
    }
    return -1;
}

std::optional<LanDhcpConfig> SetupViewModel::lan(const QUuid &id) const
{
    const int index = lanIndex(id);
    if (index < 0)
        return std::nullopt;
    return m_lanConfigs.at(index);
}

void SetupViewModel::updateLan(const LanDhcpConfig &lan)
{
    const int index = lanIndex(lan.id);
    if (index < 0 || m_lanConfigs.at(index) == lan)
        return;
    m_lanConfigs[index] = lan;
    publish(Group::lans);
}

void SetupViewModel::setLanInterfaceName(const QUuid &id, const QString &interfaceName)
{
    if (setField(m_lanConfigs, hasId(id), &LanDhcpConfig::interfaceName, interfaceName))
        publish(Group::lans);
}

void SetupViewModel::setLanIsolated(const QUuid &id, bool isolated)
{
    if (setField(m_lanConfigs, hasId(id), &LanDhcpConfig::isolated, isolated))
        publish(Group::lans);
}

void SetupViewModel::setLanAddresses(const QUuid &id, const LanDhcpConfig &from)
{
    const int index = lanIndex(id);
    if (index < 0)
        return;
    LanDhcpConfig taken = m_lanConfigs.at(index);
    taken.takeAddresses(from);
    if (taken == m_lanConfigs.at(index))
        return;
    m_lanConfigs[index] = std::move(taken);
    publish(Group::lans);
}

void SetupViewModel::setVlanSectionEnabled(bool enabled)
{
    if (m_vlanSectionEnabled == enabled)
        return;
    m_vlanSectionEnabled = enabled;
    publish(Group::vlans);
}

void SetupViewModel::setVlans(const QList<VlanEntry> &vlans)
{
    if (m_vlans == vlans)
        return;
    m_vlans = vlans;
    publish(Group::vlans);
}

void SetupViewModel::updateVlan(const VlanEntry &vlan)
{
    for (VlanEntry &entry : m_vlans) {
        if (entry.id == vlan.id) {
            if (entry == vlan)
                return;
            entry = vlan;
            publish(Group::vlans);
            return;
        }
    }
}

void SetupViewModel::setVlanField(const QUuid &id, QString VlanEntry::*field, const QString &value)
{
    if (setField(m_vlans, hasId(id), field, value))
        publish(Group::vlans);
}

void SetupViewModel::setVlanID(const QUuid &id, qint64 vlanID)
{
    if (setField(m_vlans, hasId(id), &VlanEntry::vlanID, vlanID))
        publish(Group::vlans);
}

void SetupViewModel::setVlanIsolated(const QUuid &id, bool isolated)
{
    if (setField(m_vlans, hasId(id), &VlanEntry::isolated, isolated))
        publish(Group::vlans);
}

void SetupViewModel::removeVlan(const QUuid &id)
{
    if (m_vlans.removeIf([&id](const VlanEntry &vlan) { return vlan.id == id; }) > 0)
        publish(Group::vlans);
}

void SetupViewModel::updateWifiNetwork(const WifiNetworkConfig &network)
{
    for (WifiNetworkConfig &entry : m_wifiNetworks) {
        if (entry.interfaceName == network.interfaceName) {
            if (entry == network)
                return;
            entry = network;
            publish(Group::wifi);
            return;
        }
    }
}

void SetupViewModel::setWifiEnabled(const QString &interfaceName, bool enabled)
{
    if (setField(m_wifiNetworks, isOnInterface(interfaceName), &WifiNetworkConfig::enabled, enabled))
        publish(Group::wifi);
}

void SetupViewModel::setWifiField(const QString &interfaceName, QString WifiNetworkConfig::*field,
                                  const QString &value)
{
    if (setField(m_wifiNetworks, isOnInterface(interfaceName), field, value))
        publish(Group::wifi);
}

void SetupViewModel::setFirewallSectionEnabled(bool enabled)
{
    if (m_firewallSectionEnabled != enabled) {
        m_firewallSectionEnabled = enabled;
        Groups groups = Group::firewall;
        if (!enabled && (m_existingFirewallRuleCounts || m_firewallRuleCountsError)) {
            m_existingFirewallRuleCounts.reset();
            m_firewallRuleCountsError.reset();
            groups |= Group::firewallRuleCounts;
        }
        publish(groups);
    }
    // Also when it was on already: counts that a change of router cleared.
    if (enabled)
        loadExistingFirewallRuleCounts();
}

void SetupViewModel::acknowledgePortConflict(const QUuid &id)
{
    if (m_acknowledgedPortConflicts.contains(id))
        return;
    m_acknowledgedPortConflicts.insert(id);
    // An acknowledged conflict's clearing commands are part of the plan.
    publish(Group::portConflicts | Group::plan);
}

void SetupViewModel::clearApplyError()
{
    if (!m_change.error)
        return;
    m_change.error.reset();
    publish(Group::apply);
}

// --- Operations -----------------------------------------------------------------

void SetupViewModel::resetToInitialState()
{
    m_step = SetupStep::mode;
    m_mode = SetupMode::simple;
    m_wanConfig = WanConfig();
    m_lanConfigs = {LanDhcpConfig()};
    m_vlanSectionEnabled = false;
    m_vlans.clear();
    m_wifiNetworks.clear();
    m_unsupportedWifiInterfaces.clear();
    m_firewallSectionEnabled = false;
    m_existingFirewallRuleCounts.reset();
    m_isLoadingFirewallRuleCounts = false;
    m_firewallRuleCountsError.reset();
    m_lanPortConflicts.clear();
    m_isCheckingPortConflict.clear();
    m_acknowledgedPortConflicts.clear();
    m_portConflictRequestGeneration.clear();
    m_detectedExistingLanNetworks.clear();
    m_isLoadingExistingLanNetwork.clear();
    m_lanNetworkRequestGeneration.clear();
    m_loadedLanInterfaces.clear();
    m_bridgeMemberPorts.clear();
    m_bridgeMemberPortsError.reset();
    m_bridgeMemberPortsReport.reset();
    m_change.progress = ApplyProgress();
    m_change.error.reset();
    m_change.succeeded = false;
    prepareDefaults(m_connection->interfaces());
    publish(Group::all);
}

void SetupViewModel::goNext()
{
    const SetupStep before = m_step;
    switch (m_step) {
    case SetupStep::mode:
        if (m_mode == SetupMode::simple)
            applySimpleModeConstraints();
        m_step = SetupStep::wan;
        break;
    case SetupStep::wan: m_step = SetupStep::lan; break;
    case SetupStep::lan: m_step = m_mode == SetupMode::expert ? SetupStep::vlan : SetupStep::wifi; break;
    case SetupStep::vlan: m_step = SetupStep::wifi; break;
    case SetupStep::wifi: m_step = SetupStep::firewall; break;
    case SetupStep::firewall: m_step = SetupStep::review; break;
    case SetupStep::review: break;
    }
    if (m_step != before)
        publish(Group::step);
}

void SetupViewModel::goBack()
{
    const SetupStep before = m_step;
    switch (m_step) {
    case SetupStep::mode: break;
    case SetupStep::wan: m_step = SetupStep::mode; break;
    case SetupStep::lan: m_step = SetupStep::wan; break;
    case SetupStep::vlan: m_step = SetupStep::lan; break;
    case SetupStep::wifi: m_step = m_mode == SetupMode::expert ? SetupStep::vlan : SetupStep::lan; break;
    case SetupStep::firewall: m_step = SetupStep::wifi; break;
    case SetupStep::review: m_step = SetupStep::firewall; break;
    }
    if (m_step != before)
        publish(Group::step);
}

void SetupViewModel::applySimpleModeConstraints()
{
    Groups groups = 0;
    if (m_vlanSectionEnabled || !m_vlans.isEmpty()) {
        m_vlanSectionEnabled = false;
        m_vlans.clear();
        groups |= Group::vlans;
    }
    if (m_lanConfigs.size() > 1 || (!m_lanConfigs.isEmpty() && m_lanConfigs.first().isolated)) {
        while (m_lanConfigs.size() > 1)
            forgetLan(m_lanConfigs.takeLast().id);
        if (!m_lanConfigs.isEmpty())
            m_lanConfigs.first().isolated = false;
        groups |= Group::lans | Group::portConflicts | Group::existingLanNetworks;
    }
    if (!m_firewallSectionEnabled) {
        m_firewallSectionEnabled = true;
        groups |= Group::firewall;
    }
    if (groups)
        publish(groups);
    loadExistingFirewallRuleCounts();
}

void SetupViewModel::prepareDefaults(const QList<NetworkInterface> &allInterfaces)
{
    const QList<NetworkInterface> interfaces = configurableInterfaces(allInterfaces);
    if (interfaces.isEmpty())
        return;
    const auto typeContains = [](const NetworkInterface &interface, QLatin1String word) {
        return interface.type.toLower().contains(word);
    };
    const auto firstWhere = [&interfaces](const auto &matches) -> std::optional<QString> {
        for (const NetworkInterface &interface : interfaces) {
            if (matches(interface))
                return interface.name;
        }
        return std::nullopt;
    };

    Groups groups = 0;
    if (!hasName(interfaces, m_wanConfig.interfaceName)) {
        groups |= Group::wan;
        m_wanConfig.interfaceName
            = firstWhere([&](const NetworkInterface &i) { return typeContains(i, QLatin1String("ether")); })
                  .value_or(interfaces.first().name);
    }
    if (!m_lanConfigs.isEmpty() && !hasName(interfaces, m_lanConfigs.first().interfaceName)) {
        groups |= Group::lans;
        const QString wan = m_wanConfig.interfaceName;
        m_lanConfigs.first().interfaceName
            = firstWhere([&](const NetworkInterface &i) { return typeContains(i, QLatin1String("bridge")); })
                  .value_or(firstWhere([&](const NetworkInterface &i) { return i.name != wan; })
                                .value_or(interfaces.first().name));
    }
    if (m_wifiNetworks.isEmpty()) {
        for (const NetworkInterface &interface : interfaces) {
            if (interface.type.toLower() == QLatin1String("wlan"))
                m_wifiNetworks.append(WifiNetworkConfig{interface.name, false, {}, {}});
        }
        if (!m_wifiNetworks.isEmpty())
            groups |= Group::wifi;
    }
    QList<NetworkInterface> unsupported;
    for (const NetworkInterface &interface : interfaces) {
        if (interface.type.toLower() == QLatin1String("wifi"))
            unsupported.append(interface);
    }
    if (unsupported != m_unsupportedWifiInterfaces) {
        m_unsupportedWifiInterfaces = std::move(unsupported);
        groups |= Group::wifi;
    }
    if (groups)
        publish(groups);
}

void SetupViewModel::addLan()
{
    QSet<QString> used{m_wanConfig.interfaceName};
    for (const LanDhcpConfig &lan : std::as_const(m_lanConfigs))
        used.insert(lan.interfaceName);
    LanDhcpConfig lan;
    lan.interfaceName = QStringLiteral("bridge");
    for (const NetworkInterface &interface : configurableInterfaces(m_connection->interfaces())) {
        if (!used.contains(interface.name)) {
            lan.interfaceName = interface.name;
            break;
        }
    }
    m_lanConfigs.append(lan);
    publish(Group::lans);
}

void SetupViewModel::forgetLan(const QUuid &id)
{
    m_lanPortConflicts.remove(id);
    m_acknowledgedPortConflicts.remove(id);
    m_isCheckingPortConflict.remove(id);
    m_portConflictRequestGeneration.remove(id);
    m_detectedExistingLanNetworks.remove(id);
    m_isLoadingExistingLanNetwork.remove(id);
    m_lanNetworkRequestGeneration.remove(id);
    m_loadedLanInterfaces.remove(id);
}

void SetupViewModel::removeLan(const QUuid &id)
{
    if (m_lanConfigs.size() < 2)
        return;
    if (m_lanConfigs.removeIf([&id](const LanDhcpConfig &lan) { return lan.id == id; }) == 0)
        return;
    forgetLan(id);
    publish(Group::lans | Group::portConflicts | Group::existingLanNetworks);
}

void SetupViewModel::addVlan()
{
    qint64 vlanID = 20;
    const auto isUsed = [this](qint64 candidate) {
        return std::any_of(m_vlans.cbegin(), m_vlans.cend(),
                           [candidate](const VlanEntry &vlan) { return vlan.vlanID == candidate; });
    };
    while (isUsed(vlanID))
        ++vlanID;
    VlanEntry vlan;
    vlan.name = defaultVlanName(AppPreferences::instance().language());
    vlan.vlanID = vlanID;
    vlan.parentInterface = m_lanConfigs.isEmpty() ? QStringLiteral("bridge") : m_lanConfigs.first().interfaceName;
    vlan.leaseTimeHours = 24;
    m_vlans.append(vlan);
    publish(Group::vlans);
}

// --- Derived values ---------------------------------------------------------------

QList<FirewallConfig::NetworkSegment> SetupViewModel::networkSegments() const
{
    QList<FirewallConfig::NetworkSegment> segments;
    for (const LanDhcpConfig &lan : m_lanConfigs)
        segments.append({lan.interfaceName, lan.isolated, lan.networkAddress});
    for (const VlanEntry &vlan : m_vlans)
        segments.append({vlan.interfaceName(), vlan.isolated, vlan.networkAddress});
    return segments;
}

QStringList SetupViewModel::isolatedNetworkNames() const
{
    QStringList names;
    for (const FirewallConfig::NetworkSegment &segment : networkSegments()) {
        if (segment.isolated)
            names.append(segment.interfaceName);
    }
    return names;
}

bool SetupViewModel::hasUnresolvedPortConflict(const QUuid &id) const
{
    return m_lanPortConflicts.contains(id) && !m_acknowledgedPortConflicts.contains(id);
}

QStringList SetupViewModel::involvedPorts(const QString &interfaceName) const
{
    const auto ports = m_bridgeMemberPorts.constFind(interfaceName);
    if (ports != m_bridgeMemberPorts.cend())
        return *ports;
    return {interfaceName};
}

QStringList SetupViewModel::portsAfterApply(const QString &interfaceName) const
{
    QStringList ports = involvedPorts(interfaceName);
    if (!m_bridgeMemberPorts.contains(interfaceName))
        return ports;
    // Each network on a port of its own detaches that port from its bridge
    // first (DhcpServerCommandBuilder); a network on "bridge" detaches nothing.
    for (const LanDhcpConfig &lan : m_lanConfigs) {
        if (lan.interfaceName != interfaceName && lan.interfaceName != QLatin1String("bridge"))
            ports.removeAll(lan.interfaceName);
    }
    return ports;
}

QStringList SetupViewModel::unappliedIsolationNames() const
{
    return m_firewallSectionEnabled ? QStringList() : isolatedNetworkNames();
}

FirewallConfig SetupViewModel::firewallConfig() const
{
    FirewallConfig firewall;
    firewall.wanInterface = m_wanConfig.internetInterfaceName();
    firewall.networks = networkSegments();
    firewall.managementAccess = m_managementAccess;
    return firewall;
}

const QList<RouterOSCommand> &SetupViewModel::plannedCommands() const
{
    if (m_plan)
        return *m_plan;
    QList<RouterOSCommand> plan = m_wanConfig.buildCommands();
    for (const LanDhcpConfig &lan : m_lanConfigs) {
        const auto conflict = m_lanPortConflicts.constFind(lan.id);
        if (conflict != m_lanPortConflicts.cend() && m_acknowledgedPortConflicts.contains(lan.id))
            plan.append(conflict->resolutionCommands());
        plan.append(DhcpServerCommandBuilder::buildCommands(lan.interfaceName, lan.routerAddress, lan.networkAddress,
                                                            lan.poolRangeStart, lan.poolRangeEnd, lan.leaseTimeHours,
                                                            lan.dnsServers, QStringLiteral("auf ") + lan.interfaceName));
    }
    for (const VlanEntry &vlan : m_vlans)
        plan.append(vlan.buildCommands());
    for (const WifiNetworkConfig &network : m_wifiNetworks)
        plan.append(network.buildCommands());
    if (m_firewallSectionEnabled)
        plan.append(firewallConfig().buildCommands());
    m_plan = std::move(plan);
    return *m_plan;
}

QList<FirewallConfig::SegmentPair> SetupViewModel::flushPairs() const
{
    if (!m_firewallSectionEnabled)
        return {};
    return firewallConfig().flushablePairs();
}

qint64 SetupViewModel::totalApplySteps() const
{
    return 1 + plannedCommands().size() + flushPairs().size();
}

bool SetupViewModel::lanSharesInterface(const QUuid &id) const
{
    const std::optional<LanDhcpConfig> own = lan(id);
    if (!own)
        return false;
    return std::any_of(m_lanConfigs.cbegin(), m_lanConfigs.cend(), [&own](const LanDhcpConfig &other) {
        return other.id != own->id && other.interfaceName == own->interfaceName;
    });
}

bool SetupViewModel::vlanSharesID(const QUuid &id) const
{
    const auto own = std::find_if(m_vlans.cbegin(), m_vlans.cend(), [&id](const VlanEntry &vlan) { return vlan.id == id; });
    if (own == m_vlans.cend())
        return false;
    return std::any_of(m_vlans.cbegin(), m_vlans.cend(), [&own](const VlanEntry &other) {
        return other.id != own->id && other.vlanID == own->vlanID;
    });
}

bool SetupViewModel::firewallCutsCurrentConnection() const
{
    return m_firewallSectionEnabled
           && m_managementAccess.adminInterfaces.contains(m_wanConfig.internetInterfaceName());
}

bool SetupViewModel::wanStepIsValid() const
{
    if (m_wanConfig.interfaceName.isEmpty())
        return false;
    switch (m_wanConfig.mode) {
    case WanConnectionMode::dhcpClient: return true;
    case WanConnectionMode::staticIP: return !m_wanConfig.staticAddress.isEmpty() && !m_wanConfig.hasInvalidInput();
    case WanConnectionMode::pppoe: return !m_wanConfig.pppoeUsername.isEmpty() && !m_wanConfig.pppoePassword.isEmpty();
    }
    return false;
}

bool SetupViewModel::lanStepIsValid() const
{
    return std::all_of(m_lanConfigs.cbegin(), m_lanConfigs.cend(), [this](const LanDhcpConfig &lan) {
        return lan.isComplete() && !hasUnresolvedPortConflict(lan.id) && !lanSharesInterface(lan.id);
    });
}

bool SetupViewModel::vlanStepIsValid() const
{
    if (!m_vlanSectionEnabled)
        return true;
    return std::all_of(m_vlans.cbegin(), m_vlans.cend(),
                       [this](const VlanEntry &vlan) { return vlan.isComplete() && !vlanSharesID(vlan.id); });
}

bool SetupViewModel::wifiStepIsValid() const
{
    return std::none_of(m_wifiNetworks.cbegin(), m_wifiNetworks.cend(),
                        [](const WifiNetworkConfig &network) { return network.hasInvalidInput(); });
}

// --- The connected router --------------------------------------------------------

void SetupViewModel::watchConnection()
{
    connect(m_connection, &RouterAccess::routerChanged, this, &SetupViewModel::clearRouterResults);
    connect(m_connection, &RouterAccess::stateChanged, this, [this] {
        if (m_checksPending && m_connection->state().isConnected()) {
            // The checks of the new router, once it answers.
            m_checksPending = false;
            for (const LanDhcpConfig &lan : std::as_const(m_lanConfigs))
                startLanChecks(lan.id);
            loadExistingFirewallRuleCounts();
        }
    });
}

void SetupViewModel::clearRouterResults()
{
    m_lanPortConflicts.clear();
    m_acknowledgedPortConflicts.clear();
    m_isCheckingPortConflict.clear();
    m_detectedExistingLanNetworks.clear();
    m_isLoadingExistingLanNetwork.clear();
    m_loadedLanInterfaces.clear();
    m_existingFirewallRuleCounts.reset();
    m_firewallRuleCountsError.reset();
    m_isLoadingFirewallRuleCounts = false;
    m_managementAccess = FirewallConfig::ManagementAccess();
    m_bridgeMemberPorts.clear();
    m_bridgeMemberPortsError.reset();
    m_bridgeMemberPortsReport.reset();
    m_checksPending = true;
    // The acknowledged conflicts and the management access went into the plan.
    publish(Group::portConflicts | Group::existingLanNetworks | Group::firewallRuleCounts | Group::bridgeMemberPorts
            | Group::plan);
}

// --- Background checks ----------------------------------------------------------

void SetupViewModel::checkPortConflict(const QUuid &id)
{
    const std::optional<LanDhcpConfig> found = lan(id);
    if (!found)
        return;
    const bool wasAcknowledged = m_acknowledgedPortConflicts.remove(id);
    m_lanPortConflicts.remove(id);
    m_isCheckingPortConflict.insert(id);
    const qint64 generation = m_portConflictRequestGeneration.value(id, 0) + 1;
    m_portConflictRequestGeneration.insert(id, generation);
    publish(wasAcknowledged ? Group::portConflicts | Group::plan : Group::portConflicts);
    runCheckPortConflict(id, found->interfaceName, generation);
}

QCoro::Task<void> SetupViewModel::runCheckPortConflict(QUuid id, QString interfaceName, qint64 generation)
{
    QPointer<SetupViewModel> self(this);
    const quint64 router = m_connection->routerGeneration();
    std::optional<PortConflict> conflict;
    bool failed = false;
    try {
        const RouterAnalyses analyses(*m_connection);
        QCoro::Task<std::optional<PortConflict>> check = analyses.checkPortConflict(interfaceName, false);
        conflict = co_await check;
    } catch (...) {
        failed = true;
    }
    if (!self || router != m_connection->routerGeneration() || m_portConflictRequestGeneration.value(id, 0) != generation)
        co_return;
    if (conflict && !failed)
        m_lanPortConflicts.insert(id, *conflict);
    else
        m_lanPortConflicts.remove(id);
    m_isCheckingPortConflict.remove(id);
    publish(m_acknowledgedPortConflicts.contains(id) ? Group::portConflicts | Group::plan : Group::portConflicts);
}

void SetupViewModel::loadExistingLanNetwork(const QUuid &id)
{
    const std::optional<LanDhcpConfig> found = lan(id);
    if (!found)
        return;
    m_detectedExistingLanNetworks.remove(id);
    m_isLoadingExistingLanNetwork.insert(id);
    const qint64 generation = m_lanNetworkRequestGeneration.value(id, 0) + 1;
    m_lanNetworkRequestGeneration.insert(id, generation);
    publish(Group::existingLanNetworks);
    runLoadExistingLanNetwork(id, found->interfaceName, generation);
}

QCoro::Task<void> SetupViewModel::runLoadExistingLanNetwork(QUuid id, QString interfaceName, qint64 generation)
{
    QPointer<SetupViewModel> self(this);
    const quint64 router = m_connection->routerGeneration();
    std::optional<ExistingLanNetwork> network;
    try {
        const RouterAnalyses analyses(*m_connection);
        QCoro::Task<std::optional<ExistingLanNetwork>> read = analyses.fetchExistingLanNetwork(interfaceName);
        network = co_await read;
    } catch (...) {
        // Counts as no network found.
    }
    if (!self || router != m_connection->routerGeneration() || m_lanNetworkRequestGeneration.value(id, 0) != generation)
        co_return;
    m_isLoadingExistingLanNetwork.remove(id);
    Groups groups = Group::existingLanNetworks;
    const int index = lanIndex(id);
    if (network && index >= 0) {
        LanDhcpConfig &lan = m_lanConfigs[index];
        lan.routerAddress = network->routerAddress;
        lan.networkAddress = network->networkAddress;
        lan.poolRangeStart = network->poolRangeStart;
        lan.poolRangeEnd = network->poolRangeEnd;
        lan.dnsServers = network->dnsServers.join(QLatin1Char(','));
        if (network->leaseTimeHours)
            lan.leaseTimeHours = *network->leaseTimeHours;
        m_detectedExistingLanNetworks.insert(id);
        groups |= Group::lans;
    }
    publish(groups);
}

void SetupViewModel::startLanChecks(const QUuid &id)
{
    const std::optional<LanDhcpConfig> found = lan(id);
    if (!found)
        return;
    checkPortConflict(id);
    const auto loaded = m_loadedLanInterfaces.constFind(id);
    if (loaded != m_loadedLanInterfaces.cend() && *loaded == found->interfaceName)
        return;
    m_loadedLanInterfaces.insert(id, found->interfaceName);
    loadExistingLanNetwork(id);
}

void SetupViewModel::loadExistingFirewallRuleCounts()
{
    if (!m_firewallSectionEnabled || m_existingFirewallRuleCounts || m_isLoadingFirewallRuleCounts)
        return;
    m_isLoadingFirewallRuleCounts = true;
    m_firewallRuleCountsError.reset();
    publish(Group::firewallRuleCounts);
    runLoadFirewallRuleCounts();
}

QCoro::Task<void> SetupViewModel::runLoadFirewallRuleCounts()
{
    QPointer<SetupViewModel> self(this);
    QPointer<RouterAccess> connection(m_connection);
    const quint64 router = m_connection->routerGeneration();
    const RouterAnalyses analyses(*m_connection);
    QCoro::Task<FirewallConfig::ManagementAccess> read = analyses.fetchRouterManagementAccess();
    const FirewallConfig::ManagementAccess access = co_await read;
    if (!self || !connection || router != m_connection->routerGeneration())
        co_return;
    if (access != m_managementAccess) {
        m_managementAccess = access;
        // The firewall's rules name the ways in to keep open.
        publish(Group::firewallRuleCounts | Group::plan);
    }
    std::optional<FirewallRuleCounts> counts;
    std::exception_ptr failure;
    try {
        counts = co_await connection->fetchFirewallRuleCounts();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || router != m_connection->routerGeneration())
        co_return;
    if (failure)
        m_firewallRuleCountsError = describeError(failure);
    else
        m_existingFirewallRuleCounts = counts;
    m_isLoadingFirewallRuleCounts = false;
    publish(Group::firewallRuleCounts);
}

QCoro::Task<void> SetupViewModel::loadBridgeMemberPorts()
{
    QPointer<SetupViewModel> self(this);
    const quint64 router = m_connection->routerGeneration();
    m_bridgeMemberPortsError.reset();
    m_bridgeMemberPortsReport.reset();
    publish(Group::bridgeMemberPorts);
    std::optional<BridgeMemberPortsReport> report;
    std::exception_ptr failure;
    try {
        const RouterAnalyses analyses(*m_connection);
        QCoro::Task<BridgeMemberPortsReport> read = analyses.fetchBridgeMemberPortsReport();
        report = co_await read;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || router != m_connection->routerGeneration())
        co_return;
    if (failure) {
        m_bridgeMemberPorts.clear();
        m_bridgeMemberPortsError = describeError(failure);
    } else {
        m_bridgeMemberPorts = report->portsByBridge;
        m_bridgeMemberPortsReport = report;
    }
    publish(Group::bridgeMemberPorts);
}

// --- The apply run ----------------------------------------------------------------

void SetupViewModel::apply(RouterOSCredentials credentials) { performApply(std::move(credentials)); }

QCoro::Task<void> SetupViewModel::performApply(RouterOSCredentials credentials)
{
    QPointer<SetupViewModel> self(this);
    // What the review showed is what is sent, whatever answers arrive meanwhile.
    const QList<RouterOSCommand> plan = plannedCommands();
    const QList<FirewallConfig::SegmentPair> flushes = flushPairs();

    // The wizard makes its backup itself, whether or not the session's is
    // due: one step before the plan.
    RouterChange change(m_connection, m_backupService, this, [this](const RouterChange::State &state) {
        m_change = state;
        publish(Group::apply);
    });
    change.start(qint64(1 + plan.size() + flushes.size()), RouterChange::Backup::none);

    std::exception_ptr failure;
    try {
        // The backup, unless the user made one by hand just now.
        SessionBackupPolicy &backups = change.router().sessionBackup();
        if (backups.lastManualBackupDate() && backups.hasRecentManualBackup()) {
            backups.setLastManualBackupDate(std::nullopt);
            change.setStep(backupSkippedStep);
            change.completeStep(backupSkippedStep);
        } else {
            change.setStep(backupStep);
            const BackupOperation createBackup = m_createBackup;
            QCoro::Task<void> backup = createBackup(credentials);
            co_await backup;
            change.check();
            change.completeStep(backupDoneStep);
        }

        // The firewall rules go to their places in the planned order; the
        // checks come after every wait of the writes.
        const auto willApply = [&change](const RouterOSCommand &command) {
            change.check();
            change.setStep(command.summary());
        };
        const auto didApply = [&change](const QString &line) {
            change.check();
            change.completeStep(line);
        };
        TolerantWrites writes(change);
        QCoro::Task<QStringList> writing = writes.applyFilterCommandsSkippingDuplicates(plan, willApply, didApply);
        co_await writing;
        change.check();

        QCoro::Task<void> flush = flushIsolatedNetworkConnections(&change, flushes);
        co_await flush;
        change.check();
    } catch (...) {
        failure = std::current_exception();
    }
    // The write bracket closes on every way out, before the outcome shows.
    change.finish(failure);
}

QCoro::Task<void> SetupViewModel::flushIsolatedNetworkConnections(RouterChange *change,
                                                                  QList<FirewallConfig::SegmentPair> pairs)
{
    // `change` lives in performApply(), which awaits this.
    SideSessions sessions(*change);
    QCoro::Task<void> flushes = sessions.flushIsolatedPairs(
        std::move(pairs), [change](const QString &label) { change->setStep(label); },
        [change](const QString &label) { change->completeStep(label); });
    co_await flushes;
}
