#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QList>
#include <QString>
#include <QUuid>

// One additional network of the wizard: a tagged VLAN interface on a port
// or bridge, with its own addresses and DHCP server.
struct VlanEntry
{
    QUuid id = QUuid::createUuid();
    QString name;            // shown in summaries and headers only
    qint64 vlanID = 0;       // the page keeps it within 2 to 4094
    QString parentInterface; // the port or bridge the VLAN is built on
    QString networkAddress;  // "192.168.20.0/24"
    QString routerAddress;   // "192.168.20.1/24"
    QString poolRangeStart;
    QString poolRangeEnd;
    qint64 leaseTimeHours = 24;
    QString dnsServers;
    bool isolated = false;

    // The VLAN interface's RouterOS name: "vlan" and the decimal ID.
    QString interfaceName() const;

    // The VLAN interface first, then its network on it.
    QList<RouterOSCommand> buildCommands() const;

    // A typed pool address that is not a dotted IPv4 address.
    bool hasInvalidPoolRangeStart() const;
    bool hasInvalidPoolRangeEnd() const;
    // Name, addresses and pool are filled and well formed.
    bool isComplete() const;

    bool operator==(const VlanEntry &other) const = default;
};
