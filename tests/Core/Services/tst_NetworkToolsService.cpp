#include "Core/Async/ManualClock.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/NetworkToolsService.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/SSHTestServer.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString gatewayCommand =
    QStringLiteral(":put [/ip route get ([find dst-address=0.0.0.0/0 active]->0) immediate-gw]");

QString fetchCommand(qint64 bytes)
{
    return QStringLiteral(":put [/tool fetch url=\"http://speed.cloudflare.com/__down?bytes=") + QString::number(bytes)
           + QStringLiteral("\" output=none as-value]");
}

// The answer of a fetch of `kibibytes` that finished.
QString finished(qint64 kibibytes)
{
    return QStringLiteral("downloaded=") + QString::number(kibibytes)
           + QStringLiteral(";duration=00:00:01;status=finished;total=") + QString::number(kibibytes);
}

RouterOSCredentials credentials()
{
    return RouterOSCredentials{QStringLiteral("192.0.2.7"), QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

} // namespace

// The router-side speed test against an in-memory router (the time on a
// manual clock, moved by the router's answers), the simulated router and a
// real sshd.
class TestNetworkToolsService : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    std::unique_ptr<ConnectionService> m_connection;
    std::shared_ptr<FakeRouter> m_router;
    // How long each command takes, and its answer (a missing answer fails).
    QMap<QString, std::pair<std::chrono::milliseconds, QString>> m_answers;

    NetworkToolsService service() { return NetworkToolsService(*m_connection); }

    // A connection on the steady clock whose side sessions are real ones.
    std::unique_ptr<ConnectionService> realConnection()
    {
        ConnectionService::Environment environment;
        environment.activity = &m_activity;
        return std::make_unique<ConnectionService>(
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)), environment);
    }

    void answer(const QString &command, std::chrono::milliseconds duration, const QString &output)
    {
        m_answers.insert(command, {duration, output});
    }

