#pragma once

#include "Core/Models/BridgeMemberPortsReport.h"
#include "Core/Models/BridgeRejoinPlan.h"
#include "Core/Models/ExistingLanNetwork.h"
#include "Core/Models/FirewallConfig.h"
#include "Core/Models/PortConflict.h"

#include <QCoroTask>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class RouterAccess;

// Read-only questions the setup wizard and the LAN tools ask before they
// plan a change. They read through the connection's queue and never change
// the router; they keep no state, so a caller that asks again drops older
// answers itself. Reads started together all end before a failure of one of
// them is passed on, and no partial answer is given.
//
// Made from the connection, which must outlive it; holds nothing else, so a
// screen keeps one beside its connection or makes one where it asks. A call
// that runs on does not need this object any more.
class RouterAnalyses
{
public:
    // Members of the bridges, from "/interface bridge port" (a model of its
    // own, so that screens show it without this header).
    using BridgeMemberPortsReport = ::BridgeMemberPortsReport;

    // What the rejoin tool offers: ports that may go into a bridge, and the bridges.
    struct BridgeRejoinChoices
    {
        QStringList freePorts; // sorted
        QStringList bridges;   // sorted

        bool operator==(const BridgeRejoinChoices &other) const = default;
    };

    explicit RouterAnalyses(RouterAccess &connection) : m_connection(&connection) {}

    // Why `interfaceName` is not free for a LAN, or nothing when it is.
    // Every address (and, for a new network, every DHCP server) on the port
    // is listed, so that the clearing commands remove each of them.
    // cutsOffConnection() is also true when the interface that carries this
    // program's connection cannot be found among the router's addresses.
    QCoro::Task<std::optional<PortConflict>> checkPortConflict(QString interfaceName, bool forNewNetwork) const;
    // Names of "/interface", sorted in plain character order (ether10 before ether2).
    QCoro::Task<QStringList> fetchInterfaceNames() const;
    QCoro::Task<BridgeMemberPortsReport> fetchBridgeMemberPortsReport() const;
    // Interface names without "lo", bridge ports and the WAN interfaces.
    QCoro::Task<QStringList> fetchIsolatableInterfaceNames() const;
    // The interface behind the first source-NAT masquerade rule: its
    // out-interface, or the first member of its out-interface list. Fails
    // when a read fails: a router whose uplink is unknown never reads as
    // one without an uplink.
    QCoro::Task<std::optional<QString>> detectWanInterfaceName() const;
    // Every interface the first masquerade rule sends out on, in the order
    // read: the interfaces towards the internet. Fails when a read fails.
    QCoro::Task<QStringList> fetchWanInterfaceNames() const;
    QCoro::Task<BridgeRejoinChoices> fetchBridgeRejoinChoices() const;
    QCoro::Task<BridgeRejoinPlan> fetchBridgeRejoinPlan(QString interfaceName, QString bridgeName) const;
    // The LAN already on `interfaceName`, or nothing when it has no address.
    QCoro::Task<std::optional<ExistingLanNetwork>> fetchExistingLanNetwork(QString interfaceName) const;
    // Never fails: what cannot be read stays empty.
    QCoro::Task<FirewallConfig::ManagementAccess> fetchRouterManagementAccess() const;
    // The IPv4 network (192.168.88.0/24) of each interface's first address
    // that has one, from "/ip address".
    QCoro::Task<QMap<QString, QString>> fetchInterfaceNetworks() const;
    // The MAC addresses the bridges learned on `port` ("/interface bridge
    // host", on-interface), in upper case, in the order read.
    QCoro::Task<QStringList> fetchBridgeHostMacAddresses(QString port) const;

private:
    // Whole hours of a RouterOS duration ("1d12h30m" is 36), at most 52559;
    // nothing for less than an hour or an unreadable text.
    static std::optional<qint64> parseLeaseTimeHours(const QString &text);
    RouterAccess *m_connection;
};
