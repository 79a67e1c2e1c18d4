#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Features/Overview/OverviewEdgeGeometry.h"
#include "Features/Overview/OverviewEdgeTrace.h"
#include "Features/Overview/OverviewLayoutResult.h"
#include "Features/Overview/OverviewNodeCard.h"
#include "Features/Shared/ColorTheme.h"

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

#include <optional>

class EdgeTooltipView;
class QToolButton;

// One overview diagram, painted: the edges as dashed curves between the
// cards, the column headers and the node cards, zoomed by `scale` about the
// top left corner. It reports clicks on cards, edges and empty canvas and
// the drags of cards; the owner decides what they change. It keeps the edge
// under the pointer itself and shows the edge's tooltip beside it.
//
// The dashes move while the canvas is animated, visible and in the active
// window; otherwise nothing runs.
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
    // The edges crossing `visible` (canvas points), the painter already in
    // canvas points, their dashes at `phase`; `batch` is room for the dashes
    // of a few edges.
    void paintEdges(QPainter &painter, const QRectF &visible, bool dark, double phase, QList<QLineF> &batch) const;
    // Draws the still edges of `part` (device pixels of the kept picture)
    // anew into the kept picture; the painter sees a little more than the
    // part, so that a dash reaching into it is drawn as in the whole.
    void paintEdgePart(const QRect &part, bool dark) const;
    // The part of the canvas in points that a rectangle of device pixels
    // (widget pixels times `ratio`) shows.
    QRectF canvasRect(const QRect &deviceRect, qreal ratio) const;
    // Whether an edge is drawn emphasised while `hovered` and `selected` are.
    static bool isEmphasised(const OverviewEdge &edge, const QString &hoveredID, const QString &selectedID);
    // The pen an edge is drawn with now, and how far its dashes reach
    // beyond their ends (canvas points).
    QPen penOf(const OverviewEdge &edge, const QString &hoveredID, const QString &selectedID, bool dark,
               double &capExtension) const;
    // The kept picture is stale where an edge is emphasised now and was not
    // while `hovered` and `selected` were, or the other way round.
    void forgetChangedEmphasis(const std::optional<OverviewEdge> &hovered, const std::optional<OverviewEdge> &selected);
    // The edges of `exposed` from their kept picture, drawn anew first when
    // it is stale or does not cover `exposed`; false (nothing drawn) while
    // the dashes move, when the painter's transform does not allow a
    // picture of whole device pixels, or for a small strip outside it.
    bool paintEdgeLayer(QPainter &painter, const QRect &exposed, const QRect &keep, bool dark) const;
    // The edges drawn change: the kept picture of them is stale.
    void forgetEdgeLayer()
    {
        m_edgeLayerFresh = false;
        m_edgeLayerStale = QRegion();
    }

    OverviewGraph m_graph;
    OverviewLayoutResult m_layout;
    QList<OverviewNodeCard::Face> m_faces;
    QHash<QString, QPointF> m_positions;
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
    const QPixmap &cardPicture(qsizetype index, bool selected, bool dark, qreal ratio) const;
    void forgetCardPictures();
    mutable QHash<quint64, QPixmap> m_cardPictures;
    mutable qint64 m_cardPictureBytes = 0;
    mutable qreal m_cardPictureRatio = 0;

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
    // Where the edges of a fresh picture changed since (widget pixels): a
    // hover or a selection draws these parts anew, not the whole picture.
    mutable QRegion m_edgeLayerStale;
    mutable int m_edgeLayerBuilds = 0;
    // The dashes of one frame, kept to spare the allocations.
    mutable QList<QLineF> m_dashBuffer;
};
