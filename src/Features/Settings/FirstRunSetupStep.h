#pragma once

#include <QList>
#include <QString>

#include <optional>

// The five steps of the first-run introduction, in order.
class FirstRunSetupStep
{
public:
    enum Value { language = 0, appearance = 1, expert = 2, updates = 3, finish = 4 };

    constexpr FirstRunSetupStep(Value value) : m_value(value) {}

    int rawValue() const { return int(m_value); }
    static std::optional<FirstRunSetupStep> fromRawValue(int rawValue);
    static QList<FirstRunSetupStep> allCases();

    std::optional<FirstRunSetupStep> next() const;
    std::optional<FirstRunSetupStep> previous() const;
    // The German title, to be passed through L10n.
    QString title() const;

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const FirstRunSetupStep &other) const = default;

private:
    Value m_value;
};
