#include "Features/Overview/OverviewCanvas.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/EdgeTooltipView.h"
#include "Features/Overview/OverviewEdgeHitTest.h"
#include "Features/Overview/OverviewLayout.h"
#include "Features/Shared/AppFontStyle.h"
#include "Features/Shared/AppPalette.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double dashLength = 5;
constexpr double dashSpeed = 12; // points per second
constexpr double widestEdge = 3.2;
// Room around a card's picture for its shadow.
constexpr double cardPictureMargin = 7;
constexpr qint64 cardPictureBudget = 48 * 1024 * 1024;
// Device pixels of the kept edges at most (a 4K screen's worth).
constexpr qint64 edgeLayerLimit = 3840 * 2160;

// The animation's fixed epoch: every canvas draws the same phase.
const QElapsedTimer &animationEpoch()
{
    static const QElapsedTimer epoch = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return epoch;
}

struct EdgeStyle
{
    double opacity;
    double width;
};

} // namespace

OverviewCanvas::OverviewCanvas(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(frameMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_tooltip = new EdgeTooltipView(this);
    connect(&AppPreferences::instance(), &AppPreferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppPreferences::appLanguageKey) || key == QLatin1String(AppPreferences::textSizeKey))
            retranslate();
    });
    retranslate();
}

OverviewCanvas::~OverviewCanvas() = default;

// --- Inputs ---------------------------------------------------------------------

void OverviewCanvas::setContent(const OverviewGraph &graph, const OverviewLayoutResult &layout)
{
    m_graph = graph;
    m_layout = layout;
    forgetCardPictures();
    m_faces.clear();
    m_faces.reserve(m_graph.nodes.size());
    for (const OverviewNode &node : std::as_const(m_graph.nodes))
        m_faces.append(OverviewNodeCard::face(node));
    m_positions = layout.positions;
    if (m_hoveredEdge && !m_graph.edges.contains(*m_hoveredEdge))
        m_hoveredEdge.reset();
    rebuildGeometries();
    updateGeometry();
    resize(sizeHint());
    placeResetButton();
    placeTooltip();
    update();
}

void OverviewCanvas::setPositions(const QHash<QString, QPointF> &positions)
{
    m_positions = positions;
    rebuildGeometries();
    placeTooltip();
    update();
}

void OverviewCanvas::moveNode(const QString &id, QPointF position)
{
    m_positions.insert(id, position);
    // Only the curves at this card change.
    for (qsizetype i = 0; i < m_geometries.size(); ++i) {
        const OverviewEdge &edge = m_geometries.at(i).edge;
        if (edge.from != id && edge.to != id)
            continue;
        m_geometries[i] = OverviewEdgeGeometry::between(edge, m_positions.value(edge.from), m_positions.value(edge.to));
        m_traces[i] = OverviewEdgeTrace(m_geometries.at(i));
        m_bounds[i] = m_geometries.at(i).controlBounds().adjusted(-widestEdge, -widestEdge, widestEdge, widestEdge);
    }
    forgetEdgeLayer();
    rebuildCandidates();
    update();
}

void OverviewCanvas::setHighlightedNodeIDs(const QSet<QString> &ids)
{
    m_highlighted = ids;
    forgetEdgeLayer();
    rebuildCandidates();
    update();
}

void OverviewCanvas::setUndimmedNodeIDs(const std::optional<QSet<QString>> &ids)
{
    m_undimmed = ids;
    update();
}

void OverviewCanvas::setSelectedNodeID(const std::optional<QString> &id)
{
    m_selectedNodeID = id;
    update();
}

void OverviewCanvas::setSelectedEdge(const std::optional<OverviewEdge> &edge)
{
    const std::optional<OverviewEdge> selected = std::exchange(m_selectedEdge, edge);
    forgetChangedEmphasis(m_hoveredEdge, selected);
    update();
}

