#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QList>
#include <QStringList>

// The command lines and the summaries of a list of commands, for comparing
// planned commands with the exact texts a test expects.
inline QStringList cliLines(const QList<RouterOSCommand> &commands)
{
    QStringList lines;
    for (const RouterOSCommand &command : commands)
        lines << command.cliLine();
    return lines;
}

inline QStringList summaries(const QList<RouterOSCommand> &commands)
{
    QStringList texts;
    for (const RouterOSCommand &command : commands)
        texts << command.summary();
    return texts;
}

// The summaries that `language` shows unchanged, i.e. still in German.
QStringList untranslatedSummaries(const QList<RouterOSCommand> &commands, const QString &language);
