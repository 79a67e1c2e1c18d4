#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertItemEditView.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Overview/EdgeDetailView.h"
#include "Features/Overview/EdgeEndpointRow.h"
#include "Features/Overview/EdgeTooltipView.h"
#include "Features/Overview/LegendView.h"
#include "Features/Overview/NodeDetailView.h"
#include "Features/Overview/OverviewCanvas.h"
#include "Features/Overview/OverviewConnectionsModel.h"
#include "Features/Overview/OverviewDetailRowsModel.h"
#include "Features/Overview/OverviewEditor.h"
#include "Features/Overview/OverviewFocusPanel.h"
#include "Features/Overview/OverviewView.h"
#include "Features/Overview/OverviewViewModel.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"
#include "Features/Overview/OverviewDetailRowDelegate.h"
#include "Features/Overview/OverviewFittedListView.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTest>

#include <cmath>

using Fields = QMap<QString, QString>;

namespace {

RouterOSMenuItem item(const QString &id, const Fields &fields) { return RouterOSMenuItem{id, fields}; }

// Only a load of the overview reads the address lists.
int loadsIn(const QStringList &log) { return int(log.count(QStringLiteral("fetchMenuItems /ip firewall address-list"))); }

} // namespace

class TestOverviewView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    ManualNavigator navigator;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::unique_ptr<OverviewView> view;

    void connectRouter()
    {
        awaitValue(service->connect(RouterOSCredentials{"192.0.2.1", "admin", "pw", 443, 22}, factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
    }

    // Shows the view connected, with the graph loaded.
    void showLoaded()
    {
        connectRouter();
        view->resize(1300, 800);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY(waitUntil([this] { return !view->viewModel()->graph().nodes.isEmpty() && !view->viewModel()->isLoading(); }));
        router->log.clear();
    }

    OverviewCanvas *canvas() const { return view->canvas(); }

    // The widget point of a card's centre, made visible first.
    QPoint cardPoint(const QString &id)
    {
        const QPointF centre = canvas()->toWidget(canvas()->positions().value(id));
        view->canvasScroll()->ensureVisible(int(centre.x()), int(centre.y()), 200, 60);
        return centre.toPoint();
    }

    QPoint edgePoint(const QString &from, const QString &to)
    {
        for (const OverviewEdgeGeometry &geometry : canvas()->geometries()) {
            if (geometry.edge.from == from && geometry.edge.to == to)
                return canvas()->toWidget(geometry.pointAt(0.5)).toPoint();
        }
        return {};
    }

    void drag(const QString &id, QPoint by)
    {
        const QPoint start = cardPoint(id);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, start);
        QTest::mouseMove(canvas(), start + QPoint(by.x() / 2, by.y() / 2));
        QTest::mouseMove(canvas(), start + by);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, start + by);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        router->menus["/interface"] = {item("*1", {{"name", "ether1"}, {"type", "ether"}}),
                                       item("*2", {{"name", "ether2"}, {"type", "ether"}}),
                                       item("*3", {{"name", "bridge"}, {"type", "bridge"}}),
                                       item("*4", {{"name", "<b>lan</b>"}, {"type", "ether"}})};
        router->menus["/interface bridge port"] = {item("*5", {{"bridge", "bridge"}, {"interface", "ether2"}}),
                                                   item("*6", {{"bridge", "bridge"}, {"interface", "gone"}})};
        router->menus["/ip address"] = {item("*7", {{"address", "192.168.88.1/24"}, {"interface", "bridge"},
                                                    {"network", "192.168.88.0"}})};
        router->menus["/ip pool"] = {item("*8", {{"name", "lan"}, {"ranges", "192.168.88.10-192.168.88.99"}})};
        router->menus["/ip dhcp-server"] = {item("*9", {{"name", "dhcp1"}, {"interface", "bridge"}, {"address-pool", "lan"}})};
        router->menus["/ip firewall address-list"] = {item("*A", {{"list", "bad"}, {"address", "203.0.113.9"}})};
        service = testConnectionService(clock, activity);
        view = std::make_unique<OverviewView>(service.get(), &navigator);
    }

    void cleanup()
    {
        view.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void placeholders()
    {
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Not connected: the placeholder, and the load it tried failed quietly.
        QVERIFY(view->showsNotConnected());
        QVERIFY(waitUntil([this] { return view->viewModel()->loadError().has_value(); }));
        QVERIFY(view->showsNotConnected());

        connectRouter();
        QVERIFY(!view->showsNotConnected());
        QCOMPARE(view->currentDiagram(), view->errorPlaceholder());
        QCOMPARE(view->errorPlaceholder()->description()->text(), QStringLiteral("Keine Verbindung zum Router."));
        QCOMPARE(view->errorPlaceholder()->description()->textFormat(), Qt::PlainText);

        router->closeGate("fetchMenuItems");
        auto load = startInBackground(view->viewModel()->load());
        QCOMPARE(view->currentDiagram(), view->loadingPlaceholder());
        QVERIFY(view->toolbarSpinner()->isVisible());
        QVERIFY(!view->refreshButton()->isEnabled());
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([&] { return load->done; }));
        QCOMPARE(view->currentDiagram(), view->diagramPage());
        QVERIFY(!view->toolbarSpinner()->isVisible());

        // A failed reload keeps the graph and shows no error.
        router->failingMenus.insert("/ip route", RouterOSError::invalidResponse("x"));
        awaitValue(view->viewModel()->load());
        QCOMPARE(view->currentDiagram(), view->diagramPage());

        router->failingMenus.clear();
        router->menus.clear();
        awaitValue(view->viewModel()->load());
        QCOMPARE(view->currentDiagram(), view->emptyPlaceholder());

        // Disconnected with a graph: only the placeholder.
        router->menus["/interface"] = {item("*1", {{"name", "ether1"}})};
        awaitValue(view->viewModel()->load());
        awaitValue(service->disconnect());
        QVERIFY(view->showsNotConnected());
    }

    void clickSelectsAndASecondClickDeselects()
    {
        showLoaded();
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, cardPoint("Interfaces:bridge"));
        QCOMPARE(view->viewModel()->selectedNodeID(), std::optional<QString>("Interfaces:bridge"));
        QVERIFY(view->focusPanel()->isVisible());
        QVERIFY(view->focusOverlay()->isVisible());
        QCOMPARE(view->currentDetail(), view->nodeDetail());
        // The chain: bridge, its port, address, server and the server's pool.
        QCOMPARE(*canvas()->graph().node("Interfaces:bridge"), *view->viewModel()->graph().node("Interfaces:bridge"));
        QVERIFY(canvas()->highlightedNodeIDs().contains("Pools & DHCP:pool:lan"));
        QVERIFY(!canvas()->highlightedNodeIDs().contains("Interfaces:ether1"));
        // "Interfaces:gone" is in the chain but has no node.
        QCOMPARE(view->focusPanel()->canvas()->graph().nodes.size(), 5);

        QTest::mouseClick(canvas(), Qt::LeftButton, {}, cardPoint("Interfaces:bridge"));
        QVERIFY(!view->viewModel()->selectedNodeID());
        QVERIFY(!view->focusPanel()->isVisible());
        QCOMPARE(view->currentDetail(), view->legend());
    }

    void focusPanelClicksAlwaysSelect()
    {
        showLoaded();
        view->viewModel()->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        OverviewCanvas *panel = view->focusPanel()->canvas();
        const QPoint bridge = panel->toWidget(panel->positions().value("Interfaces:bridge")).toPoint();
        QTest::mouseClick(panel, Qt::LeftButton, {}, bridge);
        QCOMPARE(view->viewModel()->selectedNodeID(), std::optional<QString>("Interfaces:bridge"));
        const QPoint port = panel->toWidget(panel->positions().value("Interfaces:ether2")).toPoint();
        QTest::mouseClick(panel, Qt::LeftButton, {}, port);
        QCOMPARE(view->viewModel()->selectedNodeID(), std::optional<QString>("Interfaces:ether2"));
        view->focusPanel()->closeButton()->click();
        QVERIFY(!view->viewModel()->selectedNodeID());
        QVERIFY(!view->focusPanel()->isVisible());
    }

    void aShortMoveIsAClickALongerOneADrag()
    {
        showLoaded();
        const QPoint start = cardPoint("Interfaces:ether1");
        QTest::mousePress(canvas(), Qt::LeftButton, {}, start);
        QTest::mouseMove(canvas(), start + QPoint(1, 0));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, start + QPoint(1, 0));
        QCOMPARE(view->viewModel()->selectedNodeID(), std::optional<QString>("Interfaces:ether1"));
        QVERIFY(view->nodeOffsets().isEmpty());

        view->viewModel()->setSelectedNodeID(std::nullopt);
        drag("Interfaces:ether1", QPoint(3, 0));
        QVERIFY(!view->viewModel()->selectedNodeID());
        QCOMPARE(view->nodeOffsets().value("Interfaces:ether1"), QPointF(3, 0));
        QCOMPARE(canvas()->positions().value("Interfaces:ether1"),
                 view->viewModel()->layout().positions.value("Interfaces:ether1") + QPointF(3, 0));
    }

    void dragsStayOnTheCanvas()
    {
        showLoaded();
        const OverviewLayoutResult &layout = view->viewModel()->layout();
        const QPointF base = layout.positions.value("Interfaces:ether1");
        drag("Interfaces:ether1", QPoint(5000, -5000));
        const QPointF moved = base + view->nodeOffsets().value("Interfaces:ether1");
        QCOMPARE(moved, QPointF(layout.canvasSize.width() - 90, 25));
        QCOMPARE(view->clampedOffset("Interfaces:ether1", QPointF(-9999, 9999)),
                 QPointF(90, layout.canvasSize.height() - 25) - base);
        QCOMPARE(view->clampedOffset("Interfaces:nothing", QPointF(7, 8)), QPointF(7, 8));
    }

    void dragsFollowThePointerAtAnyZoom()
    {
        showLoaded();
        view->zoomOut();
        view->zoomOut();
        QCOMPARE(view->scale(), 0.7);
        drag("Interfaces:ether1", QPoint(14, 7));
        QCOMPARE(view->nodeOffsets().value("Interfaces:ether1"), QPointF(20, 10));
    }

    void resetButtonRestoresTheLayout()
    {
        showLoaded();
        QToolButton *reset = canvas()->resetButton();
        QVERIFY(!reset->isEnabled());
        drag("Interfaces:ether1", QPoint(0, 40));
        QVERIFY(reset->isEnabled());
        reset->click();
        QVERIFY(view->nodeOffsets().isEmpty());
        QVERIFY(!reset->isEnabled());
        QCOMPARE(canvas()->positions().value("Interfaces:ether1"),
                 view->viewModel()->layout().positions.value("Interfaces:ether1"));
    }

    void resetButtonStaysInsideTheCanvas_data()
    {
        QTest::addColumn<int>("zoomOutSteps");
        QTest::addColumn<int>("zoomInSteps");
        QTest::newRow("100%") << 0 << 0;
        QTest::newRow("40%") << 4 << 0;
        QTest::newRow("200%") << 0 << 7;
    }

    void resetButtonStaysInsideTheCanvas()
    {
        QFETCH(int, zoomOutSteps);
        QFETCH(int, zoomInSteps);
        showLoaded();
        for (int i = 0; i < zoomOutSteps; ++i)
            view->zoomOut();
        for (int i = 0; i < zoomInSteps; ++i)
            view->zoomIn();
        QVERIFY(canvas()->rect().contains(canvas()->resetButton()->geometry()));
        // Never over the column headers.
        QVERIFY(canvas()->resetButton()->geometry().bottom() < canvas()->toWidget(QPointF(0, 14)).y() - 4);
    }

    void zoomSteps()
    {
        showLoaded();
        QList<double> steps;
        for (int i = 0; i < 5; ++i) {
            view->zoomOutButton()->click();
            steps << view->scale();
        }
        QCOMPARE(steps, (QList<double>{0.85, 0.7, 0.55, 0.4, 0.4}));
        view->actualSizeButton()->click();
        QCOMPARE(view->scale(), 1.0);
        for (int i = 0; i < 8; ++i)
            view->zoomInButton()->click();
        QCOMPARE(view->scale(), 2.0);
        const QSizeF canvasSize = view->viewModel()->layout().canvasSize;
        QCOMPARE(canvas()->width(), int(std::ceil(canvasSize.width() * 2)) + 2 * OverviewCanvas::margin);
        view->actualSizeButton()->click();
        QCOMPARE(view->scale(), 1.0);
    }

    void panelShowsTheEdgeThenTheNodeThenTheLegend()
    {
        showLoaded();
        QCOMPARE(view->currentDetail(), view->legend());
        const QPoint onEdge = edgePoint("Interfaces:bridge", "IP-Adressen:192.168.88.1/24");
        view->canvasScroll()->ensureVisible(onEdge.x(), onEdge.y());
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, onEdge);
        QVERIFY(view->selectedEdge());
        QCOMPARE(view->currentDetail(), view->edgeDetail());
        QCOMPARE(view->edgeDetail()->fromRow()->nameLabel()->text(), QStringLiteral("bridge"));

        // A node selected meanwhile: the edge still wins until it is clicked again.
        view->viewModel()->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        QCOMPARE(view->currentDetail(), view->edgeDetail());
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, onEdge);
        QVERIFY(!view->selectedEdge());
        QCOMPARE(view->currentDetail(), view->nodeDetail());
        QCOMPARE(view->nodeDetail()->titleLabel()->text(), QStringLiteral("bridge"));

        // Empty canvas clears both.
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, canvas()->toWidget(QPointF(700, 500)).toPoint());
        QVERIFY(!view->viewModel()->selectedNodeID());
        QCOMPARE(view->currentDetail(), view->legend());
    }

    void jumpsFromTheEdgePanelSelectTheNode()
    {
        showLoaded();
        // The port of a member the router no longer lists: its end shows the raw id.
        const OverviewEdge stale{"Interfaces:gone", "Interfaces:bridge", QStringLiteral("Bridge-Port"),
                                 OverviewEdgeKind::bridgePort};
        view->edgeDetail()->setContent(stale, view->viewModel()->graph(), ColorTheme::pastel);
        QCOMPARE(view->edgeDetail()->fromRow()->nameLabel()->text(), QStringLiteral("Interfaces:gone"));
        QVERIFY(!view->edgeDetail()->fromRow()->showsIcon());
        QVERIFY(view->edgeDetail()->toRow()->showsIcon());
        view->edgeDetail()->fromRow()->click();
        QCOMPARE(view->viewModel()->selectedNodeID(), std::optional<QString>("Interfaces:gone"));
        QVERIFY(!view->selectedEdge());
        // A missing node: the legend, the focus panel open but empty.
        QCOMPARE(view->currentDetail(), view->legend());
        QVERIFY(view->focusPanel()->isVisible());
        QVERIFY(view->focusPanel()->canvas()->graph().nodes.isEmpty());
    }

    void nodePanelRowsAndConnections()
    {
        showLoaded();
        view->viewModel()->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        NodeDetailView *panel = view->nodeDetail();
        QVERIFY(!panel->editButton()); // expert functions are off
        QCOMPARE(panel->categoryLabel()->text(), QStringLiteral("Interfaces"));
        QCOMPARE(panel->connectionModel()->rowCount(), 4);
        const OverviewConnectionsModel::Row first = panel->connectionModel()->rows().first();
        QCOMPARE(first.text, QStringLiteral("ether2 (Bridge-Port)"));
        QVERIFY(!first.outgoing);
        QCOMPARE(panel->connectionModel()->rows().at(1).text, QStringLiteral("Interfaces:gone (Bridge-Port)"));
        QVERIFY(panel->connectionModel()->rows().at(2).outgoing);

        AppPreferences::instance().setValue(AppPreferences::professionalNetworkerEnabledKey, true);
        QVERIFY(view->nodeDetail()->editButton());
        // Address lists stand for no single item: no button.
        view->viewModel()->setSelectedNodeID(QStringLiteral("Firewall & NAT:addrlist:bad"));
        QVERIFY(!view->nodeDetail()->editButton());
        QCOMPARE(view->nodeDetail()->detailModel()->rows().first().key, QStringLiteral("Adresse 1"));
    }

    void nodePanelShowsItsValuesAndButtonWhole_data()
    {
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("standard") << QStringLiteral("standard") << QStringLiteral("de");
        QTest::newRow("largest") << QStringLiteral("extraLarge") << QStringLiteral("de");
        QTest::newRow("largest, English") << QStringLiteral("extraLarge") << QStringLiteral("en");
    }

    // The panel cannot scroll sideways: every value, down to the last one,
    // and "Bearbeiten" lie inside it, at every text size.
    void nodePanelShowsItsValuesAndButtonWhole()
    {
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        AppPreferences::instance().setValue(AppPreferences::textSizeKey, textSize);
        AppPreferences::instance().setValue(AppPreferences::appLanguageKey, language);
        AppPreferences::instance().setValue(AppPreferences::professionalNetworkerEnabledKey, true);
        router->menus["/ip dhcp-server"] = {item("*9", {{"address-pool", "default-dhcp"}, {"disabled", "false"},
                                                        {"interface", "bridge"}, {"lease-time", "30m"},
                                                        {"name", "defconf"}, {"server-address", "192.168.88.1/24"}})};
        showLoaded();
        // The panel as narrow as the splitter lets it be.
        auto *splitter = view->findChild<QSplitter *>();
        QVERIFY(splitter);
        splitter->setSizes({view->width(), OverviewView::detailPanelMinimumWidth});
        view->viewModel()->setSelectedNodeID(QStringLiteral("Pools & DHCP:dhcp:defconf"));
        waitForLayout();
        QCOMPARE(splitter->sizes().last(), OverviewView::detailPanelMinimumWidth);
        NodeDetailView *panel = view->nodeDetail();
        QVERIFY(panel->editButton());
        auto *scroll = qobject_cast<QScrollArea *>(panel->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(scroll);
        const QRect shown = scroll->viewport()->rect();
        const auto inside = [&](const QWidget *widget) {
            return shown.contains(QRect(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size()));
        };
        const QStringList clipped = clippedTexts(scroll->parentWidget());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        QVERIFY(inside(panel->editButton()));
        QVERIFY(panel->editButton()->width() >= panel->editButton()->sizeHint().width());
        QVERIFY(inside(panel->titleLabel()));

        // The last row's value, as its delegate draws it, within the list and the panel.
        OverviewFittedListView *list = panel->detailList();
        QVERIFY(list);
        QVERIFY(inside(list));
        const int last = panel->detailModel()->rowCount() - 1;
        const QModelIndex lastIndex = panel->detailModel()->index(last);
        QCOMPARE(lastIndex.data(OverviewDetailRowsModel::valueRole).toString(), QStringLiteral("192.168.88.1/24"));
        const QRect row = list->visualRect(lastIndex);
        const OverviewDetailRowDelegate::Geometry shape = OverviewDetailRowDelegate::geometry(
            lastIndex.data(OverviewDetailRowsModel::keyRole).toString(), lastIndex.data(OverviewDetailRowsModel::valueRole).toString(),
            row.width());
        QVERIFY(row.right() < list->viewport()->width());
        QVERIFY(row.bottom() < list->viewport()->height());
        QVERIFY(shape.value.height() + 2 * OverviewDetailRowDelegate::verticalMargin <= row.height());
        AppPreferences::instance().setValue(AppPreferences::textSizeKey, QStringLiteral("standard"));
        AppPreferences::instance().setValue(AppPreferences::appLanguageKey, QStringLiteral("de"));
    }

    // An address the router lists twice is one connection; the program's
    // own words in a connection are translated.
    void eachConnectionIsListedOnceAndTranslated()
    {
        router->menus["/ip address"] = {item("*7", {{"address", "192.168.88.1/24"}, {"interface", "bridge"},
                                                    {"network", "192.168.88.0"}}),
                                        item("*A", {{"address", "192.168.88.1/24"}, {"interface", "bridge"},
                                                    {"network", "192.168.88.0"}})};
        showLoaded();
        view->viewModel()->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        QStringList texts;
        for (const OverviewConnectionsModel::Row &row : view->nodeDetail()->connectionModel()->rows())
            texts << row.text;
        QCOMPARE(texts.count(QStringLiteral("192.168.88.1/24")), 1);
        QCOMPARE(texts.removeDuplicates(), 0);

        view->viewModel()->setSelectedNodeID(QStringLiteral("Pools & DHCP:dhcp:dhcp1"));
        AppPreferences::instance().setValue(AppPreferences::appLanguageKey, QStringLiteral("en"));
        view->viewModel()->setSelectedNodeID(std::nullopt);
        view->viewModel()->setSelectedNodeID(QStringLiteral("Pools & DHCP:dhcp:dhcp1"));
        QStringList english;
        for (const OverviewConnectionsModel::Row &row : view->nodeDetail()->connectionModel()->rows())
            english << row.text;
        QVERIFY2(english.contains(QStringLiteral("lan (uses pool)")), qPrintable(english.join(QStringLiteral(" | "))));
        AppPreferences::instance().setValue(AppPreferences::appLanguageKey, QStringLiteral("de"));
    }

    // The zoom button shows the zoom and goes back to 100%.
    void theZoomButtonShowsTheZoom()
    {
        showLoaded();
        QCOMPARE(view->actualSizeButton()->text(), QStringLiteral("100%"));
        view->zoomOut();
        QCOMPARE(view->actualSizeButton()->text(), QStringLiteral("85%"));
        view->zoomIn();
        view->zoomIn();
        QCOMPARE(view->actualSizeButton()->text(), QStringLiteral("115%"));
        view->actualSizeButton()->click();
        QCOMPARE(view->actualSizeButton()->text(), QStringLiteral("100%"));
    }

    // A canvas wider than its scroll area keeps the reset button in view.
    void resetButtonStaysInView()
    {
        showLoaded();
        for (int i = 0; i < 7; ++i)
            view->zoomIn();
        waitForLayout();
        QWidget *viewport = view->canvasScroll()->viewport();
        QVERIFY(canvas()->width() > viewport->width());
        const auto shown = [&] {
            const QRect button(canvas()->resetButton()->mapTo(viewport, QPoint(0, 0)), canvas()->resetButton()->size());
            return viewport->rect().contains(QRect(button.left(), 0, button.width(), 1));
        };
        QVERIFY(shown());
        view->canvasScroll()->horizontalScrollBar()->setValue(view->canvasScroll()->horizontalScrollBar()->maximum() / 2);
        waitForLayout();
        QVERIFY(shown());
        view->resize(900, 800);
        waitForLayout();
        QVERIFY(shown());
        view->resetZoom();
    }

    void routerTextIsPlain()
    {
        showLoaded();
        view->viewModel()->setSelectedNodeID(QStringLiteral("Interfaces:<b>lan</b>"));
        QCOMPARE(view->nodeDetail()->titleLabel()->text(), QStringLiteral("<b>lan</b>"));
        QCOMPARE(view->nodeDetail()->titleLabel()->textFormat(), Qt::PlainText);
        const OverviewEdge edge{"Interfaces:<b>lan</b>", "Interfaces:bridge", QStringLiteral("<i>x</i>"),
                                OverviewEdgeKind::bridgePort};
        EdgeTooltipView tooltip;
        tooltip.showEdge(edge, view->viewModel()->graph(), ColorTheme::pastel);
        QCOMPARE(tooltip.endsLabel()->text(), QStringLiteral("<b>lan</b> → bridge"));
        for (QLabel *label : tooltip.findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        view->edgeDetail()->setContent(edge, view->viewModel()->graph(), ColorTheme::pastel);
        for (QLabel *label : view->edgeDetail()->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void hoverShowsTheTooltipAndLeavingHidesIt()
    {
        showLoaded();
        const QPoint onEdge = edgePoint("Interfaces:bridge", "IP-Adressen:192.168.88.1/24");
        view->canvasScroll()->ensureVisible(onEdge.x(), onEdge.y());
        QTest::mouseMove(canvas(), onEdge);
        QVERIFY(waitUntil([this] { return canvas()->hoveredEdge().has_value(); }));
        QCOMPARE(canvas()->hoveredEdge()->to, QStringLiteral("IP-Adressen:192.168.88.1/24"));
        QVERIFY(canvas()->tooltip()->isVisible());
        QCOMPARE(canvas()->tooltip()->endsLabel()->text(), QStringLiteral("bridge → 192.168.88.1/24"));
        QVERIFY(!canvas()->tooltip()->labelLabel()->isVisible()); // no label: two lines
        QVERIFY(canvas()->rect().contains(canvas()->tooltip()->geometry()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(canvas(), &leave);
        QVERIFY(!canvas()->hoveredEdge());
        QVERIFY(!canvas()->tooltip()->isVisible());
        // The hover never selects.
        QVERIFY(!view->selectedEdge());
    }

    void tooltipPlacement()
    {
        QCOMPARE(OverviewCanvas::tooltipCentre({100, 100}, 1180), QPointF(190, 74));
        QCOMPARE(OverviewCanvas::tooltipCentre({1170, 10}, 1180), QPointF(1090, 16));
        QCOMPARE(OverviewCanvas::tooltipCentre({-200, 30}, 1180), QPointF(90, 16));
    }

    void dashesMoveOnlyWhileActiveVisibleAndInTheActiveWindow()
    {
        connectRouter();
        // The view as one tab of a window, as the main window holds it.
        QStackedWidget tabs;
        tabs.addWidget(view.get());
        auto *other = new QWidget;
        tabs.addWidget(other);
        tabs.resize(1300, 800);
        tabs.show();
        tabs.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tabs));
        QVERIFY(waitUntil([this] { return !view->viewModel()->graph().nodes.isEmpty() && !view->viewModel()->isLoading(); }));
        QVERIFY(!canvas()->isAnimationRunning());
        QCOMPARE(canvas()->dashPhase(), 0.0);
        view->setActive(true);
        QVERIFY(canvas()->isAnimationRunning());
        const double phase = canvas()->dashPhase();
        QVERIFY(phase <= 0 && phase > -10);

        tabs.setCurrentWidget(other); // another tab: not visible
        QVERIFY(!canvas()->isAnimationRunning());
        tabs.setCurrentWidget(view.get());
        QVERIFY(canvas()->isAnimationRunning());

        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(waitUntil([this] { return !canvas()->isAnimationRunning(); }));
        QCOMPARE(canvas()->dashPhase(), 0.0);
        window.hide();
        tabs.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tabs));
        QVERIFY(waitUntil([this] { return canvas()->isAnimationRunning(); }));

        view->setActive(false);
        QVERIFY(!canvas()->isAnimationRunning());
        tabs.removeWidget(view.get());
        view->setParent(nullptr);
    }

    void showingLoadsOnlyWhenStale()
    {
        showLoaded();
        view->hide();
        view->show();
        QTest::qWait(20);
        QCOMPARE(loadsIn(router->log), 0);
        service->beginWrite();
        service->endWrite();
        view->hide();
        view->show();
        QVERIFY(waitUntil([this] { return loadsIn(router->log) == 1; }));
        // The refresh button always reads again.
        QVERIFY(waitUntil([this] { return view->refreshButton()->isEnabled(); }));
        view->refreshButton()->click();
        QVERIFY(waitUntil([this] { return loadsIn(router->log) == 2; }));
    }

    void closingTheFormByAnyWayLoadsOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close button") << "close";
        QTest::newRow("escape") << "escape";
        QTest::newRow("saved") << "save";
    }

    void closingTheFormByAnyWayLoadsOnce()
    {
        QFETCH(QString, way);
        AppPreferences::instance().setValue(AppPreferences::professionalNetworkerEnabledKey, true);
        showLoaded();
        service->sessionBackup().noteManualBackup();
        view->viewModel()->setSelectedNodeID(QStringLiteral("IP-Adressen:192.168.88.1/24"));
        view->nodeDetail()->editButton()->click();
        QVERIFY(waitUntil([this] { return view->editSheet() != nullptr; }));
        ExpertItemEditView *sheet = view->editSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QVERIFY(!sheet->isNew());
        router->log.clear();
        ExpertViewModel *expert = view->editor()->expertViewModel();
        if (way == QLatin1String("close")) {
            sheet->closeButton()->click();
        } else if (way == QLatin1String("escape")) {
            QTest::keyClick(sheet, Qt::Key_Escape);
        } else {
            expert->setFormValue("address", "192.168.88.2/24");
            awaitValue(expert->saveEditingItem());
            QVERIFY(!expert->applyError());
        }
        QVERIFY(waitUntil([this] { return view->editSheet() == nullptr; }));
        const bool loaded = waitUntil([this] { return loadsIn(router->log) == 1 && !view->viewModel()->isLoading(); });
        QVERIFY2(loaded, qPrintable(router->log.join(" | ")));
        QTest::qWait(50);
        QCOMPARE(loadsIn(router->log), 1);
        QCOMPARE(router->applied.size(), way == QLatin1String("save") ? 1 : 0);
        // The node stays selected.
        QCOMPARE(view->viewModel()->selectedNodeID(), std::optional<QString>("IP-Adressen:192.168.88.1/24"));
        AppPreferences::instance().setValue(AppPreferences::professionalNetworkerEnabledKey, false);
    }
};

KESTRUNE_TEST_MAIN(TestOverviewView)
#include "tst_OverviewView.moc"
