#pragma once

#include <QList>
#include <QString>

#include <optional>

// The TCP ports a scan of a device on the local network probes, and what a
// probe of one port found. The simulated router answers its scans from it.
class PortScanTable
{
public:
    struct PortInfo
    {
        qint64 port = 0;
        std::optional<QString> serviceName;

        bool operator==(const PortInfo &other) const = default;
    };

    enum class PortStatus { open, closed, unreachable };

    // The 19 ports the device list scans, in scan order.
    static const QList<PortInfo> &commonPorts();

    PortScanTable() = delete;
};
