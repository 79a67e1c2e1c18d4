#include "Core/Models/RouterOSMenuCategory.h"

QString RouterOSMenuCategory::rawValue() const
{
    switch (m_value) {
    case wireless: return QStringLiteral("WLAN / CAPsMAN");
    case interfaces: return QStringLiteral("Interfaces (Bridge, VLAN, VPN-Tunnel...)");
    case vpn: return QStringLiteral("VPN-Server/Clients");
    case ipAddressing: return QStringLiteral("IP-Adressierung & Dienste");
    case firewallFilter: return QStringLiteral("Firewall: Filter-Regeln");
    case firewallNat: return QStringLiteral("Firewall: NAT (Portweiterleitung etc.)");
    case firewallMangle: return QStringLiteral("Firewall: Mangle (Markierung/QoS-Vorbereitung)");
    case firewallRaw: return QStringLiteral("Firewall: Raw (vor Connection-Tracking)");
    case firewallAddressLists: return QStringLiteral("Firewall: Adress-Listen");
    case routing: return QStringLiteral("Routing");
    case system: return QStringLiteral("System");
    case queues: return QStringLiteral("Queues / Bandbreiten-Steuerung");
    case tools: return QStringLiteral("Werkzeuge & Überwachung");
    case userManager: return QStringLiteral("User Manager (RADIUS)");
    case iot: return QStringLiteral("IoT (MQTT, Modbus, LoRa, Bluetooth)");
    }
    return {};
}

std::optional<RouterOSMenuCategory> RouterOSMenuCategory::fromRawValue(const QString &rawValue)
{
    for (const RouterOSMenuCategory &category : allCases()) {
        if (category.rawValue() == rawValue)
            return category;
    }
    return std::nullopt;
}

const QList<RouterOSMenuCategory> &RouterOSMenuCategory::allCases()
{
    static const QList<RouterOSMenuCategory> categories{
        wireless, interfaces, vpn, ipAddressing, firewallFilter, firewallNat, firewallMangle,
        firewallRaw, firewallAddressLists, routing, system, queues, tools, userManager, iot,
    };
    return categories;
}

bool RouterOSMenuCategory::isFirewall() const
{
    switch (m_value) {
    case firewallFilter:
    case firewallNat:
    case firewallMangle:
    case firewallRaw:
    case firewallAddressLists:
        return true;
    default:
        return false;
    }
}
