#pragma once

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItemList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What still hangs on a port as an interface of its own before it rejoins a
// bridge (filter rules, DHCP servers with their pools and networks, addresses,
// interface-list memberships), and the commands that clear it and add it to
// the bridge. A snapshot of the router at the time of the reads.
class BridgeRejoinPlan
{
public:
    // A firewall filter rule that names the port, as the plan card lists it.
    struct FilterRule
    {
        QString id;
        QString chain;
        QString inInterface;  // empty when the rule has none
        QString outInterface; // empty when the rule has none
        QString action;
        QString comment;

        bool operator==(const FilterRule &other) const = default;
    };

    // From the complete listings of "/ip address", "/ip dhcp-server",
    // "/ip pool", "/ip dhcp-server network", "/interface list member" and
    // "/ip firewall filter", in the order read. Comparisons are exact; a
    // missing field never equals a value.
    static BridgeRejoinPlan make(const QString &interfaceName, const QString &bridgeName,
                                 const RouterOSMenuItemList &addresses,
                                 const RouterOSMenuItemList &dhcpServers,
                                 const RouterOSMenuItemList &pools,
                                 const RouterOSMenuItemList &dhcpNetworks,
                                 const RouterOSMenuItemList &interfaceListMembers,
                                 const RouterOSMenuItemList &filterRules);

    const QString &interfaceName() const { return m_interfaceName; }
    const QString &bridgeName() const { return m_bridgeName; }
    // The port's address values (192.168.88.1/24), in row order.
    const QStringList &addresses() const { return m_addresses; }
    const QStringList &dhcpServerNames() const { return m_dhcpServerNames; }
    // Pools of the port's DHCP servers that exist and that no other server uses.
    const QStringList &poolNames() const { return m_poolNames; }
    // Gateways of the DHCP networks whose gateway is an IP of this port alone.
    const QStringList &networkGateways() const { return m_networkGateways; }
    int interfaceListMemberCount() const { return m_interfaceListMemberCount; }
    int filterRulesByInInterface() const { return m_filterRulesByInInterface; }
    int filterRulesByOutInterface() const { return m_filterRulesByOutInterface; }
    // The rules that name the port, each once, in the order they are
    // removed: those coming in through it first, then those only going out.
    const QList<FilterRule> &filterRules() const { return m_filterRules; }
    // Whether anything but the bridge membership is planned.
    bool removesSomething() const;

    // Filter rules, DHCP servers, DHCP networks, pools, addresses and list
    // memberships removed, then the port added to the bridge; the filter
    // rule removes come first, in the order of filterRules(). One remove
    // per item: the REST API removes one item per command and fails on a
    // remove that finds none, so a rule that names the port both ways and a
    // pool shared by two of its servers are removed once. Addresses and
    // rules are removed by their id: the same address value may stand on
    // another interface, and a rule is the user's own.
    QList<RouterOSCommand> commands() const;

    // Whether `host` (an IPv4 address; a name never matches) lies in the
    // network of one of the port's addresses.
    bool mightCutConnection(const QString &host) const;

    bool operator==(const BridgeRejoinPlan &other) const = default;

private:
    BridgeRejoinPlan(const QString &interfaceName, const QString &bridgeName);

    // "192.168.88.1" -> its 32-bit value; four parts of 0 to 255, each an
    // optionally signed decimal integer text (leading zeros allowed).
    static std::optional<quint32> ipv4Value(const QString &text);

    QString m_interfaceName;
    QString m_bridgeName;
    QStringList m_addresses;
    QStringList m_dhcpServerNames;
    QStringList m_poolNames;
    QStringList m_networkGateways;
    int m_interfaceListMemberCount = 0;
    int m_filterRulesByInInterface = 0;
    int m_filterRulesByOutInterface = 0;
    QList<FilterRule> m_filterRules;
    // The ids of m_addresses, in the same order.
    QStringList m_addressIds;
};
