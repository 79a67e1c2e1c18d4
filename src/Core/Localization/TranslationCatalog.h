#pragma once

#include "Core/Localization/PlaceholderPattern.h"
#include "Core/Localization/TranslationTable.h"

#include <QList>
#include <QString>

#include <optional>

// The English and Portuguese tables and the placeholder patterns, looked up in
// the order the interface relies on. Immutable once built, so it may be read
// from any thread.
class TranslationCatalog
{
public:
    TranslationCatalog(TranslationTable english, TranslationTable portuguese,
                       QList<PlaceholderPattern> patterns);

    // The program's own tables and every placeholder template.
    static TranslationCatalog builtIn();

    // "en": the English entry, else the filled template, else `text`.
    // "pt": the Portuguese entry, else the filled template, else the English
    // entry, else `text`. Any other code: `text`, without any lookup.
    QString translate(const QString &text, const QString &language) const;

    // Bounds on filling templates: a text longer than this, or a value nested
    // deeper, is not matched and shown as it came. Router answers repeating a
    // template's opening would otherwise cost time and memory quadratic in
    // their length.
    static constexpr qsizetype maximumMatchedLength = 4096;
    static constexpr int maximumNestingDepth = 4;

private:
    using Target = PlaceholderPattern::Target;

    // The first pattern that fits the whole text, with its values translated.
    std::optional<QString> fill(const QString &text, Target target, int depth) const;
    QString translateValue(const QString &value, Target target, int depth) const;

    TranslationTable m_english;
    TranslationTable m_portuguese;
    QList<PlaceholderPattern> m_patterns;
};
