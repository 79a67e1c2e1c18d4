#pragma once

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/WanConnectionMode.h"

#include <QList>
#include <QString>

// The answers of the wizard's internet page: the port that faces the
// internet and how the router gets its address there. The fields of the
// modes not chosen keep what was typed; they are simply not used.
struct WanConfig
{
    // The PPPoE client's interface, which carries the internet traffic.
    static constexpr QLatin1String pppoeInterfaceName{"pppoe-out1"};

    QString interfaceName = QStringLiteral("ether1");
    WanConnectionMode mode = WanConnectionMode::dhcpClient;
    QString staticAddress;  // "203.0.113.5/24"
    QString staticGateway;  // "203.0.113.1"; may stay empty
    QString pppoeUsername;
    QString pppoePassword;

    // The adds of the chosen mode; values untrimmed, nothing checked.
    QList<RouterOSCommand> buildCommands() const;

    // The interface internet traffic leaves through: the PPPoE client's own
    // interface for PPPoE, else the port. Masquerade and the WAN drops
    // must name this one, or they miss every packet.
    QString internetInterfaceName() const;

    // A non-empty gateway that is not a dotted IPv4 address, whatever the mode.
    bool hasInvalidStaticGateway() const;
    // A valid gateway outside the subnet of a valid static address: unusual,
    // though some providers hand out such a pair, so it only warns.
    bool staticGatewayOutsideSubnet() const;
    // Only for staticIP: a typed address without prefix, or a bad gateway.
    // Empty fields are the page's business.
    bool hasInvalidInput() const;

    bool operator==(const WanConfig &other) const = default;
};
