#include "Core/Models/RouterOSDuration.h"

#include "Core/Models/TextParsing.h"

#include <QRegularExpression>

#include <utility>

namespace {

QString unreadable()
{
    return QStringLiteral("Ungültig. Erwartet: eine Zeitspanne wie 1d2h30m10s oder eine Zahl von Sekunden, z.B. 90.");
}

QString negative()
{
    return QStringLiteral("Ungültig. Eine Zeitspanne kann nicht negativ sein.");
}

QString tooLarge()
{
    return QStringLiteral("Ungültig. Die Zeitspanne ist zu groß.");
}

RouterOSDuration fromSeconds(qint64 total)
{
    RouterOSDuration duration;
    duration.days = total / 86400;
    duration.hours = total / 3600 - duration.days * 24;
    duration.minutes = total / 60 - (total / 3600) * 60;
    duration.seconds = total % 60;
    return duration;
}

} // namespace

Checked<RouterOSDuration> RouterOSDuration::parse(const QString &text)
{
    const QString trimmed = TextParsing::trimmedBlanks(text);
    if (trimmed.isEmpty())
        return Checked<RouterOSDuration>::accepted({});

    static const QRegularExpression wholeNumber(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (wholeNumber.match(trimmed).hasMatch()) {
        const std::optional<qint64> total = TextParsing::integer(trimmed);
        if (!total)
            return Checked<RouterOSDuration>::refused(tooLarge());
        if (*total < 0)
            return Checked<RouterOSDuration>::refused(negative());
        return Checked<RouterOSDuration>::accepted(fromSeconds(*total));
    }

    static const QRegularExpression pieces(QStringLiteral("\\A(?:[0-9]+[dhms])+\\z"));
    if (!pieces.match(trimmed).hasMatch())
        return Checked<RouterOSDuration>::refused(unreadable());

    static const QRegularExpression piece(QStringLiteral("([0-9]+)([dhms])"));
    RouterOSDuration duration;
    QString seen;
    for (const QRegularExpressionMatch &match : piece.globalMatch(trimmed)) {
        const QChar unit = match.captured(2).at(0);
        if (seen.contains(unit))
            return Checked<RouterOSDuration>::refused(
                QStringLiteral("Ungültig. Jede Einheit (d, h, m, s) darf nur einmal vorkommen."));
        seen.append(unit);
        const std::optional<qint64> number = TextParsing::integer(match.captured(1));
        if (!number)
            return Checked<RouterOSDuration>::refused(tooLarge());
        switch (unit.unicode()) {
        case u'd': duration.days = *number; break;
        case u'h': duration.hours = *number; break;
        case u'm': duration.minutes = *number; break;
        default: duration.seconds = *number; break;
        }
    }
    return Checked<RouterOSDuration>::accepted(duration);
}

Checked<QString> RouterOSDuration::text() const
{
    const std::pair<qint64, char> parts[] = {{days, 'd'}, {hours, 'h'}, {minutes, 'm'}, {seconds, 's'}};
    QString result;
    for (const auto &[value, unit] : parts) {
        if (value < 0)
            return Checked<QString>::refused(negative());
        if (value > 0)
            result += QString::number(value) + QLatin1Char(unit);
    }
    return Checked<QString>::accepted(result);
}