void OverviewCanvas::setTheme(ColorTheme theme)
{
    m_theme = theme;
    forgetCardPictures();
    forgetEdgeLayer();
    if (m_hoveredEdge)
        m_tooltip->showEdge(*m_hoveredEdge, m_graph, m_theme);
    update();
}

void OverviewCanvas::setScale(double scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    forgetCardPictures();
    forgetEdgeLayer();
    updateGeometry();
    resize(sizeHint());
    placeResetButton();
    placeTooltip();
    update();
}

void OverviewCanvas::setAnimated(bool animated)
{
    m_animated = animated;
    updateAnimation();
    update();
}

void OverviewCanvas::setDraggable(bool draggable) { m_draggable = draggable; }

void OverviewCanvas::setShowsResetButton(bool shows)
{
    if (shows && !m_reset) {
        m_reset = new QToolButton(this);
        m_reset->setToolButtonStyle(Qt::ToolButtonTextOnly);
        QFont font = m_reset->font();
        font.setPixelSize(11);
        m_reset->setFont(font);
        connect(m_reset, &QToolButton::clicked, this, &OverviewCanvas::resetClicked);
        retranslate();
        placeResetButton();
        m_reset->show();
    } else if (!shows && m_reset) {
        delete m_reset;
        m_reset = nullptr;
    }
}

void OverviewCanvas::retranslate()
{
    const QString language = AppPreferences::instance().language();
    m_headers.clear();
    for (const OverviewNode::Category &category : OverviewLayout::columnOrder())
        m_headers << L10n::t(category.rawValue(), language);
    // The cards' subtitles are the program's words, in the new language.
    if (!m_faces.isEmpty()) {
        forgetCardPictures();
        for (qsizetype i = 0; i < m_faces.size() && i < m_graph.nodes.size(); ++i)
            m_faces[i] = OverviewNodeCard::face(m_graph.nodes.at(i));
    }
    if (m_reset) {
        m_reset->setText(L10n::t(QStringLiteral("Ansicht zurücksetzen"), language));
        m_reset->setToolTip(L10n::t(QStringLiteral("Anordnung zurücksetzen — setzt manuell verschobene Kästchen auf "
                                                   "die ursprüngliche Anordnung zurück."),
                                    language));
        m_reset->adjustSize();
        placeResetButton();
    }
    if (m_hoveredEdge)
        m_tooltip->showEdge(*m_hoveredEdge, m_graph, m_theme);
    update();
}

// --- Derived ---------------------------------------------------------------------

void OverviewCanvas::rebuildGeometries()
{
    m_geometries = OverviewEdgeGeometry::geometries(m_graph, m_positions);
    m_traces.clear();
    m_bounds.clear();
    m_traces.reserve(m_geometries.size());
    m_bounds.reserve(m_geometries.size());
    for (const OverviewEdgeGeometry &geometry : std::as_const(m_geometries)) {
        m_traces.append(OverviewEdgeTrace(geometry));
        m_bounds.append(geometry.controlBounds().adjusted(-widestEdge, -widestEdge, widestEdge, widestEdge));
    }
    forgetEdgeLayer();
    rebuildCandidates();
    updateAnimation();
}

void OverviewCanvas::rebuildCandidates()
{
    m_candidates = OverviewEdgeHitTest::candidates(m_geometries, m_highlighted);
}

bool OverviewCanvas::isEmphasised(const OverviewEdge &edge, const QString &hoveredID, const QString &selectedID)
{
    return (!hoveredID.isEmpty() && edge.hasID(hoveredID)) || (!selectedID.isEmpty() && edge.hasID(selectedID));
}