private Q_SLOTS:
    void init()
    {
        m_connection = testConnectionService(m_clock, m_activity, [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(m_router);
        });
        m_answers.clear();
        m_router = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        m_router->answerDiagnostic = [this](const QString &command) {
            const auto found = m_answers.constFind(command);
            if (found == m_answers.cend())
                throw RouterOSError::invalidResponse(QStringLiteral("bad command name"));
            m_clock.advance(found->first);
            return found->second;
        };
    }

    void sanitizedAcceptsOnlyTheSafeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("address") << QStringLiteral("192.168.88.20") << true;
        QTest::newRow("IPv6") << QStringLiteral("fe80::1") << true;
        QTest::newRow("host name") << QStringLiteral("nas-01.home") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("underscore") << QStringLiteral("pc_01") << false;
        QTest::newRow("blank") << QStringLiteral("a b") << false;
        QTest::newRow("quote") << QStringLiteral("a\"") << false;
        QTest::newRow("bracket") << QStringLiteral("[a]") << false;
        QTest::newRow("letter outside ASCII") << QStringLiteral("müller") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb") << false;
    }

    void sanitizedAcceptsOnlyTheSafeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        try {
            QCOMPARE(NetworkToolsService::sanitized(text), text);
            QVERIFY(accepted);
        } catch (const NetworkToolsService::ToolError &error) {
            QVERIFY(!accepted);
            QCOMPARE(error.kind(), NetworkToolsService::ToolError::Kind::unsafeInput);
            QCOMPARE(error.text(), text);
        }
    }

    void refusalDescribesTheText()
    {
        const std::exception_ptr failure = [] {
            try {
                NetworkToolsService::sanitized(QStringLiteral("pc_01"));
            } catch (...) {
                return std::current_exception();
            }
            return std::exception_ptr();
        }();
        QCOMPARE(describeError(failure),
                 QStringLiteral("\"pc_01\" enthält Zeichen, die hier nicht sicher sind (nur Buchstaben, Ziffern, "
                                "\".\", \"-\", \":\" erlaubt)."));
    }

    void secondDownloadSize_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("20 Mbit/s") << 20.0 << qint64(20000000);
        QTest::newRow("lower bound") << 2.0 << qint64(5000000);
        QTest::newRow("exactly the lower bound") << 5.0 << qint64(5000000);
        QTest::newRow("upper bound") << 400.0 << qint64(100000000);
        QTest::newRow("zero") << 0.0 << qint64(5000000);
        QTest::newRow("cut to whole bytes") << 12.3456789 << qint64(12345678);
    }

    void secondDownloadSize()
    {
        QFETCH(double, first);
        QFETCH(qint64, bytes);
        QCOMPARE(NetworkToolsService::secondDownloadBytes(first), bytes);
    }

    void wholeMeasurement()
    {
        answer(gatewayCommand, 10ms, QStringLiteral("192.168.1.1%ether1\r\n"));
        answer(QStringLiteral("/interface ethernet monitor ether1 once"), 10ms,
               QStringLiteral("   name: ether1\r\n status: link-ok\r\n   rate: 1Gbps\r\n"));
        // 2,560,000 bytes in 1 s: 20.48 Mbit/s; the second fetch is sized from it.
        answer(fetchCommand(2000000), 1000ms, finished(2500));
        answer(fetchCommand(20480000), 4000ms, finished(20000));

        const auto result = awaitValue(service().routerSpeedTest(credentials()));
        QCOMPARE(result.wanInterface, std::optional<QString>(QStringLiteral("ether1")));
        QCOMPARE(result.wanPortMbps, std::optional<double>(1000));
        QCOMPARE(result.downloadMbps, std::optional<double>(20000.0 * 1024 * 8 / 4.0 / 1000000.0));
        QVERIFY(!result.fetchBlockedByDeviceMode);
        QCOMPARE(m_router->log.filter(QStringLiteral("end runDiagnosticCommand")).size(), 4);
        QCOMPARE(m_router->disconnectCount, 1);
    }

    void withoutGatewayTheDownloadsStillRun()
    {
        answer(gatewayCommand, 10ms, QStringLiteral("192.168.1.1"));
        answer(fetchCommand(2000000), 1000ms, finished(1953));
        const auto result = awaitValue(service().routerSpeedTest(credentials()));
        QVERIFY(!result.wanInterface);
        QVERIFY(!result.wanPortMbps);
        // The second fetch failed: the first rate stands.
        QCOMPARE(result.downloadMbps, std::optional<double>(1999872.0 * 8 / 1.0 / 1000000.0));
        QVERIFY(m_router->log.filter(QStringLiteral("monitor")).isEmpty());
    }

    void anUnsafeInterfaceNameIsNeverSent()
    {
        answer(gatewayCommand, 10ms, QStringLiteral("192.168.1.1%ether1;/system reboot"));
        const auto result = awaitValue(service().routerSpeedTest(credentials()));
        QVERIFY(!result.wanInterface);
        for (const QString &line : std::as_const(m_router->log))
            QVERIFY2(!line.contains(QStringLiteral("monitor")), qPrintable(line));
    }

    void noFirstRateMeansNoSecondDownload()
    {
        answer(gatewayCommand, 10ms, QStringLiteral("192.168.1.1%ether1"));
        answer(QStringLiteral("/interface ethernet monitor ether1 once"), 10ms, QStringLiteral("rate: 100Mbps"));
        answer(fetchCommand(2000000), 100ms, QStringLiteral("status=failed"));
        const auto result = awaitValue(service().routerSpeedTest(credentials()));
        QCOMPARE(result.wanPortMbps, std::optional<double>(100));
        QVERIFY(!result.downloadMbps);
        QCOMPARE(m_router->log.filter(QStringLiteral("/tool fetch")).size(), 2); // start and end of the first
    }

    void deviceModeMarksTheDownloadBlocked()
    {
        answer(gatewayCommand, 10ms, QStringLiteral("192.168.1.1%ether1"));
        answer(fetchCommand(2000000), 10ms, QStringLiteral("failure: not allowed by device-mode"));
        const auto result = awaitValue(service().routerSpeedTest(credentials()));
        QVERIFY(result.fetchBlockedByDeviceMode);
        QVERIFY(!result.downloadMbps);
    }

    void deviceModeInTheSecondDownloadStays()
    {
        answer(gatewayCommand, 10ms, QStringLiteral("x"));
        // 1,024,000 bytes in 1.024 s: 8 Mbit/s.
        answer(fetchCommand(2000000), 1024ms, finished(1000));
        answer(fetchCommand(8000000), 10ms, QStringLiteral("not allowed by device-mode"));
        const auto result = awaitValue(service().routerSpeedTest(credentials()));
        QVERIFY(result.fetchBlockedByDeviceMode);
        QCOMPARE(result.downloadMbps, std::optional<double>(8.0));
    }

    void aFailedConnectFailsAndDisconnectsNothing()
    {
        m_router->connectFailure = RouterOSError::authenticationFailed();
        const auto error = exceptionAs<RouterOSError>(awaitFailure(service().routerSpeedTest(credentials())));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::authenticationFailed);
        QCOMPARE(m_router->disconnectCount, 0);
    }

    void theTestEnvironmentAnswersNothingUsable()
    {
        RouterOSCredentials test = credentials();
        test.host = QStringLiteral("testumgebung.invalid");
        const std::unique_ptr<ConnectionService> connection = realConnection();
        const auto result = awaitValue(NetworkToolsService(*connection).routerSpeedTest(test));
        QCOMPARE(result, NetworkToolsService::RouterSpeedTestResult());
    }

    void fetchCommandUsesTheEndpoint()
    {
        const SpeedTestEndpoint endpoint = *SpeedTestEndpoint::fromText(QStringLiteral("127.0.0.1:8080"));
        QCOMPARE(NetworkToolsService::fetchCommand(endpoint, 5000000),
                 QStringLiteral(":put [/tool fetch url=\"http://127.0.0.1:8080/__down?bytes=5000000\" output=none as-value]"));
    }

    void overSSH()
    {
        SSHTestServer server;
        KESTRUNE_START_SSHD(server);
        server.trustHostKey();
        server.setAnswer(gatewayCommand, SSHTestAnswer::output("192.168.88.1%ether1\r\n"));
        server.setAnswer(QStringLiteral("/interface ethernet monitor ether1 once"),
                         SSHTestAnswer::output("      rate: 1Gbps\r\n"));
        server.setAnswer(fetchCommand(2000000),
                         SSHTestAnswer().pause(50).out("downloaded=1953;status=finished\r\n"));
        const std::unique_ptr<ConnectionService> connection = realConnection();
        const auto result = awaitValue(NetworkToolsService(*connection).routerSpeedTest(server.credentials()));
        QCOMPARE(result.wanInterface, std::optional<QString>(QStringLiteral("ether1")));
        QCOMPARE(result.wanPortMbps, std::optional<double>(1000));
        QVERIFY(result.downloadMbps && *result.downloadMbps > 0);
        const QStringList commands = server.commands();
        QCOMPARE(commands.size(), 4);
        QCOMPARE(commands.at(0), gatewayCommand);
        QCOMPARE(commands.at(2), fetchCommand(2000000));
        QVERIFY2(commands.at(3).startsWith(QStringLiteral(":put [/tool fetch url=\"http://speed.cloudflare.com/__down?bytes=")),
                 qPrintable(commands.at(3)));
    }

    void untrustedHostKeyFails()
    {
        SSHTestServer server;
        KESTRUNE_START_SSHD(server);
        const std::unique_ptr<ConnectionService> connection = realConnection();
        const auto error =
            exceptionAs<RouterOSError>(awaitFailure(NetworkToolsService(*connection).routerSpeedTest(server.credentials())));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::untrustedSSHHostKey);
        QVERIFY(server.commands().isEmpty());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestNetworkToolsService)
#include "tst_NetworkToolsService.moc"
