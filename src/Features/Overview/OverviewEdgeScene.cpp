#include "Features/Overview/OverviewEdgeScene.h"

#include <QPainter>

namespace {

struct EdgeStyle
{
    double opacity;
    double width;
};

// Edges drawn between two looks whether the drawing is to stop.
constexpr qsizetype edgesBetweenStopChecks = 64;

} // namespace

bool OverviewEdgeScene::isEmphasised(const OverviewEdge &edge, const QString &hoveredID, const QString &selectedID)
{
    return (!hoveredID.isEmpty() && edge.hasID(hoveredID)) || (!selectedID.isEmpty() && edge.hasID(selectedID));
}

QPen OverviewEdgeScene::penOf(const OverviewEdge &edge, double &capExtension) const
{
    const bool emphasised = isEmphasised(edge, hoveredID, selectedID);
    const bool touches = highlighted.contains(edge.from) || highlighted.contains(edge.to);
    const EdgeStyle style = emphasised              ? EdgeStyle{1.0, 3.2}
                            : touches               ? EdgeStyle{1.0, 2.6}
                            : highlighted.isEmpty() ? EdgeStyle{0.85, 1.8}
                                                    : EdgeStyle{0.1, 1.8};
    QColor color = theme.color(edge.kind, dark);
    color.setAlphaF(float(color.alphaF() * style.opacity));
    // Zoomed out until the line is a pixel thin, it is a hairline.
    const bool thin = 1.8 * scale <= 1 && style.width * scale <= 1;
    QPen pen(color, thin ? 0 : style.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(thin);
    capExtension = thin ? 0 : style.width / 2;
    return pen;
}

void OverviewEdgeScene::paint(QPainter &painter, const QRectF &visible, double phase, QList<QLineF> &batch,
                              const std::function<bool()> &stop) const
{
    // Edges, in graph order; a highlight brings its edges forward in
    // strength, not in order.
    painter.setBrush(Qt::NoBrush);
    // Each dash is a short straight line of its own, lengthened at both
    // ends as a round cap would lengthen it, and only the part of a curve in
    // view is dashed: far cheaper to draw than dashed curves. Hairlines
    // drawn with the same pen one after the other go to the painter in one
    // call, which keeps the drawing order. Wider lines go edge by edge: the
    // painter fills a few lines of one call as one shape, and where dashes
    // of two edges cross, the crossing then looks the same whichever part
    // of the picture is drawn (the whole, or a changed edge's surroundings).
    batch.clear();
    QPen batchPen;
    const auto flush = [&] {
        if (batch.isEmpty())
            return;
        painter.setPen(batchPen);
        painter.drawLines(batch);
        batch.clear();
    };
    for (qsizetype i = 0; i < geometries.size(); ++i) {
        if (stop && i % edgesBetweenStopChecks == 0 && stop()) {
            batch.clear();
            return;
        }
        if (!bounds.at(i).intersects(visible))
            continue;
        double capExtension = 0;
        const QPen pen = penOf(geometries.at(i).edge, capExtension);
        if (pen != batchPen) {
            flush();
            batchPen = pen;
        }
        traces.at(i).appendDashes(batch, dashLength, dashLength, phase, visible, capExtension);
        if (!pen.isCosmetic())
            flush();
    }
    flush();
}

QImage OverviewEdgeScene::picture(const QRect &drawn, qreal ratio, QList<QLineF> &batch,
                                  const std::function<bool()> &stop) const
{
    QImage image(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Every dash falls on the same subpixels as drawn directly.
        painter.setTransform(QTransform::fromScale(ratio, ratio) * QTransform::fromTranslate(-drawn.left(), -drawn.top()));
        painter.translate(origin);
        painter.scale(scale, scale);
        paint(painter, canvasRect(drawn, ratio), 0, batch, stop);
    }
    if (stop && stop())
        return {};
    return image;
}

QRectF OverviewEdgeScene::canvasRect(const QRect &deviceRect, qreal ratio) const
{
    const auto toCanvas = [this](QPointF widgetPoint) { return (widgetPoint - origin) / scale; };
    return QRectF(toCanvas(QPointF(deviceRect.topLeft()) / ratio),
                  toCanvas(QPointF(deviceRect.bottomRight() + QPoint(1, 1)) / ratio));
}
