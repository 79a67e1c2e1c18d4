#include "Core/Models/WanConnectionMode.h"

const QList<WanConnectionMode> &WanConnectionModes::all()
{
    static const QList<WanConnectionMode> modes{WanConnectionMode::dhcpClient, WanConnectionMode::staticIP,
                                                WanConnectionMode::pppoe};
    return modes;
}

QString WanConnectionModes::rawValue(WanConnectionMode mode)
{
    switch (mode) {
    case WanConnectionMode::dhcpClient: return QStringLiteral("dhcpClient");
    case WanConnectionMode::staticIP: return QStringLiteral("staticIP");
    case WanConnectionMode::pppoe: return QStringLiteral("pppoe");
    }
    return {};
}

std::optional<WanConnectionMode> WanConnectionModes::fromRawValue(const QString &rawValue)
{
    for (const WanConnectionMode mode : all()) {
        if (WanConnectionModes::rawValue(mode) == rawValue)
            return mode;
    }
    return std::nullopt;
}

QString WanConnectionModes::title(WanConnectionMode mode)
{
    switch (mode) {
    case WanConnectionMode::dhcpClient: return QStringLiteral("Automatisch (DHCP)");
    case WanConnectionMode::staticIP: return QStringLiteral("Statische IP-Adresse");
    case WanConnectionMode::pppoe: return QStringLiteral("PPPoE (DSL-Zugangsdaten)");
    }
    return {};
}
