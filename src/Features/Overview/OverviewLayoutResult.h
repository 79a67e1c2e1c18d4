#pragma once

#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QString>

// Where the overview's cards go: the centre of each node's card by node id,
// the size of the canvas that holds them and the width of one column, all
// in unzoomed canvas points.
struct OverviewLayoutResult
{
    QHash<QString, QPointF> positions;
    QSizeF canvasSize;
    double columnWidth = 0;
};
