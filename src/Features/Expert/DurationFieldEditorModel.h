#pragma once

#include "Core/Models/RouterOSDuration.h"

#include <QList>
#include <QString>

// What the duration editor of the item form shows and writes: a RouterOS time
// span as days, hours, minutes and seconds. It reads the field's text once
// and writes nothing back until a part is changed, so an item the user did
// not touch stays exactly as the router reported it. A text the parts cannot
// hold ("500ms") is kept as it is until the user sets a part.
class DurationFieldEditorModel
{
public:
    enum class Part { days, hours, minutes, seconds };

    // Days, hours, minutes, seconds.
    static const QList<Part> &parts();
    // "T", "Std", "Min", "Sek": shown verbatim.
    static QString label(Part part);
    // The step range ends at 365 days, 23 hours, 59 minutes and seconds.
    static qint64 maximum(Part part);

    explicit DurationFieldEditorModel(const QString &value = {});

    // The field's text as it stands.
    const QString &value() const { return m_value; }
    qint64 part(Part part) const;
    // The text read at the start could not be shown in the parts.
    bool keepsUnreadableValue() const { return m_keepsUnreadableValue; }
    // The top of the step control: the part's range, or a larger value read
    // from the router, which is shown and never cut down.
    qint64 stepMaximum(Part part) const;

    // Sets one part (kept between 0 and stepMaximum()) and writes the parts
    // as the field's text ("90" read becomes "1m30s" once a part is set);
    // true when the text changed.
    bool setPart(Part part, qint64 number);

private:
    static qint64 &partOf(RouterOSDuration &duration, Part part);

    RouterOSDuration m_initial;
    RouterOSDuration m_duration;
    QString m_value;
    bool m_keepsUnreadableValue = false;
};
