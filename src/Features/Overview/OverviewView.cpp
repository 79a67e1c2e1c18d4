#include "Features/Overview/OverviewView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include <QMessageBox> // ExpertItemEditView hands one out

#include "Features/Expert/ExpertItemEditView.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Overview/EdgeDetailView.h"
#include "Features/Overview/LegendView.h"
#include "Features/Overview/NodeDetailView.h"
#include "Features/Overview/OverviewCanvas.h"
#include "Features/Overview/OverviewEditor.h"
#include "Features/Overview/OverviewFocusPanel.h"
#include "Features/Overview/OverviewLayout.h"
#include "Features/Overview/OverviewViewModel.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The dark veil over the diagram while the focus panel is open; clicks go
// through it to the diagram.
class FocusVeil : public QWidget
{
public:
    explicit FocusVeil(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, int(255 * 0.25)));
    }
};

QToolButton *toolButton(const QString &symbol)
{
    auto *button = new QToolButton;
    button->setIcon(SymbolIcon::icon(symbol));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    return button;
}

} // namespace

OverviewView::OverviewView(ConnectionService *connectionService, ManualNavigator *navigator, QWidget *parent)
    : QWidget(parent), m_viewModel(new OverviewViewModel(ConnectionViewModel::routerAccess(connectionService), this)),
      m_editor(new OverviewEditor(ConnectionViewModel::routerAccess(connectionService), BackupService(), this)),
      m_connection(new ConnectionViewModel(connectionService, this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildToolbar(navigator));

    auto *texts = new TranslatedTexts(this);
    m_screen = new QStackedWidget;
    m_notConnected = new ContentUnavailableView(QStringLiteral("network.slash"));
    texts->bind(m_notConnected->title(), QStringLiteral("Nicht verbunden"));
    texts->bind(m_notConnected->description(),
                QStringLiteral("Verbinde dich zuerst im Tab \"Verbinden\" mit deinem Router."));
    m_screen->addWidget(m_notConnected);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildDiagramArea());
    m_splitter->addWidget(buildDetailPanel());
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({800, detailPanelIdealWidth});
    m_screen->addWidget(m_splitter);
    outer->addWidget(m_screen, 1);

    // Each part follows what it shows: the page the loading and the graph,
    // the diagram the graph, the highlight and the panels the selection.
    connect(m_viewModel, &OverviewViewModel::graphChanged, this, &OverviewView::refresh);
    connect(m_viewModel, &OverviewViewModel::loadingChanged, this, &OverviewView::refreshPage);
    connect(m_viewModel, &OverviewViewModel::selectionChanged, this, &OverviewView::refreshSelection);
    connect(m_editor, &OverviewEditor::readingChanged, this, &OverviewView::refreshEditState);
    connect(m_editor, &OverviewEditor::errorChanged, this, &OverviewView::refreshEditState);
    connect(m_editor->expertViewModel(), &ExpertViewModel::formChanged, this, &OverviewView::refreshSheet);
    // However the form closes, the graph is read again.
    connect(m_editor, &OverviewEditor::editingClosed, this, [this] {
        auto task = m_viewModel->load();
        Q_UNUSED(task);
    });
    connect(m_connection, &ConnectionViewModel::credentialsChanged, this, &OverviewView::refreshPage);
    connect(&AppPreferences::instance(), &AppPreferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppPreferences::colorThemeKey)) {
            m_canvas->setTheme(theme());
            m_focusPanel->canvas()->setTheme(theme());
            m_legend->setTheme(theme());
            refreshDetail();
        } else if (key == QLatin1String(AppPreferences::appLanguageKey)
                   || key == QLatin1String(AppPreferences::professionalNetworkerEnabledKey)
                   || key == QLatin1String(AppPreferences::textSizeKey)) {
            refreshDetail();
        }
    });
    refresh();
}

OverviewView::~OverviewView()
{
    if (m_editSheet)
        delete m_editSheet;
}

RouterOSMenuSchema OverviewView::schema(const OverviewNode::EditTarget &target) { return OverviewEditor::schema(target); }

// --- Building ---------------------------------------------------------------------

