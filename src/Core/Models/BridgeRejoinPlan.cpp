#include "Core/Models/BridgeRejoinPlan.h"

#include <QSet>

namespace {

const QString interfaceField = QStringLiteral("interface");

bool isOnPort(const RouterOSMenuItem &item, const QString &port)
{
    return item.field(interfaceField) == port;
}

// An id the router gave ("*1A"); a listing without ids numbers its rows instead.
bool isRouterId(const QString &id)
{
    return id.size() > 1 && id.front() == QLatin1Char('*');
}

// The remove of one item: by its id, or by `field` where the listing had none.
RouterOSCommand::Operation removal(const QString &id, const QString &field, const QString &value)
{
    if (isRouterId(id))
        return RouterOSCommand::Operation::remove(QStringLiteral(".id"), id);
    return RouterOSCommand::Operation::remove(field, value);
}

// The text before the first "/", or the whole text.
QString ipPart(const QString &address)
{
    return address.section(QLatin1Char('/'), 0, 0);
}

// An optional sign and ASCII digits, nothing else. Values beyond any useful
// range saturate, so that they still count as whole numbers out of range.
std::optional<qint64> wholeNumber(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 saturated = qint64(1) << 40;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = std::min(saturated, value * 10 + (c.unicode() - u'0'));
    }
    return negative ? -value : value;
}

} // namespace

BridgeRejoinPlan::BridgeRejoinPlan(const QString &interfaceName, const QString &bridgeName)
    : m_interfaceName(interfaceName), m_bridgeName(bridgeName)
{
}

BridgeRejoinPlan BridgeRejoinPlan::make(const QString &interfaceName, const QString &bridgeName,
                                        const RouterOSMenuItemList &addresses,
                                        const RouterOSMenuItemList &dhcpServers,
                                        const RouterOSMenuItemList &pools,
                                        const RouterOSMenuItemList &dhcpNetworks,
                                        const RouterOSMenuItemList &interfaceListMembers,
                                        const RouterOSMenuItemList &filterRules)
{
    const QString &port = interfaceName;
    BridgeRejoinPlan plan(interfaceName, bridgeName);

    const QString addressField = QStringLiteral("address");
    QSet<QString> ipsElsewhere;
    for (const RouterOSMenuItem &row : addresses) {
        const std::optional<QString> address = row.field(addressField);
        if (!address)
            continue;
        if (isOnPort(row, port)) {
            plan.m_addresses.append(*address);
            plan.m_addressIds.append(row.id);
        } else {
            ipsElsewhere.insert(ipPart(*address));
        }
    }

    const QString nameField = QStringLiteral("name");
    const QString poolField = QStringLiteral("address-pool");
    QSet<QString> poolsElsewhere;
    for (const RouterOSMenuItem &server : dhcpServers) {
        if (const std::optional<QString> pool = server.field(poolField); pool && !isOnPort(server, port))
            poolsElsewhere.insert(*pool);
    }
    QSet<QString> existingPools;
    for (const RouterOSMenuItem &pool : pools) {
        if (const std::optional<QString> name = pool.field(nameField))
            existingPools.insert(*name);
    }
    for (const RouterOSMenuItem &server : dhcpServers) {
        if (!isOnPort(server, port))
            continue;
        if (const std::optional<QString> name = server.field(nameField))
            plan.m_dhcpServerNames.append(*name);
        if (const std::optional<QString> pool = server.field(poolField)) {
            if (existingPools.contains(*pool) && !poolsElsewhere.contains(*pool))
                plan.m_poolNames.append(*pool);
        }
    }

    QSet<QString> portOnlyIps;
    for (const QString &address : std::as_const(plan.m_addresses))
        portOnlyIps.insert(ipPart(address));
    portOnlyIps.subtract(ipsElsewhere);
    const QString gatewayField = QStringLiteral("gateway");
    for (const RouterOSMenuItem &network : dhcpNetworks) {
        const std::optional<QString> gateway = network.field(gatewayField);
        if (gateway && portOnlyIps.contains(*gateway))
            plan.m_networkGateways.append(*gateway);
    }

    for (const RouterOSMenuItem &member : interfaceListMembers) {
        if (isOnPort(member, port))
            ++plan.m_interfaceListMemberCount;
    }
    const QString inField = QStringLiteral("in-interface");
    const QString outField = QStringLiteral("out-interface");
    const auto described = [&](const RouterOSMenuItem &rule) {
        return FilterRule{rule.id,
                          rule.value(QStringLiteral("chain")),
                          rule.value(inField),
                          rule.value(outField),
                          rule.value(QStringLiteral("action")),
                          rule.value(QStringLiteral("comment"))};
    };
    QList<FilterRule> onlyOutgoing;
    for (const RouterOSMenuItem &rule : filterRules) {
        const bool comesIn = rule.field(inField) == port;
        const bool goesOut = rule.field(outField) == port;
        if (comesIn) {
            ++plan.m_filterRulesByInInterface;
            plan.m_filterRules.append(described(rule));
        }
        if (goesOut) {
            ++plan.m_filterRulesByOutInterface;
            if (!comesIn)
                onlyOutgoing.append(described(rule));
        }
    }
    plan.m_filterRules.append(onlyOutgoing);
    return plan;
}

