#include "Core/Models/FirewallPositionMirror.h"

#include "Core/Models/TextParsing.h"

namespace {

const QString placeBefore = QStringLiteral("place-before");

bool isAdd(const RouterOSCommand &command)
{
    return command.operation().kind() == RouterOSCommand::Operation::Kind::add;
}

} // namespace

std::optional<qint64> FirewallPositionMirror::numericPosition(const RouterOSCommand &command)
{
    const auto value = command.arguments().constFind(placeBefore);
    if (value == command.arguments().cend() || value->isEmpty())
        return std::nullopt;
    for (const QChar c : *value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return TextParsing::integer(*value);
}

void FirewallPositionMirror::setItems(const QString &menuPath, const RouterOSMenuItemList &items)
{
    QStringList ids;
    ids.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        ids.append(items.id(i));
    m_ids.insert(menuPath, ids);
}

bool FirewallPositionMirror::needsReread(const RouterOSCommand &command) const
{
    const std::optional<qint64> position = numericPosition(command);
    if (!isAdd(command) || !position || !holds(command.menuPath()))
        return false;
    const QStringList &list = m_ids[command.menuPath()];
    return *position < list.size() && list.at(*position).isEmpty();
}

RouterOSCommand FirewallPositionMirror::resolved(const RouterOSCommand &command) const
{
    const std::optional<qint64> position = numericPosition(command);
    if (!isAdd(command) || !position || !holds(command.menuPath()))
        return command;
    const QStringList &list = m_ids[command.menuPath()];
    RouterOSCommand sent = command;
    if (*position < list.size())
        sent.arguments().insert(placeBefore, list.at(*position));
    else
        sent.arguments().remove(placeBefore);
    return sent;
}

void FirewallPositionMirror::noteAdded(const RouterOSCommand &command)
{
    if (!isAdd(command) || !holds(command.menuPath()))
        return;
    QStringList &list = m_ids[command.menuPath()];
    const std::optional<qint64> position = numericPosition(command);
    if (position && *position < list.size())
        list.insert(*position, QString());
    else
        list.append(QString());
}

void FirewallPositionMirror::noteMoved(const QString &menuPath, qsizetype from, qsizetype to)
{
    if (!holds(menuPath))
        return;
    QStringList &list = m_ids[menuPath];
    if (from < 0 || from >= list.size() || to < 0 || to > list.size())
        return;
    const QString id = list.takeAt(from);
    list.insert(from < to ? to - 1 : to, id);
}
