#include "Core/Models/PortConflict.h"

#include <algorithm>

namespace {

const QString interfaceField = QStringLiteral("interface");

// "Trägt bereits die IP-Adresse 10.0.0.1/8" or the plural with all values;
// an empty list takes the plural too.
QString listSentence(const QString &singular, const QString &plural, const QStringList &values)
{
    return (values.size() == 1 ? singular : plural) + QLatin1Char(' ')
           + values.join(QStringLiteral(", "));
}

RouterOSCommand removeOnPort(const QString &menuPath, const QString &port, const QString &summary)
{
    return RouterOSCommand(menuPath, RouterOSCommand::Operation::remove(interfaceField, port), {},
                           summary);
}

} // namespace

PortConflict::Reason::Reason(Kind kind, const QString &bridgeName, const QStringList &values)
    : m_kind(kind), m_bridgeName(bridgeName), m_values(values)
{
}

PortConflict::Reason PortConflict::Reason::bridgeMember(const QString &bridgeName)
{
    return Reason(Kind::bridgeMember, bridgeName, {});
}

PortConflict::Reason PortConflict::Reason::hasAddresses(const QStringList &addresses)
{
    return Reason(Kind::hasAddresses, {}, addresses);
}

PortConflict::Reason PortConflict::Reason::dhcpServers(const QStringList &serverNames)
{
    return Reason(Kind::dhcpServers, {}, serverNames);
}

PortConflict::Reason PortConflict::Reason::dhcpClient() { return Reason(Kind::dhcpClient, {}, {}); }

PortConflict::Reason PortConflict::Reason::pppoeClient() { return Reason(Kind::pppoeClient, {}, {}); }

QString PortConflict::Reason::description() const
{
    switch (m_kind) {
    case Kind::bridgeMember:
        return QStringLiteral("Ist Mitglied der Bridge \"") + m_bridgeName + QLatin1Char('"');
    case Kind::hasAddresses:
        return listSentence(QStringLiteral("Trägt bereits die IP-Adresse"),
                            QStringLiteral("Trägt bereits die IP-Adressen"), m_values);
    case Kind::dhcpServers:
        return listSentence(QStringLiteral("Hat bereits den DHCP-Server"),
                            QStringLiteral("Hat bereits die DHCP-Server"), m_values);
    case Kind::dhcpClient:
        return QStringLiteral("Ist als WAN-DHCP-Client konfiguriert (bezieht selbst eine Adresse "
                              "aus dem Internet)");
    case Kind::pppoeClient:
        return QStringLiteral("Wird von einer PPPoE-Einwahl verwendet");
    }
    return {};
}

PortConflict::PortConflict(const QString &interfaceName, const QList<Reason> &reasons,
                           bool cutsOffConnection)
    : m_interfaceName(interfaceName), m_reasons(reasons), m_cutsOffConnection(cutsOffConnection)
{
}

QList<RouterOSCommand> PortConflict::resolutionCommands() const
{
    const QString &port = m_interfaceName;
    QList<RouterOSCommand> commands;
    // One remove per listed item, at least one per reason.
    const auto appendRemoves = [&](const Reason &reason, const RouterOSCommand &remove) {
        const qsizetype count = std::max<qsizetype>(1, reason.values().size());
        for (qsizetype i = 0; i < count; ++i)
            commands.append(remove);
    };
    for (const Reason &reason : m_reasons) {
        switch (reason.kind()) {
        case Reason::Kind::bridgeMember:
            break;
        case Reason::Kind::hasAddresses:
            appendRemoves(reason, removeOnPort(QStringLiteral("/ip address"), port,
                                               QStringLiteral("Bestehende IP-Adresse(n) auf ")
                                                   + port + QStringLiteral(" entfernen")));
            break;
        case Reason::Kind::dhcpServers:
            appendRemoves(reason, removeOnPort(QStringLiteral("/ip dhcp-server"), port,
                                               QStringLiteral("Bestehende DHCP-Server auf ") + port
                                                   + QStringLiteral(" entfernen")));
            break;
        case Reason::Kind::dhcpClient:
            commands.append(removeOnPort(QStringLiteral("/ip dhcp-client"), port,
                                         QStringLiteral("WAN-DHCP-Client auf ") + port
                                             + QStringLiteral(" entfernen")));
            break;
        case Reason::Kind::pppoeClient:
            commands.append(removeOnPort(QStringLiteral("/interface pppoe-client"), port,
                                         QStringLiteral("PPPoE-Einwahl auf ") + port
                                             + QStringLiteral(" entfernen")));
            break;
        }
    }
    return commands;
}

QList<RouterOSCommand> PortConflict::resolutionCommandsIncludingBridgeDetach() const
{
    const bool isBridgeMember
        = std::any_of(m_reasons.cbegin(), m_reasons.cend(), [](const Reason &reason) {
              return reason.kind() == Reason::Kind::bridgeMember;
          });
    if (!isBridgeMember)
        return resolutionCommands();
    QList<RouterOSCommand> commands{
        removeOnPort(QStringLiteral("/interface bridge port"), m_interfaceName,
                     m_interfaceName + QStringLiteral(" aus Bridge lösen"))};
    commands.append(resolutionCommands());
    return commands;
}
