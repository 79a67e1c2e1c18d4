#pragma once

#include "Core/Localization/PlaceholderTemplate.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

// A placeholder template compiled for matching: the German template with each
// "%@" standing for at least one character of a single line, anchored to the
// whole text.
class PlaceholderPattern
{
public:
    enum class Target { english, portuguese };

    // A template that does not compile, or whose translations hold a different
    // number of placeholders, stops the program: the tables are constant.
    explicit PlaceholderPattern(const PlaceholderTemplate &row);

    // The inserted values, in order, when the whole of `text` fits the German
    // template; each is the shortest that still lets the rest match.
    std::optional<QStringList> match(const QString &text) const;

    // The template of `target` with `values` put in place of its placeholders
    // in order. Values are inserted as they are: a "%@" inside one is not a
    // placeholder. Placeholders without a value stay.
    QString render(Target target, const QStringList &values) const;

private:
    QRegularExpression m_expression;
    QStringList m_englishPieces;
    QStringList m_portuguesePieces;
};
