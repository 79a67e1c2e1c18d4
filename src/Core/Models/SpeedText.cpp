#include "Core/Models/SpeedText.h"

#include <array>
#include <charconv>

QString SpeedText::fixed(double value, int decimals)
{
    std::array<char, 400> buffer{};
    const auto [stop, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    return QString::fromLatin1(buffer.data(), stop - buffer.data());
}

QString SpeedText::value(double value) { return fixed(value, value >= 100 ? 0 : 1); }

QString SpeedText::value(const std::optional<double> &value)
{
    return value ? SpeedText::value(*value) : QStringLiteral("\u2013");
}
