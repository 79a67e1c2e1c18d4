#include "Core/Models/WanConfig.h"

#include "Core/Models/IPv4Network.h"
#include "Core/Models/InputValidation.h"

using Operation = RouterOSCommand::Operation;

QList<RouterOSCommand> WanConfig::buildCommands() const
{
    switch (mode) {
    case WanConnectionMode::dhcpClient:
        return {RouterOSCommand(QStringLiteral("/ip dhcp-client"), Operation::add(),
                                {{QStringLiteral("interface"), interfaceName},
                                 {QStringLiteral("disabled"), QStringLiteral("no")}},
                                QStringLiteral("Internetadresse auf ") + interfaceName
                                    + QStringLiteral(" automatisch beziehen (DHCP-Client)"))};
    case WanConnectionMode::staticIP: {
        QList<RouterOSCommand> commands{
            RouterOSCommand(QStringLiteral("/ip address"), Operation::add(),
                            {{QStringLiteral("address"), staticAddress},
                             {QStringLiteral("interface"), interfaceName}},
                            QStringLiteral("Statische IP-Adresse ") + staticAddress + QStringLiteral(" auf ")
                                + interfaceName + QStringLiteral(" setzen"))};
        if (!staticGateway.isEmpty()) {
            commands.append(RouterOSCommand(QStringLiteral("/ip route"), Operation::add(),
                                            {{QStringLiteral("gateway"), staticGateway}},
                                            QStringLiteral("Standard-Route über ") + staticGateway
                                                + QStringLiteral(" einrichten")));
        }
        return commands;
    }
    case WanConnectionMode::pppoe:
        // Without a default route and the peer's DNS the dial-in would come
        // up and still carry no traffic; the name is what the firewall names.
        return {RouterOSCommand(QStringLiteral("/interface pppoe-client"), Operation::add(),
                                {{QStringLiteral("name"), QString(pppoeInterfaceName)},
                                 {QStringLiteral("interface"), interfaceName},
                                 {QStringLiteral("user"), pppoeUsername},
                                 {QStringLiteral("password"), pppoePassword},
                                 {QStringLiteral("add-default-route"), QStringLiteral("yes")},
                                 {QStringLiteral("use-peer-dns"), QStringLiteral("yes")},
                                 {QStringLiteral("disabled"), QStringLiteral("no")}},
                                QStringLiteral("PPPoE-Internetverbindung auf ") + interfaceName
                                    + QStringLiteral(" mit Zugangsdaten deines Anbieters einrichten"))};
    }
    return {};
}

QString WanConfig::internetInterfaceName() const
{
    return mode == WanConnectionMode::pppoe ? QString(pppoeInterfaceName) : interfaceName;
}

bool WanConfig::hasInvalidStaticGateway() const
{
    return !staticGateway.isEmpty() && !InputValidation::isIPv4(staticGateway);
}

bool WanConfig::staticGatewayOutsideSubnet() const
{
    return InputValidation::isIPv4(staticGateway)
           && !IPv4Network::contains(staticAddress, staticGateway).value_or(true);
}

bool WanConfig::hasInvalidInput() const
{
    if (mode != WanConnectionMode::staticIP)
        return false;
    return (!staticAddress.isEmpty() && !InputValidation::isIPv4WithPrefix(staticAddress))
           || hasInvalidStaticGateway();
}
