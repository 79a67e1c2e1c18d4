#include "Core/Models/TextParsing.h"

#include "Core/Models/TextLines.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

namespace {

// from_chars takes no "+"; one is allowed unless another sign follows.
const char *skipPlus(const char *begin, const char *end)
{
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && (*begin == '-' || *begin == '+'))
            return nullptr;
    }
    return begin;
}

} // namespace

QString TextParsing::trimmedBlanks(const QString &text)
{
    return TextLines::trimmedWhere(text, [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t');
    });
}

std::optional<qint64> TextParsing::integer(const QString &text)
{
    const QByteArray bytes = text.toLatin1(); // anything outside Latin-1 becomes '?'
    const char *end = bytes.constData() + bytes.size();
    const char *begin = skipPlus(bytes.constData(), end);
    if (!begin || begin == end)
        return std::nullopt;
    qint64 value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<double> TextParsing::decimal(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    const char *end = bytes.constData() + bytes.size();
    const char *begin = skipPlus(bytes.constData(), end);
    if (!begin || begin == end)
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}
