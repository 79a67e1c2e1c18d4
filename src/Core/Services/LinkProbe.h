#pragma once

#include <QString>

#include <optional>

// What the system tells about this computer's network interfaces, behind an
// interface so that tests can stand in for hardware they do not have.
class LinkProbe
{
public:
    struct Wireless
    {
        bool poweredOn = false;
        // The current transmit rate; nothing when the system reports none.
        std::optional<double> transmitRateMbps;
    };

    virtual ~LinkProbe() = default;

    // The interface that carries the default route, when it is up and running.
    virtual std::optional<QString> primaryInterface() const = 0;
    // The Wi-Fi state of `interface`; nothing when it is no Wi-Fi interface.
    virtual std::optional<Wireless> wireless(const QString &interface) const = 0;
    // The line speed of a wired interface; nothing when unknown or 0.
    virtual std::optional<double> baudRateMbps(const QString &interface) const = 0;

    // The probe of this system.
    static const LinkProbe &system();
};
