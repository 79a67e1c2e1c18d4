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

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

    void diagnosticsRunTheirCommandInASessionOfTheirOwn_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("command");
        QTest::newRow("ping") << QStringLiteral("ping") << QStringLiteral("/ping 192.168.88.20 count=4");
        QTest::newRow("traceroute") << QStringLiteral("traceroute")
                                    << QStringLiteral("/tool traceroute 192.168.88.20 count=1 duration=10");
        QTest::newRow("IPv6") << QStringLiteral("ping6") << QStringLiteral("/ping fe80::1 count=4");
    }

    void diagnosticsRunTheirCommandInASessionOfTheirOwn()
    {
        QFETCH(QString, tool);
        QFETCH(QString, command);
        m_router->answerDiagnostic = [](const QString &) { return QStringLiteral("sent=4 received=4\r\n"); };
        const NetworkToolsService tools = service();
        const QString output = awaitValue(tool == QLatin1String("traceroute")
                                              ? tools.traceroute(QStringLiteral("192.168.88.20"), credentials())
                                          : tool == QLatin1String("ping6")
                                              ? tools.ping(QStringLiteral("fe80::1"), 4, credentials())
                                              : tools.ping(QStringLiteral("192.168.88.20"), 4, credentials()));
        QCOMPARE(output, QStringLiteral("sent=4 received=4\r\n"));
        QCOMPARE(callsStarted(*m_router), QStringList({"connect", "runDiagnosticCommand " + command, "disconnect"}));
        QCOMPARE(m_router->disconnectCount, 1);
    }

    void anUnsafeValueOpensNoSession_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("value");
        QTest::newRow("host name") << QStringLiteral("dns") << QStringLiteral("pc_01");
        QTest::newRow("address with a command") << QStringLiteral("ping") << QStringLiteral("1.2.3.4;/system reboot");
        QTest::newRow("empty address") << QStringLiteral("traceroute") << QString();
    }

    void anUnsafeValueOpensNoSession()
    {
        QFETCH(QString, tool);
        QFETCH(QString, value);
        const NetworkToolsService tools = service();
        const std::exception_ptr failure = awaitFailure(
            tool == QLatin1String("dns")    ? tools.dnsLookup(value, credentials())
            : tool == QLatin1String("ping") ? tools.ping(value, 4, credentials())
                                            : tools.traceroute(value, credentials()));
        const auto error = exceptionAs<NetworkToolsService::ToolError>(failure);
        QVERIFY(error);
        QCOMPARE(error->text(), value);
        QCOMPARE(describeError(failure), QLatin1Char('"') + value
                                             + QStringLiteral("\" enthält Zeichen, die hier nicht sicher sind (nur "
                                                              "Buchstaben, Ziffern, \".\", \"-\", \":\" erlaubt)."));
        QCOMPARE(m_router->connectCount, 0);
    }

    void aFailedCommandStillDisconnects()
    {
        m_router->answerDiagnostic = [](const QString &) -> QString {
            throw RouterOSError::transportUnavailable(QStringLiteral("Zeitüberschreitung (30s) — Router antwortet nicht."));
        };
        const auto error = exceptionAs<RouterOSError>(
            awaitFailure(service().ping(QStringLiteral("192.168.88.20"), 4, credentials())));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::transportUnavailable);
        QCOMPARE(m_router->disconnectCount, 1);
    }

    void aFailedConnectOfADiagnosticDisconnectsNothing()
    {
        m_router->connectFailure = RouterOSError::authenticationFailed();
        QVERIFY(awaitFailure(service().traceroute(QStringLiteral("192.168.88.20"), credentials())));
        QCOMPARE(m_router->disconnectCount, 0);
        QVERIFY(callsStarted(*m_router).filter(QStringLiteral("runDiagnosticCommand")).isEmpty());
    }

    void theDnsScriptLooksForTheNameWithItsLocalDomain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("bare name") << QStringLiteral("nas") << QStringLiteral("^nas\\\\.");
        QTest::newRow("name with a dot") << QStringLiteral("nas.home") << QStringLiteral("^nas\\\\.home\\\\.");
    }

    void theDnsScriptLooksForTheNameWithItsLocalDomain()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QCOMPARE(NetworkToolsService::resolveScript(name),
                 QStringLiteral("{ :local n \"") + name + QStringLiteral("\"; :local f [/ip dns static find where name~\"")
                     + pattern
                     + QStringLiteral("\"]; :if ([:len $f] > 0) do={ :set n [/ip dns static get ($f->0) name] }; "
                                      ":put ($n . \": \" . [:resolve $n]) }"));
        m_router->answerDiagnostic = [](const QString &) { return QString(); };
        QCOMPARE(awaitValue(service().dnsLookup(name, credentials())), QString());
        QCOMPARE(callsStarted(*m_router).filter(QStringLiteral("runDiagnosticCommand")),
                 QStringList({QStringLiteral("runDiagnosticCommand ") + NetworkToolsService::resolveScript(name)}));
    }

    void theTestEnvironmentAnswersTheDiagnostics()
    {
        RouterOSCredentials test = credentials();
        test.host = QStringLiteral("testumgebung.invalid");
        const std::unique_ptr<ConnectionService> connection = realConnection();
        const NetworkToolsService tools(*connection);
        QVERIFY(awaitValue(tools.ping(QStringLiteral("192.168.88.20"), 4, test)).contains(QStringLiteral("192.168.88.20")));
        QVERIFY(!awaitValue(tools.traceroute(QStringLiteral("192.168.88.20"), test)).isEmpty());
        QCOMPARE(awaitValue(tools.dnsLookup(QStringLiteral("Drucker"), test)),
                 QStringLiteral("Drucker.lan: 192.168.88.20"));
    }

    void diagnosticsOverSSHTrustOnlyTheProgramsStore()
    {
        SSHTestServer server;
        KESTRUNE_START_SSHD(server);
        server.setAnswer(QStringLiteral("/ping 192.168.88.20 count=4"),
                         SSHTestAnswer::output("  SEQ HOST                                     SIZE TTL TIME  STATUS\r\n"));
        server.setAnswer(QStringLiteral("/tool traceroute 192.168.88.20 count=1 duration=10"),
                         SSHTestAnswer().err("failure: timeout\r\n").exitCode(1));
        // A known_hosts file of the user that knows the key: it is never read.
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral(".ssh")));
        const QString knownHosts = home.path() + QStringLiteral("/.ssh/known_hosts");
        {
            QFile file(knownHosts);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(server.knownHostsLine());
        }
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const std::unique_ptr<ConnectionService> connection = realConnection();
        const NetworkToolsService tools(*connection);

        const auto untrusted = exceptionAs<RouterOSError>(
            awaitFailure(tools.ping(QStringLiteral("192.168.88.20"), 4, server.credentials())));
        server.trustHostKey();
        const QString ping = awaitValue(tools.ping(QStringLiteral("192.168.88.20"), 4, server.credentials()));
        // An error that printed something is the router's answer.
        const QString traceroute = awaitValue(tools.traceroute(QStringLiteral("192.168.88.20"), server.credentials()));
        qputenv("HOME", previousHome);

        QVERIFY(untrusted);
        QCOMPARE(untrusted->kind(), RouterOSError::Kind::untrustedSSHHostKey);
        QVERIFY(ping.contains(QStringLiteral("SEQ HOST")));
        QVERIFY(traceroute.contains(QStringLiteral("failure: timeout")));
        QCOMPARE(server.commands(), QStringList({"/ping 192.168.88.20 count=4",
                                                 "/tool traceroute 192.168.88.20 count=1 duration=10"}));
        QFile file(knownHosts);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), server.knownHostsLine());
        QCOMPARE(QDir(home.path() + QStringLiteral("/.ssh")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"known_hosts"}));
        // Plain exec requests: no terminal, no environment.
        const QString log = server.sshdLog();
        QVERIFY2(log.contains(QStringLiteral("request exec")), qPrintable(log.right(2000)));
        QVERIFY(!log.contains(QStringLiteral("request pty-req")));
        QVERIFY(!log.contains(QStringLiteral("request env")));
    }

    void fetchCommandUsesTheEndpoint()
    {
        const SpeedTestEndpoint endpoint = *SpeedTestEndpoint::fromText(QStringLiteral("127.0.0.1:8080"));
        QCOMPARE(NetworkToolsService::fetchCommand(endpoint, 5000000),
                 QStringLiteral(":put [/tool fetch url=\"http://127.0.0.1:8080/__down?bytes=5000000\" output=none as-value]"));
    }

    // The router-side test takes what the endpoint allows into a router
    // command: every endpoint there can be passes the sanitiser (one it
    // refused would only leave the download unmeasured), and what it would
    // refuse is no endpoint.
    void everyEndpointFitsTheFetchCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("endpoint");
        QTest::newRow("the public service") << QStringLiteral("speed.cloudflare.com") << true;
        QTest::newRow("address and port") << QStringLiteral("127.0.0.1:1") << true;
        QTest::newRow("hyphens, highest port") << QStringLiteral("a-b.example:65535") << true;
        QTest::newRow("longest host") << (QString(63, u'a') + u'.' + QString(63, u'b') + u'.' + QString(63, u'c') + u'.'
                                          + QString(61, u'd'))
                                      << true;
        QTest::newRow("IPv6") << QStringLiteral("[::1]:443") << false;
        QTest::newRow("a command") << QStringLiteral("host;/system reboot") << false;
        QTest::newRow("a quote") << QStringLiteral("host\"") << false;
        QTest::newRow("a blank") << QStringLiteral("a b") << false;
        QTest::newRow("a path") << QStringLiteral("host/x") << false;
        QTest::newRow("not ASCII") << QStringLiteral("gr\u00fcn.de") << false;
        QTest::newRow("port 0") << QStringLiteral("host:0") << false;
    }
    void everyEndpointFitsTheFetchCommand()
    {
        QFETCH(QString, text);
        QFETCH(bool, endpoint);
        const std::optional<SpeedTestEndpoint> parsed = SpeedTestEndpoint::fromText(text);
        QCOMPARE(parsed.has_value(), endpoint);
        if (parsed)
            QVERIFY(NetworkToolsService::fetchCommand(*parsed, 1).contains(QStringLiteral("http://") + text + QStringLiteral("/__down")));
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
