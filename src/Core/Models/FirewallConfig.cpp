#include "Core/Models/FirewallConfig.h"

#include <QSet>

using Operation = RouterOSCommand::Operation;

namespace {

const QString filterMenu = QStringLiteral("/ip firewall filter");
const QString isolatedList = QStringLiteral("ISOLATED");
const QString managementList = QStringLiteral("MANAGEMENT");

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Hands out "place-before" values while a position runs.
class Positions
{
public:
    explicit Positions(std::optional<qint64> start) : m_next(start) {}

    RouterOSCommand filterRule(QMap<QString, QString> arguments, const QString &summary)
    {
        if (m_next)
            arguments.insert(QStringLiteral("place-before"), QString::number((*m_next)++));
        return RouterOSCommand(filterMenu, Operation::add(), arguments, summary);
    }

private:
    std::optional<qint64> m_next;
};

} // namespace

const QList<FirewallConfig::Layer2Menu> &FirewallConfig::layer2Menus()
{
    static const QList<Layer2Menu> menus{
        {QStringLiteral("/tool mac-server"), QStringLiteral("allowed-interface-list"),
         QStringLiteral("MAC-Telnet aus isolierten Netzen sperren")},
        {QStringLiteral("/tool mac-server mac-winbox"), QStringLiteral("allowed-interface-list"),
         QStringLiteral("MAC-Winbox aus isolierten Netzen sperren")},
        {QStringLiteral("/ip neighbor discovery-settings"), QStringLiteral("discover-interface-list"),
         QStringLiteral("Router-Erkennung in isolierten Netzen abschalten")},
    };
    return menus;
}

QList<RouterOSCommand> FirewallConfig::buildCommands() const
{
    const QString chain = QStringLiteral("chain");
    const QString state = QStringLiteral("connection-state");
    const QString action = QStringLiteral("action");
    const QString inInterface = QStringLiteral("in-interface");
    const QString input = QStringLiteral("input");
    const QString forward = QStringLiteral("forward");
    const QString accept = QStringLiteral("accept");
    const QString drop = QStringLiteral("drop");
    const QString establishedRelated = QStringLiteral("established,related");
    const QString invalid = QStringLiteral("invalid");

    QList<RouterOSCommand> commands{RouterOSCommand(
        QStringLiteral("/ip firewall nat"), Operation::add(),
        {{chain, QStringLiteral("srcnat")},
         {QStringLiteral("out-interface"), wanInterface},
         {action, QStringLiteral("masquerade")},
         {QStringLiteral("place-before"), QStringLiteral("0")}},
        QStringLiteral("Internetfreigabe (NAT/Masquerade) über ") + wanInterface + QStringLiteral(" einrichten"))};

    Positions positions(0);
    commands << positions.filterRule({{chain, input}, {state, establishedRelated}, {action, accept}},
                                     QStringLiteral("Bestehende Verbindungen zum Router erlauben"))
             << positions.filterRule({{chain, input}, {state, invalid}, {action, drop}},
                                     QStringLiteral("Ungültige Pakete zum Router verwerfen"))
             << positions.filterRule({{chain, input}, {inInterface, wanInterface},
                                      {QStringLiteral("protocol"), QStringLiteral("icmp")}, {action, accept}},
                                     QStringLiteral("Ping (ICMP) vom Internet zum Router erlauben"))
             << positions.filterRule({{chain, input}, {inInterface, wanInterface}, {action, drop}},
                                     QStringLiteral("Restlichen Zugriff vom Internet auf den Router blockieren"))
             << positions.filterRule({{chain, forward}, {state, establishedRelated}, {action, accept}},
                                     QStringLiteral("Bestehende Verbindungen durch den Router erlauben"))
             << positions.filterRule({{chain, forward}, {state, invalid}, {action, drop}},
                                     QStringLiteral("Ungültige Pakete verwerfen"))
             << positions.filterRule({{chain, forward},
                                      {state, QStringLiteral("new")},
                                      {QStringLiteral("connection-nat-state"), QStringLiteral("!dstnat")},
                                      {inInterface, wanInterface},
                                      {action, drop}},
                                     QStringLiteral("Unaufgeforderte Verbindungen aus dem Internet zu Geräten im "
                                                    "Heimnetz blockieren"));
    commands.append(buildIsolationCommands(basicFilterRuleCount));
    return commands;
}

QList<FirewallConfig::SegmentPair> FirewallConfig::isolatedNetworkPairs() const
{
    QList<SegmentPair> pairs;
    QSet<QPair<QString, QString>> seen;
    for (const NetworkSegment &isolated : networks) {
        if (!isolated.isolated)
            continue;
        for (const NetworkSegment &other : networks) {
            if (other.interfaceName == isolated.interfaceName)
                continue;
            const QPair<QString, QString> names = isolated.interfaceName < other.interfaceName
                                                      ? qMakePair(isolated.interfaceName, other.interfaceName)
                                                      : qMakePair(other.interfaceName, isolated.interfaceName);
            if (seen.contains(names))
                continue;
            seen.insert(names);
            pairs.append(qMakePair(isolated, other));
        }
    }
    return pairs;
}

