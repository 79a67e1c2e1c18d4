#include "Core/Models/FirewallRulePlacement.h"

namespace {

const QString filterMenu = QStringLiteral("/ip firewall filter");
const QString natMenu = QStringLiteral("/ip firewall nat");

} // namespace

const QStringList &FirewallRulePlacement::menuPaths()
{
    static const QStringList paths{filterMenu, natMenu};
    return paths;
}

void FirewallRulePlacement::setItems(const QString &menuPath, const RouterOSMenuItemList &items)
{
    QHash<QString, qsizetype> indexById;
    indexById.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        indexById.insert(items.id(i), i);
    m_lists.insert(menuPath, List{FirewallRuleLookup(items), items, std::move(indexById)});
    m_positions.setItems(menuPath, items);
}

void FirewallRulePlacement::reread(const QString &menuPath, const RouterOSMenuItemList &items)
{
    if (holds(menuPath))
        m_positions.setItems(menuPath, items);
}

bool FirewallRulePlacement::places(const RouterOSCommand &command) const
{
    return command.operation().kind() == RouterOSCommand::Operation::Kind::add && holds(command.menuPath());
}

bool FirewallRulePlacement::needsReread(const RouterOSCommand &command) const
{
    return places(command) && m_positions.needsReread(command);
}

bool FirewallRulePlacement::isEqualRuleBefore(const List &list, const QString &id,
                                              const RouterOSCommand &command) const
{
    const auto index = list.indexById.constFind(id);
    return !id.isEmpty() && index != list.indexById.cend()
           && FirewallRuleLookup::isSameRule(command, list.items.at(*index));
}

FirewallRulePlacement::Step FirewallRulePlacement::added(const RouterOSCommand &command)
{
    Step step{Step::Kind::add, m_positions.resolved(command)};
    m_positions.noteAdded(command);
    return step;
}

FirewallRulePlacement::Step FirewallRulePlacement::place(const RouterOSCommand &command)
{
    if (!places(command))
        return Step{Step::Kind::other, command};
    const QString &menuPath = command.menuPath();
    List &list = *m_lists.find(menuPath);
    const std::optional<qint64> position = FirewallPositionMirror::numericPosition(command);
    if (!position) {
        if (list.lookup.contains(command))
            return Step{Step::Kind::present, command};
        return added(command);
    }

    const QStringList ids = m_positions.ids(menuPath);
    if (*position < ids.size() && isEqualRuleBefore(list, ids.at(*position), command))
        return Step{Step::Kind::present, command};
    // The lookup answers at once for the rules that have no equal at all.
    if (*position < ids.size() && !ids.at(*position).isEmpty() && list.lookup.contains(command)) {
        for (qsizetype below = *position + 1; below < ids.size(); ++below) {
            if (!isEqualRuleBefore(list, ids.at(below), command))
                continue;
            // RouterOS moves the rule before the destination.
            const RouterOSCommand move(menuPath, RouterOSCommand::Operation::run(QStringLiteral("move")),
                                       {{QStringLiteral("numbers"), ids.at(below)},
                                        {QStringLiteral("destination"), ids.at(*position)}},
                                       command.summary());
            m_positions.noteMoved(menuPath, below, *position);
            return Step{Step::Kind::move, move};
        }
    }
    return added(command);
}
