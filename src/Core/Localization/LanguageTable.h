#pragma once

#include <QList>
#include <QString>

// The languages the program offers, in the order the menus show them. The
// codes are the values of the "appLanguage" preference; names and flags are
// shown untranslated.
struct LanguageRow
{
    QString code;
    QString name;
    QString flag;
};

namespace LanguageTable {

const QList<LanguageRow> &rows();

// The flag of the row with `code`, or the German flag when no row has it.
QString flagFor(const QString &code);

} // namespace LanguageTable
