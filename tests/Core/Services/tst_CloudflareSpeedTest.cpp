#include "Core/Async/ManualClock.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Services/CloudflareSpeedTest.h"
#include "support/AsyncTestSupport.h"
#include "support/SpeedTestServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {

long maximumResidentKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// The measurement against the speed-test service on loopback.
class TestCloudflareSpeedTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SpeedTestServer> m_server;

    CloudflareSpeedTest measurement(std::chrono::milliseconds duration = 10000ms) const
    {
        CloudflareSpeedTest::Environment environment;
        environment.endpoint = m_server->endpoint();
        environment.testAuthorities = {m_server->authority().certificate};
        environment.duration = duration;
        return CloudflareSpeedTest(environment);
    }

    int requestsFor(const QString &start) const
    {
        return int(m_server->requests().filter(start).size());
    }

private Q_SLOTS:
    void init()
    {
        m_server = std::make_unique<SpeedTestServer>();
        QVERIFY(m_server->listen());
    }

    void cleanup() { m_server.reset(); }

    void medianAndJitter()
    {
        QCOMPARE(CloudflareSpeedTest::median({5, 1, 3}), 3.0);
        QCOMPARE(CloudflareSpeedTest::median({4, 1, 3, 2}), 2.5);
        QCOMPARE(CloudflareSpeedTest::median({}), 0.0);
        QCOMPARE(CloudflareSpeedTest::jitter({10, 14, 12}), 3.0);
        QCOMPARE(CloudflareSpeedTest::jitter({10}), 0.0);
        QCOMPARE(CloudflareSpeedTest::jitter({}), 0.0);
    }

    void locationFromTrace_data()
    {
        QTest::addColumn<QString>("trace");
        QTest::addColumn<QString>("label");
        QTest::newRow("colo and loc") << QStringLiteral("fl=1\nh=x\ncolo=FRA\nloc=DE\n") << QStringLiteral("FRA, DE");
        QTest::newRow("loc only") << QStringLiteral("ip=1.2.3.4\r\nloc=DE\r\n") << QStringLiteral("DE");
        QTest::newRow("neither") << QStringLiteral("ip=1.2.3.4\n") << QString();
    }

    void locationFromTrace()
    {
        QFETCH(QString, trace);
        QFETCH(QString, label);
        QCOMPARE(CloudflareSpeedTest::location(trace), label);
    }

    void locationFromTheService()
    {
        QCOMPARE(awaitValue(measurement().location()), QStringLiteral("FRA, DE"));
        m_server->setTrace("ip=127.0.0.1\nloc=CH\n");
        QCOMPARE(awaitValue(measurement().location()), QStringLiteral("CH"));
        m_server->setTrace("ip=127.0.0.1\n");
        QCOMPARE(awaitValue(measurement().location()), QStringLiteral("Cloudflare"));
        m_server->setRefusalStatus(403);
        m_server->setTrace("colo=FRA\n");
        QCOMPARE(awaitValue(measurement().location()), QStringLiteral("Cloudflare"));
    }

    void locationOfAnUnreachableServiceIsTheServiceName()
    {
        const SpeedTestEndpoint endpoint = m_server->endpoint();
        m_server.reset(); // nothing listens there any more
        CloudflareSpeedTest::Environment environment;
        environment.endpoint = endpoint;
        QCOMPARE(awaitValue(CloudflareSpeedTest(environment).location()), QStringLiteral("Cloudflare"));
    }

    // A service that sends a byte now and then never trips the transfer
    // timeout: the whole request has a deadline, and a cancel ends it too.
    void aTricklingLocationEnds_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("at its deadline") << false;
        QTest::newRow("when cancelled") << true;
    }
    void aTricklingLocationEnds()
    {
        QFETCH(bool, cancelled);
        ManualClock clock;
        CloudflareSpeedTest::Environment environment;
        environment.endpoint = m_server->endpoint();
        environment.testAuthorities = {m_server->authority().certificate};
        environment.clock = &clock;
        const CloudflareSpeedTest speedTest(environment);
        m_server->setTraceTrickles(true);
        CancelToken cancel;
        const auto located = startInBackground(speedTest.location(cancel));
        // Well under way, and still going.
        QVERIFY(waitUntil([&] { return m_server->traceBytesTrickled() >= 3 && clock.pendingSleepCount() == 1; }));
        QVERIFY(!located->done);
        if (cancelled) {
            cancel.cancel();
        } else {
            clock.advance(CloudflareSpeedTest::locationTimeout - std::chrono::milliseconds(1));
            drainPostedEvents();
            QVERIFY(!located->done);
            clock.advance(std::chrono::milliseconds(1));
        }
        QVERIFY(waitUntil([&] { return located->done; }));
        QCOMPARE(located->value, std::optional<QString>(QStringLiteral("Cloudflare")));
        // The request is over, not left running.
        QVERIFY(waitUntil([&] { return m_server->tricklingTraces() == 0; }));
    }

    void latencyWithoutSamplesOnlyWarmsUp()
    {
        QCOMPARE(awaitValue(measurement().latency(0)), (CloudflareSpeedTest::Latency{0, 0}));
        QCOMPARE(m_server->requests(), QStringList{QStringLiteral("GET /__down?bytes=0")});
    }

    void latencyTimesTwelveRequestsAfterTheServersDelay()
    {
        m_server->setAnswerDelay(20ms);
        const CloudflareSpeedTest::Latency latency = awaitValue(measurement().latency(12));
        QCOMPARE(requestsFor(QStringLiteral("GET /__down?bytes=0")), 13);
        // The server waits 20 ms before each answer.
        QVERIFY2(latency.pingMs >= 20.0, qPrintable(QString::number(latency.pingMs)));
        QVERIFY(latency.jitterMs >= 0);
        // One connection, kept open between the requests.
        QCOMPARE(m_server->mostOpenConnections(), 1);
    }

    void latencyFailsWhenRefused()
    {
        m_server->setRefusalStatus(403);
        const std::exception_ptr failure = awaitFailure(measurement().latency(12));
        QVERIFY(failure);
        QVERIFY2(describeError(failure).contains(QStringLiteral("HTTP 403")), qPrintable(describeError(failure)));
    }

    void certificatesGetTheSystemsValidation()
    {
        CloudflareSpeedTest::Environment environment;
        environment.endpoint = m_server->endpoint();
        const std::exception_ptr failure = awaitFailure(CloudflareSpeedTest(environment).latency(1));
        QVERIFY(failure);
        QVERIFY(m_server->requests().isEmpty());
    }

    void downloadRunsSixStreamsWithLiveRates()
    {
        QList<double> live;
        const long before = maximumResidentKilobytes();
        const double mbps = awaitValue(measurement().download([&live](double rate) { live.append(rate); }));
        QVERIFY(mbps > 0);
        QCOMPARE(m_server->mostParallelDownloads(), CloudflareSpeedTest::downloadStreams);
        QCOMPARE(m_server->mostOpenConnections(), CloudflareSpeedTest::downloadStreams);
        // A sample every 0.2 s over 10 s; a loaded machine may lose a few.
        QVERIFY2(live.size() >= 35 && live.size() <= 51, qPrintable(QString::number(live.size())));
        QVERIFY(std::any_of(live.cbegin(), live.cend(), [](double rate) { return rate > 0; }));
        // Several 25 MB bodies went by; none of them was kept.
        QVERIFY(m_server->downloadBytesSent() > 2 * CloudflareSpeedTest::downloadBytesPerRequest);
#ifndef __SANITIZE_ADDRESS__
        const long grownKilobytes = maximumResidentKilobytes() - before;
        QVERIFY2(grownKilobytes < 100 * 1024, qPrintable(QString::number(grownKilobytes)));
#else
        // AddressSanitizer keeps freed memory in quarantine instead of
        // reusing it, so every body passes through fresh pages and the
        // resident size says nothing about what was kept.
        Q_UNUSED(before);
#endif
        QTRY_COMPARE(m_server->openConnections(), 0);
    }

    void uploadRunsFourStreams()
    {
        const double mbps = awaitValue(measurement(3000ms).upload({}));
        QVERIFY(mbps > 0);
        QCOMPARE(m_server->mostParallelUploads(), CloudflareSpeedTest::uploadStreams);
        QVERIFY(m_server->uploadBytesReceived() > 0);
        QVERIFY(requestsFor(QStringLiteral("POST /__up")) >= CloudflareSpeedTest::uploadStreams);
    }

    void cancellingEarlyGivesTheBytesOverTheElapsedTime()
    {
        m_server->setRateLimit(4 * 1000 * 1000);
        CancelToken cancel;
        int reports = 0;
        const CloudflareSpeedTest speedTest = measurement();
        const QNetworkRequest get(m_server->endpoint().url(QStringLiteral("https"), QStringLiteral("/__down"),
                                                           QStringLiteral("bytes"), QStringLiteral("25000000")));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_server->authority().certificate);
        QNetworkRequest request = get;
        request.setSslConfiguration(tls);
        const auto makeTask = [request](QNetworkAccessManager &manager) { return manager.get(request); };
        const CloudflareSpeedTest::Measurement result = awaitValue(speedTest.measure(
            6,
            [&](double) {
                if (++reports == 4)
                    cancel.cancel();
            },
            makeTask, cancel));
        QCOMPARE(reports, 4);
        QVERIFY(result.bytes > 0);
        QVERIFY(result.elapsedSeconds < 2.0);
        QVERIFY(!result.baseSeconds);
        QCOMPARE(result.mbps, double(result.bytes) * 8.0 / result.elapsedSeconds / 1000000.0);
        QVERIFY(result.bytes <= m_server->downloadBytesSent());
    }

    void refusedDownloadsFailAndAreNotRetriedInATightLoop_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("403") << 403;
        QTest::newRow("429") << 429;
    }

    void refusedDownloadsFailAndAreNotRetriedInATightLoop()
    {
        QFETCH(int, status);
        m_server->setRefusalStatus(status);
        const std::exception_ptr failure = awaitFailure(measurement(3000ms).download({}));
        QVERIFY(failure);
        QVERIFY2(describeError(failure).contains(QStringLiteral("HTTP %1").arg(status)), qPrintable(describeError(failure)));
        // With pauses of 0.1 s growing to 2 s, each stream tries a handful of times.
        const int attempts = requestsFor(QStringLiteral("GET /__down"));
        QVERIFY2(attempts >= CloudflareSpeedTest::downloadStreams && attempts <= 6 * 8, qPrintable(QString::number(attempts)));
    }

    void refusedUploadsFail()
    {
        m_server->setRefusalStatus(403);
        const std::exception_ptr failure = awaitFailure(measurement(2000ms).upload({}));
        QVERIFY(failure);
        QVERIFY2(describeError(failure).contains(QStringLiteral("HTTP 403")), qPrintable(describeError(failure)));
    }

    void aDownloadThatDeliversNothingFails()
    {
        m_server->setCloseAfterHeaders(true);
        const std::exception_ptr failure = awaitFailure(measurement(2000ms).download({}));
        QCOMPARE(describeError(failure), QStringLiteral("Der Speedtest-Dienst hat keine Daten geliefert."));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestCloudflareSpeedTest)
#include "tst_CloudflareSpeedTest.moc"
