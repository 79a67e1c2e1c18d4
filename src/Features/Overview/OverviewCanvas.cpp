#include "Features/Overview/OverviewCanvas.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/EdgeTooltipView.h"
#include "Features/Overview/OverviewEdgeHitTest.h"
#include "Features/Overview/OverviewLayout.h"
#include "Features/Overview/OverviewZoomRender.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QThreadPool>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double dashLength = OverviewEdgeScene::dashLength;
constexpr double dashSpeed = 12; // points per second
constexpr double widestEdge = OverviewEdgeScene::widestEdge;
constexpr double cardPictureMargin = OverviewNodeCard::pictureMargin;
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

} // namespace

OverviewCanvas::OverviewCanvas(QWidget *parent) : QWidget(parent), m_renderPool(std::make_unique<QThreadPool>())
{
    // One picture at a time: a later zoom step stops the one before early.
    m_renderPool->setMaxThreadCount(1);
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

OverviewCanvas::~OverviewCanvas()
{
    // A picture being drawn stops at once and is never taken in.
    ++*m_renderGeneration;
    m_renderPool->waitForDone();
}

// --- Inputs ---------------------------------------------------------------------

void OverviewCanvas::setContent(const OverviewGraph &graph, const OverviewLayoutResult &layout)
{
    m_graph = graph;
    m_layout = layout;
    forgetCardPictures();
    m_faces.clear();
    m_faces.reserve(m_graph.nodes.size());
    m_nodeIndex.clear();
    m_cardIcons.clear();
    for (const OverviewNode &node : std::as_const(m_graph.nodes)) {
        m_nodeIndex.insert(node.id, m_faces.size());
        m_faces.append(OverviewNodeCard::face(node));
        const std::pair<QString, OverviewNode::Category> icon(m_faces.last().symbol, node.category);
        if (!m_cardIcons.contains(icon))
            m_cardIcons.append(icon);
    }
    m_positions = layout.positions;
    rebuildCardPositions();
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
    rebuildCardPositions();
    rebuildGeometries();
    placeTooltip();
    update();
}

void OverviewCanvas::moveNode(const QString &id, QPointF position)
{
    m_positions.insert(id, position);
    if (const auto index = m_nodeIndex.constFind(id); index != m_nodeIndex.cend())
        m_cardPositions[*index] = position;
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
    forgetChangedEmphasis(m_hoveredEdge ? m_hoveredEdge->id() : QString(), selected ? selected->id() : QString());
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
    if (m_edgeLayerFresh || m_edgeLayerZoomed) {
        // The kept picture shows the edges but for the zoom: shown scaled
        // until the one at this zoom is drawn. A picture being drawn for
        // another zoom is superseded.
        ++*m_renderGeneration;
        m_zoomRenderStarted = 0;
        m_edgeLayerFresh = false;
        m_edgeLayerStale = QRegion();
        m_edgeLayerZoomed = true;
        // The cards' pictures of the zoom before stand in for theirs; after
        // quick steps, those of the zoom whose cards were drawn the most.
        QHash<quint64, QImage> standIns = m_zoomedCardPictures;
        double standInScale = m_zoomedCardScale;
        if (m_cardPictures.size() >= standIns.size()) {
            standIns = m_cardPictures;
            standInScale = m_cardPictureScale;
        }
        m_cardPictures.clear();
        m_cardPictureBytes = 0;
        m_zoomedCardPictures = standIns;
        m_zoomedCardScale = standInScale;
    } else {
        forgetCardPictures();
        forgetEdgeLayer();
    }
    m_cardPictureScale = scale;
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

void OverviewCanvas::rebuildCardPositions()
{
    m_cardPositions.clear();
    m_cardPositions.reserve(m_graph.nodes.size());
    for (const OverviewNode &node : std::as_const(m_graph.nodes)) {
        const auto position = m_positions.constFind(node.id);
        m_cardPositions.append(position == m_positions.cend() ? std::nullopt : std::optional<QPointF>(*position));
    }
}

void OverviewCanvas::rebuildCandidates()
{
    m_candidates = OverviewEdgeHitTest::candidates(m_geometries, m_highlighted);
}

OverviewEdgeScene OverviewCanvas::edgeScene(bool dark) const
{
    OverviewEdgeScene scene;
    scene.geometries = m_geometries;
    scene.traces = m_traces;
    scene.bounds = m_bounds;
    scene.highlighted = m_highlighted;
    scene.hoveredID = m_hoveredEdge ? m_hoveredEdge->id() : QString();
    scene.selectedID = m_selectedEdge ? m_selectedEdge->id() : QString();
    scene.theme = m_theme;
    scene.scale = m_scale;
    scene.origin = origin();
    scene.dark = dark;
    return scene;
}

void OverviewCanvas::forgetEdgeLayer()
{
    m_edgeLayerFresh = false;
    m_edgeLayerStale = QRegion();
    m_edgeLayerZoomed = false;
    ++*m_renderGeneration;
    m_zoomRenderStarted = 0;
    m_zoomedCardPictures.clear();
}

void OverviewCanvas::forgetChangedEmphasis(const QString &hoveredBefore, const QString &selectedBefore)
{
    if (!m_edgeLayerFresh)
        return; // drawn whole next time anyway
    const QString hoveredNow = m_hoveredEdge ? m_hoveredEdge->id() : QString();
    const QString selectedNow = m_selectedEdge ? m_selectedEdge->id() : QString();
    if (hoveredBefore == hoveredNow && selectedBefore == selectedNow)
        return;
    for (qsizetype i = 0; i < m_geometries.size(); ++i) {
        const OverviewEdge &edge = m_geometries.at(i).edge;
        if (OverviewEdgeScene::isEmphasised(edge, hoveredBefore, selectedBefore)
            == OverviewEdgeScene::isEmphasised(edge, hoveredNow, selectedNow))
            continue;
        const QRectF bounds = m_bounds.at(i);
        m_edgeLayerStale += QRectF(toWidget(bounds.topLeft()), toWidget(bounds.bottomRight()))
                                .toAlignedRect()
                                .adjusted(-1, -1, 1, 1);
    }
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
    for (qsizetype i = m_cardPositions.size() - 1; i >= 0; --i) {
        const std::optional<QPointF> &position = m_cardPositions.at(i);
        if (!position)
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
        edgeScene(dark).paint(painter, visible, dashPhase(), m_dashBuffer);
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
    for (qsizetype i = 0; i < m_cardPositions.size(); ++i) {
        const std::optional<QPointF> &position = m_cardPositions.at(i);
        if (!position || !reach.contains(*position))
            continue;
        const OverviewNode &node = m_graph.nodes.at(i);
        const bool dimmed = m_undimmed && !m_undimmed->contains(node.id);
        const bool selected = m_selectedNodeID == node.id;
        // The picture goes to whole device pixels, as it was drawn.
        const QPointF corner = painter.transform().map(
            *position - QPointF(OverviewNodeCard::width / 2 + cardPictureMargin, OverviewNodeCard::height / 2 + cardPictureMargin));
        const QPointF placed(std::round(corner.x() * ratio) / ratio, std::round(corner.y() * ratio) / ratio);
        const quint64 key = cardKey(i, selected, dark);
        const QImage *standIn = nullptr;
        if (m_zoomRenderStarted != 0 && !(m_cardPictures.contains(key) && m_cardPictureRatio == ratio)) {
            // While the cards of this zoom are drawn, their pictures of the
            // zoom before stand in, scaled; one seen only now comes with
            // them.
            const auto found = m_zoomedCardPictures.constFind(key);
            if (found != m_zoomedCardPictures.cend() && found->devicePixelRatio() == ratio)
                standIn = &*found;
            else if (zoomRenderBrings(i, selected))
                continue;
        }
        painter.setOpacity(dimmed ? 0.25 : 1.0);
        painter.save();
        painter.resetTransform();
        if (standIn)
            painter.drawImage(QRectF(placed, standIn->deviceIndependentSize() * (m_scale / m_zoomedCardScale)), *standIn);
        else
            painter.drawImage(placed, cardPicture(i, selected, dark, ratio));
        painter.restore();
    }
    painter.restore();
    launchZoomRender();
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
    if (!fresh && m_edgeLayerZoomed && m_edgeLayerRatio == ratio && m_edgeLayerDark == dark) {
        // A zoom step: the picture of the zoom before, scaled, while the one
        // of this zoom is drawn in the background; drawing it here would
        // hold up the frame for all the edges and cards in view.
        if (m_zoomRenderStarted == 0) {
            QRect drawn = deviceRect(keep.united(exposed));
            if (qint64(drawn.width()) * drawn.height() > edgeLayerLimit)
                drawn = wanted;
            startZoomRender(drawn, ratio, dark);
        }
        paintZoomedEdgeLayer(painter, exposed);
        return true;
    }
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
        m_edgeLayer = edgeScene(dark).picture(drawn, ratio, m_dashBuffer);
        m_edgeLayer.setDevicePixelRatio(ratio);
        m_edgeLayerRect = drawn;
        m_edgeLayerRatio = ratio;
        m_edgeLayerDark = dark;
        m_edgeLayerScale = m_scale;
        m_edgeLayerOrigin = origin();
        m_edgeLayerFresh = true;
        m_edgeLayerZoomed = false;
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
    const QImage scratch = edgeScene(dark).picture(drawn, ratio, m_dashBuffer);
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

void OverviewCanvas::paintZoomedEdgeLayer(QPainter &painter, const QRect &exposed) const
{
    painter.save();
    painter.setClipRect(exposed, Qt::IntersectClip);
    // A canvas point drawn at p in the picture is at origin + (p - the
    // picture's origin) times the change of zoom now.
    const double factor = m_scale / m_edgeLayerScale;
    painter.translate(origin());
    painter.scale(factor, factor);
    painter.translate(-m_edgeLayerOrigin);
    painter.drawImage(QRectF(QPointF(m_edgeLayerRect.topLeft()) / m_edgeLayerRatio,
                             QSizeF(m_edgeLayerRect.size()) / m_edgeLayerRatio),
                      m_edgeLayer);
    painter.restore();
}

void OverviewCanvas::startZoomRender(const QRect &drawn, qreal ratio, bool dark) const
{
    auto render = std::make_shared<OverviewZoomRender>();
    render->generation = m_renderGeneration->load();
    render->edges = edgeScene(dark);
    render->drawn = drawn;
    render->ratio = ratio;
    render->nodes = m_graph.nodes;
    render->faces = m_faces;
    render->positions = m_cardPositions;
    render->selectedNodeID = m_selectedNodeID;
    render->palette = palette();
    // The icons, which only this thread can make.
    const int iconPixels = OverviewNodeCard::iconPixels(m_scale, ratio);
    for (const auto &[symbol, category] : m_cardIcons) {
        OverviewNode look;
        look.category = category;
        OverviewNodeCard::Face face;
        face.symbol = symbol;
        render->icons.insert(OverviewZoomRender::iconKey(symbol, category),
                             OverviewNodeCard::icon(look, face, m_theme, render->palette, dark, iconPixels));
    }
    m_zoomRenderReach = render->cardReach();
    m_zoomRenderSelectedNodeID = m_selectedNodeID;
    m_zoomRenderStarted = render->generation;
    m_zoomRenderToStart = render;
}

void OverviewCanvas::launchZoomRender() const
{
    const std::shared_ptr<OverviewZoomRender> render = std::exchange(m_zoomRenderToStart, nullptr);
    if (!render)
        return;
    // The thread reads the generation to stop once a later change made the
    // picture stale; the canvas waits for it before it goes.
    OverviewCanvas *canvas = const_cast<OverviewCanvas *>(this);
    m_renderPool->start([render, current = m_renderGeneration, canvas] {
        const auto stop = [&] { return current->load() != render->generation; };
        if (!render->run(stop))
            return;
        QMetaObject::invokeMethod(canvas, [canvas, render] { canvas->takeZoomRender(*render); }, Qt::QueuedConnection);
    });
}

bool OverviewCanvas::zoomRenderBrings(qsizetype index, bool selected) const
{
    const std::optional<QPointF> &position = m_cardPositions.at(index);
    return position && m_zoomRenderReach.contains(*position)
           && selected == (m_zoomRenderSelectedNodeID == m_graph.nodes.at(index).id);
}

void OverviewCanvas::takeZoomRender(const OverviewZoomRender &render)
{
    if (render.generation != m_renderGeneration->load() || render.generation != m_zoomRenderStarted)
        return;
    m_zoomRenderStarted = 0;
    m_zoomedCardPictures.clear();
    m_edgeLayer = render.edgeLayer;
    m_edgeLayerRect = render.drawn;
    m_edgeLayerRatio = render.ratio;
    m_edgeLayerDark = render.edges.dark;
    m_edgeLayerScale = render.edges.scale;
    m_edgeLayerOrigin = render.edges.origin;
    m_edgeLayerFresh = true;
    m_edgeLayerZoomed = false;
    m_edgeLayerStale = QRegion();
    ++m_edgeLayerBuilds;
    // A hover or a selection since the picture was begun is drawn into it
    // where it changed the edges, as on any kept picture.
    forgetChangedEmphasis(render.edges.hoveredID, render.edges.selectedID);
    if (m_cardPictureRatio != render.ratio) {
        m_cardPictures.clear();
        m_cardPictureBytes = 0;
        m_cardPictureRatio = render.ratio;
    }
    for (const OverviewZoomRender::CardPicture &card : render.cardPictures) {
        const quint64 key = cardKey(card.index, card.selected, render.edges.dark);
        if (!m_cardPictures.contains(key)) {
            m_cardPictureBytes += card.picture.sizeInBytes();
            m_cardPictures.insert(key, card.picture);
        }
    }
    update();
}

void OverviewCanvas::forgetCardPictures()
{
    m_cardPictures.clear();
    m_cardPictureBytes = 0;
    m_zoomedCardPictures.clear();
    if (m_zoomRenderStarted != 0) {
        // The cards being drawn for a zoom step look different now: drawn
        // again, with the edges.
        ++*m_renderGeneration;
        m_zoomRenderStarted = 0;
    }
}

const QImage &OverviewCanvas::cardPicture(qsizetype index, bool selected, bool dark, qreal ratio) const
{
    if (!qFuzzyCompare(ratio, m_cardPictureRatio)) {
        m_cardPictures.clear();
        m_cardPictureBytes = 0;
        m_cardPictureRatio = ratio;
    }
    const quint64 key = cardKey(index, selected, dark);
    auto found = m_cardPictures.find(key);
    if (found != m_cardPictures.end())
        return *found;
    if (m_cardPictureBytes > cardPictureBudget) {
        m_cardPictures.clear();
        m_cardPictureBytes = 0;
    }
    const OverviewNode &node = m_graph.nodes.at(index);
    const QImage picture = OverviewNodeCard::picture(
        node, m_faces.at(index), selected, m_theme, palette(), dark, m_scale, ratio,
        OverviewNodeCard::icon(node, m_faces.at(index), m_theme, palette(), dark, OverviewNodeCard::iconPixels(m_scale, ratio)));
    m_cardPictureBytes += picture.sizeInBytes();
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
        forgetChangedEmphasis(hovered ? hovered->id() : QString(), m_selectedEdge ? m_selectedEdge->id() : QString());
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
