#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Features/Overview/OverviewEdgeGeometry.h"
#include "Features/Overview/OverviewEdgeScene.h"
#include "Features/Overview/OverviewEdgeTrace.h"
#include "Features/Overview/OverviewLayoutResult.h"
#include "Features/Overview/OverviewNodeCard.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class EdgeTooltipView;
class QThreadPool;
class QToolButton;
struct OverviewZoomRender;

// One overview diagram, painted: the edges as dashed curves between the
// cards, the column headers and the node cards, zoomed by `scale` about the
// top left corner. It reports clicks on cards, edges and empty canvas and
// the drags of cards; the owner decides what they change. It keeps the edge
// under the pointer itself and shows the edge's tooltip beside it.
//
// The dashes move while the canvas is animated, visible and in the active
// window; otherwise nothing runs.
//
// Still, the edges are kept as a picture. After a zoom step the kept picture
// is shown scaled at once, while the picture at the new zoom (its edges and
// cards) is drawn on a thread of the canvas's own and shown when done; a
// further step supersedes it.
class OverviewCanvas : public QWidget
{
    Q_OBJECT

public:
    // Room around the zoomed diagram, in pixels.
    static constexpr int margin = 16;
    static constexpr int frameMilliseconds = 16;
    // Points a card must move before a press becomes a drag.
    static constexpr double dragThreshold = 2;

    explicit OverviewCanvas(QWidget *parent = nullptr);
    ~OverviewCanvas() override;

    // The graph and the layout it is drawn in (headers, canvas size); the
    // cards stand at the layout's positions until setPositions() says else.
    void setContent(const OverviewGraph &graph, const OverviewLayoutResult &layout);
    void setPositions(const QHash<QString, QPointF> &positions);
    // One card at a new place (a drag in progress).
    void moveNode(const QString &id, QPointF position);
    // Edges touching these nodes are emphasised and alone hoverable.
    void setHighlightedNodeIDs(const QSet<QString> &ids);
    // Cards outside the set are dimmed; none: no card is.
    void setUndimmedNodeIDs(const std::optional<QSet<QString>> &ids);
    void setSelectedNodeID(const std::optional<QString> &id);
    void setSelectedEdge(const std::optional<OverviewEdge> &edge);
    void setTheme(ColorTheme theme);
    void setScale(double scale);
    void setAnimated(bool animated);
    void setDraggable(bool draggable);
    // The "Ansicht zurücksetzen" button in the header row.
    void setShowsResetButton(bool shows);

    const OverviewGraph &graph() const { return m_graph; }
    const OverviewLayoutResult &layoutResult() const { return m_layout; }
    const QHash<QString, QPointF> &positions() const { return m_positions; }
    const QList<OverviewEdgeGeometry> &geometries() const { return m_geometries; }
    const QList<OverviewEdgeGeometry> &candidates() const { return m_candidates; }
    const QSet<QString> &highlightedNodeIDs() const { return m_highlighted; }
    const std::optional<OverviewEdge> &hoveredEdge() const { return m_hoveredEdge; }
    QPointF hoverPoint() const { return m_hoverPoint; }
    const std::optional<OverviewEdge> &selectedEdge() const { return m_selectedEdge; }
    double scale() const { return m_scale; }
    bool isAnimationRunning() const { return m_timer.isActive(); }
    // The phase the dashes are drawn with now: 0 while still.
    double dashPhase() const;
    EdgeTooltipView *tooltip() const { return m_tooltip; }
    QToolButton *resetButton() const { return m_reset; }

    // Canvas points and widget pixels.
    QPointF toCanvas(QPointF widgetPoint) const;
    QPointF toWidget(QPointF canvasPoint) const;
    // The topmost card under a canvas point.
    std::optional<QString> nodeAt(QPointF canvasPoint) const;
    // Where the tooltip's centre goes for a pointer at `point`.
    static QPointF tooltipCentre(QPointF point, double canvasWidth);

    QSize sizeHint() const override;