QList<FirewallConfig::SegmentPair> FirewallConfig::flushablePairs() const
{
    QList<SegmentPair> pairs;
    for (const SegmentPair &pair : isolatedNetworkPairs()) {
        if (!pair.first.networkAddress.isEmpty() && !pair.second.networkAddress.isEmpty())
            pairs.append(pair);
    }
    return pairs;
}

QString FirewallConfig::flushStepLabel(const SegmentPair &pair)
{
    return QStringLiteral("Bestehende Verbindungen zwischen \"") + pair.first.interfaceName
           + QStringLiteral("\" und \"") + pair.second.interfaceName + QStringLiteral("\" trennen…");
}

QStringList FirewallConfig::connectionRemovalLines(const QString &firstNetwork, const QString &secondNetwork)
{
    const auto removal = [](const QString &from, const QString &to) {
        return QStringLiteral("/ip firewall connection remove [find where (src-address in ") + from
               + QStringLiteral(") and (dst-address in ") + to + QStringLiteral(")]");
    };
    return {removal(firstNetwork, secondNetwork), removal(secondNetwork, firstNetwork)};
}

QStringList FirewallConfig::lockedOutInterfaceNames() const
{
    QStringList names;
    if (managementAccess.ports.isEmpty() || managementAccess.adminInterfaces.isEmpty())
        return names;
    for (const NetworkSegment &segment : networks) {
        if (segment.isolated && !managementAccess.adminInterfaces.contains(segment.interfaceName))
            names.append(segment.interfaceName);
    }
    return names;
}

QList<RouterOSCommand> FirewallConfig::buildIsolationCommands(std::optional<qint64> startingPlaceBefore) const
{
    Positions positions(startingPlaceBefore);
    QList<RouterOSCommand> commands;
    const auto forwardDrop = [&positions](const QString &from, const QString &to) {
        return positions.filterRule({{QStringLiteral("chain"), QStringLiteral("forward")},
                                     {QStringLiteral("in-interface"), from},
                                     {QStringLiteral("out-interface"), to},
                                     {QStringLiteral("action"), QStringLiteral("drop")},
                                     {QStringLiteral("comment"), QStringLiteral("Isolation ") + from
                                                                     + QStringLiteral(" -> ") + to}},
                                    QStringLiteral("Netzwerk ") + quoted(from) + QStringLiteral(" von ")
                                        + quoted(to) + QStringLiteral(" isolieren"));
    };
    for (const SegmentPair &pair : isolatedNetworkPairs()) {
        commands << forwardDrop(pair.first.interfaceName, pair.second.interfaceName)
                 << forwardDrop(pair.second.interfaceName, pair.first.interfaceName);
    }

    const QStringList lockedOut = lockedOutInterfaceNames();
    if (lockedOut.isEmpty())
        return commands;
    const QString ports = managementAccess.ports.join(QLatin1Char(','));
    for (const QString &name : lockedOut) {
        commands << positions.filterRule({{QStringLiteral("chain"), QStringLiteral("input")},
                                          {QStringLiteral("in-interface"), name},
                                          {QStringLiteral("protocol"), QStringLiteral("tcp")},
                                          {QStringLiteral("dst-port"), ports},
                                          {QStringLiteral("action"), QStringLiteral("drop")},
                                          {QStringLiteral("comment"), QStringLiteral("Isolation ") + name
                                                                          + QStringLiteral(" -> Router")}},
                                         QStringLiteral("Verwaltung des Routers aus ") + quoted(name)
                                             + QStringLiteral(" sperren"));
    }
    commands << RouterOSCommand(QStringLiteral("/interface list"), Operation::add(),
                                {{QStringLiteral("name"), isolatedList}},
                                QStringLiteral("Interface-Liste ") + quoted(isolatedList)
                                    + QStringLiteral(" sicherstellen"));
    for (const QString &name : lockedOut) {
        commands << RouterOSCommand(QStringLiteral("/interface list member"), Operation::add(),
                                    {{QStringLiteral("list"), isolatedList}, {QStringLiteral("interface"), name}},
                                    name + QStringLiteral(" der Interface-Liste ") + quoted(isolatedList)
                                        + QStringLiteral(" hinzufügen"));
    }
    commands << RouterOSCommand(QStringLiteral("/interface list"), Operation::add(),
                                {{QStringLiteral("name"), managementList},
                                 {QStringLiteral("include"), QStringLiteral("LAN")},
                                 {QStringLiteral("exclude"), isolatedList}},
                                QStringLiteral("Interface-Liste ") + quoted(managementList)
                                    + QStringLiteral(" (LAN ohne isolierte Netze) sicherstellen"));
    for (const Layer2Menu &menu : layer2Menus()) {
        if (!managementAccess.layer2MenusOnLAN.contains(menu.menuPath))
            continue;
        commands << RouterOSCommand(menu.menuPath, Operation::set({}, {}), {{menu.property, managementList}},
                                    menu.summary);
    }
    return commands;
}
