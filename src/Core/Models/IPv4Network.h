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

    // Whether the address `host` (a.b.c.d, or a.b.c.d/n whose prefix is
    // ignored) lies in the network of `network` (a.b.c.d/n; host bits may be
    // set). Nothing when either text is not of that form.
    static std::optional<bool> contains(const QString &network, const QString &host);

    // The address a.b.c.d (a prefix ignored) as a number, for ordering.
    static std::optional<quint32> value(const QString &address);
};
