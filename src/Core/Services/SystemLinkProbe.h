#pragma once

#include "Core/Services/LinkProbe.h"

// The Linux probe: the default route from the calling thread's routing
// tables, up and running from the interface flags, the line speed from
// sysfs, the Wi-Fi transmit rate from nl80211.
class SystemLinkProbe : public LinkProbe
{
public:
    std::optional<QString> primaryInterface() const override;
    std::optional<Wireless> wireless(const QString &interface) const override;
    std::optional<double> baudRateMbps(const QString &interface) const override;

    // The interface of the best default route in the text of the kernel's
    // IPv4 route table (/proc/net/route), or else of its IPv6 table.
    static std::optional<QString> defaultRouteInterface(const QString &ipv4Table, const QString &ipv6Table);
};