void OverviewCanvas::forgetChangedEmphasis(const std::optional<OverviewEdge> &hovered,
                                           const std::optional<OverviewEdge> &selected)
{
    if (!m_edgeLayerFresh)
        return; // drawn whole next time anyway
    const QString hoveredBefore = hovered ? hovered->id() : QString();
    const QString selectedBefore = selected ? selected->id() : QString();
    const QString hoveredNow = m_hoveredEdge ? m_hoveredEdge->id() : QString();
    const QString selectedNow = m_selectedEdge ? m_selectedEdge->id() : QString();
    if (hoveredBefore == hoveredNow && selectedBefore == selectedNow)
        return;
    for (qsizetype i = 0; i < m_geometries.size(); ++i) {
        const OverviewEdge &edge = m_geometries.at(i).edge;
        if (isEmphasised(edge, hoveredBefore, selectedBefore) == isEmphasised(edge, hoveredNow, selectedNow))
            continue;
        const QRectF bounds = m_bounds.at(i);
        m_edgeLayerStale += QRectF(toWidget(bounds.topLeft()), toWidget(bounds.bottomRight()))
                                .toAlignedRect()
                                .adjusted(-1, -1, 1, 1);
    }
}

QRectF OverviewCanvas::canvasRect(const QRect &deviceRect, qreal ratio) const
{
    return QRectF(toCanvas(QPointF(deviceRect.topLeft()) / ratio),
                  toCanvas(QPointF(deviceRect.bottomRight() + QPoint(1, 1)) / ratio));
}

double OverviewCanvas::dashPhase() const
{
    if (!m_timer.isActive())
        return 0;
    const double seconds = double(animationEpoch().nsecsElapsed()) / 1e9;
    return -std::fmod(seconds * dashSpeed, 2 * dashLength);
}

QPointF OverviewCanvas::toCanvas(QPointF widgetPoint) const
{
    return (widgetPoint - origin()) / m_scale;
}

QPointF OverviewCanvas::toWidget(QPointF canvasPoint) const
{
    return canvasPoint * m_scale + origin();
}

std::optional<QString> OverviewCanvas::nodeAt(QPointF canvasPoint) const
{
    for (qsizetype i = m_graph.nodes.size() - 1; i >= 0; --i) {
        const auto position = m_positions.constFind(m_graph.nodes.at(i).id);
        if (position == m_positions.cend())
            continue;
        if (std::abs(canvasPoint.x() - position->x()) <= OverviewNodeCard::width / 2
            && std::abs(canvasPoint.y() - position->y()) <= OverviewNodeCard::height / 2)
            return m_graph.nodes.at(i).id;
    }
    return std::nullopt;
}

QPointF OverviewCanvas::tooltipCentre(QPointF point, double canvasWidth)
{
    return QPointF(std::min(canvasWidth - 90, std::max(90.0, point.x() + 90)), std::max(16.0, point.y() - 26));
}

QSize OverviewCanvas::sizeHint() const
{
    const QSizeF canvas = m_layout.canvasSize * m_scale;
    return QSize(int(std::ceil(canvas.width())) + 2 * margin,
                 int(std::ceil(canvas.height())) + 2 * margin + m_buttonBand);
}

// --- Overlays ---------------------------------------------------------------------

void OverviewCanvas::placeTooltip()
{
    if (!m_hoveredEdge) {
        m_tooltip->hide();
        return;
    }
    // The tooltip keeps its natural size at every zoom; its place follows
    // the pointer in canvas points and stays inside the canvas.
    const QPointF centre = toWidget(tooltipCentre(m_hoverPoint, m_layout.canvasSize.width()));
    const QSize size = m_tooltip->size();
    const int x = std::clamp(int(std::lround(centre.x() - size.width() / 2.0)), 0, std::max(0, width() - size.width()));
    const int y = std::clamp(int(std::lround(centre.y() - size.height() / 2.0)), 0, std::max(0, height() - size.height()));
    m_tooltip->move(x, y);
}