QWidget *OverviewView::buildToolbar(ManualNavigator *navigator)
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 10, 12, 8);
    row->setSpacing(6);
    auto *texts = new TranslatedTexts(bar);
    QLabel *title = texts->label(QStringLiteral("Übersicht"));
    appFont(title, AppFontStyle::title3, QFont::DemiBold);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(new ManualHelpButton(QStringLiteral("tab-overview"), navigator));
    m_spinner = new BusyIndicator(BusyIndicator::Size::small);
    row->addWidget(m_spinner);
    m_refresh = new QPushButton(SymbolIcon::icon(QStringLiteral("arrow.clockwise")), QString());
    texts->bind(m_refresh, QStringLiteral("Aktualisieren"));
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        auto task = m_viewModel->load();
        Q_UNUSED(task);
    });
    row->addWidget(m_refresh);
    m_zoomOut = toolButton(QStringLiteral("minus.magnifyingglass"));
    texts->bindToolTip(m_zoomOut, QStringLiteral("Verkleinern"));
    connect(m_zoomOut, &QToolButton::clicked, this, &OverviewView::zoomOut);
    row->addWidget(m_zoomOut);
    // Shows the zoom; a click goes back to 100%.
    m_actualSize = new QPushButton(QStringLiteral("100%"));
    m_actualSize->setFlat(true);
    texts->bindToolTip(m_actualSize, QStringLiteral("Zurück auf 100%"));
    connect(m_actualSize, &QPushButton::clicked, this, &OverviewView::resetZoom);
    row->addWidget(m_actualSize);
    m_zoomIn = toolButton(QStringLiteral("plus.magnifyingglass"));
    texts->bindToolTip(m_zoomIn, QStringLiteral("Vergrößern"));
    connect(m_zoomIn, &QToolButton::clicked, this, &OverviewView::zoomIn);
    row->addWidget(m_zoomIn);
    return bar;
}

QWidget *OverviewView::buildDiagramArea()
{
    auto *texts = new TranslatedTexts(this);
    m_diagramStack = new QStackedWidget;
    m_diagramStack->setMinimumSize(480, 320);

    m_loading = new QWidget;
    auto *loading = new QVBoxLayout(m_loading);
    loading->addStretch(1);
    loading->addWidget(new BusyIndicator, 0, Qt::AlignHCenter);
    QLabel *loadingText = texts->label(QStringLiteral("Lade Router-Konfiguration…"));
    TextTone::set(loadingText, TextTone::secondary);
    loading->addWidget(loadingText, 0, Qt::AlignHCenter);
    loading->addStretch(1);
    m_diagramStack->addWidget(m_loading);

    m_error = new ContentUnavailableView(QStringLiteral("exclamationmark.triangle"));
    texts->bind(m_error->title(), QStringLiteral("Konnte Konfiguration nicht laden"));
    m_error->description()->setTextFormat(Qt::PlainText);
    m_diagramStack->addWidget(m_error);

    m_empty = new ContentUnavailableView(QStringLiteral("square.dashed"));
    texts->bind(m_empty->title(), QStringLiteral("Keine Konfiguration gefunden"));
    texts->bind(m_empty->description(), QStringLiteral("Der Router meldet aktuell keine Interfaces/Adressen."));
    m_diagramStack->addWidget(m_empty);

    m_diagram = new QWidget;
    auto *diagram = new QVBoxLayout(m_diagram);
    diagram->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_canvas = new OverviewCanvas;
    m_canvas->setDraggable(true);
    m_canvas->setShowsResetButton(true);
    m_canvas->setTheme(theme());
    m_scroll->setWidget(m_canvas);
    diagram->addWidget(m_scroll);
    m_overlay = new FocusVeil(m_diagram);
    m_overlay->hide();
    m_focusPanel = new OverviewFocusPanel(m_diagram);
    m_focusPanel->canvas()->setTheme(theme());
    m_focusPanel->hide();
    m_diagram->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    m_diagramStack->addWidget(m_diagram);

    connect(m_canvas, &OverviewCanvas::nodeClicked, this, [this](const QString &id) { clickNode(id, false); });
    connect(m_canvas, &OverviewCanvas::edgeClicked, this, &OverviewView::clickEdge);
    connect(m_canvas, &OverviewCanvas::backgroundClicked, this, &OverviewView::clearSelection);
    connect(m_canvas, &OverviewCanvas::nodeDragged, this, &OverviewView::dragNode);
    connect(m_canvas, &OverviewCanvas::nodeDropped, this, &OverviewView::dropNode);
    connect(m_canvas, &OverviewCanvas::resetClicked, this, &OverviewView::resetNodeOffsets);
    OverviewCanvas *focus = m_focusPanel->canvas();
    connect(focus, &OverviewCanvas::nodeClicked, this, [this](const QString &id) { clickNode(id, true); });
    connect(focus, &OverviewCanvas::edgeClicked, this, &OverviewView::clickEdge);
    connect(focus, &OverviewCanvas::backgroundClicked, this, &OverviewView::clearSelection);
    connect(m_focusPanel, &OverviewFocusPanel::closeRequested, this, &OverviewView::clearSelection);
    return m_diagramStack;
}

