#include "Core/Models/OverviewEdge.h"

QString OverviewEdge::id() const
{
    return from + QLatin1String("->") + to + QLatin1Char('>') + label.value_or(QString());
}

bool OverviewEdge::hasID(QStringView id) const
{
    const QStringView labelText = label ? QStringView(*label) : QStringView();
    if (id.size() != from.size() + 2 + to.size() + 1 + labelText.size())
        return false;
    qsizetype at = 0;
    const auto next = [&](QStringView part) {
        const bool same = id.mid(at, part.size()) == part;
        at += part.size();
        return same;
    };
    return next(from) && next(u"->") && next(to) && next(u">") && next(labelText);
}