void OverviewCanvas::placeResetButton()
{
    const int oldBand = m_buttonBand;
    m_buttonBand = 0;
    if (m_reset) {
        // The button's spot beside the last column's header would leave the
        // canvas and, zoomed out, cover the headers: it gets a row of its
        // own above them, at the right edge of what the scroll area shows
        // of the canvas, always inside both.
        const QSize size = m_reset->sizeHint();
        m_buttonBand = size.height() + 4;
        int right = sizeHint().width();
        if (const QWidget *viewport = parentWidget())
            right = std::min(right, viewport->width() - pos().x());
        const int x = std::max(margin, right - margin - size.width());
        m_reset->setGeometry(x, 6, size.width(), size.height());
    }
    if (m_buttonBand != oldBand) {
        // The diagram moves down or up under the kept edges.
        forgetEdgeLayer();
        updateGeometry();
        resize(sizeHint());
        update();
    }
}

// --- Painting -------------------------------------------------------------------------

void OverviewCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The edges are kept for all of the canvas in view: a later paint of a
    // part of it (under the moving tooltip, a card's hover) finds them.
    paintDiagram(painter, event->rect(), visibleRegion().boundingRect());
}

void OverviewCanvas::paintDiagram(QPainter &painter, const QRect &exposed) const
{
    paintDiagram(painter, exposed, exposed);
}

void OverviewCanvas::paintDiagram(QPainter &painter, const QRect &exposed, const QRect &keep) const
{
    const bool dark = AppPalette::isDark(palette());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF visible = QRectF(toCanvas(exposed.topLeft()), toCanvas(exposed.bottomRight() + QPoint(1, 1)));
    if (!paintEdgeLayer(painter, exposed, keep, dark)) {
        painter.save();
        painter.translate(origin());
        painter.scale(m_scale, m_scale);
        paintEdges(painter, visible, dark, dashPhase(), m_dashBuffer);
        painter.restore();
    }
    painter.translate(origin());
    painter.scale(m_scale, m_scale);

    // Column headers.
    const double columnWidth = m_layout.columnWidth > 0 ? m_layout.columnWidth : OverviewLayout::minimumColumnWidth;
    const QFont headerFont = appFontFor(AppFontStyle::headline, AppFont::currentScale());
    const QFontMetricsF headerMetrics(headerFont);
    painter.setFont(headerFont);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    for (qsizetype k = 0; k < m_headers.size(); ++k) {
        const QString &text = m_headers.at(k);
        const double x = double(k) * columnWidth + 130 - headerMetrics.horizontalAdvance(text) / 2;
        painter.drawText(QPointF(x, 14 - headerMetrics.height() / 2 + headerMetrics.ascent()), text);
    }

    // Cards, in graph order.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRectF reach = visible.adjusted(-OverviewNodeCard::width, -OverviewNodeCard::height,
                                          OverviewNodeCard::width, OverviewNodeCard::height);
    for (qsizetype i = 0; i < m_graph.nodes.size(); ++i) {
        const OverviewNode &node = m_graph.nodes.at(i);
        const auto position = m_positions.constFind(node.id);
        if (position == m_positions.cend() || !reach.contains(*position))
            continue;
        const bool dimmed = m_undimmed && !m_undimmed->contains(node.id);
        painter.setOpacity(dimmed ? 0.25 : 1.0);
        // The picture goes to whole device pixels, as it was drawn.
        const QPointF corner = painter.transform().map(
            *position - QPointF(OverviewNodeCard::width / 2 + cardPictureMargin, OverviewNodeCard::height / 2 + cardPictureMargin));
        const QPixmap &picture = cardPicture(i, m_selectedNodeID == node.id, dark, ratio);
        painter.save();
        painter.resetTransform();
        painter.drawPixmap(QPointF(std::round(corner.x() * ratio) / ratio, std::round(corner.y() * ratio) / ratio), picture);
        painter.restore();
    }
    painter.restore();
}

