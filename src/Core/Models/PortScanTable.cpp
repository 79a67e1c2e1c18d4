#include "Core/Models/PortScanTable.h"

const QList<PortScanTable::PortInfo> &PortScanTable::commonPorts()
{
    static const QList<PortInfo> ports{
        {21, QStringLiteral("FTP")},
        {22, QStringLiteral("SSH")},
        {23, QStringLiteral("Telnet")},
        {25, QStringLiteral("SMTP")},
        {53, QStringLiteral("DNS")},
        {80, QStringLiteral("HTTP")},
        {110, QStringLiteral("POP3")},
        {139, QStringLiteral("NetBIOS")},
        {143, QStringLiteral("IMAP")},
        {443, QStringLiteral("HTTPS")},
        {445, QStringLiteral("SMB")},
        {554, QStringLiteral("RTSP")},
        {993, QStringLiteral("IMAPS")},
        {995, QStringLiteral("POP3S")},
        {3389, QStringLiteral("RDP")},
        {5000, QStringLiteral("UPnP/AirPlay")},
        {8080, QStringLiteral("HTTP-Alt")},
        {8443, QStringLiteral("HTTPS-Alt")},
        {9100, QStringLiteral("Drucker (JetDirect)")},
    };
    return ports;
}
