#pragma once

#include <QString>

#include <optional>

// Light, dark or the system's appearance (preference "appearance").
class AppAppearance
{
public:
    enum Value { system, light, dark };
    enum class ColorScheme { followSystem, light, dark };

    constexpr AppAppearance(Value value) : m_value(value) {}

    QString rawValue() const;
    static std::optional<AppAppearance> fromRawValue(const QString &rawValue);

    ColorScheme colorScheme() const;
    // The scheme of a stored text; one that names no case follows the system.
    static ColorScheme colorSchemeFor(const QString &rawValue);

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const AppAppearance &other) const = default;

private:
    Value m_value;
};
