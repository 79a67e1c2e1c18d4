// fetchMenuItems of a 10,000-item and a 100,000-item menu on a kept
// connection, against curl fetching the same body on a kept connection (two
// URLs in one curl process, the second one timed) from the same server: the
// benchmark's loopback test server, and nginx serving the same body with a
// certificate made for this run. curl's own time_total is the reference;
// the rounds of the program and of curl take turns. The HTTPS connection
// reading the same body without decoding it, and the decoding alone, are
// printed beside it. The test server runs in a child process (this program
// started with --server), so that the client's time and memory are measured
// alone.

#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/HttpsConnection.h"
#include "Core/Networking/RestMenuReader.h"
#include "Core/Networking/RestTransport.h"
#include "support/CurlTimes.h"
#include "support/NginxServer.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Menu
{
    int items;
    QByteArray target;
    QString path;
    qint64 bodySize = 0;
};

Menu menus[] = {
    {10000, "/rest/ip/firewall/address-list", QStringLiteral("/ip firewall address-list"), 0},
    {100000, "/rest/ip/dhcp-server/lease", QStringLiteral("/ip dhcp-server lease"), 0},
};

QByteArray menuBody(int count)
{
    QByteArray body = "[";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            body += ',';
        body += "{\".id\":\"*" + QByteArray::number(i, 16).toUpper() + "\",\"list\":\"blocked\","
                "\"address\":\"10." + QByteArray::number(i / 65536) + '.' + QByteArray::number(i / 256 % 256) + '.'
                + QByteArray::number(i % 256) + "\",\"creation-time\":\"2024-05-01 10:00:00\",\"dynamic\":\"false\","
                  "\"disabled\":\"false\",\"comment\":\"entry " + QByteArray::number(i) + "\"}";
    }
    return body + "]";
}

int serve(int argc, char **argv)
{
    // The server encrypts every reply whole: it keeps the memory it frees
    // for the next one, so that its time does not swing with the system
    // handing it fresh pages (the same for curl and the transport).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    QCoreApplication app(argc, argv);
    TestHttpsServer server;
    for (const Menu &menu : menus)
        server.on("GET", menu.target, TestHttpsServer::Response::json(menuBody(menu.items)));
    if (!server.listen())
        return 1;
    std::printf("%u %s\n", unsigned(server.port()), qPrintable(server.fingerprint()));
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}

struct Setup
{
    quint16 port = 0;
    QString fingerprint;
    std::unique_ptr<RestTransport> transport;
    // The same reads from nginx, when it runs.
    quint16 nginxPort = 0;
    std::unique_ptr<RestTransport> nginxTransport;
} setup;

QString url(const Menu &menu, quint16 port, const QString &host = QStringLiteral("127.0.0.1"))
{
    return QStringLiteral("https://%1:%2%3").arg(host).arg(port).arg(QString::fromLatin1(menu.target));
}

const QStringList curlHeaders{QStringLiteral("Authorization: Basic YWRtaW46cHc=")};

