#pragma once

#include <QtGlobal>

// A DHCP lease time in whole hours, seen as years (365 days), days and
// hours. Changing one part keeps the other two; a result below one hour
// is one hour.
class LeaseTime
{
public:
    LeaseTime() = delete;

    static constexpr qint64 hoursPerDay = 24;
    static constexpr qint64 hoursPerYear = 365 * hoursPerDay;
    // What the picker offers.
    static constexpr int mostYears = 5;
    static constexpr int mostDays = 364;
    static constexpr int mostHours = 23;

    static qint64 years(qint64 totalHours) { return totalHours / hoursPerYear; }
    static qint64 days(qint64 totalHours) { return (totalHours % hoursPerYear) / hoursPerDay; }
    static qint64 hours(qint64 totalHours) { return totalHours % hoursPerDay; }

    static qint64 withYears(qint64 totalHours, qint64 years);
    static qint64 withDays(qint64 totalHours, qint64 days);
    static qint64 withHours(qint64 totalHours, qint64 hours);

private:
    static qint64 atLeastOneHour(qint64 totalHours) { return totalHours < 1 ? 1 : totalHours; }
};
