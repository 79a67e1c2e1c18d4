#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QList>
#include <QString>
#include <QStringList>

// Why a router port cannot simply take a new network, and the commands that
// clear it. Built by the connection service's port check; the hosts show it
// with the port-conflict warning and, once the user confirmed, put the
// clearing commands in front of their own.
class PortConflict
{
public:
    class Reason
    {
    public:
        // Declaration order; the check lists them as bridge member,
        // addresses, DHCP client, PPPoE client, DHCP servers.
        enum class Kind { bridgeMember, hasAddresses, dhcpServers, dhcpClient, pppoeClient };

        static Reason bridgeMember(const QString &bridgeName);
        // Address values as "/ip address" shows them (192.168.88.1/24).
        static Reason hasAddresses(const QStringList &addresses);
        static Reason dhcpServers(const QStringList &serverNames);
        static Reason dhcpClient();
        static Reason pppoeClient();

        Kind kind() const { return m_kind; }
        // The bridge of a bridgeMember reason; empty for the others.
        const QString &bridgeName() const { return m_bridgeName; }
        // The addresses or server names of hasAddresses and dhcpServers.
        const QStringList &values() const { return m_values; }

        // German source text; views pass it through L10n::t.
        QString description() const;

        bool operator==(const Reason &other) const = default;

    private:
        Reason(Kind kind, const QString &bridgeName, const QStringList &values);

        Kind m_kind;
        QString m_bridgeName;
        QStringList m_values;
    };

    PortConflict(const QString &interfaceName, const QList<Reason> &reasons,
                 bool cutsOffConnection = false);

    const QString &interfaceName() const { return m_interfaceName; }
    const QList<Reason> &reasons() const { return m_reasons; }
    bool cutsOffConnection() const { return m_cutsOffConnection; }
    void setCutsOffConnection(bool cutsOff) { m_cutsOffConnection = cutsOff; }

    // The removes that clear the port, in the order of the reasons, without
    // taking it out of its bridge. Each matches on the port. The REST API
    // removes one item per command, so an address or DHCP server reason
    // yields one remove for every value it lists; over the command line the
    // first takes them all and the rest find nothing.
    QList<RouterOSCommand> resolutionCommands() const;

    // The same, preceded by the bridge detach when the port is a bridge member.
    QList<RouterOSCommand> resolutionCommandsIncludingBridgeDetach() const;

    bool operator==(const PortConflict &other) const = default;

private:
    QString m_interfaceName;
    QList<Reason> m_reasons;
    bool m_cutsOffConnection = false;
};
