#pragma once

#include <QString>

#include <optional>

// One router found by neighbour discovery, identified by its MAC address.
// Every text is what the router announced, kept as it came: data to show as
// plain text, never to interpret.
struct MNDPNeighbor
{
    QString macAddress; // "48:A9:8A:00:00:01"
    std::optional<QString> identity;
    std::optional<QString> version;
    std::optional<QString> platform;
    std::optional<QString> board;
    std::optional<QString> ipv4Address;
    std::optional<QString> interfaceName;
    std::optional<quint32> uptimeSeconds;

    const QString &id() const { return macAddress; }

    bool operator==(const MNDPNeighbor &other) const = default;
};
