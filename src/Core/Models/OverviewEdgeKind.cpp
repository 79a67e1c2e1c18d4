#include "Core/Models/OverviewEdgeKind.h"

namespace {

const QStringList &rawValues()
{
    static const QStringList values{
        QStringLiteral("VLAN → Basis-Interface"),  QStringLiteral("Bridge-Port"),
        QStringLiteral("WireGuard-Peer"),          QStringLiteral("Interface → IP-Adresse"),
        QStringLiteral("DHCP / Pool"),             QStringLiteral("Route → Interface"),
        QStringLiteral("Firewall/NAT → Interface"), QStringLiteral("Adress-Liste → Regel"),
    };
    return values;
}

} // namespace

QString OverviewEdgeKind::rawValue() const { return rawValues().at(int(m_value)); }

std::optional<OverviewEdgeKind> OverviewEdgeKind::fromRawValue(const QString &rawValue)
{
    const qsizetype index = rawValues().indexOf(rawValue);
    if (index < 0)
        return std::nullopt;
    return OverviewEdgeKind(Value(index));
}

const QList<OverviewEdgeKind> &OverviewEdgeKind::allCases()
{
    static const QList<OverviewEdgeKind> cases{vlan, bridgePort, wireguardPeer, ipAddress,
                                               dhcp, route,      firewallInterface, addressList};
    return cases;
}
