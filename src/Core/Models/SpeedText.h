#pragma once

#include <QString>

#include <optional>

// How measured speeds and times are written: with a decimal point in every
// language, never with digit grouping.
class SpeedText
{
public:
    SpeedText() = delete;

    // `decimals` digits after the point, rounded like printf's "%.Nf".
    static QString fixed(double value, int decimals);
    // No decimals from 100 up, one below ("%.0f" / "%.1f").
    static QString value(double value);
    // value(), or "–" (an en dash) when there is none.
    static QString value(const std::optional<double> &value);
};
