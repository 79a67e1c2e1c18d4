#include "Features/Overview/OverviewEdgeScene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    paint(painter, std::span<const QRectF>(&visible, 1), phase, batch, stop);
}

void OverviewEdgeScene::paint(QPainter &painter, std::span<const QRectF> areas, double phase, QList<QLineF> &batch,
                              const std::function<bool()> &stop) const
{
    if (areas.empty())
        return;
    QRectF around;
    for (const QRectF &area : areas)
        around = around.isNull() ? area : around.united(area);
    const auto near = [&](const QRectF &box) {
        return box.intersects(around)
               && std::any_of(areas.begin(), areas.end(), [&](const QRectF &area) { return box.intersects(area); });
    };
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
        if (!near(bounds.at(i)))
            continue;
        double capExtension = 0;
        const QPen pen = penOf(geometries.at(i).edge, capExtension);
        if (pen != batchPen) {
            flush();
            batchPen = pen;
        }
        traces.at(i).appendDashes(batch, dashLength, dashLength, phase, areas, capExtension);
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

void OverviewEdgeScene::repaint(QImage &image, const QRect &drawn, const QRegion &parts, qreal ratio,
                                QList<QLineF> &batch, QImage &scratch) const
{
    const QRegion inside = parts.intersected(drawn);
    if (inside.isEmpty())
        return;
    // The edges are looked for a little beyond each part, by more than a
    // dash and the widest line: a dash reaching into a part is drawn there
    // as in the whole. They are drawn on a scratch picture around the parts
    // that reaches as far beyond them, within the picture: where the
    // painter cuts a line off at the scratch's border, no part sees it but
    // at the picture's own border, where it was cut off as there.
    const int reach = int(std::ceil((dashLength + widestEdge) * scale * ratio)) + 2;
    const QRect around = inside.boundingRect().adjusted(-reach, -reach, reach, reach).intersected(drawn);
    if (scratch.width() < around.width() || scratch.height() < around.height()
        || scratch.format() != QImage::Format_ARGB32_Premultiplied)
        scratch = QImage(around.size().expandedTo(scratch.size()), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(1);
    // Only the parts are taken from the scratch: they go transparent, as a
    // new picture begins; what the dashes leave around them is not used.
    const qsizetype scratchStride = scratch.bytesPerLine();
    uchar *const scratchPixels = scratch.bits();
    const auto scratchRow = [&](int y, int x) {
        return scratchPixels + qsizetype(y - around.top()) * scratchStride + qsizetype(x - around.left()) * qsizetype(sizeof(QRgb));
    };
    for (const QRect &part : inside) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memset(scratchRow(y, part.left()), 0, size_t(part.width()) * sizeof(QRgb));
    }
    QList<QRectF> areas;
    areas.reserve(inside.rectCount());
    for (const QRect &part : inside)
        areas.append(canvasRect(part.adjusted(-reach, -reach, reach, reach), ratio));
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing);
        // A scratch kept from a larger change ends where this one would.
        if (scratch.size() != around.size())
            painter.setClipRect(QRect(QPoint(0, 0), around.size()));
        // Every dash falls on the same subpixels as in the whole picture.
        painter.setTransform(QTransform::fromScale(ratio, ratio) * QTransform::fromTranslate(-around.left(), -around.top()));
        painter.translate(origin);
        painter.scale(scale, scale);
        paint(painter, areas, 0, batch);
    }
    // The parts' rows go into the picture as drawn, replacing what was there.
    const qsizetype stride = image.bytesPerLine();
    uchar *const pixels = image.bits();
    for (const QRect &part : inside) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(pixels + qsizetype(y - drawn.top()) * stride + qsizetype(part.left() - drawn.left()) * qsizetype(sizeof(QRgb)),
                        scratchRow(y, part.left()), size_t(part.width()) * sizeof(QRgb));
    }
}

QRectF OverviewEdgeScene::canvasRect(const QRect &deviceRect, qreal ratio) const
{
    const auto toCanvas = [this](QPointF widgetPoint) { return (widgetPoint - origin) / scale; };
    return QRectF(toCanvas(QPointF(deviceRect.topLeft()) / ratio),
                  toCanvas(QPointF(deviceRect.bottomRight() + QPoint(1, 1)) / ratio));
}
