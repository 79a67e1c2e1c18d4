#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The members of the router's bridges, as read from "/interface bridge port".
struct BridgeMemberPortsReport
{
    QMap<QString, QStringList> portsByBridge; // member ports in the order read
    qint64 rawItemCount = 0;
    qint64 skippedItemCount = 0; // items without "bridge" or "interface"

    bool operator==(const BridgeMemberPortsReport &other) const = default;
};
