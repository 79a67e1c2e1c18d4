#include "Core/Async/ManualClock.h"
#include "Core/Networking/SSHTransport.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/SideSessions.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTestServer.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;
using Response = TestHttpsServer::Response;
using State = ConnectionState;
using Operation = RouterOSCommand::Operation;

namespace {

const QString restoreLog = QStringLiteral("/log print without-paging where message~\"run-after-reset script\"");

} // namespace

// The service against OpenSSH's sshd standing in for the router's command
// line, next to the loopback HTTPS server for its REST API.
class TestConnectionServiceSSH : public QObject
{
    Q_OBJECT

    SSHTestServer sshd;
    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<TestHttpsServer> https;
    std::unique_ptr<ConnectionService> service;

    RouterOSCredentials credentials() const
    {
        RouterOSCredentials result = sshd.credentials();
        result.httpsPort = https->port();
        return result;
    }

    void trustCertificate()
    {
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(sshd.host(), https->fingerprint());
    }

    // REST that refuses the login, so that the service goes on to SSH.
    void refuseRest()
    {
        trustCertificate();
        https->on("GET", "/rest/system/resource", Response::empty(401));
    }

    int sshLogins() const { return sshd.sshdLog().count(QStringLiteral("Accepted password for")); }
    int sshConnections() const { return sshd.sshdLog().count(QStringLiteral("Connection from")); }

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(sshd);
        sshd.setAnswer(QStringLiteral("/system resource print without-paging"),
                       SSHTestAnswer::output("                   uptime: 3d21:09:59\r\n"
                                             "                  version: 7.15.3 (stable)\r\n"
                                             "        architecture-name: arm64\r\n"
                                             "               board-name: hAP ax^2\r\n"));
        sshd.setAnswer(QStringLiteral("/interface print without-paging terse"),
                       SSHTestAnswer::output(" 0  R  name=ether1 type=ether mac-address=48:A9:8A:00:00:01\r\n"
                                             " 1     name=bridge type=bridge\r\n"));
    }

    void init()
    {
        QSettings().clear();
        sshd.clearLogs();
        https = std::make_unique<TestHttpsServer>();
        QVERIFY(https->listen());
        https->on("GET", "/rest/system/resource",
                  Response::json(QByteArray(R"({"board-name":"hAP ax2","version":"7.15","architecture-name":"arm64"})")));
        https->on("GET", "/rest/interface", Response::json("[]"));
        activity.setActive(false);
        service = testConnectionService(clock, activity);
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
        https.reset();
    }

    void anUntrustedCertificateNeverReachesSSH()
    {
        const int connectionsBefore = sshConnections();
        awaitValue(service->connect(credentials()));
        QCOMPARE(service->state(), State::needsCertificateConfirmation(https->fingerprint()));
        drainPostedEvents();
        QCOMPARE(sshConnections(), connectionsBefore);
        QVERIFY(sshd.commands().isEmpty());

        // Trusted, the connection runs over REST; the SSH probe meets the
        // unknown host key and leaves it for the user.
        awaitValue(service->trustCurrentCertificateAndRetry(https->fingerprint()));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(service->pendingSSHTrustFingerprint(), sshd.hostKeyFingerprint());
        QVERIFY(!service->pendingSSHTrustIsKeyChange());
        service->confirmSSHHostKeyTrust(sshd.hostKeyFingerprint());
        QCOMPARE(FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)).fingerprint(sshd.host()),
                 sshd.hostKeyFingerprint());
    }

    void restRefusedAndSSHWorkingConnectsOverSSH()
    {
        sshd.trustHostKey();
        refuseRest();
        awaitValue(service->connect(credentials()));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::ssh));
        QCOMPARE(service->deviceInfo()->boardName, QStringLiteral("hAP ax^2"));
        QCOMPARE(service->interfaces().size(), 2);
        QVERIFY(sshd.commands().contains(QStringLiteral("/system resource print without-paging")));
    }

    void anUnknownHostKeyIsAskedForAndThenTrusted()
    {
        refuseRest();
        const int loginsBefore = sshLogins();
        awaitValue(service->connect(credentials()));
        QCOMPARE(service->state(), State::needsSSHHostKeyConfirmation(sshd.hostKeyFingerprint()));
        QCOMPARE(service->pendingSSHTrustFingerprint(), sshd.hostKeyFingerprint());
        // The password was never sent to an unknown key.
        QCOMPARE(sshLogins(), loginsBefore);

        service->confirmSSHHostKeyTrust(sshd.hostKeyFingerprint());
        QVERIFY(waitUntil([this] { return service->state().isConnected(); }, 15000));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::ssh));
    }

    void aRefusedSSHLoginShowsTheTransportsSentence()
    {
        sshd.trustHostKey();
        refuseRest();
        RouterOSCredentials wrong = credentials();
        wrong.password = QStringLiteral("falsch");
        awaitValue(service->connect(wrong));
        QCOMPARE(service->state().stateCase(), State::Case::failed);
        QVERIFY2(service->state().text().startsWith(QLatin1String("SSH-Anmeldung abgelehnt")),
                 qPrintable(service->state().text()));
        QVERIFY(service->credentials());
    }

    void shortSessionsRunBesideTheMainConnection()
    {
        sshd.trustHostKey();
        trustCertificate();
        awaitValue(service->connect(credentials()));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        const RouterOSCommand write(QStringLiteral("/ip hotspot profile"),
                                    Operation::set(QStringLiteral("name"), QStringLiteral("default")),
                                    {{QStringLiteral("login-by"), QStringLiteral("http-chap")}},
                                    QStringLiteral("Profil ändern"));
        sshd.clearLogs();
        awaitValue(SideSessions(*service).applyViaSSH(write));
        QCOMPARE(sshd.commands(), QStringList{write.cliLine()});

        // A refused command fails with the router's text after the session was closed.
        sshd.setAnswer(write.cliLine(), SSHTestAnswer::output("failure: profile is in use\r\n", 1));
        const RouterOSError error = routerErrorOf(awaitFailure(SideSessions(*service).applyViaSSH(write)));
        QCOMPARE(error.kind(), RouterOSError::Kind::invalidResponse);
        QVERIFY(error.payload().contains(QLatin1String("profile is in use")));
        sshd.setAnswer(write.cliLine(), SSHTestAnswer::output(""));
    }

    void theTerminalLogsInWithPlusT()
    {
        sshd.trustHostKey();
        trustCertificate();
        awaitValue(service->connect(credentials()));
        SSHTransport::TerminalInputStream input;
        input.push(SSHTransport::TerminalInput::data("echo kestrune-$((40+2)); exit\n"));
        QByteArray output;
        awaitValue(SideSessions(*service).runTerminal(80, 24, input, [&output](QByteArray chunk) { output += chunk; }));
        QVERIFY2(output.contains("kestrune-42"), output.constData());
        QVERIFY(sshd.sshdLog().contains(QStringLiteral("Accepted password for kestrune+t")));
        // The stored login is unchanged.
        QCOMPARE(service->credentials()->username, sshd.userName());
    }

    void cancellingTheTerminalClosesIt()
    {
        sshd.trustHostKey();
        trustCertificate();
        awaitValue(service->connect(credentials()));
        SSHTransport::TerminalInputStream input;
        input.push(SSHTransport::TerminalInput::data("echo ready; sleep 30\n"));
        QByteArray output;
        CancelToken cancel;
        bool ended = false;
        QCoro::Task<void> terminal = SideSessions(*service).runTerminal(
            80, 24, input, [&output](QByteArray chunk) { output += chunk; }, cancel);
        [](QCoro::Task<void> task, bool &done) -> QCoro::Task<void> {
            try {
                co_await task;
            } catch (...) {
            }
            done = true;
        }(std::move(terminal), ended);
        QVERIFY(waitUntil([&output] { return output.contains("ready\r\n"); }, 10000));
        cancel.cancel();
        QVERIFY(waitUntil([&ended] { return ended; }, 10000));
    }

    void theTestEnvironmentHasNoTerminal()
    {
        RouterOSCredentials simulated{QStringLiteral("testumgebung.invalid"), QStringLiteral("admin"), {}, 443, 22};
        awaitValue(service->connect(simulated));
        const RouterOSError error = routerErrorOf(
            awaitFailure(SideSessions(*service).runTerminal(80, 24, SSHTransport::TerminalInputStream(), [](QByteArray) {})));
        QCOMPARE(error.kind(), RouterOSError::Kind::transportUnavailable);
        QCOMPARE(error.errorDescription(), SideSessions::testEnvironmentHasNoTerminalText());
    }

    void theRestoreResultIsReadFromTheRoutersLog()
    {
        sshd.trustHostKey();
        trustCertificate();
        sshd.setAnswer(restoreLog,
                       SSHTestAnswer::output(" 10:00:02 script,error error while running run-after-reset script: "
                                             "line 12 column 5 (syntax error)\r\n"));
        service->setPendingRestoreCheckHost(sshd.host());
        awaitValue(service->connect(credentials()));
        clock.advance(ConnectionService::restoreCheckDelay);
        QVERIFY(waitUntil([this] { return service->restoreScriptError().has_value(); }, 15000));
        QCOMPARE(*service->restoreScriptError(), QStringLiteral("line 12 column 5 (syntax error)"));
        QVERIFY(sshd.commands().contains(restoreLog));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestConnectionServiceSSH)
#include "tst_ConnectionServiceSSH.moc"
