#pragma once

#include <QList>
#include <QString>

#include <optional>

// The size of the controls (preference "uiDensity").
class UIDensity
{
public:
    enum Value { compact, standard, comfortable };
    enum class ControlSize { small, regular, large };

    constexpr UIDensity(Value value) : m_value(value) {}

    QString rawValue() const;
    QString id() const { return rawValue(); }
    static std::optional<UIDensity> fromRawValue(const QString &rawValue);
    static QList<UIDensity> allCases();

    ControlSize controlSize() const;
    // For a stored text; one that names no case gives regular controls.
    static ControlSize controlSizeFor(const QString &rawValue);

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const UIDensity &other) const = default;

private:
    Value m_value;
};
