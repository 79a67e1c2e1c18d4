#pragma once

#include <QString>

#include <optional>

// The network an IPv4 address with prefix lies in, as RouterOS writes a
// network: "192.168.88.1/24" is in "192.168.88.0/24". Pure.
class IPv4Network
{
public:
    IPv4Network() = delete;

    // The network of `address` (a.b.c.d/n, n from 1 to 32), or nothing for
    // any other text.
    static std::optional<QString> of(const QString &address);
};