QWidget *OverviewView::buildDetailPanel()
{
    auto *panel = new QWidget;
    panel->setMinimumWidth(detailPanelMinimumWidth);
    panel->setMaximumWidth(detailPanelMaximumWidth);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailStack = new QStackedWidget;
    m_edgeDetail = new EdgeDetailView;
    m_nodeDetail = new NodeDetailView;
    m_legend = new LegendView;
    m_legend->setTheme(theme());
    m_detailStack->addWidget(m_edgeDetail);
    m_detailStack->addWidget(m_nodeDetail);
    m_detailStack->addWidget(m_legend);
    // As wide as the panel, never wider: it cannot scroll sideways, so what
    // stood out to the right was cut off. The parts wrap or elide instead.
    m_detailStack->setMinimumWidth(1);
    scroll->setWidget(m_detailStack);
    layout->addWidget(scroll, 1);
    m_editError = captionLabel(TextTone::error);
    m_editError->setContentsMargins(16, 8, 16, 12);
    m_editError->hide();
    layout->addWidget(m_editError);

    connect(m_edgeDetail, &EdgeDetailView::jumpToNode, this, [this](const QString &id) { selectNode(id); });
    connect(m_nodeDetail, &NodeDetailView::selectNode, this, [this](const QString &id) { selectNode(id); });
    connect(m_nodeDetail, &NodeDetailView::editRequested, m_editor, &OverviewEditor::edit);
    return panel;
}

// --- State ---------------------------------------------------------------------------

ColorTheme OverviewView::theme() const
{
    return ColorTheme::fromRawValue(
               AppPreferences::instance().text(QLatin1String(AppPreferences::colorThemeKey), QStringLiteral("pastel")))
        .value_or(ColorTheme::pastel);
}

void OverviewView::setActive(bool active)
{
    m_active = active;
    m_canvas->setAnimated(active);
    m_focusPanel->canvas()->setAnimated(active);
}

bool OverviewView::showsNotConnected() const { return m_screen->currentWidget() == m_notConnected; }

QWidget *OverviewView::currentDiagram() const { return m_diagramStack->currentWidget(); }

QWidget *OverviewView::currentDetail() const { return m_detailStack->currentWidget(); }

void OverviewView::setScale(double scale)
{
    // Steps of 0.15 from 1.0, without the float error creeping in.
    m_scale = std::round(std::clamp(scale, minimumScale, maximumScale) * 100) / 100;
    m_canvas->setScale(m_scale);
    m_actualSize->setText(QString::number(std::lround(m_scale * 100)) + QLatin1Char('%'));
}

void OverviewView::zoomOut() { setScale(std::max(minimumScale, m_scale - scaleStep)); }

void OverviewView::zoomIn() { setScale(std::min(maximumScale, m_scale + scaleStep)); }

void OverviewView::resetZoom() { setScale(1.0); }

void OverviewView::resetNodeOffsets()
{
    m_nodeOffsets.clear();
    m_canvas->setPositions(effectivePositions());
    m_canvas->resetButton()->setEnabled(false);
}

void OverviewView::refreshFullscreenWidth()
{
    const QWidget *shown = window();
    std::optional<double> width;
    if (shown && shown->isWindow() && shown->isFullScreen())
        width = double(shown->width()) - 300;
    if (width == m_fullscreenWidth)
        return;
    m_fullscreenWidth = width;
    refreshDiagram();
}

