#include "Features/Overview/OverviewMenus.h"

#include <array>

const QStringList &OverviewMenus::menuPaths()
{
    static const QStringList paths{
        QStringLiteral("/interface"),
        QStringLiteral("/interface bridge port"),
        QStringLiteral("/interface vlan"),
        QStringLiteral("/interface wireguard peers"),
        QStringLiteral("/ip address"),
        QStringLiteral("/ip pool"),
        QStringLiteral("/ip dhcp-server"),
        QStringLiteral("/ip dhcp-server network"),
        QStringLiteral("/ip dhcp-client"),
        QStringLiteral("/ip route"),
        QStringLiteral("/ip firewall filter"),
        QStringLiteral("/ip firewall nat"),
        QStringLiteral("/ip firewall address-list"),
    };
    return paths;
}

RouterOSMenuItemList &OverviewMenus::list(qsizetype index)
{
    const std::array<RouterOSMenuItemList *, 13> lists{
        &interfaces,  &bridgePorts,  &vlans,       &wireguardPeers, &addresses,   &pools,       &dhcpServers,
        &dhcpNetworks, &dhcpClients, &routes,      &filterRules,    &natRules,    &addressLists,
    };
    Q_ASSERT(index >= 0 && index < qsizetype(lists.size()));
    return *lists.at(std::size_t(index));
}