bool OverviewCanvas::paintEdgeLayer(QPainter &painter, const QRect &exposed, const QRect &keep, bool dark) const
{
    // Moving dashes differ on every frame: nothing to keep.
    if (m_timer.isActive())
        return false;
    const QTransform world = painter.transform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform toDevice = world * QTransform::fromScale(ratio, ratio);
    // Only a picture on whole device pixels looks as the edges drawn
    // directly; anything else (a fractional zoom of the screen, a rotating
    // or scaling caller) draws them directly.
    if (world.type() > QTransform::TxTranslate || ratio != std::round(ratio) || toDevice.dx() != std::round(toDevice.dx())
        || toDevice.dy() != std::round(toDevice.dy()))
        return false;
    // The picture is kept in the canvas's own pixels, times the device's
    // zoom: a painter moved by whole device pixels finds it too.
    const auto deviceRect = [&](const QRect &rect) { return QRect(rect.topLeft() * ratio, rect.size() * ratio); };
    const QRect wanted = deviceRect(exposed);
    if (wanted.isEmpty())
        return true;
    const bool fresh = m_edgeLayerFresh && m_edgeLayerRatio == ratio && m_edgeLayerDark == dark
                       && m_edgeLayerRect.contains(wanted);
    if (fresh && !m_edgeLayerStale.isEmpty()) {
        // Only where edges changed (a hover, a selection) are they drawn
        // anew; the rest of the picture stays.
        for (const QRect &stale : m_edgeLayerStale) {
            const QRect part = deviceRect(stale).intersected(m_edgeLayerRect);
            if (!part.isEmpty())
                paintEdgePart(part, dark);
        }
        m_edgeLayerStale = QRegion();
        ++m_edgeLayerBuilds;
    }
    if (!fresh) {
        // A strip scrolled into view is drawn directly, as before: drawing
        // the whole view again for it would make each step of a scroll cost
        // a full frame.
        const QRect whole = keep.united(exposed);
        if (2 * qint64(exposed.width()) * exposed.height() < qint64(whole.width()) * whole.height())
            return false;
        // A picture of the whole view, unless that is unreasonably large.
        QRect drawn = deviceRect(whole);
        if (qint64(drawn.width()) * drawn.height() > edgeLayerLimit)
            drawn = wanted;
        if (m_edgeLayer.size() != drawn.size())
            m_edgeLayer = QImage(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        m_edgeLayer.setDevicePixelRatio(1);
        m_edgeLayerRect = drawn;
        m_edgeLayerRatio = ratio;
        m_edgeLayer.fill(Qt::transparent);
        {
            QPainter layer(&m_edgeLayer);
            layer.setRenderHint(QPainter::Antialiasing);
            // Every dash falls on the same subpixels as drawn directly.
            layer.setTransform(QTransform::fromScale(ratio, ratio)
                               * QTransform::fromTranslate(-drawn.left(), -drawn.top()));
            layer.translate(origin());
            layer.scale(m_scale, m_scale);
            paintEdges(layer, canvasRect(drawn, ratio), dark, 0, m_dashBuffer);
        }
        m_edgeLayer.setDevicePixelRatio(ratio);
        m_edgeLayerDark = dark;
        m_edgeLayerFresh = true;
        m_edgeLayerStale = QRegion();
        ++m_edgeLayerBuilds;
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(exposed.topLeft()) + QPointF(world.dx(), world.dy()), m_edgeLayer,
                      QRectF(wanted.translated(-m_edgeLayerRect.topLeft())));
    painter.restore();
    return true;
}

void OverviewCanvas::paintEdgePart(const QRect &part, bool dark) const
{
    const qreal ratio = m_edgeLayerRatio;
    // Beyond the part by more than a dash and the widest line, within the
    // picture: a dash that reaches into the part is drawn as in a picture
    // drawn at once, and cut at the picture's edge as there.
    const int reach = int(std::ceil((dashLength + widestEdge) * m_scale * ratio)) + 2;
    const QRect drawn = part.adjusted(-reach, -reach, reach, reach).intersected(m_edgeLayerRect);
    QImage scratch(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform::fromScale(ratio, ratio) * QTransform::fromTranslate(-drawn.left(), -drawn.top()));
        painter.translate(origin());
        painter.scale(m_scale, m_scale);
        paintEdges(painter, canvasRect(drawn, ratio), dark, 0, m_dashBuffer);
    }
    // The part's rows go into the picture as drawn, replacing what was there.
    uchar *const pixels = m_edgeLayer.bits();
    const qsizetype stride = m_edgeLayer.bytesPerLine();
    const size_t bytes = size_t(part.width()) * sizeof(QRgb);
    for (int y = part.top(); y <= part.bottom(); ++y) {
        uchar *to = pixels + qsizetype(y - m_edgeLayerRect.top()) * stride
                    + qsizetype(part.left() - m_edgeLayerRect.left()) * qsizetype(sizeof(QRgb));
        const uchar *from =
            scratch.constScanLine(y - drawn.top()) + qsizetype(part.left() - drawn.left()) * qsizetype(sizeof(QRgb));
        std::memcpy(to, from, bytes);
    }
}