QPointF OverviewView::clampedOffset(const QString &nodeID, QPointF rawOffset) const
{
    const OverviewLayoutResult &layout = m_viewModel->layout(m_fullscreenWidth);
    const auto base = layout.positions.constFind(nodeID);
    if (base == layout.positions.cend())
        return rawOffset;
    const double halfWidth = OverviewLayout::cardWidth / 2;
    const double halfHeight = OverviewLayout::cardHeight / 2;
    const double width = layout.canvasSize.width();
    const double height = layout.canvasSize.height();
    const double x = std::clamp(base->x() + rawOffset.x(), halfWidth, std::max(halfWidth, width - halfWidth));
    const double y = std::max(halfHeight, std::min(base->y() + rawOffset.y(), height - halfHeight));
    return QPointF(x - base->x(), y - base->y());
}

QHash<QString, QPointF> OverviewView::effectivePositions() const
{
    QHash<QString, QPointF> positions = m_viewModel->layout(m_fullscreenWidth).positions;
    for (auto it = m_nodeOffsets.cbegin(); it != m_nodeOffsets.cend(); ++it) {
        const auto position = positions.find(it.key());
        if (position != positions.end())
            *position += it.value();
    }
    return positions;
}

// --- Selection and dragging -------------------------------------------------------------

void OverviewView::selectNode(const std::optional<QString> &id)
{
    m_selectedEdge.reset();
    m_viewModel->setSelectedNodeID(id);
    refreshSelection();
}

void OverviewView::clickNode(const QString &id, bool inFocusPanel)
{
    const bool deselects = !inFocusPanel && m_viewModel->selectedNodeID() == id;
    selectNode(deselects ? std::nullopt : std::optional<QString>(id));
}

void OverviewView::clickEdge(const OverviewEdge &edge)
{
    if (m_selectedEdge && m_selectedEdge->id() == edge.id())
        m_selectedEdge.reset();
    else
        m_selectedEdge = edge;
    refreshSelection();
}

void OverviewView::clearSelection()
{
    m_selectedEdge.reset();
    m_viewModel->setSelectedNodeID(std::nullopt);
    refreshSelection();
}

void OverviewView::dragNode(const QString &id, QPointF translation)
{
    const QPointF stored = m_nodeOffsets.value(id);
    const QPointF live = clampedOffset(id, stored + translation);
    const QPointF base = m_viewModel->layout(m_fullscreenWidth).positions.value(id);
    m_canvas->moveNode(id, base + live);
}

void OverviewView::dropNode(const QString &id, QPointF translation)
{
    const QPointF stored = m_nodeOffsets.value(id);
    m_nodeOffsets.insert(id, clampedOffset(id, stored + translation));
    m_canvas->moveNode(id, m_viewModel->layout(m_fullscreenWidth).positions.value(id) + m_nodeOffsets.value(id));
    m_canvas->resetButton()->setEnabled(true);
}

// --- Showing ----------------------------------------------------------------------------------

void OverviewView::refresh()
{
    refreshPage();
    refreshDiagram();
}

void OverviewView::refreshPage()
{
    const bool showedDiagram = m_diagramStack->currentWidget() == m_diagram;
    const bool connected = m_connection->hasCredentials();
    m_screen->setCurrentWidget(connected ? static_cast<QWidget *>(m_splitter) : m_notConnected);
    m_spinner->setVisible(m_viewModel->isLoading());
    m_refresh->setEnabled(!m_viewModel->isLoading());

    const bool hasNodes = !m_viewModel->graph().nodes.isEmpty();
    const QString language = AppPreferences::instance().language();
    if (m_viewModel->isLoading() && !hasNodes) {
        m_diagramStack->setCurrentWidget(m_loading);
    } else if (m_viewModel->loadError() && !hasNodes) {
        m_error->description()->setText(L10n::t(*m_viewModel->loadError(), language));
        m_diagramStack->setCurrentWidget(m_error);
    } else if (!hasNodes) {
        m_diagramStack->setCurrentWidget(m_empty);
    } else {
        m_diagramStack->setCurrentWidget(m_diagram);
    }
    // The focus panel floats over the diagram only.
    if (showedDiagram != (m_diagramStack->currentWidget() == m_diagram))
        refreshSelection();
}

void OverviewView::refreshDiagram()
{
    const std::pair<quint64, std::optional<double>> content{m_viewModel->graphRevision(), m_fullscreenWidth};
    if (m_shownContent != content) {
        m_shownContent = content;
        const OverviewLayoutResult &layout = m_viewModel->layout(m_fullscreenWidth);
        m_canvas->setContent(m_viewModel->graph(), layout);
        m_canvas->setPositions(effectivePositions());
        m_canvas->resetButton()->setEnabled(!m_nodeOffsets.isEmpty());
    }
    refreshSelection();
}