    // Paints the part of the diagram inside `exposed` (widget pixels).
    void paintDiagram(QPainter &painter, const QRect &exposed) const;
    // The same, keeping the still edges for all of `view` (the part of the
    // canvas on screen) where `exposed` is most of it; a smaller exposed
    // strip is drawn directly.
    void paintDiagram(QPainter &painter, const QRect &exposed, const QRect &view) const;
    // How often the still edges were drawn anew into their kept picture, as
    // a whole or where they changed.
    int edgeLayerBuilds() const { return m_edgeLayerBuilds; }
    // Whether the picture at the current zoom is still being drawn (the one
    // of the zoom before is shown scaled meanwhile).
    bool isRenderingZoom() const { return m_zoomRenderStarted != 0; }
    // The one thread the pictures of a new zoom are drawn on.
    QThreadPool *renderPool() const { return m_renderPool.get(); }
    // Puts the reset button at the right edge of the part of the canvas
    // its scroll area shows; called when that part changes.
    void placeResetButton();

Q_SIGNALS:
    void nodeClicked(const QString &id);
    void edgeClicked(const OverviewEdge &edge);
    void backgroundClicked();
    // Translations in canvas points, from where the drag began.
    void nodeDragged(const QString &id, QPointF translation);
    void nodeDropped(const QString &id, QPointF translation);
    void resetClicked();
    void hoverChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void rebuildGeometries();
    void rebuildCandidates();
    void hover(QPointF canvasPoint);
    void setHovered(const std::optional<OverviewEdge> &edge, QPointF point);
    void placeTooltip();
    void updateAnimation();
    void retranslate();
    QPointF origin() const { return QPointF(margin, margin + m_buttonBand); }
    // The edges as they are to be drawn now.
    OverviewEdgeScene edgeScene(bool dark) const;
    // Draws the still edges of `part` (device pixels of the kept picture)
    // anew into the kept picture; the painter sees a little more than the
    // part, so that a dash reaching into it is drawn as in the whole.
    void paintEdgePart(const QRect &part, bool dark) const;
    // The kept picture is stale where an edge is emphasised now and was not
    // while the edges of `hoveredID` and `selectedID` were, or the other way
    // round.
    void forgetChangedEmphasis(const QString &hoveredID, const QString &selectedID);
    // The edges of `exposed` from their kept picture, drawn anew first when
    // it is stale or does not cover `exposed`; after a zoom step the kept
    // picture scaled, while the one at the new zoom is drawn in the
    // background. False (nothing drawn) while the dashes move, when the
    // painter's transform does not allow a picture of whole device pixels,
    // or for a small strip outside it.
    bool paintEdgeLayer(QPainter &painter, const QRect &exposed, const QRect &keep, bool dark) const;
    // The kept picture of another zoom, scaled to this one, in `exposed`.
    void paintZoomedEdgeLayer(QPainter &painter, const QRect &exposed) const;
    // Prepares drawing the picture of `drawn` (device pixels) at this zoom,
    // with the cards there, and starts it on the render thread at the end
    // of the frame.
    void startZoomRender(const QRect &drawn, qreal ratio, bool dark) const;
    void launchZoomRender() const;
    // Whether the picture being drawn brings the card of `index`.
    bool zoomRenderBrings(qsizetype index, bool selected) const;
    void rebuildCardPositions();
    // The picture drawn for a zoom step, taken in unless a later change
    // superseded it.
    void takeZoomRender(const OverviewZoomRender &render);
    // The edges drawn change: the kept picture of them is stale, and a
    // picture being drawn for a zoom step will be too.
    void forgetEdgeLayer();

