#include "Features/Shared/Forms/PlannedCommandsModel.h"

#include "Core/Localization/L10n.h"

PlannedCommandsModel::PlannedCommandsModel(QObject *parent) : QAbstractListModel(parent) {}

void PlannedCommandsModel::setCommands(const QList<RouterOSCommand> &commands, const QList<FollowingStep> &following)
{
    if (commands == m_commands && following == m_following)
        return;
    beginResetModel();
    m_commands = commands;
    m_following = following;
    endResetModel();
}

void PlannedCommandsModel::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

int PlannedCommandsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_commands.size() + m_following.size());
}

QVariant PlannedCommandsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (index.row() >= m_commands.size()) {
        const FollowingStep &step = m_following.at(index.row() - m_commands.size());
        switch (role) {
        case Qt::DisplayRole:
        case summaryRole: return L10n::t(step.summary, m_language);
        case commandLineRole: return step.commandLines;
        default: return {};
        }
    }
    const RouterOSCommand &command = m_commands.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case summaryRole:
        return L10n::t(command.summary(), m_language);
    case commandLineRole:
        return command.displayLine();
    default:
        return {};
    }
}
