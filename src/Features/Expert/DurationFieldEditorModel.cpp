#include "Features/Expert/DurationFieldEditorModel.h"

#include <algorithm>

const QList<DurationFieldEditorModel::Part> &DurationFieldEditorModel::parts()
{
    static const QList<Part> all{Part::days, Part::hours, Part::minutes, Part::seconds};
    return all;
}

QString DurationFieldEditorModel::label(Part part)
{
    switch (part) {
    case Part::days: return QStringLiteral("T");
    case Part::hours: return QStringLiteral("Std");
    case Part::minutes: return QStringLiteral("Min");
    case Part::seconds: break;
    }
    return QStringLiteral("Sek");
}

qint64 DurationFieldEditorModel::maximum(Part part)
{
    switch (part) {
    case Part::days: return 365;
    case Part::hours: return 23;
    case Part::minutes:
    case Part::seconds: break;
    }
    return 59;
}

DurationFieldEditorModel::DurationFieldEditorModel(const QString &value)
    : m_value(value)
{
    const Checked<RouterOSDuration> read = RouterOSDuration::parse(value);
    if (read.isAccepted())
        m_initial = read.value();
    else
        m_keepsUnreadableValue = true;
    m_duration = m_initial;
}

qint64 DurationFieldEditorModel::part(Part part) const
{
    RouterOSDuration copy = m_duration;
    return partOf(copy, part);
}

qint64 DurationFieldEditorModel::stepMaximum(Part part) const
{
    RouterOSDuration initial = m_initial;
    return std::max(maximum(part), partOf(initial, part));
}

bool DurationFieldEditorModel::setPart(Part part, qint64 number)
{
    const qint64 bounded = std::clamp<qint64>(number, 0, stepMaximum(part));
    qint64 &current = partOf(m_duration, part);
    if (current == bounded && !m_keepsUnreadableValue)
        return false;
    current = bounded;
    m_keepsUnreadableValue = false;

    const QString written = m_duration.text().value(); // parts are never negative here
    if (written == m_value)
        return false;
    m_value = written;
    return true;
}

qint64 &DurationFieldEditorModel::partOf(RouterOSDuration &duration, Part part)
{
    switch (part) {
    case Part::days: return duration.days;
    case Part::hours: return duration.hours;
    case Part::minutes: return duration.minutes;
    case Part::seconds: break;
    }
    return duration.seconds;
}
