#pragma once

#include "Core/Models/OverviewNode.h"
#include "Features/Overview/OverviewEdgeScene.h"
#include "Features/Overview/OverviewNodeCard.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <functional>
#include <optional>

// The still picture of an overview canvas at a new zoom, drawn on a worker
// thread from copies of all it shows: the edges of the part in view and the
// pictures of the cards there. The canvas shows its last picture scaled
// meanwhile and takes this one in when it is done.
struct OverviewZoomRender
{
    // Which zoom step this is for: a later step supersedes it.
    quint64 generation = 0;
    OverviewEdgeScene edges;
    // The part of the canvas drawn, in device pixels (widget pixels times
    // `ratio`).
    QRect drawn;
    qreal ratio = 1;
    // The cards, by their index in the graph.
    QList<OverviewNode> nodes;
    QList<OverviewNodeCard::Face> faces;
    QList<std::optional<QPointF>> positions;
    std::optional<QString> selectedNodeID;
    QPalette palette;
    // The icons the cards show at this zoom, made on the GUI thread, by
    // iconKey().
    QHash<QString, QImage> icons;

    // What it drew: the edges of `drawn` (device ratio set), and the
    // pictures of the cards within reach of it.
    struct CardPicture
    {
        qsizetype index;
        bool selected;
        QImage picture;
    };
    QImage edgeLayer;
    QList<CardPicture> cardPictures;

    static QString iconKey(const QString &symbol, OverviewNode::Category category);
    // The part of the canvas (points) a card must stand in to be drawn: a
    // card reaching into `drawn`.
    QRectF cardReach() const;
    // Draws both; false, with nothing kept, once `stop` says so.
    bool run(const std::function<bool()> &stop);
};