    OverviewGraph m_graph;
    OverviewLayoutResult m_layout;
    QList<OverviewNodeCard::Face> m_faces;
    QHash<QString, QPointF> m_positions;
    // The same by the node's index in the graph, for the loops over cards.
    QList<std::optional<QPointF>> m_cardPositions;
    QHash<QString, qsizetype> m_nodeIndex;
    // Each icon the cards show, once: its symbol and column.
    QList<std::pair<QString, OverviewNode::Category>> m_cardIcons;
    QList<OverviewEdgeGeometry> m_geometries;
    QList<OverviewEdgeTrace> m_traces;
    QList<QRectF> m_bounds;
    QList<OverviewEdgeGeometry> m_candidates;
    QSet<QString> m_highlighted;
    std::optional<QSet<QString>> m_undimmed;
    std::optional<QString> m_selectedNodeID;
    std::optional<OverviewEdge> m_selectedEdge;
    std::optional<OverviewEdge> m_hoveredEdge;
    QPointF m_hoverPoint;
    ColorTheme m_theme = ColorTheme::pastel;
    double m_scale = 1.0;
    bool m_animated = false;
    bool m_draggable = false;
    QStringList m_headers;

    // The press in progress.
    std::optional<QString> m_pressedNode;
    QPointF m_pressPosition;
    bool m_pressed = false;
    bool m_dragging = false;

    EdgeTooltipView *m_tooltip = nullptr;
    QToolButton *m_reset = nullptr;
    // Room above the diagram for the reset button.
    int m_buttonBand = 0;
    QTimer m_timer;

    // The cards drawn once at the current zoom and kept as pictures: the
    // dashes move on every frame, the cards do not.
    static quint64 cardKey(qsizetype index, bool selected, bool dark)
    {
        return quint64(index) * 4 + (selected ? 1 : 0) + (dark ? 2 : 0);
    }
    const QImage &cardPicture(qsizetype index, bool selected, bool dark, qreal ratio) const;
    void forgetCardPictures();
    mutable QHash<quint64, QImage> m_cardPictures;
    mutable qint64 m_cardPictureBytes = 0;
    mutable qreal m_cardPictureRatio = 0;
    double m_cardPictureScale = 1; // the zoom they are drawn at
    // After a zoom step, until the cards' pictures at the new zoom are
    // drawn: those of the zoom before (at `m_zoomedCardScale`), shown
    // scaled; the cards being drawn are those inside `m_zoomRenderReach`
    // (canvas points) as selected then.
    QHash<quint64, QImage> m_zoomedCardPictures;
    double m_zoomedCardScale = 1;
    mutable QRectF m_zoomRenderReach;
    mutable std::optional<QString> m_zoomRenderSelectedNodeID;
    // A picture for a zoom step, begun once the frame is drawn: the thread
    // then does not hold up the frame that starts it.
    mutable std::shared_ptr<OverviewZoomRender> m_zoomRenderToStart;

    // The still edges of the visible part, drawn once and kept as a
    // picture in device pixels: hovering cards, moving the tooltip or
    // scrolling back repaint without drawing each dash again. Moving dashes
    // are drawn directly. Cleared by everything that changes the edges;
    // what the painter adds (the device's zoom, the palette) is kept beside
    // it and compared.
    mutable QImage m_edgeLayer;
    mutable QRect m_edgeLayerRect; // the canvas's pixels times the ratio
    mutable qreal m_edgeLayerRatio = 0;
    mutable bool m_edgeLayerDark = false;
    mutable bool m_edgeLayerFresh = false;
    // The zoom the picture was drawn at and where the diagram began then:
    // after a zoom step it is right but for the zoom, and shown scaled.
    mutable double m_edgeLayerScale = 1;
    mutable QPointF m_edgeLayerOrigin;
    mutable bool m_edgeLayerZoomed = false;
    // Where the edges of a fresh picture changed since (widget pixels): a
    // hover or a selection draws these parts anew, not the whole picture.
    mutable QRegion m_edgeLayerStale;
    mutable int m_edgeLayerBuilds = 0;
    // The dashes of one frame, kept to spare the allocations.
    mutable QList<QLineF> m_dashBuffer;

    // Counts the changes that make a picture being drawn for a zoom stale;
    // the render thread reads it to stop early.
    std::shared_ptr<std::atomic<quint64>> m_renderGeneration = std::make_shared<std::atomic<quint64>>(1);
    // The generation whose picture is being drawn; 0: none.
    mutable quint64 m_zoomRenderStarted = 0;
    // Last: it waits for its thread before the rest goes.
    std::unique_ptr<QThreadPool> m_renderPool;
};