QList<RouterOSCommand> BridgeRejoinPlan::commands() const
{
    using Operation = RouterOSCommand::Operation;
    const QString &port = m_interfaceName;
    const QString remove = QStringLiteral(" entfernen");
    QList<RouterOSCommand> commands;

    const QString filterMenu = QStringLiteral("/ip firewall filter");
    for (const FilterRule &rule : m_filterRules) {
        if (rule.inInterface == port)
            commands.append(RouterOSCommand(filterMenu, removal(rule.id, QStringLiteral("in-interface"), port), {},
                                            QStringLiteral("Firewall-Regel mit Eingang ") + port + remove));
        else
            commands.append(RouterOSCommand(filterMenu, removal(rule.id, QStringLiteral("out-interface"), port), {},
                                            QStringLiteral("Firewall-Regel mit Ausgang ") + port + remove));
    }
    for (const QString &server : m_dhcpServerNames)
        commands.append(RouterOSCommand(QStringLiteral("/ip dhcp-server"),
                                        Operation::remove(QStringLiteral("name"), server), {},
                                        QStringLiteral("DHCP-Server ") + server + remove));
    for (const QString &gateway : m_networkGateways)
        commands.append(
            RouterOSCommand(QStringLiteral("/ip dhcp-server network"),
                            Operation::remove(QStringLiteral("gateway"), gateway), {},
                            QStringLiteral("DHCP-Netzwerk mit Gateway ") + gateway + remove));
    QSet<QString> removedPools;
    for (const QString &pool : m_poolNames) {
        if (removedPools.contains(pool))
            continue;
        removedPools.insert(pool);
        commands.append(RouterOSCommand(QStringLiteral("/ip pool"),
                                        Operation::remove(QStringLiteral("name"), pool), {},
                                        QStringLiteral("Adressbereich ") + pool + remove));
    }
    // Never by the address value alone: the same value may stand on another
    // interface. Without ids each remove takes one address of the port.
    for (qsizetype i = 0; i < m_addresses.size(); ++i) {
        const QString &address = m_addresses.at(i);
        commands.append(RouterOSCommand(QStringLiteral("/ip address"),
                                        removal(m_addressIds.value(i), interfaceField, port), {},
                                        QStringLiteral("IP-Adresse ") + address
                                            + QStringLiteral(" von ") + port + remove));
    }
    for (int i = 0; i < m_interfaceListMemberCount; ++i)
        commands.append(RouterOSCommand(QStringLiteral("/interface list member"),
                                        Operation::remove(interfaceField, port), {},
                                        port + QStringLiteral(" aus Interface-Liste") + remove));
    commands.append(RouterOSCommand(
        QStringLiteral("/interface bridge port"), Operation::add(),
        {{QStringLiteral("bridge"), m_bridgeName}, {interfaceField, port}},
        port + QStringLiteral(" in Bridge ") + m_bridgeName + QStringLiteral(" einfügen")));
    return commands;
}

bool BridgeRejoinPlan::removesSomething() const
{
    return !m_addresses.isEmpty() || !m_dhcpServerNames.isEmpty() || !m_poolNames.isEmpty()
           || !m_networkGateways.isEmpty() || m_interfaceListMemberCount > 0 || m_filterRulesByInInterface > 0
           || m_filterRulesByOutInterface > 0;
}

bool BridgeRejoinPlan::mightCutConnection(const QString &host) const
{
    const std::optional<quint32> hostValue = ipv4Value(host);
    if (!hostValue)
        return false;
    for (const QString &value : m_addresses) {
        // Leading "/" characters are ignored; the first "/" after the
        // address separates the prefix.
        QStringView rest(value);
        while (rest.startsWith(QLatin1Char('/')))
            rest = rest.sliced(1);
        if (rest.isEmpty())
            continue;
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        const QStringView addressText = slash < 0 ? rest : rest.first(slash);
        const QStringView prefixText = slash < 0 ? QStringView() : rest.sliced(slash + 1);

        const std::optional<quint32> address = ipv4Value(addressText.toString());
        if (!address)
            continue;
        qint64 prefix = 32;
        if (const std::optional<qint64> number = wholeNumber(prefixText)) {
            if (*number < 0 || *number > 32)
                continue;
            prefix = *number;
        }
        const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
        if (((*hostValue ^ *address) & mask) == 0)
            return true;
    }
    return false;
}

std::optional<quint32> BridgeRejoinPlan::ipv4Value(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString &part : parts) {
        const std::optional<qint64> number = wholeNumber(part);
        if (!number || *number < 0 || *number > 255)
            return std::nullopt;
        value = (value << 8) | quint32(*number);
    }
    return value;
}
