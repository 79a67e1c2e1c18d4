#include "Core/Localization/PlaceholderPattern.h"

#include <QtGlobal>

namespace {

// One inserted value: lazy, never empty, never across a line break. "." would
// take a carriage return and the other Unicode line breaks.
const QString valueGroup =
    QStringLiteral("([^\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]+?)");

QStringList piecesOf(const QString &templateText)
{
    return templateText.split(PlaceholderTemplate::placeholder, Qt::KeepEmptyParts);
}

} // namespace

PlaceholderPattern::PlaceholderPattern(const PlaceholderTemplate &row)
    : m_englishPieces(piecesOf(row.english)), m_portuguesePieces(piecesOf(row.portuguese))
{
    QStringList pieces = piecesOf(row.german);
    if (pieces.size() != m_englishPieces.size() || pieces.size() != m_portuguesePieces.size())
        qFatal("Placeholder template \"%s\": the translations hold a different number of "
               "placeholders", qUtf8Printable(row.german));
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    m_expression.setPattern(QStringLiteral("\\A") + pieces.join(valueGroup)
                            + QStringLiteral("\\z"));
    // Compiles now, once, rather than on the first match from whichever thread.
    if (!m_expression.isValid())
        qFatal("Placeholder template \"%s\" does not compile: %s", qUtf8Printable(row.german),
               qUtf8Printable(m_expression.errorString()));
}

std::optional<QStringList> PlaceholderPattern::match(const QString &text) const
{
    const QRegularExpressionMatch found = m_expression.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    QStringList values;
    for (int group = 1; group <= m_expression.captureCount(); ++group) {
        if (found.capturedStart(group) < 0)
            break; // a group outside the match ends the values
        values << found.captured(group);
    }
    return values;
}

QString PlaceholderPattern::render(Target target, const QStringList &values) const
{
    const QStringList &pieces =
        target == Target::portuguese ? m_portuguesePieces : m_englishPieces;
    QString result = pieces.constFirst();
    for (qsizetype index = 1; index < pieces.size(); ++index) {
        result += index - 1 < values.size() ? values.at(index - 1)
                                            : PlaceholderTemplate::placeholder;
        result += pieces.at(index);
    }
    return result;
}
