#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QAbstractListModel>
#include <QList>

// The planned changes of the review page, one row per command, keyed by its
// position in the plan (two networks plan the same "LAN" list command, so a
// command's own identity is not unique), then one row per step the run
// takes after its commands (cutting open connections). The summary is shown
// translated, the command line in its masked display form.
class PlannedCommandsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { summaryRole = Qt::UserRole + 1, commandLineRole };

    // A step of the run that is not a command of the plan: its German
    // summary and the command lines it runs.
    struct FollowingStep
    {
        QString summary;
        QString commandLines;
        bool operator==(const FollowingStep &other) const = default;
    };

    explicit PlannedCommandsModel(QObject *parent = nullptr);

    // Resets the rows only when the plan differs.
    void setCommands(const QList<RouterOSCommand> &commands, const QList<FollowingStep> &following = {});
    // Retranslates the summaries.
    void setLanguage(const QString &language);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<RouterOSCommand> m_commands;
    QList<FollowingStep> m_following;
    QString m_language;
};
