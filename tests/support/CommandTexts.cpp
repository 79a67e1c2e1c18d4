#include "support/CommandTexts.h"

#include "Core/Localization/L10n.h"

QStringList untranslatedSummaries(const QList<RouterOSCommand> &commands, const QString &language)
{
    QStringList texts;
    for (const RouterOSCommand &command : commands) {
        if (L10n::t(command.summary(), language) == command.summary())
            texts << command.summary();
    }
    return texts;
}
