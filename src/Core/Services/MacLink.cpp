#include "Core/Services/MacLink.h"

std::optional<MacLink::Link> MacLink::current(const LinkProbe &probe)
{
    const std::optional<QString> interface = primaryInterface(probe);
    if (!interface)
        return std::nullopt;
    if (const std::optional<LinkProbe::Wireless> wifi = probe.wireless(*interface); wifi && wifi->poweredOn) {
        std::optional<double> rate = wifi->transmitRateMbps;
        if (rate && !(*rate > 0))
            rate.reset();
        return Link{QStringLiteral("WLAN"), rate};
    }
    return Link{QStringLiteral("Ethernet"), baudRateMbps(*interface, probe)};
}

std::optional<QString> MacLink::primaryInterface(const LinkProbe &probe) { return probe.primaryInterface(); }

std::optional<double> MacLink::baudRateMbps(const QString &interface, const LinkProbe &probe)
{
    return probe.baudRateMbps(interface);
}
