#include "Core/Models/DataVolume.h"

#include "Core/Models/TextParsing.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// 2^63: the first value a signed 64-bit count cannot hold.
constexpr double firstBeyondInt64 = 9223372036854775808.0;

double bytesPerUnit(DataVolume::Unit unit)
{
    return unit == DataVolume::Unit::gb ? 1e9 : 1e6;
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\r': case u'\v': case u'\f': case u'\u0085': case u'\u2028': case u'\u2029':
        return true;
    default:
        return false;
    }
}

// White space other than line breaks at either end.
QString trimmedWhiteSpace(const QString &text)
{
    const auto isBlank = [](QChar c) { return c.isSpace() && !isLineBreak(c); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// The shortest decimal text that reads back as `value`, without exponent.
QString shortestDecimal(double value)
{
    std::array<char, 512> buffer{};
    const auto [stop, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             std::chars_format::fixed);
    if (error != std::errc())
        return {};
    return QString::fromLatin1(buffer.data(), stop - buffer.data());
}

// Whole byte counts, the router's own notation, are split exactly over the
// whole 64-bit range.
std::optional<DataVolume::Amount> splitWholeBytes(qint64 bytes)
{
    constexpr qint64 perGB = 1000000000;
    constexpr qint64 perMB = 1000000;
    if (bytes <= 0)
        return std::nullopt;
    if (bytes >= perGB && bytes % perGB == 0)
        return DataVolume::Amount{QString::number(bytes / perGB), DataVolume::Unit::gb};
    QString amount = QString::number(bytes / perMB);
    if (const qint64 fraction = bytes % perMB) {
        QString digits = QString::number(fraction).rightJustified(6, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        amount += QLatin1Char('.') + digits;
    }
    return DataVolume::Amount{amount, DataVolume::Unit::mb};
}

} // namespace

QString DataVolume::rawValue(Unit unit)
{
    return unit == Unit::gb ? QStringLiteral("GB") : QStringLiteral("MB");
}

std::optional<DataVolume::Unit> DataVolume::unitFromRawValue(const QString &rawValue)
{
    for (const Unit unit : allUnits()) {
        if (DataVolume::rawValue(unit) == rawValue)
            return unit;
    }
    return std::nullopt;
}

const QList<DataVolume::Unit> &DataVolume::allUnits()
{
    static const QList<Unit> units = {Unit::mb, Unit::gb};
    return units;
}

std::optional<DataVolume::Amount> DataVolume::split(const QString &byteCount)
{
    const QString text = trimmedWhiteSpace(byteCount);
    if (const std::optional<qint64> bytes = TextParsing::integer(text))
        return splitWholeBytes(*bytes);
    const std::optional<double> number = TextParsing::decimal(text);
    if (!number || !(*number > 0) || *number >= firstBeyondInt64)
        return std::nullopt;
    const Unit unit = *number >= 1e9 && std::fmod(*number, 1e9) == 0 ? Unit::gb : Unit::mb;
    const double quotient = *number / bytesPerUnit(unit);
    if (quotient == 0) // a fraction of a byte too small to show
        return std::nullopt;
    if (quotient == std::trunc(quotient))
        return Amount{QString::number(static_cast<qint64>(quotient)), unit};
    const QString amount = shortestDecimal(quotient);
    if (amount.isEmpty())
        return std::nullopt;
    return Amount{amount, unit};
}

Checked<QString> DataVolume::bytes(const QString &amount, Unit unit)
{
    QString text = trimmedWhiteSpace(amount);
    if (text.isEmpty())
        return Checked<QString>::accepted(QString());
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> number = TextParsing::decimal(text);
    if (!number)
        return Checked<QString>::refused(QStringLiteral("Ungültig. Erwartet: eine Zahl, z.B. 500 oder 1,5."));
    if (!(*number > 0))
        return Checked<QString>::refused(QStringLiteral("Ungültig. Erwartet: eine Menge größer als 0."));
    const double rounded = std::round(*number * bytesPerUnit(unit)); // halves away from zero
    if (rounded < 1)
        return Checked<QString>::refused(QStringLiteral("Ungültig. Die Menge ist kleiner als ein Byte."));
    if (rounded >= firstBeyondInt64)
        return Checked<QString>::refused(QStringLiteral("Ungültig. Die Menge ist zu groß."));
    return Checked<QString>::accepted(QString::number(static_cast<qint64>(rounded)));
}
