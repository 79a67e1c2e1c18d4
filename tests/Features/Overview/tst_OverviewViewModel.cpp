#include "Core/Async/ManualClock.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Overview/OverviewViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Fields = QMap<QString, QString>;

namespace {

RouterOSCredentials credentialsFor(const QString &host)
{
    return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

RouterOSMenuItem item(const QString &id, const Fields &fields) { return RouterOSMenuItem{id, fields}; }

QStringList menuReads(const QStringList &log)
{
    QStringList result;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("fetchMenuItems ")))
            result << line.mid(15);
    }
    return result;
}

} // namespace

class TestOverviewViewModel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::unique_ptr<OverviewViewModel> viewModel;

    void connectTo(const QString &host = QStringLiteral("192.0.2.1"))
    {
        awaitValue(service->connect(credentialsFor(host), factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        router->log.clear();
    }

    void fillRouter()
    {
        router->menus["/interface"] = {item("*1", {{"name", "ether1"}, {"type", "ether"}}),
                                       item("*2", {{"name", "bridge"}, {"type", "bridge"}})};
        router->menus["/ip address"] = {item("*3", {{"address", "192.168.88.1/24"}, {"interface", "bridge"}})};
    }

    void write()
    {
        service->beginWrite();
        service->endWrite();
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false); // no health probes in the log
        router = std::make_shared<FakeRouter>();
        service = testConnectionService(clock, activity);
        viewModel = std::make_unique<OverviewViewModel>(service.get());
    }

    void cleanup()
    {
        viewModel.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void startsEmpty()
    {
        QVERIFY(viewModel->graph().isEmpty());
        QVERIFY(!viewModel->isLoading());
        QVERIFY(!viewModel->loadError());
        QVERIFY(!viewModel->selectedNodeID());
        QVERIFY(!viewModel->lastLoadedAt());
        QCOMPARE(viewModel->lastLoadedWriteGeneration(), 0);
        QVERIFY(viewModel->isStale());
    }

    void readsTheThirteenMenusInOrderOneAtATime()
    {
        connectTo();
        fillRouter();
        router->closeGate("fetchMenuItems");
        auto load = startInBackground(viewModel->load());
        QVERIFY(viewModel->isLoading());
        // A read of another screen, queued behind the first.
        auto other = startInBackground(service->fetchMenuItems("/system identity"));
        QTest::qWait(20);
        QCOMPARE(router->log, QStringList{"fetchMenuItems /interface"});
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([&] { return load->done && other->done; }));

        QStringList expected;
        for (const QString &path : OverviewMenus::menuPaths())
            expected << "fetchMenuItems " + path << "end fetchMenuItems " + path;
        // The other screen's read ran between the first two reads, in the
        // order the calls were made.
        expected.insert(2, "fetchMenuItems /system identity");
        expected.insert(3, "end fetchMenuItems /system identity");
        QCOMPARE(router->log, expected);

        QVERIFY(!viewModel->isLoading());
        QVERIFY(!viewModel->loadError());
        QCOMPARE(viewModel->graph().nodes.size(), 3);
        QCOMPARE(viewModel->lastLoadedAt(), std::optional(clock.now()));
        QVERIFY(!viewModel->isStale());
    }

    void failureStopsTheLoadAndKeepsTheGraph()
    {
        connectTo();
        fillRouter();
        awaitValue(viewModel->load());
        const OverviewGraph before = viewModel->graph();
        const auto loadedAt = viewModel->lastLoadedAt();
        clock.advance(5s);
        router->log.clear();
        router->menus["/interface"] = {item("*9", {{"name", "other"}})};
        router->failingMenus.insert("/ip firewall filter", RouterOSError::invalidResponse("kaputt"));
        awaitValue(viewModel->load());

        QCOMPARE(menuReads(router->log), OverviewMenus::menuPaths().mid(0, 11));
        QCOMPARE(viewModel->graph(), before);
        QCOMPARE(viewModel->loadError(), std::optional<QString>("Unerwartete Antwort vom Router: kaputt"));
        QCOMPARE(viewModel->lastLoadedAt(), loadedAt);
        QVERIFY(!viewModel->isLoading());
        QVERIFY(viewModel->isStale()); // a failed load is never fresh
    }

    void reloadsAfter120Seconds()
    {
        connectTo();
        fillRouter();
        awaitValue(viewModel->loadIfNeeded());
        QCOMPARE(menuReads(router->log).size(), 13);
        router->log.clear();

        clock.advance(60s);
        awaitValue(viewModel->loadIfNeeded());
        QVERIFY(router->log.isEmpty());
        clock.advance(60s - 1ms);
        awaitValue(viewModel->loadIfNeeded());
        QVERIFY(router->log.isEmpty());
        clock.advance(1ms); // exactly 120 s
        awaitValue(viewModel->loadIfNeeded());
        QCOMPARE(menuReads(router->log).size(), 13);
    }

    void reloadsAfterAWrite()
    {
        connectTo();
        fillRouter();
        awaitValue(viewModel->load());
        router->log.clear();
        clock.advance(3s);
        write();
        awaitValue(viewModel->loadIfNeeded());
        QCOMPARE(menuReads(router->log).size(), 13);
        QCOMPARE(viewModel->lastLoadedWriteGeneration(), service->writeGeneration());
        router->log.clear();
        awaitValue(viewModel->loadIfNeeded());
        QVERIFY(router->log.isEmpty());
    }

    void writeEndingDuringTheLoadLeavesItStale()
    {
        connectTo();
        fillRouter();
        router->closeGate("fetchMenuItems");
        auto load = startInBackground(viewModel->load());
        QVERIFY(waitUntil([&] { return router->log.size() == 1; }));
        write();
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([&] { return load->done; }));
        QVERIFY(!viewModel->graph().nodes.isEmpty());
        QCOMPARE(viewModel->lastLoadedWriteGeneration(), 0);
        router->log.clear();
        awaitValue(viewModel->loadIfNeeded());
        QCOMPARE(menuReads(router->log).size(), 13);
    }

    void emptyGraphIsNeverFresh()
    {
        connectTo();
        awaitValue(viewModel->load());
        QVERIFY(viewModel->graph().isEmpty());
        QVERIFY(viewModel->lastLoadedAt());
        router->log.clear();
        awaitValue(viewModel->loadIfNeeded());
        QCOMPARE(menuReads(router->log).size(), 13);
    }

    void disconnectedMakesNoCall()
    {
        awaitValue(viewModel->loadIfNeeded());
        QCOMPARE(viewModel->loadError(), std::optional<QString>(QStringLiteral("Keine Verbindung zum Router.")));
        QVERIFY(router->log.isEmpty());
        QVERIFY(!viewModel->isLoading());
        QVERIFY(!viewModel->lastLoadedAt());
    }

    void onlyTheNewestOfOverlappingLoadsPublishes()
    {
        connectTo();
        fillRouter();
        router->closeGate("fetchMenuItems");
        auto first = startInBackground(viewModel->load());
        QVERIFY(waitUntil([&] { return router->log.size() == 1; }));
        auto second = startInBackground(viewModel->load());
        // The second load's reads see another configuration.
        router->menus["/interface"] = {item("*7", {{"name", "ether7"}, {"type", "ether"}})};
        router->menus.remove("/ip address");
        int published = 0;
        connect(viewModel.get(), &OverviewViewModel::loadingChanged, this, [&] {
            if (!viewModel->isLoading())
                ++published;
        });
        const QSignalSpy graphs(viewModel.get(), &OverviewViewModel::graphChanged);
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([&] { return first->done && second->done; }));
        // The older load gave up after its first read.
        QCOMPARE(menuReads(router->log).size(), 1 + 13);
        QCOMPARE(published, 1);
        QCOMPARE(graphs.size(), 1);
        QCOMPARE(viewModel->graph().nodes.size(), 1);
        QCOMPARE(viewModel->graph().nodes.first().id, QStringLiteral("Interfaces:ether7"));
        QVERIFY(!viewModel->isLoading());
    }

    // The graph, its loading and the selection are announced each by its
    // own signal; another router clears all three.
    void eachGroupAnnouncesItself_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("graph");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("selection");
        QTest::newRow("a node selected") << QStringLiteral("select") << false << false << true;
        QTest::newRow("the same node again") << QStringLiteral("selectAgain") << false << false << false;
        QTest::newRow("a load") << QStringLiteral("load") << true << true << false;
        QTest::newRow("a failed load") << QStringLiteral("failedLoad") << false << true << false;
        QTest::newRow("another router") << QStringLiteral("otherRouter") << true << true << true;
    }

    void eachGroupAnnouncesItself()
    {
        QFETCH(QString, step);
        QFETCH(bool, graph);
        QFETCH(bool, loading);
        QFETCH(bool, selection);
        connectTo();
        fillRouter();
        viewModel->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        const QSignalSpy graphs(viewModel.get(), &OverviewViewModel::graphChanged);
        const QSignalSpy loads(viewModel.get(), &OverviewViewModel::loadingChanged);
        const QSignalSpy selections(viewModel.get(), &OverviewViewModel::selectionChanged);
        if (step == QLatin1String("select")) {
            viewModel->setSelectedNodeID(QStringLiteral("Interfaces:ether1"));
        } else if (step == QLatin1String("selectAgain")) {
            viewModel->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        } else if (step == QLatin1String("load")) {
            awaitValue(viewModel->load());
            QVERIFY(!viewModel->graph().isEmpty());
        } else if (step == QLatin1String("failedLoad")) {
            router->failingMenus.insert("/interface", RouterOSError::invalidResponse("kaputt"));
            awaitValue(viewModel->load());
            QVERIFY(viewModel->loadError());
        } else {
            connectTo(QStringLiteral("192.0.2.2"));
            QVERIFY(!viewModel->selectedNodeID());
        }
        QCOMPARE(!graphs.isEmpty(), graph);
        QCOMPARE(!loads.isEmpty(), loading);
        QCOMPARE(!selections.isEmpty(), selection);
    }

    void selectionSurvivesLoads()
    {
        connectTo();
        fillRouter();
        viewModel->setSelectedNodeID(QStringLiteral("Interfaces:gone"));
        awaitValue(viewModel->load());
        QCOMPARE(viewModel->selectedNodeID(), std::optional<QString>("Interfaces:gone"));
        QVERIFY(viewModel->focusSubGraph());
        QVERIFY(viewModel->focusSubGraph()->nodes.isEmpty());
        QCOMPARE(viewModel->focusChainIDs(), std::optional<QSet<QString>>(QSet<QString>()));
    }

    void anotherRouterClearsTheGraph()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        fillRouter();
        awaitValue(viewModel->load());
        viewModel->setSelectedNodeID(QStringLiteral("Interfaces:bridge"));
        QVERIFY(!viewModel->graph().isEmpty());

        // The same router back after a disconnect keeps what was read.
        awaitValue(service->disconnect());
        QVERIFY(!viewModel->graph().isEmpty());
        connectTo(QStringLiteral("192.0.2.1"));
        QVERIFY(!viewModel->graph().isEmpty());

        // A load for the first router still running when the second connects
        // publishes nothing.
        router->closeGate("fetchMenuItems");
        auto stale = startInBackground(viewModel->load());
        QVERIFY(waitUntil([&] { return router->log.size() == 1; }));
        auto second = std::make_shared<FakeRouter>();
        auto connecting = startInBackground(service->connect(credentialsFor(QStringLiteral("192.0.2.2")),
                                                             factoryOf(second),
                                                             factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(waitUntil([&] { return connecting->done; }));
        QVERIFY(viewModel->graph().isEmpty());
        QVERIFY(!viewModel->selectedNodeID());
        QVERIFY(!viewModel->isLoading());
        QVERIFY(viewModel->isStale());
        router->openGate("fetchMenuItems");
        QVERIFY(waitUntil([&] { return stale->done; }));
        QVERIFY(viewModel->graph().isEmpty());
        QVERIFY(!viewModel->loadError());
    }

    void layoutFollowsTheGraphAndWidth()
    {
        connectTo();
        fillRouter();
        QVERIFY(viewModel->layout().positions.isEmpty());
        awaitValue(viewModel->load());
        QCOMPARE(viewModel->layout().positions.size(), 3);
        QCOMPARE(viewModel->layout().positions.value("Interfaces:bridge"), QPointF(130, 69));
        QCOMPARE(viewModel->layout(1500).columnWidth, 284.0);
        QCOMPARE(viewModel->layout().columnWidth, 220.0);
        // One computation is handed out until the graph or width changes.
        const OverviewLayoutResult *cached = &viewModel->layout(1500);
        QCOMPARE(&viewModel->layout(1500), cached);
        QCOMPARE(viewModel->layout(1500).positions.value("Interfaces:ether1"), QPointF(130, 133));
    }

    void focusFollowsTheSelection()
    {
        connectTo();
        fillRouter();
        router->menus["/interface bridge port"] = {item("*5", {{"bridge", "bridge"}, {"interface", "ether1"}})};
        awaitValue(viewModel->load());
        QVERIFY(!viewModel->focusChainIDs());
        QVERIFY(!viewModel->focusSubGraph());
        viewModel->setSelectedNodeID(QStringLiteral("IP-Adressen:192.168.88.1/24"));
        QCOMPARE(*viewModel->focusChainIDs(), (QSet<QString>{"IP-Adressen:192.168.88.1/24", "Interfaces:bridge"}));
        QCOMPARE(viewModel->focusSubGraph()->nodes.size(), 2);
        QCOMPARE(viewModel->focusSubGraph()->edges.size(), 1);
        QCOMPARE(viewModel->focusLayout().positions.value("Interfaces:bridge"), QPointF(130, 69));
        QCOMPARE(viewModel->focusLayout().positions.value("IP-Adressen:192.168.88.1/24"), QPointF(350, 69));
    }
};

KESTRUNE_TEST_MAIN(TestOverviewViewModel)
#include "tst_OverviewViewModel.moc"
