#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// One device seen on the router's local networks: built from a DHCP lease,
// or from an ARP entry when no lease has its MAC address. Values are the
// router's text, unchanged; only `id` uses the lower-case MAC.
struct LanDevice
{
    using RawField = QPair<QString, QString>;

    // "lease-<row>-<mac>" or "arp-<row>-<mac>": the row's position in the
    // table as read (skipped rows count) and the lower-case MAC.
    QString id;
    QString ipAddress;
    QString macAddress; // as the router wrote it
    std::optional<QString> hostName;
    bool isStatic = false;
    bool hasLease = false;
    std::optional<QString> leaseID;
    std::optional<QString> dhcpServerName;
    // The interface the device was found behind, as a rule a bridge port;
    // at most one of it and networkHint is set.
    std::optional<QString> resolvedPort;
    // The bridge it was found through when no port below it is known.
    std::optional<QString> networkHint;
    std::optional<QString> comment;
    // Everything the router said about the row: (".id", lease id) first for
    // a lease, then the row's fields sorted by key.
    QList<RawField> rawFields;

    // The host name when it is not empty.
    std::optional<QString> shownHostName() const;

    bool operator==(const LanDevice &other) const = default;
};
