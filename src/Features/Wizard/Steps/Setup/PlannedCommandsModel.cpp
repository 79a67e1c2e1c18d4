#include "Features/Wizard/Steps/Setup/PlannedCommandsModel.h"

#include "Core/Localization/L10n.h"

PlannedCommandsModel::PlannedCommandsModel(QObject *parent) : QAbstractListModel(parent) {}

void PlannedCommandsModel::setCommands(const QList<RouterOSCommand> &commands)
{
    if (commands == m_commands)
        return;
    beginResetModel();
    m_commands = commands;
    endResetModel();
}

void PlannedCommandsModel::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    if (!m_commands.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_commands.size()) - 1));
}

int PlannedCommandsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_commands.size());
}

QVariant PlannedCommandsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_commands.size())
        return {};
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
