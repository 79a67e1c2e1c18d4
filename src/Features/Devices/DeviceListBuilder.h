#pragma once

#include "Core/Models/DevicePortGroup.h"
#include "Core/Models/LanDevice.h"
#include "Core/Models/RouterOSMenuItemList.h"

#include <QList>
#include <QSet>
#include <QString>

// The device list from the router's tables: one device per DHCP lease and
// per MAC seen only in the ARP table, each placed behind the port it was
// found on, sorted by address; then the devices grouped by port. Pure and
// linear in the size of the tables apart from the sorts.
class DeviceListBuilder
{
public:
    // The router's tables as read: "/ip dhcp-server lease", "/ip arp",
    // "/interface bridge host", "/interface", "/ip dhcp-server".
    struct Tables
    {
        RouterOSMenuItemList leases;
        RouterOSMenuItemList arpEntries;
        RouterOSMenuItemList bridgeHosts;
        RouterOSMenuItemList interfaces;
        RouterOSMenuItemList dhcpServers;
        // Lower-case MACs of the static leases.
        QSet<QString> staticMacAddresses;
        // Interfaces towards the internet: their ARP rows (the provider's
        // gateway) are no devices of the local network.
        QSet<QString> wanInterfaces;
    };

    // Sorted by the address order of ipSortKey/isIPLess; equal addresses
    // keep leases before ARP-only devices, each in table order.
    static QList<LanDevice> buildDevices(const Tables &tables);

    // One group per physical port in natural port order (empty ones too),
    // then one per other interface a device names, in plain text order,
    // then "Unbekannter Port" for devices without a port when there are any.
    static QList<DevicePortGroup> buildPortGroups(const QList<LanDevice> &devices,
                                                  const RouterOSMenuItemList &interfaces);

    // ether2 before ether10; combo1 < ether1 < sfp1 < sfp-sfpplus1 < wlan1.
    static bool naturalPortOrder(const QString &first, const QString &second);

    // The decimal pieces between the dots ("192.168.88.10" gives 192, 168,
    // 88, 10); pieces that are no integer are left out.
    static QList<qint64> ipSortKey(const QString &address);
    // Position by position; a proper prefix is less.
    static bool isIPLess(const QList<qint64> &first, const QList<qint64> &second);

    // Plain text order by Unicode code point (upper case before lower case).
    static bool isCodePointLess(const QString &first, const QString &second);

    // The eight interface types that are physical ports.
    static bool isPhysicalPortType(const QString &type);

    DeviceListBuilder() = delete;
};
