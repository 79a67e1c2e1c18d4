#include "Core/Localization/LanguageTable.h"

const QList<LanguageRow> &LanguageTable::rows()
{
    static const QList<LanguageRow> table{
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("🇩🇪")},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("🇬🇧")},
        {QStringLiteral("pt"), QStringLiteral("Português (Brasil)"), QStringLiteral("🇧🇷")},
    };
    return table;
}

QString LanguageTable::flagFor(const QString &code)
{
    for (const LanguageRow &row : rows()) {
        if (row.code == code)
            return row.flag;
    }
    return rows().constFirst().flag;
}
