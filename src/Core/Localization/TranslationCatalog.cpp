#include "Core/Localization/TranslationCatalog.h"

#include <utility>

TranslationCatalog::TranslationCatalog(TranslationTable english, TranslationTable portuguese,
                                       QList<PlaceholderPattern> patterns)
    : m_english(std::move(english)), m_portuguese(std::move(portuguese)),
      m_patterns(std::move(patterns))
{
}

TranslationCatalog TranslationCatalog::builtIn()
{
    QList<PlaceholderPattern> patterns;
    for (const PlaceholderTemplate &row : PlaceholderTemplate::all())
        patterns.append(PlaceholderPattern(row));
    return TranslationCatalog(
        TranslationTable::fromResource(QStringLiteral(":/translations/kestrune_en.ts")),
        TranslationTable::fromResource(QStringLiteral(":/translations/kestrune_pt.ts")),
        std::move(patterns));
}

QString TranslationCatalog::translate(const QString &text, const QString &language) const
{
    if (language == QLatin1String("en")) {
        if (const QString *rendering = m_english.find(text))
            return *rendering;
        return fill(text, Target::english, 0).value_or(text);
    }
    if (language == QLatin1String("pt")) {
        if (const QString *rendering = m_portuguese.find(text))
            return *rendering;
        if (std::optional<QString> filled = fill(text, Target::portuguese, 0))
            return *filled;
        if (const QString *rendering = m_english.find(text))
            return *rendering;
        return text;
    }
    return text;
}

std::optional<QString> TranslationCatalog::fill(const QString &text, Target target, int depth) const
{
    if (text.size() > maximumMatchedLength || depth > maximumNestingDepth)
        return std::nullopt;
    for (const PlaceholderPattern &pattern : m_patterns) {
        std::optional<QStringList> values = pattern.match(text);
        if (!values)
            continue;
        for (QString &value : *values)
            value = translateValue(value, target, depth);
        return pattern.render(target, *values);
    }
    return std::nullopt;
}

// A captured value is translated like a text of its own; under Portuguese a
// value only the English table knows is inserted in English.
QString TranslationCatalog::translateValue(const QString &value, Target target, int depth) const
{
    if (target == Target::portuguese) {
        if (const QString *rendering = m_portuguese.find(value))
            return *rendering;
    }
    if (const QString *rendering = m_english.find(value))
        return *rendering;
    return fill(value, target, depth + 1).value_or(value);
}
