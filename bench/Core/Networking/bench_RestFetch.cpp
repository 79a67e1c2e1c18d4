// fetchMenuItems of a 10,000-item menu from the loopback HTTPS server, next
// to curl fetching the same body from the same server. The server runs in a
// child process (this program started with --server), so that the client's
// time and memory are measured alone.

#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RestTransport.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

const QByteArray target = "/rest/ip/firewall/address-list";
const QString menu = QStringLiteral("/ip firewall address-list");

QByteArray menuBody()
{
    QByteArray body = "[";
    for (int i = 1; i <= 10000; ++i) {
        if (i > 1)
            body += ',';
        body += "{\".id\":\"*" + QByteArray::number(i, 16).toUpper() + "\",\"list\":\"blocked\","
                "\"address\":\"10." + QByteArray::number(i / 256) + '.' + QByteArray::number(i % 256)
                + ".1\",\"creation-time\":\"2024-05-01 10:00:00\",\"dynamic\":\"false\","
                  "\"disabled\":\"false\",\"comment\":\"entry " + QByteArray::number(i) + "\"}";
    }
    return body + "]";
}

int serve(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestHttpsServer server;
    server.on("GET", target, TestHttpsServer::Response::json(menuBody()));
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
    qint64 bodySize = 0;
    std::unique_ptr<RestTransport> transport;
} setup;

QStringList curlArguments()
{
    return {"-s", "-k", "-o", "/dev/null", "-w", "%{time_total}", "-H",
            "Authorization: Basic YWRtaW46cHc=",
            QStringLiteral("https://127.0.0.1:%1%2").arg(setup.port).arg(QString::fromLatin1(target))};
}

// curl's own total, and the wall time of the whole process.
std::pair<double, double> runCurl()
{
    QElapsedTimer timer;
    timer.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"), curlArguments());
    curl.waitForFinished(60000);
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    return {curl.readAllStandardOutput().toDouble(), wall};
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_FetchMenuItems(benchmark::State &state)
{
    for (auto _ : state) {
        auto items = QCoro::waitFor(setup.transport->fetchMenuItems(menu));
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * setup.bodySize);
}
BENCHMARK(BM_FetchMenuItems)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Curl(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runCurl());
    state.SetBytesProcessed(state.iterations() * setup.bodySize);
}
BENCHMARK(BM_Curl)->Unit(benchmark::kMillisecond)->UseRealTime();

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void summary()
{
    constexpr int rounds = 15;
    std::vector<double> fetch, curlTotal, curlWall;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto items = QCoro::waitFor(setup.transport->fetchMenuItems(menu));
        fetch.push_back(double(timer.nsecsElapsed()) / 1e9);
        const auto [total, wall] = runCurl();
        curlTotal.push_back(total);
        curlWall.push_back(wall);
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
    auto items = QCoro::waitFor(setup.transport->fetchMenuItems(menu));
    running = false;
    sampler.join();
    const size_t retained = heapInUse() - baseline;
    const double body = double(setup.bodySize);

    std::printf("\nfetchMenuItems of %lld items, body %.2f MB\n", qlonglong(items.size()), body / 1e6);
    std::printf("  median of %d rounds: fetchMenuItems %.1f ms, curl %.1f ms (curl's time_total), "
                "%.1f ms (curl process wall time)\n",
                rounds, median(fetch) * 1e3, median(curlTotal) * 1e3, median(curlWall) * 1e3);
    std::printf("  ratio fetchMenuItems / curl: %.2fx (time_total), %.2fx (process wall); goal <= 2x\n",
                median(fetch) / median(curlTotal), median(fetch) / median(curlWall));
    std::printf("  heap peak during one fetch: %.2f MB = %.2fx body; kept by the result: %.2f MB = "
                "%.2fx body; goal <= 3x\n",
                double(peak - baseline) / 1e6, double(peak - baseline) / body,
                double(retained) / 1e6, double(retained) / body);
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
    if (!server.waitForReadyRead(30000)) {
        std::fprintf(stderr, "server did not start\n");
        return 1;
    }
    const QList<QByteArray> line = server.readLine().trimmed().split(' ');
    setup.port = quint16(line.value(0).toUInt());
    setup.fingerprint = QString::fromLatin1(line.value(1));
    setup.bodySize = menuBody().size();
    FingerprintTrustStore trust(FingerprintTrustStore::certificateKey);
    trust.trust(QStringLiteral("127.0.0.1"), setup.fingerprint);
    setup.transport = std::make_unique<RestTransport>(
        RouterOSCredentials{"127.0.0.1", "admin", "pw", setup.port, 22}, trust);
    QCoro::waitFor(setup.transport->fetchMenuItems(menu)); // connection and pin once

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();

    setup.transport.reset();
    server.closeWriteChannel();
    server.waitForFinished(5000);
    return 0;
}
