// The expert tab opening "/ip firewall address-list" with 50,000 items from
// the loopback HTTPS server: time from choosing the menu to the first painted
// list, against curl fetching the same URL from the same server on a kept
// connection, round by round; the heap while it opens; the menu read again
// (the same items, to the painted list, and the list's model alone given the
// same items and one item changed: no reset, absolute times); the widgets
// made while the list scrolls (none: rows are painted by the delegate); and
// the filter, where the program has one: 50,000 received MQTT messages read
// from the same server into the same screen, the filter typed until the
// list is painted, next to a plain loop over the same texts. The server runs
// in a child process (this program started with --server), so that only the
// client is measured.

#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RestMenuReader.h"
#include "Core/Networking/RestTransport.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertItemFilterModel.h"
#include "Features/Expert/ExpertItemListModel.h"
#include "Features/Expert/ExpertItemRows.h"
#include "Features/Expert/ExpertMenuDetailView.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Manual/ManualNavigator.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"
#include "support/CurlTimes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int itemCount = 50000;
const QString menu = QStringLiteral("/ip firewall address-list");
const QString receivedMenu = QString(ExpertItemRows::receivedMenuPath);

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

// Received MQTT messages as RouterOS lists them: 500 sensors, JSON data.
QByteArray receivedBody()
{
    QByteArray body = "[";
    for (int i = 0; i < itemCount; ++i) {
        if (i > 0)
            body += ',';
        body += "{\".id\":\"*" + QByteArray::number(i + 1, 16).toUpper() + "\",\"broker\":\"home\",\"topic\":\"tele/sensor-"
                + QByteArray::number(i % 500) + "/state\",\"data\":\"{\\\"temp\\\":" + QByteArray::number(i % 40)
                + "}\",\"time\":\"2024-05-01 10:00:00\"}";
    }
    return body + "]";
}

int serve(int argc, char **argv)
{
    // The server encrypts every reply whole: it keeps the memory it frees
    // for the next one, so that its time does not swing with the system
    // handing it fresh pages (the same for curl and the program).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    QCoreApplication app(argc, argv);
    TestHttpsServer server;
    using Response = TestHttpsServer::Response;
    server.on("GET", "/rest/system/resource",
              Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
    server.on("GET", "/rest/interface", Response::json(q("[{'.id':'*1','name':'ether1','type':'ether'}]")));
    server.on("GET", "/rest/system/routerboard", Response::json(q("{'routerboard':'true'}")));
    server.on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
    server.on("GET", "/rest/ip/firewall/address-list", Response::json(listBody()));
    server.on("GET", "/rest/iot/mqtt/subscriptions/recv", Response::json(receivedBody()));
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

// Sees the first paint of the list's viewport once it has rows, and takes
// the time when that paint is done: the paint is made here, inside the
// filter, so that the events the loop handles after it do not count.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    // The rows the list shows.
    const QAbstractItemModel *model = nullptr;
    QElapsedTimer *timer = nullptr;
    double seconds = 0;
    // Paints before this holds do not count.
    std::function<bool()> ready = [] { return true; };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painting || painted || !model || model->rowCount() == 0 || !ready())
            return QObject::eventFilter(watched, event);
        painting = true;
        QCoreApplication::sendEvent(watched, event);
        painting = false;
        painted = true;
        seconds = double(timer->nsecsElapsed()) / 1e9;
        return true;
    }

private:
    bool painting = false;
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

