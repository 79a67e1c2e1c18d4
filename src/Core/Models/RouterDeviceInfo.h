#pragma once

#include <QString>

// The router's identity as shown after connecting (from "/system resource").
struct RouterDeviceInfo
{
    QString boardName;
    QString routerOSVersion;
    QString architecture;
    QString uptime; // "-" when the router does not report it

    bool operator==(const RouterDeviceInfo &other) const = default;
};
