#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A LAN already configured on an interface, as found on the router.
struct ExistingLanNetwork
{
    QString routerAddress;  // router's address with prefix, "192.168.88.1/24"
    QString networkAddress; // network with prefix, "192.168.88.0/24"
    QString poolRangeStart;
    QString poolRangeEnd;
    QStringList dnsServers; // empty when the router has none
    std::optional<qint64> leaseTimeHours;

    bool operator==(const ExistingLanNetwork &other) const = default;
};
