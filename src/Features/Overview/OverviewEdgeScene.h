#pragma once

#include "Features/Overview/OverviewEdgeGeometry.h"
#include "Features/Overview/OverviewEdgeTrace.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>

#include <functional>

class QPainter;

// The edges of one overview diagram as they are drawn now: the curves, their
// dashes and the pens that the hover, the selection and the highlight give
// them, at one zoom. A copy shares the canvas's lists, so it costs little,
// and it may draw on another thread while the canvas goes on changing.
struct OverviewEdgeScene
{
    static constexpr double dashLength = 5;
    // The widest line an edge is drawn with, in canvas points.
    static constexpr double widestEdge = 3.2;

    QList<OverviewEdgeGeometry> geometries;
    QList<OverviewEdgeTrace> traces;
    // Each curve's box, widened by the widest line.
    QList<QRectF> bounds;
    QSet<QString> highlighted;
    QString hoveredID;
    QString selectedID;
    ColorTheme theme = ColorTheme::pastel;
    double scale = 1;
    // Where the canvas's point 0,0 is, in widget pixels.
    QPointF origin;
    bool dark = false;

    // Whether an edge is drawn emphasised while `hoveredID` and `selectedID`
    // are hovered and selected.
    static bool isEmphasised(const OverviewEdge &edge, const QString &hoveredID, const QString &selectedID);
    // The pen an edge is drawn with, and how far its dashes reach beyond
    // their ends (canvas points).
    QPen penOf(const OverviewEdge &edge, double &capExtension) const;
    // The edges crossing `visible` (canvas points), the painter already in
    // canvas points, their dashes at `phase`; `batch` is room for the dashes
    // of a few edges. Stops early, between edges, once `stop` says so.
    void paint(QPainter &painter, const QRectF &visible, double phase, QList<QLineF> &batch,
               const std::function<bool()> &stop = {}) const;
    // The still edges of `drawn` (device pixels: the widget's pixels times
    // `ratio`) on a transparent picture of its size, without its device
    // ratio; a null picture when `stop` said so before the end.
    QImage picture(const QRect &drawn, qreal ratio, QList<QLineF> &batch, const std::function<bool()> &stop = {}) const;
    // The part of the canvas in points that a rectangle of device pixels
    // (widget pixels times `ratio`) shows.
    QRectF canvasRect(const QRect &deviceRect, qreal ratio) const;
};
