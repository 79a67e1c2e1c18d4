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

    // RouterOS also prints a clock after the days: "00:10:00", "1d 00:10:00".
    static const QRegularExpression clockForm(
        QStringLiteral("\\A((?:[0-9]+[wd])*) ?([0-9]+):([0-9]{2}):([0-9]{2})\\z"));
    static const QRegularExpression pieces(QStringLiteral("\\A(?:[0-9]+[wdhms])+\\z"));
    QString unitPieces = trimmed;
    std::optional<QRegularExpressionMatch> clock;
    if (const QRegularExpressionMatch match = clockForm.match(trimmed); match.hasMatch()) {
        unitPieces = match.captured(1);
        clock = match;
    } else if (!pieces.match(trimmed).hasMatch()) {
        return Checked<RouterOSDuration>::refused(unreadable());
    }

    static const QRegularExpression piece(QStringLiteral("([0-9]+)([wdhms])"));
    RouterOSDuration duration;
    qint64 weeks = 0;
    QString seen;
    for (const QRegularExpressionMatch &match : piece.globalMatch(unitPieces)) {
        const QChar unit = match.captured(2).at(0);
        if (seen.contains(unit))
            return Checked<RouterOSDuration>::refused(
                QStringLiteral("Ungültig. Jede Einheit (d, h, m, s) darf nur einmal vorkommen."));
        seen.append(unit);
        const std::optional<qint64> number = TextParsing::integer(match.captured(1));
        if (!number)
            return Checked<RouterOSDuration>::refused(tooLarge());
        switch (unit.unicode()) {
        case u'w': weeks = *number; break;
        case u'd': duration.days = *number; break;
        case u'h': duration.hours = *number; break;
        case u'm': duration.minutes = *number; break;
        default: duration.seconds = *number; break;
        }
    }
    if (clock) {
        const std::optional<qint64> hours = TextParsing::integer(clock->captured(2));
        const qint64 minutes = clock->captured(3).toLongLong();
        const qint64 seconds = clock->captured(4).toLongLong();
        if (!hours)
            return Checked<RouterOSDuration>::refused(tooLarge());
        if (minutes > 59 || seconds > 59)
            return Checked<RouterOSDuration>::refused(unreadable());
        duration.hours = *hours;
        duration.minutes = minutes;
        duration.seconds = seconds;
    }
    // A week is seven days; the editor has no part for weeks.
    qint64 weekDays = 0;
    if (__builtin_mul_overflow(weeks, qint64(7), &weekDays)
        || __builtin_add_overflow(duration.days, weekDays, &duration.days))
        return Checked<RouterOSDuration>::refused(tooLarge());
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