double fetchSeconds(const Menu &menu, RestTransport &transport)
{
    QElapsedTimer timer;
    timer.start();
    auto items = QCoro::waitFor(transport.fetchMenuItems(menu.path));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (items.size() != menu.items)
        std::fprintf(stderr, "read %lld items, not %d\n", qlonglong(items.size()), menu.items);
    return seconds;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_FetchMenuItems(benchmark::State &state)
{
    const Menu &menu = menus[state.range(0)];
    for (auto _ : state) {
        auto items = QCoro::waitFor(setup.transport->fetchMenuItems(menu.path));
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * menu.bodySize);
}
BENCHMARK(BM_FetchMenuItems)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The decoding alone, from the body in memory: what fetchMenuItems adds to
// the transfer.
void BM_DecodeBody(benchmark::State &state)
{
    const Menu &menu = menus[state.range(0)];
    const QByteArray body = menuBody(menu.items);
    for (auto _ : state) {
        auto items = RestMenuReader::read(body);
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * menu.bodySize);
}
BENCHMARK(BM_DecodeBody)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same decoding fed in pieces, as the connection hands them out (a TLS
// record is 4 KB to 16 KB, the connection takes in up to 64 KB at a time),
// what is read dropped each time.
void BM_DecodeInPieces(benchmark::State &state)
{
    const Menu &menu = menus[state.range(0)];
    const QByteArray body = menuBody(menu.items);
    const qsizetype piece = state.range(1);
    for (auto _ : state) {
        RestMenuReader reader;
        QByteArray kept;
        for (qsizetype at = 0; at < body.size(); at += piece) {
            kept.append(body.constData() + at, std::min(piece, body.size() - at));
            kept.remove(0, reader.feed(kept, body.size()));
        }
        auto items = reader.finish(kept);
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * menu.bodySize);
}
BENCHMARK(BM_DecodeInPieces)
    ->Args({0, 4096})
    ->Args({0, 65536})
    ->Args({1, 65536})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The HTTPS connection alone, kept open, reading the same body without
// decoding it: the floor of the network code the transport is built on.
double connectionGetSeconds(const Menu &menu)
{
    static HttpsConnection connection(QStringLiteral("127.0.0.1"), setup.port,
                                      [](const QList<QSslCertificate> &) { return true; },
                                      RouterOSTransport::maximumReplyBytes);
    const HttpsConnection::Request request{"GET", menu.target, {{"Authorization", "Basic YWRtaW46cHc="}}, std::nullopt};
    QElapsedTimer timer;
    timer.start();
    const HttpsConnection::Reply reply = QCoro::waitFor(connection.send(request, CancelToken()));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (reply.body.size() != menu.bodySize)
        std::fprintf(stderr, "the connection read %lld bytes, not %lld\n", qlonglong(reply.body.size()),
                     qlonglong(menu.bodySize));
    return seconds;
}

void BM_ConnectionAlone(benchmark::State &state)
{
    const Menu &menu = menus[state.range(0)];
    for (auto _ : state)
        state.SetIterationTime(connectionGetSeconds(menu));
    state.SetBytesProcessed(state.iterations() * menu.bodySize);
}
BENCHMARK(BM_ConnectionAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CurlKeptConnection(benchmark::State &state)
{
    const Menu &menu = menus[state.range(0)];
    for (auto _ : state)
        state.SetIterationTime(curlKeptSeconds(url(menu, setup.port), curlHeaders));
    state.SetBytesProcessed(state.iterations() * menu.bodySize);
}
BENCHMARK(BM_CurlKeptConnection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

struct Spread
{
    double minimum = 0;
    double median = 0;
    double maximum = 0;

    static Spread of(std::vector<double> values)
    {
        if (values.empty())
            return {};
        std::sort(values.begin(), values.end());
        return {values.front(), values[values.size() / 2], values.back()};
    }
};

struct Result
{
    Spread fetch;
    Spread curlKept;
    Spread ratio; // fetchMenuItems / curl, round by round
    double curlFresh = 0;
    double qt = 0;
    Spread nginxFetch;
    Spread nginxCurl;
    Spread nginxRatio;
    double peak = 0;
    double kept = 0;
};

Result measure(const Menu &menu, int rounds)
{
    std::vector<double> fetch, fresh, kept, qt, ratio, nginxFetch, nginxCurl, nginxRatio;
    for (int round = 0; round < rounds; ++round) {
        fetch.push_back(fetchSeconds(menu, *setup.transport));
        const std::vector<double> totals = curlTimes(url(menu, setup.port), 2, curlHeaders);
        if (totals.size() == 2) {
            fresh.push_back(totals[0]);
            kept.push_back(totals[1]);
            ratio.push_back(fetch.back() / totals[1]);
        }
        qt.push_back(connectionGetSeconds(menu));
        if (setup.nginxTransport) {
            nginxFetch.push_back(fetchSeconds(menu, *setup.nginxTransport));
            const double curl = curlKeptSeconds(url(menu, setup.nginxPort, NginxServer::host()));
            if (curl > 0) {
                nginxCurl.push_back(curl);
                nginxRatio.push_back(nginxFetch.back() / curl);
            }
        }
    }

    // Peak heap of one fetch, sampled while it runs, and what the result keeps.
    malloc_trim(0);
    const size_t baseline = heapInUse();
    std::atomic<bool> running = true;
    std::atomic<size_t> peak = baseline;
    std::thread sampler([&] {
        while (running) {
            peak = std::max(peak.load(), heapInUse());
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    auto items = QCoro::waitFor(setup.transport->fetchMenuItems(menu.path));
    running = false;
    sampler.join();
    peak = std::max(peak.load(), heapInUse());
    const size_t retained = heapInUse() - baseline;
    Result result;
    result.fetch = Spread::of(fetch);
    result.curlKept = Spread::of(kept);
    result.ratio = Spread::of(ratio);
    result.curlFresh = Spread::of(fresh).median;
    result.qt = Spread::of(qt).median;
    result.nginxFetch = Spread::of(nginxFetch);
    result.nginxCurl = Spread::of(nginxCurl);
    result.nginxRatio = Spread::of(nginxRatio);
    result.peak = double(peak - baseline);
    result.kept = double(retained);
    return result;
}

void printTimes(const char *what, const Spread &spread)
{
    std::printf("  %-46s min %6.1f / median %6.1f / max %6.1f ms\n", what, spread.minimum * 1e3, spread.median * 1e3,
                spread.maximum * 1e3);
}

void printRatio(const char *what, const Spread &spread)
{
    std::printf("  %-46s min %6.2f / median %6.2f / max %6.2fx; goal <= 1.5x\n", what, spread.minimum, spread.median,
                spread.maximum);
}

void summary()
{
    constexpr int rounds = 11;
    Result results[2];
    for (int i = 0; i < 2; ++i) {
        const Menu &menu = menus[i];
        const Result result = measure(menu, rounds);
        results[i] = result;
        const double body = double(menu.bodySize);
        std::printf("\nfetchMenuItems of %d items, body %.2f MB, kept connections, %d rounds\n", menu.items,
                    body / 1e6, rounds);
        std::printf(" from the test server:\n");
        printTimes("fetchMenuItems", result.fetch);
        printTimes("curl", result.curlKept);
        printRatio("ratio fetchMenuItems / curl, round by round:", result.ratio);
        if (setup.nginxTransport) {
            std::printf(" from nginx:\n");
            printTimes("fetchMenuItems", result.nginxFetch);
            printTimes("curl", result.nginxCurl);
            printRatio("ratio fetchMenuItems / curl, round by round:", result.nginxRatio);
        }
        std::printf(" beside it: curl on a fresh connection %.1f ms; the HTTPS connection alone (kept, no decoding) "
                    "%.1f ms = %.2fx curl (kept)\n",
                    result.curlFresh * 1e3, result.qt * 1e3, result.qt / result.curlKept.median);
        std::printf("  heap peak during one fetch: %.2f MB = %.2fx body (goal <= 2x); kept by the result: %.2f MB = "
                    "%.2fx body\n",
                    result.peak / 1e6, result.peak / body, result.kept / 1e6, result.kept / body);
    }
    const double sizes = double(menus[1].bodySize) / double(menus[0].bodySize);
    std::printf("\n  growth 10,000 -> 100,000 items: body %.1fx, fetchMenuItems %.1fx, curl (kept) %.1fx\n", sizes,
                results[1].fetch.median / results[0].fetch.median,
                results[1].curlKept.median / results[0].curlKept.median);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--server") == 0)
        return serve(argc, argv);

    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));

    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--server")});
    if (!server.waitForReadyRead(60000)) {
        std::fprintf(stderr, "server did not start\n");
        return 1;
    }
    const QList<QByteArray> line = server.readLine().trimmed().split(' ');
    setup.port = quint16(line.value(0).toUInt());
    setup.fingerprint = QString::fromLatin1(line.value(1));
    for (Menu &menu : menus)
        menu.bodySize = menuBody(menu.items).size();
    FingerprintTrustStore trust(FingerprintTrustStore::certificateKey);
    trust.trust(QStringLiteral("127.0.0.1"), setup.fingerprint);
    setup.transport = std::make_unique<RestTransport>(
        RouterOSCredentials{"127.0.0.1", "admin", "pw", setup.port, 22}, trust);
    QCoro::waitFor(setup.transport->fetchMenuItems(menus[0].path)); // connection and pin once

    NginxServer nginx;
    QList<QPair<QByteArray, QByteArray>> bodies;
    for (const Menu &menu : menus)
        bodies.append({menu.target, menuBody(menu.items)});
    if (nginx.start(bodies)) {
        setup.nginxPort = nginx.port();
        trust.trust(NginxServer::host(), nginx.fingerprint());
        setup.nginxTransport = std::make_unique<RestTransport>(
            RouterOSCredentials{NginxServer::host(), "admin", "pw", nginx.port(), 22}, trust);
        QCoro::waitFor(setup.nginxTransport->fetchMenuItems(menus[0].path));
    }

    // With a filter, only the chosen benchmarks run (for profiling one).
    const bool filtered = std::any_of(argv + 1, argv + argc, [](const char *argument) {
        return qstrncmp(argument, "--benchmark_filter", 18) == 0;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!filtered)
        summary();
    benchmark::Shutdown();

    setup.transport.reset();
    setup.nginxTransport.reset();
    server.closeWriteChannel();
    server.waitForFinished(5000);
    return 0;
}