// Processes events until the pane's list is painted with rows.
void waitForPaintedList(PaintWatch &watch)
{
    ExpertView &view = *setup.view;
    ExpertMenuDetailView *pane = nullptr;
    while (!watch.painted) {
        if (!pane && view.menuDetail()) {
            pane = view.menuDetail();
            watch.model = pane->listModel();
            pane->listView()->viewport()->installEventFilter(&watch);
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    pane->listView()->viewport()->removeEventFilter(&watch);
}

// From choosing the menu to the first paint of a list with rows, in seconds.
double openAndPaint(const QString &path = menu)
{
    ExpertView &view = *setup.view;
    view.viewModel()->clearSelectedSchema();
    QApplication::processEvents();
    // The pane of the last opening goes, as the program's event loop would
    // delete it (processEvents() outside a loop leaves deferred deletes).
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QElapsedTimer timer;
    timer.start();
    view.chooseMenu(*RouterOSSchemaCatalog::schema(path));
    PaintWatch watch;
    watch.timer = &timer;
    waitForPaintedList(watch);
    return watch.seconds;
}

// From typing a filter into the pane of received messages to the list
// painted with the rows that match, in seconds.
double filterAndPaint(const QString &text)
{
    ExpertMenuDetailView *pane = setup.view->menuDetail();
    PaintWatch watch;
    QElapsedTimer timer;
    watch.model = pane->listModel();
    watch.timer = &timer;
    pane->listView()->viewport()->installEventFilter(&watch);
    timer.start();
    pane->filterField()->setText(text);
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    pane->listView()->viewport()->removeEventFilter(&watch);
    return watch.seconds;
}

// From reading the shown menu again (the router lists the same items) to
// the list painted anew, in seconds.
double reloadAndPaint()
{
    ExpertMenuDetailView *pane = setup.view->menuDetail();
    ExpertViewModel *viewModel = setup.view->viewModel();
    PaintWatch watch;
    QElapsedTimer timer;
    watch.model = pane->listModel();
    watch.timer = &timer;
    bool read = false;
    watch.ready = [&read] { return read; };
    pane->listView()->viewport()->installEventFilter(&watch);
    timer.start();
    [](ExpertViewModel *model, bool *done) -> QCoro::Task<void> {
        co_await model->reloadItems();
        *done = true;
    }(viewModel, &read);
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    pane->listView()->viewport()->removeEventFilter(&watch);
    return watch.seconds;
}

double bareFetch()
{
    QElapsedTimer timer;
    timer.start();
    auto items = QCoro::waitFor(setup.transport->fetchMenuItems(menu));
    benchmark::DoNotOptimize(items);
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_OpenAndPaint(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(openAndPaint());
}
BENCHMARK(BM_OpenAndPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5);

void BM_Reload(benchmark::State &state)
{
    if (!setup.view->menuDetail())
        openAndPaint();
    for (auto _ : state)
        state.SetIterationTime(reloadAndPaint());
}
BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

void BM_BareFetch(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(bareFetch());
}
BENCHMARK(BM_BareFetch)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5);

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

QString listUrl()
{
    return QStringLiteral("https://127.0.0.1:%1/rest/ip/firewall/address-list").arg(setup.port);
}

void summary()
{
    constexpr int rounds = 7;
    std::vector<double> open, fetch, curl, ratios;
    for (int round = 0; round < rounds; ++round) {
        open.push_back(openAndPaint());
        curl.push_back(curlKeptSeconds(listUrl(), {QStringLiteral("Authorization: Basic YWRtaW46cHc=")}));
        fetch.push_back(bareFetch());
        ratios.push_back(curl.back() > 0 ? open.back() / curl.back() : 0);
    }
    std::printf("\nOpening %s with %d items, %d rounds, each beside curl\n", qPrintable(menu), itemCount, rounds);
    std::printf("  open to first painted list: min %.1f / median %.1f / max %.1f ms\n",
                *std::min_element(open.begin(), open.end()) * 1e3, median(open) * 1e3,
                *std::max_element(open.begin(), open.end()) * 1e3);
    std::printf("  curl, same URL, same server, kept connection: min %.1f / median %.1f / max %.1f ms\n",
                *std::min_element(curl.begin(), curl.end()) * 1e3, median(curl) * 1e3,
                *std::max_element(curl.begin(), curl.end()) * 1e3);
    std::printf("  ratio open / curl per round: min %.2f / median %.2f / max %.2fx; goal <= 1.5x\n",
                *std::min_element(ratios.begin(), ratios.end()), median(ratios),
                *std::max_element(ratios.begin(), ratios.end()));
    std::printf("  (fetchMenuItems alone, without the screen: median %.1f ms = %.2fx curl)\n", median(fetch) * 1e3,
                median(fetch) / median(curl));

    // Read again, as after a save or "Aktualisieren": the same items.
    std::vector<double> reload;
    for (int round = 0; round < rounds; ++round)
        reload.push_back(reloadAndPaint());
    std::printf("  read again, the same %d items, to the painted list: min %.1f / median %.1f / max %.1f ms\n",
                itemCount, *std::min_element(reload.begin(), reload.end()) * 1e3, median(reload) * 1e3,
                *std::max_element(reload.begin(), reload.end()) * 1e3);

    // The list's model alone given the menu read again, as the reader
    // decodes it: the same items (decoded anew), and one item changed (its
    // comment) and changed back. Neither resets the model; a change tells
    // one row.
    {
        const QByteArray body = listBody();
        QByteArray edited = body;
        const QByteArray comment = "\"entry " + QByteArray::number(itemCount / 2) + "\"";
        edited.replace(edited.indexOf(comment), comment.size(), "\"entry " + QByteArray::number(itemCount / 2) + "!\"");
        const RouterOSMenuItemList items = *RestMenuReader::read(body);
        const RouterOSMenuItemList again = *RestMenuReader::read(body);
        const RouterOSMenuItemList changed = *RestMenuReader::read(edited);
        ExpertItemListModel listModel(*RouterOSSchemaCatalog::schema(menu));
        listModel.setItems(items);
        int resets = 0;
        int changedRows = 0;
        int otherAnnouncements = 0;
        QObject::connect(&listModel, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
        QObject::connect(&listModel, &QAbstractItemModel::dataChanged,
                         [&changedRows](const QModelIndex &first, const QModelIndex &last) {
                             changedRows += last.row() - first.row() + 1;
                         });
        QObject::connect(&listModel, &QAbstractItemModel::rowsInserted, [&otherAnnouncements] { ++otherAnnouncements; });
        QObject::connect(&listModel, &QAbstractItemModel::rowsRemoved, [&otherAnnouncements] { ++otherAnnouncements; });
        std::vector<double> same, one;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            listModel.setItems(again);
            same.push_back(double(timer.nsecsElapsed()) / 1e9);
            timer.restart();
            listModel.setItems(changed);
            one.push_back(double(timer.nsecsElapsed()) / 1e9);
            timer.restart();
            listModel.setItems(items);
            one.push_back(double(timer.nsecsElapsed()) / 1e9);
        }
        std::printf("  the item model given the list read again: the same items min %.2f / median %.2f / max %.2f ms; "
                    "one item changed min %.2f / median %.2f / max %.2f ms; %d resets, %d rows told changed in %d "
                    "changes, %d rows inserted or removed\n",
                    *std::min_element(same.begin(), same.end()) * 1e3, median(same) * 1e3,
                    *std::max_element(same.begin(), same.end()) * 1e3, *std::min_element(one.begin(), one.end()) * 1e3,
                    median(one) * 1e3, *std::max_element(one.begin(), one.end()) * 1e3, resets, changedRows,
                    int(one.size()), otherAnnouncements);
    }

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

    // The filter, where the program has one: the received messages, read
    // from the same server into the same screen.
    openAndPaint(receivedMenu);
    const RouterOSMenuItemList messages = setup.view->viewModel()->items();
    std::vector<std::pair<QString, QString>> plain;
    plain.reserve(messages.size());
    for (const RouterOSMenuItem &message : messages)
        plain.emplace_back(message.value(QStringLiteral("topic")), message.value(QStringLiteral("data")));
    const QString needles[] = {QStringLiteral("SENSOR-42/"), QStringLiteral("sensor-7/")};
    // The filter alone: the screen's models over the same messages.
    ExpertItemListModel itemModel(*RouterOSSchemaCatalog::schema(receivedMenu));
    itemModel.setItems(messages);
    ExpertItemFilterModel filterModel(&itemModel);
    std::vector<double> typed, filter, loop;
    for (int round = 0; round < rounds; ++round) {
        const QString &needle = needles[round % 2];
        typed.push_back(filterAndPaint(needle));
        QElapsedTimer timer;
        timer.start();
        filterModel.setReceivedFilter(needle);
        const int shown = filterModel.rowCount();
        benchmark::DoNotOptimize(shown);
        filter.push_back(double(timer.nsecsElapsed()) / 1e9);
        timer.restart();
        qsizetype matches = 0;
        for (const auto &[topic, data] : plain)
            matches += topic.contains(needle, Qt::CaseInsensitive) || data.contains(needle, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(matches);
        loop.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::printf("\nFilter of %lld received messages (the address list has no filter; this list has one)\n",
                qlonglong(messages.size()));
    std::printf("  typed into the screen to the painted list: min %.2f / median %.2f / max %.2f ms\n",
                *std::min_element(typed.begin(), typed.end()) * 1e3, median(typed) * 1e3,
                *std::max_element(typed.begin(), typed.end()) * 1e3);
    std::printf("  the filter alone: median %.2f ms; a plain loop over the same texts as QStrings %.2f ms; ratio "
                "%.2fx\n",
                median(filter) * 1e3, median(loop) * 1e3, median(filter) / median(loop));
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

    // With a filter, only the chosen benchmarks run (for profiling one).
    const bool filtered = std::any_of(argv + 1, argv + argc, [](const char *argument) {
        return qstrncmp(argument, "--benchmark_filter", 18) == 0;
    });
    if (!filtered) {
        std::printf("Opening %s with %d items, first time\n", qPrintable(menu), itemCount);
        measureHeap();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!filtered)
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