void OverviewView::refreshSelection()
{
    const std::optional<QSet<QString>> &chain = m_viewModel->focusChainIDs();
    m_canvas->setHighlightedNodeIDs(chain.value_or(QSet<QString>()));
    m_canvas->setUndimmedNodeIDs(chain);
    m_canvas->setSelectedNodeID(m_viewModel->selectedNodeID());
    m_canvas->setSelectedEdge(m_selectedEdge);

    const std::optional<OverviewGraph> &focus = m_viewModel->focusSubGraph();
    const bool showsFocus = focus.has_value() && m_diagramStack->currentWidget() == m_diagram;
    OverviewCanvas *panel = m_focusPanel->canvas();
    if (focus) {
        const std::pair<quint64, std::optional<QString>> shown{m_viewModel->graphRevision(),
                                                               m_viewModel->selectedNodeID()};
        if (m_shownFocus != shown) {
            m_shownFocus = shown;
            panel->setContent(*focus, m_viewModel->focusLayout());
            QSet<QString> all;
            for (const OverviewNode &node : focus->nodes)
                all.insert(node.id);
            panel->setHighlightedNodeIDs(all);
        }
        panel->setSelectedNodeID(m_viewModel->selectedNodeID());
        panel->setSelectedEdge(m_selectedEdge);
    } else {
        m_shownFocus.reset();
    }
    m_overlay->setVisible(showsFocus);
    m_focusPanel->setVisible(showsFocus);
    if (showsFocus) {
        placeFocusPanel();
        m_overlay->raise();
        m_focusPanel->raise();
    }
    refreshDetail();
}

void OverviewView::refreshDetail()
{
    const OverviewGraph &graph = m_viewModel->graph();
    const ColorTheme colors = theme();
    const std::optional<QString> &selected = m_viewModel->selectedNodeID();
    const OverviewNode *node = selected ? graph.node(*selected) : nullptr;
    if (m_selectedEdge) {
        m_edgeDetail->setContent(*m_selectedEdge, graph, colors);
        m_detailStack->setCurrentWidget(m_edgeDetail);
    } else if (node) {
        const bool professional = AppPreferences::instance().flag(
            QLatin1String(AppPreferences::professionalNetworkerEnabledKey), false);
        m_nodeDetail->setContent(*node, graph, colors, professional);
        m_detailStack->setCurrentWidget(m_nodeDetail);
    } else {
        m_detailStack->setCurrentWidget(m_legend);
    }
    refreshEditState();
}

void OverviewView::refreshEditState()
{
    if (QPushButton *edit = m_nodeDetail->editButton())
        edit->setEnabled(!m_editor->isReadingItem());
    const std::optional<QString> &error = m_editor->error();
    m_editError->setVisible(error.has_value());
    m_editError->setText(L10n::t(error.value_or(QString()), AppPreferences::instance().language()));
}

void OverviewView::refreshSheet()
{
    ExpertViewModel *expert = m_editor->expertViewModel();
    if (expert->editingItem() && !m_editSheet) {
        const RouterOSMenuSchema schema = expert->selectedSchema().value_or(RouterOSMenuSchema());
        m_editSheet = new ExpertItemEditView(expert, schema, false, window());
        m_editSheet->open();
    } else if (!expert->editingItem() && m_editSheet) {
        m_editSheet->close();
        m_editSheet->deleteLater();
        m_editSheet.clear();
    }
}

ExpertItemEditView *OverviewView::editSheet() const { return m_editSheet.data(); }

void OverviewView::placeFocusPanel() { m_focusPanel->place(m_diagram->rect()); }

// --- Events -------------------------------------------------------------------------------

void OverviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    refreshFullscreenWidth();
    auto task = m_viewModel->loadIfNeeded();
    Q_UNUSED(task);
}

bool OverviewView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_diagram && event->type() == QEvent::Resize) {
        m_overlay->setGeometry(m_diagram->rect());
        if (m_focusPanel->isVisible())
            placeFocusPanel();
    } else if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        m_canvas->placeResetButton();
    } else if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange) {
        refreshFullscreenWidth();
    }
    return QWidget::eventFilter(watched, event);
}

void OverviewView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refreshDetail();
}
