// The expert tab opening "/ip firewall address-list" with 50,000 items from
// the loopback HTTPS server: time from choosing the menu to the first painted
// list, next to the bare fetch of the same items; the heap while it opens;
// the time to filter 50,000 received MQTT messages, next to a plain loop over
// the same texts; and the widgets made while the list scrolls (none: rows are
// painted by the delegate). The server runs in a child process (this program
// started with --server), so that only the client is measured.

#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RestTransport.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertItemListModel.h"
#include "Features/Expert/ExpertItemRows.h"
#include "Features/Expert/ExpertMenuDetailView.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Manual/ManualNavigator.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProcess>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTest>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int itemCount = 50000;
const QString menu = QStringLiteral("/ip firewall address-list");

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

QByteArray listBody()
{
    QByteArray body = "[";
    for (int i = 1; i <= itemCount; ++i) {
        if (i > 1)
            body += ',';
        body += "{\".id\":\"*" + QByteArray::number(i, 16).toUpper() + "\",\"list\":\"blocked\","
                "\"address\":\"10." + QByteArray::number(i / 65536) + '.' + QByteArray::number((i / 256) % 256) + '.'
                + QByteArray::number(i % 256) + "\",\"creation-time\":\"2024-05-01 10:00:00\",\"dynamic\":\"false\","
                  "\"disabled\":\"false\",\"comment\":\"entry " + QByteArray::number(i) + "\"}";
    }
    return body + "]";
}

