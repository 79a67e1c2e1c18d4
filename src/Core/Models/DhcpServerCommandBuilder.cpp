#include "Core/Models/DhcpServerCommandBuilder.h"

#include "Core/Models/TextParsing.h"

#include <QStringList>

using Operation = RouterOSCommand::Operation;

QString DhcpServerCommandBuilder::routerDnsServerList(const QString &dnsServers)
{
    if (TextParsing::trimmedBlanks(dnsServers).isEmpty())
        return {};
    QStringList servers;
    for (const QString &piece : dnsServers.split(QLatin1Char(',')))
        servers.append(TextParsing::trimmedBlanks(piece));
    return servers.join(QLatin1Char(','));
}

QList<RouterOSCommand> DhcpServerCommandBuilder::buildCommands(
    const QString &interfaceName, const QString &routerAddress, const QString &networkAddress,
    const QString &poolRangeStart, const QString &poolRangeEnd, qint64 leaseTimeHours,
    const QString &dnsServers, const QString &context)
{
    const QString poolName = QStringLiteral("dhcp_pool_") + interfaceName;
    const QString serverName = QStringLiteral("dhcp_") + interfaceName;
    const QString gateway = routerAddress.section(QLatin1Char('/'), 0, 0);
    const QString lan = QStringLiteral("LAN");

    QList<RouterOSCommand> commands;
    if (interfaceName != QLatin1String("bridge")) {
        commands.append(RouterOSCommand(QStringLiteral("/interface bridge port"),
                                        Operation::remove(QStringLiteral("interface"), interfaceName), {},
                                        interfaceName + QStringLiteral(" aus evtl. bestehender Bridge lösen")));
    }
    commands.append(RouterOSCommand(
        QStringLiteral("/ip address"), Operation::add(),
        {{QStringLiteral("address"), routerAddress}, {QStringLiteral("interface"), interfaceName}},
        QStringLiteral("IP-Adresse ") + routerAddress + QLatin1Char(' ') + context + QStringLiteral(" setzen")));
    commands.append(RouterOSCommand(
        QStringLiteral("/ip pool"), Operation::add(),
        {{QStringLiteral("name"), poolName}, {QStringLiteral("ranges"), poolRangeStart + QLatin1Char('-') + poolRangeEnd}},
        QStringLiteral("Adressbereich ") + poolRangeStart + QChar(0x2013) + poolRangeEnd + QLatin1Char(' ') + context
            + QStringLiteral(" anlegen")));
    commands.append(RouterOSCommand(QStringLiteral("/ip dhcp-server"), Operation::add(),
                                    {{QStringLiteral("name"), serverName},
                                     {QStringLiteral("interface"), interfaceName},
                                     {QStringLiteral("address-pool"), poolName},
                                     {QStringLiteral("lease-time"), QString::number(leaseTimeHours) + QLatin1Char('h')},
                                     {QStringLiteral("disabled"), QStringLiteral("no")}},
                                    QStringLiteral("DHCP-Server ") + context + QStringLiteral(" aktivieren")));
    commands.append(RouterOSCommand(QStringLiteral("/ip dhcp-server network"), Operation::add(),
                                    {{QStringLiteral("address"), networkAddress},
                                     {QStringLiteral("gateway"), gateway},
                                     {QStringLiteral("dns-server"), routerDnsServerList(dnsServers)}},
                                    QStringLiteral("DHCP-Netzwerk ") + networkAddress + QLatin1Char(' ') + context
                                        + QStringLiteral(" konfigurieren")));
    commands.append(RouterOSCommand(QStringLiteral("/interface list"), Operation::add(),
                                    {{QStringLiteral("name"), lan}},
                                    QStringLiteral("Interface-Liste \"LAN\" sicherstellen")));
    commands.append(RouterOSCommand(QStringLiteral("/interface list member"), Operation::add(),
                                    {{QStringLiteral("list"), lan}, {QStringLiteral("interface"), interfaceName}},
                                    interfaceName + QStringLiteral(" der Interface-Liste \"LAN\" hinzufügen ")
                                        + context));
    return commands;
}