void OverviewCanvas::paintEdges(QPainter &painter, const QRectF &visible, bool dark, double phase,
                                QList<QLineF> &batch) const
{
    // Edges, in graph order; a highlight brings its edges forward in
    // strength, not in order.
    const QString hoveredID = m_hoveredEdge ? m_hoveredEdge->id() : QString();
    const QString selectedID = m_selectedEdge ? m_selectedEdge->id() : QString();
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
    for (qsizetype i = 0; i < m_geometries.size(); ++i) {
        if (!m_bounds.at(i).intersects(visible))
            continue;
        double capExtension = 0;
        const QPen pen = penOf(m_geometries.at(i).edge, hoveredID, selectedID, dark, capExtension);
        if (pen != batchPen) {
            flush();
            batchPen = pen;
        }
        m_traces.at(i).appendDashes(batch, dashLength, dashLength, phase, visible, capExtension);
        if (!pen.isCosmetic())
            flush();
    }
    flush();
}

QPen OverviewCanvas::penOf(const OverviewEdge &edge, const QString &hoveredID, const QString &selectedID, bool dark,
                           double &capExtension) const
{
    const bool emphasised = isEmphasised(edge, hoveredID, selectedID);
    const bool touches = m_highlighted.contains(edge.from) || m_highlighted.contains(edge.to);
    const EdgeStyle style = emphasised                ? EdgeStyle{1.0, 3.2}
                            : touches                 ? EdgeStyle{1.0, 2.6}
                            : m_highlighted.isEmpty() ? EdgeStyle{0.85, 1.8}
                                                      : EdgeStyle{0.1, 1.8};
    QColor color = m_theme.color(edge.kind, dark);
    color.setAlphaF(float(color.alphaF() * style.opacity));
    // Zoomed out until the line is a pixel thin, it is a hairline.
    const bool thin = 1.8 * m_scale <= 1 && style.width * m_scale <= 1;
    QPen pen(color, thin ? 0 : style.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(thin);
    capExtension = thin ? 0 : style.width / 2;
    return pen;
}

void OverviewCanvas::forgetCardPictures()
{
    m_cardPictures.clear();
    m_cardPictureBytes = 0;
}

const QPixmap &OverviewCanvas::cardPicture(qsizetype index, bool selected, bool dark, qreal ratio) const
{
    if (!qFuzzyCompare(ratio, m_cardPictureRatio)) {
        m_cardPictures.clear();
        m_cardPictureBytes = 0;
        m_cardPictureRatio = ratio;
    }
    const quint64 key = quint64(index) * 4 + (selected ? 1 : 0) + (dark ? 2 : 0);
    auto found = m_cardPictures.find(key);
    if (found != m_cardPictures.end())
        return *found;
    if (m_cardPictureBytes > cardPictureBudget) {
        m_cardPictures.clear();
        m_cardPictureBytes = 0;
    }
    const QSizeF logical((OverviewNodeCard::width + 2 * cardPictureMargin) * m_scale,
                         (OverviewNodeCard::height + 2 * cardPictureMargin) * m_scale);
    QPixmap picture(QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.scale(m_scale, m_scale);
        const OverviewNode &node = m_graph.nodes.at(index);
        OverviewNodeCard::paint(painter,
                                QPointF(OverviewNodeCard::width / 2 + cardPictureMargin,
                                        OverviewNodeCard::height / 2 + cardPictureMargin),
                                node, m_faces.at(index), selected, m_theme, palette(), dark);
    }
    m_cardPictureBytes += qint64(picture.width()) * picture.height() * 4;
    return *m_cardPictures.insert(key, picture);
}

// --- Input ------------------------------------------------------------------------------

void OverviewCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressPosition = event->position();
    m_pressedNode = nodeAt(toCanvas(event->position()));
    event->accept();
}

void OverviewCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        hover(toCanvas(event->position()));
        return;
    }
    if (!m_pressedNode || !m_draggable)
        return;
    const QPointF delta = event->position() - m_pressPosition;
    const double pixels = std::hypot(delta.x(), delta.y());
    // At least 2 points and 2 pixels: a hand's jitter at a small zoom is
    // still a click.
    if (!m_dragging && pixels >= dragThreshold && pixels / m_scale >= dragThreshold) {
        m_dragging = true;
        setHovered(std::nullopt, m_hoverPoint);
    }
    if (m_dragging)
        Q_EMIT nodeDragged(*m_pressedNode, delta / m_scale);
}

void OverviewCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const std::optional<QString> node = m_pressedNode;
    m_pressedNode.reset();
    if (m_dragging) {
        m_dragging = false;
        Q_EMIT nodeDropped(*node, (event->position() - m_pressPosition) / m_scale);
        return;
    }
    if (node) {
        Q_EMIT nodeClicked(*node);
        return;
    }
    const std::optional<OverviewEdge> edge = OverviewEdgeHitTest::nearestEdge(m_candidates, toCanvas(event->position()));
    if (edge)
        Q_EMIT edgeClicked(*edge);
    else
        Q_EMIT backgroundClicked();
}

void OverviewCanvas::hover(QPointF canvasPoint)
{
    if (nodeAt(canvasPoint)) {
        // The card lies over the edges.
        setHovered(std::nullopt, canvasPoint);
        return;
    }
    setHovered(OverviewEdgeHitTest::stickyNearestEdge(m_candidates, m_hoveredEdge, canvasPoint), canvasPoint);
}

void OverviewCanvas::setHovered(const std::optional<OverviewEdge> &edge, QPointF point)
{
    const bool changed = edge != m_hoveredEdge;
    m_hoverPoint = point;
    const std::optional<OverviewEdge> hovered = std::exchange(m_hoveredEdge, edge);
    if (changed) {
        if (m_hoveredEdge)
            m_tooltip->showEdge(*m_hoveredEdge, m_graph, m_theme);
        forgetChangedEmphasis(hovered, m_selectedEdge);
        update();
    }
    placeTooltip();
    if (changed)
        Q_EMIT hoverChanged();
}

void OverviewCanvas::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hoveredEdge)
        setHovered(std::nullopt, m_hoverPoint);
}

// --- Animation ------------------------------------------------------------------------

void OverviewCanvas::updateAnimation()
{
    const bool run = m_animated && isVisible() && window()->isActiveWindow() && !m_geometries.isEmpty();
    if (run == m_timer.isActive())
        return;
    if (run)
        m_timer.start();
    else
        m_timer.stop();
    forgetEdgeLayer();
    update(); // still dashes at phase 0
}

void OverviewCanvas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateAnimation();
}

void OverviewCanvas::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateAnimation();
}

void OverviewCanvas::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        forgetCardPictures();
        forgetEdgeLayer();
        update();
    }
}

bool OverviewCanvas::event(QEvent *event)
{
    // A window passes its activation on to its children as these events.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, &OverviewCanvas::updateAnimation);
    // The scroll area moves the canvas as it scrolls.
    if (event->type() == QEvent::Move && m_reset)
        placeResetButton();
    return QWidget::event(event);
}