int serve(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestHttpsServer server;
    using Response = TestHttpsServer::Response;
    server.on("GET", "/rest/system/resource",
              Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
    server.on("GET", "/rest/interface", Response::json(q("[{'.id':'*1','name':'ether1','type':'ether'}]")));
    server.on("GET", "/rest/system/routerboard", Response::json(q("{'routerboard':'true'}")));
    server.on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
    server.on("GET", "/rest/ip/firewall/address-list", Response::json(listBody()));
    if (!server.listen())
        return 1;
    std::printf("%u %s\n", unsigned(server.port()), qPrintable(server.fingerprint()));
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Counts paints of the list's viewport once it has rows.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    ExpertItemListModel *model = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && model && model->rowCount() > 0)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

struct Setup
{
    quint16 port = 0;
    QString fingerprint;
    RouterOSCredentials credentials;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<ExpertView> view;
    std::unique_ptr<RestTransport> transport;
    ManualClock clock;
    FakeApplicationActivity activity;
    ManualNavigator navigator;
} setup;

// From choosing the menu to the first paint of a list with rows, in seconds.
double openAndPaint()
{
    ExpertView &view = *setup.view;
    view.viewModel()->clearSelectedSchema();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    view.chooseMenu(*RouterOSSchemaCatalog::schema(menu));
    PaintWatch watch;
    ExpertMenuDetailView *pane = nullptr;
    while (!watch.painted) {
        if (!pane && view.menuDetail()) {
            pane = view.menuDetail();
            watch.model = pane->listModel();
            pane->listView()->viewport()->installEventFilter(&watch);
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    pane->listView()->viewport()->removeEventFilter(&watch);
    return seconds;
}

double bareFetch()
{
    QElapsedTimer timer;
    timer.start();
    auto items = QCoro::waitFor(setup.transport->fetchMenuItems(menu));
    benchmark::DoNotOptimize(items);
    return double(timer.nsecsElapsed()) / 1e9;
}

RouterOSMenuItemList receivedMessages()
{
    RouterOSMenuItemList messages;
    for (int i = 0; i < itemCount; ++i)
        messages << RouterOSMenuItem(QStringLiteral("*%1").arg(i),
                                     {{QStringLiteral("topic"), QStringLiteral("tele/sensor-%1/state").arg(i % 500)},
                                      {QStringLiteral("data"), QStringLiteral("{\"temp\":%1}").arg(i % 40)}});
    return messages;
}

void BM_OpenAndPaint(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(openAndPaint());
}
BENCHMARK(BM_OpenAndPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_BareFetch(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(bareFetch());
}
BENCHMARK(BM_BareFetch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Heap while the menu opens the first time, sampled, and what stays while
// it is shown.
void measureHeap()
{
    // Heap while the menu opens, sampled, and what stays afterwards.
    malloc_trim(0);
    double first = 0;
    const size_t baseline = heapInUse();
    std::atomic<bool> running = true;
    std::atomic<size_t> peak = baseline;
    std::thread sampler([&] {
        while (running) {
            peak = std::max(peak.load(), heapInUse());
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    first = openAndPaint();
    running = false;
    sampler.join();
    const size_t retained = heapInUse() - baseline;
    const double body = double(listBody().size());
    std::printf("  heap peak while opening: %.1f MB = %.2fx the %.1f MB body; kept while shown: %.1f MB = %.2fx\n",
                double(peak - baseline) / 1e6, double(peak - baseline) / body, body / 1e6, double(retained) / 1e6,
                double(retained) / body);

    std::printf("  (first opening: %.1f ms)\n", first * 1e3);
}

void summary()
{
    constexpr int rounds = 7;
    std::vector<double> open, fetch;
    for (int round = 0; round < rounds; ++round) {
        open.push_back(openAndPaint());
        fetch.push_back(bareFetch());
    }
    std::printf("\nOpening %s with %d items\n", qPrintable(menu), itemCount);
    std::printf("  open to first painted list: min %.1f / median %.1f / max %.1f ms\n",
                *std::min_element(open.begin(), open.end()) * 1e3, median(open) * 1e3,
                *std::max_element(open.begin(), open.end()) * 1e3);
    std::printf("  bare fetchMenuItems of the same items: median %.1f ms; ratio open / fetch %.2fx; goal <= 1.5x\n",
                median(fetch) * 1e3, median(open) / median(fetch));

    // Scrolling from top to bottom builds no widget.
    ExpertMenuDetailView *pane = setup.view->menuDetail();
    QListView *list = pane->listView();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    QScrollBar *bar = list->verticalScrollBar();
    QElapsedTimer scrolling;
    scrolling.start();
    for (int step = 0; step <= 40; ++step) {
        bar->setValue(bar->maximum() * step / 40);
        list->viewport()->repaint();
    }
    const double scrollMs = double(scrolling.nsecsElapsed()) / 1e6;
    std::printf("  41 scroll positions, each painted: %.1f ms (%.2f ms a frame); widgets made while scrolling: %lld\n",
                scrollMs, scrollMs / 41, qlonglong(QApplication::allWidgets().size() - widgetsBefore));

    // Filtering 50,000 received messages, next to a plain loop over the same texts.
    const RouterOSMenuItemList messages = receivedMessages();
    std::vector<std::pair<QString, QString>> plain;
    plain.reserve(messages.size());
    for (const RouterOSMenuItem &message : messages)
        plain.emplace_back(message.value(QStringLiteral("topic")), message.value(QStringLiteral("data")));
    std::vector<double> filter, loop;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const bool shown = ExpertItemRows::receivedMatches(messages.at(0), QStringLiteral("SENSOR-42/"));
        benchmark::DoNotOptimize(shown);
        filter.push_back(double(timer.nsecsElapsed()) / 1e9);
        timer.restart();
        qsizetype matches = 0;
        const QString needle = QStringLiteral("SENSOR-42/");
        for (const auto &[topic, data] : plain)
            matches += topic.contains(needle, Qt::CaseInsensitive) || data.contains(needle, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(matches);
        loop.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::printf("  filter of %d received messages: median %.2f ms; plain loop over QStrings %.2f ms; ratio %.2fx; "
                "goal <= 3x\n",
                itemCount, median(filter) * 1e3, median(loop) * 1e3, median(filter) / median(loop));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--server") == 0)
        return serve(argc, argv);

    TestEnvironment::prepare();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));

    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--server")});
    if (!server.waitForReadyRead(30000)) {
        std::fprintf(stderr, "server did not start\n");
        return 1;
    }
    const QList<QByteArray> line = server.readLine().trimmed().split(' ');
    setup.port = quint16(line.value(0).toUInt());
    setup.fingerprint = QString::fromLatin1(line.value(1));
    FingerprintTrustStore trust(FingerprintTrustStore::certificateKey);
    trust.trust(QStringLiteral("127.0.0.1"), setup.fingerprint);
    setup.credentials = RouterOSCredentials{"127.0.0.1", "admin", "pw", setup.port, 1};

    setup.activity.setActive(false);
    ConnectionService::Environment environment;
    environment.clock = &setup.clock;
    environment.activity = &setup.activity;
    setup.service = std::make_unique<ConnectionService>(
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)), environment);
    QCoro::waitFor(setup.service->connect(setup.credentials));
    if (!setup.service->state().isConnected()) {
        std::fprintf(stderr, "not connected\n");
        return 1;
    }
    setup.view = std::make_unique<ExpertView>(setup.service.get(), &setup.navigator);
    setup.view->resize(1100, 720);
    setup.view->show();
    (void)QTest::qWaitForWindowExposed(setup.view.get());
    setup.transport = std::make_unique<RestTransport>(setup.credentials, trust);
    QCoro::waitFor(setup.transport->fetchMenuItems(menu)); // connection and pin once

    std::printf("Opening %s with %d items, first time\n", qPrintable(menu), itemCount);
    measureHeap();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();

    setup.view.reset();
    QCoro::waitFor(setup.service->disconnect());
    setup.service.reset();
    setup.transport.reset();
    server.closeWriteChannel();
    server.waitForFinished(5000);
    return 0;
}
