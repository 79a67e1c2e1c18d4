#pragma once

#include "Core/Models/Checked.h"

#include <QString>

// A RouterOS time span as the expert form edits it: days, hours, minutes and
// seconds. Written as "1d2h30m10s", leaving out parts that are 0.
struct RouterOSDuration
{
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    // Reads "1d2h30m10s" (each unit at most once, in any order; weeks count
    // as seven days), a clock after optional weeks and days ("00:10:00",
    // "1d 00:10:00") or a whole number of seconds ("90" is 1m30s); spaces and
    // tabs at either end are ignored and an empty text is no time at all.
    // Anything the four parts cannot hold without changing its meaning is
    // refused rather than read in part: milliseconds, a unit given twice,
    // negative spans and numbers beyond 64 bits.
    static Checked<RouterOSDuration> parse(const QString &text);

    // The RouterOS text; no time at all is the empty text. A negative part is
    // refused, since leaving it out would change the span.
    Checked<QString> text() const;

    bool operator==(const RouterOSDuration &other) const = default;
};
