#pragma once

#include "Core/Services/LinkProbe.h"

#include <QString>

#include <optional>

// The kind and rate of the link over which this computer reaches the
// network: "WLAN" with the Wi-Fi transmit rate, or "Ethernet" with the line
// speed.
class MacLink
{
public:
    struct Link
    {
        QString description;
        std::optional<double> mbps;

        bool operator==(const Link &other) const = default;
    };

    MacLink() = delete;

    // Nothing when no interface carries the default route.
    static std::optional<Link> current(const LinkProbe &probe = LinkProbe::system());
    static std::optional<QString> primaryInterface(const LinkProbe &probe = LinkProbe::system());
    static std::optional<double> baudRateMbps(const QString &interface, const LinkProbe &probe = LinkProbe::system());
};
