#pragma once

#include <QDateTime>

#include <optional>

// Dates stored as seconds (with fraction) since 2001-01-01 00:00:00 UTC, the
// form the program's stored lists have always used.
class ReferenceDate
{
public:
    ReferenceDate() = delete;

    static double seconds(const QDateTime &date);
    // Nothing for a value that is not finite or lies outside QDateTime's range.
    static std::optional<QDateTime> date(double seconds);
};
