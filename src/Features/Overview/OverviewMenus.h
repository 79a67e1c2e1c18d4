#pragma once

#include "Core/Models/RouterOSMenuItemList.h"

#include <QString>
#include <QStringList>

// The thirteen router menus the network overview is built from, as read by
// one load.
struct OverviewMenus
{
    RouterOSMenuItemList interfaces;
    RouterOSMenuItemList bridgePorts;
    RouterOSMenuItemList vlans;
    RouterOSMenuItemList wireguardPeers;
    RouterOSMenuItemList addresses;
    RouterOSMenuItemList pools;
    RouterOSMenuItemList dhcpServers;
    RouterOSMenuItemList dhcpNetworks;
    RouterOSMenuItemList dhcpClients;
    RouterOSMenuItemList routes;
    RouterOSMenuItemList filterRules;
    RouterOSMenuItemList natRules;
    RouterOSMenuItemList addressLists;

    // The menu paths in the order a load reads them, which is the order of
    // the fields above.
    static const QStringList &menuPaths();
    // The list of the menu at `index` in menuPaths().
    RouterOSMenuItemList &list(qsizetype index);
};
