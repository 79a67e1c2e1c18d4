#pragma once

#include <QList>
#include <QString>

#include <optional>

// The text size of the whole program (preference "textSize").
class AppTextSize
{
public:
    enum Value { small, standard, large, extraLarge };

    constexpr AppTextSize(Value value) : m_value(value) {}

    QString rawValue() const;
    QString id() const { return rawValue(); }
    static std::optional<AppTextSize> fromRawValue(const QString &rawValue);
    static QList<AppTextSize> allCases();

    double fontScale() const;
    // 13 points times the scale.
    double baseFontSize() const;

    // For a stored text; one that names no case counts as standard.
    static AppTextSize forRawValue(const QString &rawValue);

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const AppTextSize &other) const = default;

private:
    Value m_value;
};
