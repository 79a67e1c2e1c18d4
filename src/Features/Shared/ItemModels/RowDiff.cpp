#include "Features/Shared/ItemModels/RowDiff.h"

#include <algorithm>

bool RowDiff::changesNothing(const QList<Run> &runs)
{
    return std::all_of(runs.cbegin(), runs.cend(), [](const Run &run) { return run.kind == Kind::keep; });
}

void RowDiff::append(QList<Run> &runs, Kind kind, qsizetype count)
{
    if (count <= 0)
        return;
    if (!runs.isEmpty() && runs.last().kind == kind)
        runs.last().count += count;
    else
        runs.append({kind, count});
}
