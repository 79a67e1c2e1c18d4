#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// A router's basic firewall and the isolation of networks from each other,
// as commands. A pure value: it reads nothing from the router; the caller
// applies what it builds.
struct FirewallConfig
{
    // One network the firewall works on.
    struct NetworkSegment
    {
        QString interfaceName;  // a port, a bridge or "vlan<ID>"
        bool isolated = false;  // cut off from every other network of the list
        QString networkAddress; // address/prefix or empty; for the connection flush

        bool operator==(const NetworkSegment &other) const = default;
    };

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

    using SegmentPair = QPair<NetworkSegment, NetworkSegment>;

    // The basic rules go to the top of their lists, in this order.
    static constexpr qint64 basicFilterRuleCount = 7;

    QString wanInterface; // the interface internet traffic leaves through
    QList<NetworkSegment> networks;
    ManagementAccess managementAccess;

    // In the order in which their commands are emitted.
    static const QList<Layer2Menu> &layer2Menus();

    // The masquerade rule, the seven basic filter rules, then the isolation
    // commands placed right below them.
    QList<RouterOSCommand> buildCommands() const;

    // The forward drops between isolated networks, then the lock-out of
    // isolated networks from the router's services with its interface
    // lists and layer-2 menus. With a starting position every rule gets
    // "place-before", counting up; without one they go to the end.
    QList<RouterOSCommand> buildIsolationCommands(std::optional<qint64> startingPlaceBefore = std::nullopt) const;

    // Every isolated network with every other network of another interface
    // name, each unordered pair once; the first of a pair is isolated.
    QList<SegmentPair> isolatedNetworkPairs() const;
    // The pairs of isolatedNetworkPairs() whose networks are both known:
    // the connections already open between them are flushed after the rules.
    QList<SegmentPair> flushablePairs() const;
    // The step text of flushing one pair.
    static QString flushStepLabel(const SegmentPair &pair);
    // The command lines that remove the router's tracked connections
    // between two networks (a.b.c.d/n), one each way, as the command line
    // runs them.
    static QStringList connectionRemovalLines(const QString &firstNetwork, const QString &secondNetwork);

    // The isolated networks that lose access to the router's services. None
    // while it is unknown how this program reaches the router, and never
    // the one it reaches the router through: isolation must not lock the
    // program out.
    QStringList lockedOutInterfaceNames() const;

    bool operator==(const FirewallConfig &other) const = default;
};
