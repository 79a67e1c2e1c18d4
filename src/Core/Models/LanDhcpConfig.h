#pragma once

#include <QString>
#include <QUuid>

// The answers for one local network: the interface that carries it, the
// router's address there, the pool its DHCP server hands out, and whether
// the firewall cuts it off from the other networks. Edited by the wizard's
// LAN page and by the new-network tool.
struct LanDhcpConfig
{
    QUuid id = QUuid::createUuid();
    QString interfaceName = QStringLiteral("bridge");
    QString networkAddress; // "192.168.88.0/24"
    QString routerAddress;  // "192.168.88.1/24"
    QString poolRangeStart; // "192.168.88.10"
    QString poolRangeEnd;   // "192.168.88.254"
    qint64 leaseTimeHours = 24;
    QString dnsServers;     // comma-separated; may be empty
    bool isolated = false;

    // A typed pool address that is not a dotted IPv4 address.
    bool hasInvalidPoolRangeStart() const;
    bool hasInvalidPoolRangeEnd() const;
    // Valid addresses that cannot work together: the router's address or
    // an end of the pool outside the network, or a pool that ends before it
    // starts. Each is false while a field it needs is empty or invalid.
    bool routerAddressOutsideNetwork() const;
    bool poolRangeStartOutsideNetwork() const;
    bool poolRangeEndOutsideNetwork() const;
    bool poolRangeEndsBeforeStart() const;
    // A typed field that fails its test; empty fields are not reported.
    bool hasInvalidInput() const;
    // Every field the DHCP server needs is filled, passes its test and
    // fits the network.
    bool isComplete() const;

    // Takes the address fields of `from` (addresses, pool, lease time, DNS
    // servers); the interface, the isolation and the id stay.
    void takeAddresses(const LanDhcpConfig &from);

    bool operator==(const LanDhcpConfig &other) const = default;
};
