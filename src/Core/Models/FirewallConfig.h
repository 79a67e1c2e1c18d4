#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The router's basic firewall and network isolation. So far: what is known
// about how the router is managed, and the layer-2 menus that isolation
// re-points.
struct FirewallConfig
{
    // How the router is administered, as read from the router.
    struct ManagementAccess
    {
        QStringList ports;              // TCP ports of the router's services, in order found
        QSet<QString> adminInterfaces;  // interfaces through which this program reaches it
        QStringList layer2MenusOnLAN;   // rows of layer2Menus whose interface list is "LAN"

        bool operator==(const ManagementAccess &other) const = default;
    };

    // One menu whose interface-list property isolation points elsewhere.
    struct Layer2Menu
    {
        QString menuPath;
        QString property;
        QString summary;

        bool operator==(const Layer2Menu &other) const = default;
    };

    // In the order in which their commands are emitted.
    static const QList<Layer2Menu> &layer2Menus();
};
