#pragma once

#include <QList>
#include <QString>

#include <optional>

// TCP port scan of a device on the local network. So far: the table of
// ports it probes and the result of one probe.
class PortScanner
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
};
