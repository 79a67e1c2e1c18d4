#include "Features/Overview/OverviewStyle.h"

#include <QHash>

QString OverviewStyle::icon(const QString &kind)
{
    static const QHash<QString, QString> symbols{
        {QStringLiteral("ether"), QStringLiteral("cable.connector")},
        {QStringLiteral("vlan"), QStringLiteral("square.stack.3d.up")},
        {QStringLiteral("bridge"), QStringLiteral("point.3.connected.trianglepath.dotted")},
        {QStringLiteral("wlan"), QStringLiteral("wifi")},
        {QStringLiteral("wireless"), QStringLiteral("wifi")},
        {QStringLiteral("wifi"), QStringLiteral("wifi")},
        {QStringLiteral("wireguard"), QStringLiteral("lock.shield")},
        // RouterOS lists a WireGuard interface under the type "wg".
        {QStringLiteral("wg"), QStringLiteral("lock.shield")},
        {QStringLiteral("wireguard-peer"), QStringLiteral("person.crop.circle.badge.checkmark")},
        {QStringLiteral("address"), QStringLiteral("number")},
        {QStringLiteral("pool"), QStringLiteral("tray.full")},
        {QStringLiteral("dhcp-server"), QStringLiteral("server.rack")},
        {QStringLiteral("dhcp-network"), QStringLiteral("network")},
        {QStringLiteral("dhcp-client"), QStringLiteral("arrow.down.circle")},
        {QStringLiteral("route"), QStringLiteral("signpost.right.and.left")},
        {QStringLiteral("filter"), QStringLiteral("shield.lefthalf.filled")},
        {QStringLiteral("nat"), QStringLiteral("arrow.left.arrow.right")},
        {QStringLiteral("address-list"), QStringLiteral("list.bullet.rectangle")},
    };
    return symbols.value(kind, QStringLiteral("questionmark.circle"));
}
