#include "Core/Models/VlanEntry.h"

#include "Core/Models/DhcpServerCommandBuilder.h"
#include "Core/Models/InputValidation.h"

QString VlanEntry::interfaceName() const { return QStringLiteral("vlan") + QString::number(vlanID); }

QList<RouterOSCommand> VlanEntry::buildCommands() const
{
    const QString vlan = interfaceName();
    const QString tag = QString::number(vlanID);
    QList<RouterOSCommand> commands{RouterOSCommand(
        QStringLiteral("/interface vlan"), RouterOSCommand::Operation::add(),
        {{QStringLiteral("name"), vlan}, {QStringLiteral("vlan-id"), tag}, {QStringLiteral("interface"), parentInterface}},
        QStringLiteral("VLAN \"") + name + QStringLiteral("\" (ID ") + tag + QStringLiteral(") auf ") + parentInterface
            + QStringLiteral(" anlegen"))};
    commands.append(DhcpServerCommandBuilder::buildCommands(vlan, routerAddress, networkAddress, poolRangeStart,
                                                            poolRangeEnd, leaseTimeHours, dnsServers,
                                                            QStringLiteral("für VLAN \"") + name + QLatin1Char('"')));
    return commands;
}

bool VlanEntry::hasInvalidPoolRangeStart() const
{
    return !poolRangeStart.isEmpty() && !InputValidation::isIPv4(poolRangeStart);
}

bool VlanEntry::hasInvalidPoolRangeEnd() const
{
    return !poolRangeEnd.isEmpty() && !InputValidation::isIPv4(poolRangeEnd);
}

bool VlanEntry::isComplete() const
{
    return !name.isEmpty() && InputValidation::isIPv4WithPrefix(routerAddress)
           && InputValidation::isIPv4WithPrefix(networkAddress) && InputValidation::isIPv4(poolRangeStart)
           && InputValidation::isIPv4(poolRangeEnd);
}
