#include "Core/Models/DataVolume.h"

#include "Core/Models/TextParsing.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 perGB = 1000000000;
constexpr qint64 perMB = 1000000;

int powerOf(DataVolume::Unit unit)
{
    return unit == DataVolume::Unit::gb ? 9 : 6;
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

// A positive decimal number exactly, as digits times a power of ten, so that
// counts near 2^63 keep every digit (a double keeps about 16).
struct ExactDecimal
{
    QByteArray digits; // no leading or trailing zeros; empty for zero
    qint64 exponent = 0;
};

// `text` is a number TextParsing::decimal reads: "+", digits, ".", digits,
// an exponent. Nothing for a negative number.
std::optional<ExactDecimal> exactDecimal(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    if (pos < size && bytes.at(pos) == '+')
        ++pos;
    ExactDecimal number;
    bool fraction = false;
    for (; pos < size; ++pos) {
        const char c = bytes.at(pos);
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            if (!number.digits.isEmpty() || c != '0')
                number.digits += c;
            if (fraction)
                --number.exponent;
        } else {
            break;
        }
    }
    if (pos < size && (bytes.at(pos) == 'e' || bytes.at(pos) == 'E')) {
        ++pos;
        bool negative = false;
        if (pos < size && (bytes.at(pos) == '+' || bytes.at(pos) == '-'))
            negative = bytes.at(pos++) == '-';
        qint64 exponent = 0;
        for (; pos < size && bytes.at(pos) >= '0' && bytes.at(pos) <= '9'; ++pos)
            exponent = std::min<qint64>(exponent * 10 + (bytes.at(pos) - '0'), 100000);
        number.exponent += negative ? -exponent : exponent;
    }
    if (pos != size)
        return std::nullopt;
    while (number.digits.endsWith('0')) {
        number.digits.chop(1);
        ++number.exponent;
    }
    return number;
}

// The whole part of `number` times 10^`power`, and whether what was cut off
// is at least one half; nothing from 2^63 on.
struct Scaled
{
    qint64 whole = 0;
    bool roundsUp = false;
    bool exact = true;
};

std::optional<Scaled> scaled(const ExactDecimal &number, qint64 power)
{
    const qint64 exponent = number.exponent + power;
    const qsizetype wholeDigits = number.digits.size() + exponent;
    Scaled result;
    if (wholeDigits > 19) // 19 digits fit an unsigned 64-bit count
        return std::nullopt;
    quint64 whole = 0;
    for (qsizetype index = 0; index < wholeDigits; ++index)
        whole = whole * 10 + (index < number.digits.size() ? number.digits.at(index) - '0' : 0);
    if (whole > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    result.whole = qint64(whole);
    const qsizetype firstCut = std::max<qsizetype>(wholeDigits, 0);
    if (firstCut < number.digits.size()) {
        result.exact = false;
        // A digit cut off just below the whole part decides; zeros stand
        // between when the number is far smaller.
        result.roundsUp = wholeDigits >= 0 && number.digits.at(firstCut) >= '5';
    }
    return result;
}

// Whole byte counts, the router's own notation, are split exactly over the
// whole 64-bit range.
std::optional<DataVolume::Amount> splitWholeBytes(qint64 bytes)
{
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

// A byte count with a fraction of a byte, in MB: the digits with the decimal
// point moved six places.
QString megabytesOf(const ExactDecimal &number)
{
    const QString digits = QString::fromLatin1(number.digits);
    const qint64 point = digits.size() + number.exponent - 6;
    if (point <= 0)
        return QStringLiteral("0.") + QString(qsizetype(-point), QLatin1Char('0')) + digits;
    return digits.left(point) + QLatin1Char('.') + digits.mid(point);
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
    if (!number || !(*number > 0))
        return std::nullopt;
    const std::optional<ExactDecimal> exact = exactDecimal(text);
    if (!exact || exact->digits.isEmpty())
        return std::nullopt;
    const std::optional<Scaled> bytes = scaled(*exact, 0);
    if (!bytes)
        return std::nullopt;
    if (bytes->exact)
        return splitWholeBytes(bytes->whole);
    return Amount{megabytesOf(*exact), Unit::mb};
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
    const std::optional<ExactDecimal> exact = exactDecimal(text);
    if (!(*number > 0) || !exact || exact->digits.isEmpty())
        return Checked<QString>::refused(QStringLiteral("Ungültig. Erwartet: eine Menge größer als 0."));
    const std::optional<Scaled> bytes = scaled(*exact, powerOf(unit));
    const Checked<QString> tooLarge =
        Checked<QString>::refused(QStringLiteral("Ungültig. Die Menge ist zu groß."));
    if (!bytes)
        return tooLarge;
    // Halves away from zero.
    qint64 rounded = bytes->whole;
    if (bytes->roundsUp) {
        if (rounded == std::numeric_limits<qint64>::max())
            return tooLarge;
        ++rounded;
    }
    if (rounded < 1)
        return Checked<QString>::refused(QStringLiteral("Ungültig. Die Menge ist kleiner als ein Byte."));
    return Checked<QString>::accepted(QString::number(rounded));
}
