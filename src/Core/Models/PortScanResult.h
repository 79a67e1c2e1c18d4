#pragma once

#include "Core/Models/PortScanTable.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// What a port scan of one device found, one entry per port in ascending
// port order. Every scan has an identity of its own.
struct PortScanResult
{
    struct Entry
    {
        qint64 port = 0;
        std::optional<QString> serviceName;
        PortScanTable::PortStatus status = PortScanTable::PortStatus::unreachable;

        bool operator==(const Entry &other) const = default;
    };

    QUuid id = QUuid::createUuid();
    // "name (address)" for a device with a host name, else the address.
    QString deviceLabel;
    QList<Entry> entries;
};
