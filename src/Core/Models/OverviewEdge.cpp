#include "Core/Models/OverviewEdge.h"

QString OverviewEdge::id() const
{
    return from + QLatin1String("->") + to + QLatin1Char('>') + label.value_or(QString());
}
