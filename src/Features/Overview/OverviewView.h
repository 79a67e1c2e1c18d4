#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Core/Models/RouterOSMenuSchema.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <optional>

class ConnectionService;
class ConnectionViewModel;
class ContentUnavailableView;
class EdgeDetailView;
class ExpertItemEditView;
class LegendView;
class ManualNavigator;
class NodeDetailView;
class OverviewCanvas;
class OverviewEditor;
class OverviewFocusPanel;
class OverviewViewModel;
class BusyIndicator;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QToolButton;

// The overview tab: the router's configuration as a diagram of cards in
// five columns joined by animated edges, with zoom, card dragging, a focus
// panel for the selected node's chain, and beside it the panel of the
// selected edge, else the selected node, else the legend. From a node's
// panel "Bearbeiten" opens expert mode's item form.
//
// The screen's own state (zoom, card offsets, selected edge, full-screen
// width) lives here; the graph, its loading and the selected node in the
// view model.
class OverviewView : public QWidget
{
    Q_OBJECT

public:
    static constexpr double minimumScale = 0.4;
    static constexpr double maximumScale = 2.0;
    static constexpr double scaleStep = 0.15;
    static constexpr int detailPanelMinimumWidth = 260;
    static constexpr int detailPanelIdealWidth = 300;
    static constexpr int detailPanelMaximumWidth = 380;

    OverviewView(ConnectionService *connectionService, ManualNavigator *navigator, QWidget *parent = nullptr);
    ~OverviewView() override;

    // Whether the overview is the selected tab: only the dashes follow it.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    static RouterOSMenuSchema schema(const OverviewNode::EditTarget &target);

    OverviewViewModel *viewModel() const { return m_viewModel; }
    OverviewEditor *editor() const { return m_editor; }

    double scale() const { return m_scale; }
    void zoomIn();
    void zoomOut();
    void resetZoom();
    const QHash<QString, QPointF> &nodeOffsets() const { return m_nodeOffsets; }
    void resetNodeOffsets();
    const std::optional<OverviewEdge> &selectedEdge() const { return m_selectedEdge; }
    const std::optional<double> &fullscreenWidth() const { return m_fullscreenWidth; }
    void refreshFullscreenWidth();
    // A card offset kept so that the whole card stays on the canvas.
    QPointF clampedOffset(const QString &nodeID, QPointF rawOffset) const;
    QHash<QString, QPointF> effectivePositions() const;

    // The parts, for tests and screenshots.
    OverviewCanvas *canvas() const { return m_canvas; }
    QScrollArea *canvasScroll() const { return m_scroll; }
    OverviewFocusPanel *focusPanel() const { return m_focusPanel; }
    QWidget *focusOverlay() const { return m_overlay; }
    QWidget *currentDiagram() const;
    QWidget *currentDetail() const;
    ContentUnavailableView *notConnectedPlaceholder() const { return m_notConnected; }
    QWidget *loadingPlaceholder() const { return m_loading; }
    ContentUnavailableView *errorPlaceholder() const { return m_error; }
    ContentUnavailableView *emptyPlaceholder() const { return m_empty; }
    QWidget *diagramPage() const { return m_diagram; }
    bool showsNotConnected() const;
    EdgeDetailView *edgeDetail() const { return m_edgeDetail; }
    NodeDetailView *nodeDetail() const { return m_nodeDetail; }
    LegendView *legend() const { return m_legend; }
    QSplitter *splitter() const { return m_splitter; }
    QPushButton *refreshButton() const { return m_refresh; }
    QToolButton *zoomOutButton() const { return m_zoomOut; }
    QToolButton *zoomInButton() const { return m_zoomIn; }
    QPushButton *actualSizeButton() const { return m_actualSize; }
    BusyIndicator *toolbarSpinner() const { return m_spinner; }
    ExpertItemEditView *editSheet() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildToolbar(ManualNavigator *navigator);
    QWidget *buildDiagramArea();
    QWidget *buildDetailPanel();
    // Everything that shows the graph: the page, the diagram and what follows it.
    void refresh();
    // Which page shows: not connected, loading, failed, empty or the diagram.
    void refreshPage();
    void refreshDiagram();
    void refreshSelection();
    void refreshDetail();
    // The node panel's edit button and the line under the panel (the editor's state).
    void refreshEditState();
    void refreshSheet();
    void setScale(double scale);
    ColorTheme theme() const;

    void selectNode(const std::optional<QString> &id);
    void clickNode(const QString &id, bool inFocusPanel);
    void clickEdge(const OverviewEdge &edge);
    void clearSelection();
    void dragNode(const QString &id, QPointF translation);
    void dropNode(const QString &id, QPointF translation);
    void placeFocusPanel();

    OverviewViewModel *m_viewModel;
    OverviewEditor *m_editor;
    // Made after the view model, so that it has followed a change of the
    // connection before the screen redraws for it.
    ConnectionViewModel *m_connection;
    bool m_active = false;

    double m_scale = 1.0;
    std::optional<double> m_fullscreenWidth;
    std::optional<OverviewEdge> m_selectedEdge;
    QHash<QString, QPointF> m_nodeOffsets;
    // The graph and width the canvases show, so that they are refilled
    // only when one of them changes.
    std::optional<std::pair<quint64, std::optional<double>>> m_shownContent;
    std::optional<std::pair<quint64, std::optional<QString>>> m_shownFocus;
    QPointer<QWidget> m_watchedWindow;

    QStackedWidget *m_screen = nullptr;
    ContentUnavailableView *m_notConnected = nullptr;
    QSplitter *m_splitter = nullptr;
    QStackedWidget *m_diagramStack = nullptr;
    QWidget *m_loading = nullptr;
    ContentUnavailableView *m_error = nullptr;
    ContentUnavailableView *m_empty = nullptr;
    QWidget *m_diagram = nullptr;
    QScrollArea *m_scroll = nullptr;
    OverviewCanvas *m_canvas = nullptr;
    QWidget *m_overlay = nullptr;
    OverviewFocusPanel *m_focusPanel = nullptr;
    QStackedWidget *m_detailStack = nullptr;
    EdgeDetailView *m_edgeDetail = nullptr;
    NodeDetailView *m_nodeDetail = nullptr;
    LegendView *m_legend = nullptr;
    QLabel *m_editError = nullptr;
    BusyIndicator *m_spinner = nullptr;
    QPushButton *m_refresh = nullptr;
    QToolButton *m_zoomOut = nullptr;
    QToolButton *m_zoomIn = nullptr;
    QPushButton *m_actualSize = nullptr;
    QPointer<ExpertItemEditView> m_editSheet;
};
