#include "Core/Models/DecimalInteger.h"

#include <charconv>

std::optional<qint64> parseDecimalInteger(const QString &text)
{
    const QByteArray digits = text.toLatin1(); // anything outside Latin-1 becomes '?'
    const char *begin = digits.constData();
    const char *end = begin + digits.size();
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-')
            return std::nullopt;
    }
    if (begin == end)
        return std::nullopt;
    qint64 value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
