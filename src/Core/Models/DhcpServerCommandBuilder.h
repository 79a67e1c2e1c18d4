#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QList>
#include <QString>

// The commands that set up one local network on an interface: the router's
// address, the pool, the DHCP server with its network, and the interface's
// place in the interface list "LAN". Shared by the wizard's LANs and VLANs
// and by the new-network tool.
class DhcpServerCommandBuilder
{
public:
    DhcpServerCommandBuilder() = delete;

    // `context` names the network in the summaries ("auf bridge",
    // "für VLAN \"Gäste\""). Any interface but exactly "bridge" is first
    // taken out of a bridge it may still belong to. Nothing is checked.
    static QList<RouterOSCommand> buildCommands(const QString &interfaceName, const QString &routerAddress,
                                                const QString &networkAddress, const QString &poolRangeStart,
                                                const QString &poolRangeEnd, qint64 leaseTimeHours,
                                                const QString &dnsServers, const QString &context);

    // The DNS list as the router takes it: the servers without the blanks
    // around them, joined by "," ("192.168.88.1, 1.1.1.1" -> "192.168.88.1,1.1.1.1").
    static QString routerDnsServerList(const QString &dnsServers);
};
