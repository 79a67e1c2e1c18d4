// The speed measurement next to curl, against the speed-test server of the
// tests: on unshaped loopback (download over 6 streams for 10 s against
// curl --parallel --parallel-max 6 fetching the same bodies for 10 s, and
// the GUI thread's longest stall meanwhile), on a veth pair between two
// network namespaces shaped to 100 Mbit/s each way with tbf (download and
// upload against the shaped rate, against curl and, for the upload, against
// what the server received), and the latency with a 20 ms server delay.
//
// Needs root for the namespaces; those parts are left out without it. Run
// by hand: build with -DKESTRUNE_BENCH=ON, then build/bench/bench_CloudflareSpeedTest.

#include "Core/Services/CloudflareSpeedTest.h"
#include "support/AsyncTestSupport.h"
#include "support/NetworkNamespacePair.h"
#include "support/SpeedTestServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr double shapedMbps = 100.0;

struct Spread
{
    double min = 0, median = 0, max = 0;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

QString caFile(const QTemporaryDir &folder, const SpeedTestServer &server)
{
    const QString path = folder.filePath(QStringLiteral("ca.pem"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(server.authority().certificate.toPem());
    return path;
}

CloudflareSpeedTest measurement(const SpeedTestServer &server)
{
    CloudflareSpeedTest::Environment environment;
    environment.endpoint = server.endpoint();
    environment.testAuthorities = {server.authority().certificate};
    return CloudflareSpeedTest(environment);
}

// A curl configuration of `count` transfers of `url`, each written to
// /dev/null and, for uploads, posting the file `body`.
QString curlConfig(const QTemporaryDir &folder, const QString &ca, const QString &url, int count,
                   const QString &body = {})
{
    const QString path = folder.filePath(QStringLiteral("curl.conf"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            file.write("next\n");
        file.write("url = \"" + url.toUtf8() + "\"\noutput = \"/dev/null\"\nhttp1.1\ncacert = \"" + ca.toUtf8()
                   + "\"\n");
        if (!body.isEmpty())
            file.write("data-binary = \"@" + body.toUtf8() + "\"\nheader = \"Content-Type: application/octet-stream\"\nheader = \"Expect:\"\n");
    }
    return path;
}

// curl moving `count` bodies of `size` bytes, `parallel` at once, to the
// end; the bytes over its wall time in Mbit/s. The count is chosen so that
// this lasts about as long as the measurement it is compared with.
double curlRate(const QTemporaryDir &folder, const QString &ca, const QString &url, int count, qint64 size,
                int parallel, const QString &body = {}, const NetworkNamespacePair *namespaces = nullptr)
{
    QStringList arguments{QStringLiteral("curl"), QStringLiteral("--parallel"), QStringLiteral("--parallel-max"),
                          QString::number(parallel), QStringLiteral("-s"), QStringLiteral("-K"),
                          curlConfig(folder, ca, url, count, body)};
    if (namespaces)
        arguments = QStringList{QStringLiteral("netns"), QStringLiteral("exec"), namespaces->name(0)} + arguments;
    QProcess curl;
    curl.setProgram(namespaces ? QStringLiteral("ip") : arguments.takeFirst());
    curl.setArguments(arguments);
    QElapsedTimer timer;
    timer.start();
    curl.start();
    if (!curl.waitForFinished(120000) || curl.exitCode() != 0)
        return 0;
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return double(count) * double(size) * 8.0 / seconds / 1e6;
}

// Bodies of `size` bytes that `mbps` moves in 10 s, at least `parallel`.
int bodiesFor(double mbps, qint64 size, int parallel)
{
    return std::max(parallel, int(std::lround(mbps * 1e6 / 8.0 * 10.0 / double(size))));
}

// The longest gap between the ticks of a 2 ms timer on this thread while
// `work` runs.
template<typename Work>
auto withStallWatch(double &longestStallMs, Work work)
{
    QElapsedTimer sinceTick;
    sinceTick.start();
    longestStallMs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStallMs = std::max(longestStallMs, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    ticker.start(2);
    auto result = work();
    ticker.stop();
    return result;
}

void loopback()
{
    QTemporaryDir folder;
    SpeedTestServer server;
    server.listen();
    const QString ca = caFile(folder, server);
    const QString url = server.endpoint().url(QStringLiteral("https"), QStringLiteral("/__down"),
                                              QStringLiteral("bytes"), QStringLiteral("25000000")).toString();

    std::vector<double> ours, theirs, ratios, stalls;
    const int rounds = qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS") : 3;
    for (int round = 0; round < rounds; ++round) {
        double stall = 0;
        const double mbps = withStallWatch(stall, [&] { return awaitValue(measurement(server).download({})); });
        const double curl = curlRate(folder, ca, url, bodiesFor(mbps, CloudflareSpeedTest::downloadBytesPerRequest, 6),
                                     CloudflareSpeedTest::downloadBytesPerRequest, 6);
        ours.push_back(mbps);
        theirs.push_back(curl);
        ratios.push_back(mbps / curl);
        stalls.push_back(stall);
    }
    const Spread a = spread(ours), b = spread(theirs), r = spread(ratios), s = spread(stalls);
    std::printf("\nDownload, unshaped loopback, 6 streams, 10 s (%d rounds; min / median / max)\n", rounds);
    std::printf("  download():              %8.0f / %8.0f / %8.0f Mbit/s\n", a.min, a.median, a.max);
    std::printf("  curl --parallel-max 6:   %8.0f / %8.0f / %8.0f Mbit/s (whole bodies over curl's run)\n", b.min,
                b.median, b.max);
    std::printf("  ratio (goal >= 0.80):    %8.2f / %8.2f / %8.2f\n", r.min, r.median, r.max);
    std::printf("  longest GUI-thread stall:%8.1f / %8.1f / %8.1f ms\n", s.min, s.median, s.max);
    std::fflush(stdout);
}

void latency()
{
    SpeedTestServer server;
    server.listen();
    server.setAnswerDelay(20ms);
    std::vector<double> pings, jitters;
    for (int round = 0; round < 5; ++round) {
        const CloudflareSpeedTest::Latency result = awaitValue(measurement(server).latency(12));
        pings.push_back(result.pingMs);
        jitters.push_back(result.jitterMs);
    }
    // curl over one kept-open connection: time from the request to the
    // first byte of the answer, for 12 requests after the first.
    std::vector<double> curlPings;
    {
        QTemporaryDir folder;
        const QString ca = caFile(folder, server);
        const QString url = server.endpoint().url(QStringLiteral("https"), QStringLiteral("/__down"),
                                                  QStringLiteral("bytes"), QStringLiteral("0")).toString();
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("--http1.1"), QStringLiteral("--cacert"), ca,
                              QStringLiteral("-w"), QStringLiteral("%{time_pretransfer} %{time_starttransfer}\n")};
        for (int i = 0; i < 13 * 5; ++i)
            arguments << QStringLiteral("-o") << QStringLiteral("/dev/null") << url;
        QProcess curl;
        curl.start(QStringLiteral("curl"), arguments);
        curl.waitForFinished(60000);
        const QList<QByteArray> lines = curl.readAllStandardOutput().split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QList<QByteArray> times = lines.at(i).split(' ');
            if (times.size() == 2 && i % 13 != 0)
                curlPings.push_back((times.at(1).toDouble() - times.at(0).toDouble()) * 1000.0);
        }
    }
    const Spread p = spread(pings), j = spread(jitters);
    const Spread c = curlPings.empty() ? Spread{} : spread(curlPings);
    std::printf("\nLatency, 12 samples, server waits 20 ms before each answer (5 rounds; min / median / max)\n");
    std::printf("  ping:                    %8.2f / %8.2f / %8.2f ms (reference 20 ms, goal within 1 ms)\n",
                p.min, p.median, p.max);
    std::printf("  ping - 20 ms:            %8.2f / %8.2f / %8.2f ms\n", p.min - 20, p.median - 20, p.max - 20);
    std::printf("  jitter:                  %8.2f / %8.2f / %8.2f ms\n", j.min, j.median, j.max);
    std::printf("  curl, request to first byte: %6.2f / %8.2f / %8.2f ms (60 requests on one connection)\n",
                c.min, c.median, c.max);
    std::fflush(stdout);
}

void shaped()
{
    NetworkNamespacePair namespaces;
    if (!namespaces.create()) {
        std::printf("\nShaped veth: left out (%s)\n", qPrintable(namespaces.error()));
        return;
    }
    for (int side = 0; side < 2; ++side) {
        namespaces.exec(side, QStringLiteral("tc"),
                        {QStringLiteral("qdisc"), QStringLiteral("add"), QStringLiteral("dev"),
                         QStringLiteral("veth%1").arg(side), QStringLiteral("root"), QStringLiteral("tbf"),
                         QStringLiteral("rate"), QStringLiteral("100mbit"), QStringLiteral("burst"),
                         QStringLiteral("256kb"), QStringLiteral("latency"), QStringLiteral("50ms")});
    }
    QTemporaryDir folder;
    SpeedTestServer server({QStringLiteral("10.231.0.2")});
    namespaces.runIn(1, [&] { server.listen(QHostAddress(QStringLiteral("10.231.0.2"))); });
    const QString ca = caFile(folder, server);
    const QString body = folder.filePath(QStringLiteral("body"));
    {
        QFile file(body);
        file.open(QIODevice::WriteOnly);
        file.write(CloudflareSpeedTest::uploadChunk());
    }
    const QString down = server.endpoint().url(QStringLiteral("https"), QStringLiteral("/__down"), QStringLiteral("bytes"),
                                               QStringLiteral("25000000")).toString();
    const QString up = server.endpoint().url(QStringLiteral("https"), QStringLiteral("/__up")).toString();

    std::vector<double> downloads, downloadCurl, uploads, uploadCurl, uploadServer;
    for (int round = 0; round < 3; ++round) {
        double mbps = 0;
        CloudflareSpeedTest::Measurement upload;
        namespaces.runIn(0, [&] {
            // Gives this thread, which Qt did not start, an event dispatcher
            // before the first timer.
            QEventLoop loop;
            mbps = awaitValue(measurement(server).download({}));
            const CloudflareSpeedTest speedTest = measurement(server);
            QNetworkRequest request(server.endpoint().url(QStringLiteral("https"), QStringLiteral("/__up")));
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificate(server.authority().certificate);
            request.setSslConfiguration(tls);
            request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
            const auto makeTask = [request](QNetworkAccessManager &manager) {
                return manager.post(request, CloudflareSpeedTest::uploadChunk());
            };
            upload = awaitValue(speedTest.measure(CloudflareSpeedTest::uploadStreams, {}, makeTask));
        });
        downloads.push_back(mbps);
        uploads.push_back(upload.mbps);
        // What the server received over the window the figure covers.
        const auto from = upload.start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(upload.baseSeconds.value_or(0)));
        const auto to = upload.start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(upload.elapsedSeconds));
        uploadServer.push_back(double(server.uploadBytesReceived(from, to)) * 8.0
                               / (upload.elapsedSeconds - upload.baseSeconds.value_or(0)) / 1e6);
        downloadCurl.push_back(curlRate(folder, ca, down,
                                        bodiesFor(mbps, CloudflareSpeedTest::downloadBytesPerRequest, 6),
                                        CloudflareSpeedTest::downloadBytesPerRequest, 6, {}, &namespaces));
        uploadCurl.push_back(curlRate(folder, ca, up, bodiesFor(upload.mbps, CloudflareSpeedTest::uploadBytesPerRequest, 4),
                                      CloudflareSpeedTest::uploadBytesPerRequest, 4, body, &namespaces));
    }
    const Spread d = spread(downloads), dc = spread(downloadCurl), u = spread(uploads), uc = spread(uploadCurl),
                 us = spread(uploadServer);
    std::printf("\nveth between namespaces, tbf 100 Mbit/s each way, 10 s (3 rounds; min / median / max)\n");
    std::printf("  download():              %8.1f / %8.1f / %8.1f Mbit/s, median %.3f of 100, %.3f of curl\n", d.min,
                d.median, d.max, d.median / shapedMbps, d.median / dc.median);
    std::printf("  curl download, 6 streams:%8.1f / %8.1f / %8.1f Mbit/s (whole bodies over curl's run)\n", dc.min,
                dc.median, dc.max);
    std::printf("  upload(), 4 streams:     %8.1f / %8.1f / %8.1f Mbit/s, median %.3f of 100, %.3f of curl\n", u.min,
                u.median, u.max, u.median / shapedMbps, u.median / uc.median);
    std::printf("  server received meanwhile:%7.1f / %8.1f / %8.1f Mbit/s, upload figure / server: %.3f\n", us.min,
                us.median, us.max, u.median / us.median);
    std::printf("  curl upload, 4 streams:  %8.1f / %8.1f / %8.1f Mbit/s (whole bodies over curl's run)\n", uc.min,
                uc.median, uc.max);
    std::fflush(stdout);
}

void BM_LoopbackDownload(benchmark::State &state)
{
    SpeedTestServer server;
    server.listen();
    CloudflareSpeedTest::Environment environment;
    environment.endpoint = server.endpoint();
    environment.testAuthorities = {server.authority().certificate};
    environment.duration = 3000ms;
    environment.rampUp = 1000ms;
    double mbps = 0;
    for (auto _ : state)
        mbps = awaitValue(CloudflareSpeedTest(environment).download({}));
    state.counters["Mbit/s"] = mbps;
}
BENCHMARK(BM_LoopbackDownload)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Parts by name ("loopback", "latency", "shaped"); all without one.
    QStringList parts;
    for (int i = 1; i < argc; ++i)
        parts.append(QString::fromLocal8Bit(argv[i]));
    const auto wanted = [&parts](const char *name) { return parts.isEmpty() || parts.contains(QLatin1String(name)); };
    if (wanted("loopback"))
        loopback();
    if (wanted("latency"))
        latency();
    if (wanted("shaped"))
        shaped();
    return 0;
}
