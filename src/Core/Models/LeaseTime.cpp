#include "Core/Models/LeaseTime.h"

qint64 LeaseTime::withYears(qint64 totalHours, qint64 years)
{
    return atLeastOneHour(years * hoursPerYear + totalHours % hoursPerYear);
}

qint64 LeaseTime::withDays(qint64 totalHours, qint64 days)
{
    return atLeastOneHour(LeaseTime::years(totalHours) * hoursPerYear + days * hoursPerDay + totalHours % hoursPerDay);
}

qint64 LeaseTime::withHours(qint64 totalHours, qint64 hours)
{
    return atLeastOneHour(totalHours - totalHours % hoursPerDay + hours);
}
