#include "support/BuiltInTranslations.h"

#include <QFile>

TranslationTable BuiltInTranslations::table(const QString &language, QString *error)
{
    QFile file(QStringLiteral(":/translations/kestrune_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 is not built in").arg(file.fileName());
        return {};
    }
    QString parseError;
    TranslationTable result = TranslationTable::fromLinguist(file.readAll(), &parseError);
    if (error)
        *error = parseError;
    return result;
}

bool BuiltInTranslations::portuguesePending()
{
    const TranslationTable portuguese = table(QStringLiteral("pt"));
    for (const TranslationTable::Message &message : portuguese.messages()) {
        if (message.finished)
            return false;
    }
    return true;
}
