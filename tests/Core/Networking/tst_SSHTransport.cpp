#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SSHError.h"
#include "Core/Networking/SSHTransport.h"
#include "Core/Networking/NotificationHub.h"
#include "support/AsyncTestSupport.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace std::chrono_literals;

class TestSSHTransport : public QObject, SSHTransportFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(m_server);
    }

    void init() { resetServer(); }

    void sessionsLeaveNoDescriptorsBehind()
    {
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        };
        m_server.trustHostKey();
        RouterOSCredentials refused = m_server.credentials();
        refused.password = QStringLiteral("wrong");
        const qsizetype before = openDescriptors();
        for (int round = 0; round < 3; ++round) {
            SSHTransport transport(m_server.credentials(), sshHostKeyTrust());
            awaitValue(transport.connect());
            awaitValue(transport.run(QStringLiteral("/nothing"), 30s));
            awaitValue(transport.disconnect());
            SSHTransport failing(refused, sshHostKeyTrust());
            QVERIFY(awaitFailure(failing.connect()));
        }
        QCOMPARE(openDescriptors(), before);
    }

    void connectsAndRunsOverOneSession()
    {
        m_server.setAnswer("/system identity print", SSHTestAnswer::output("name: MikroTik\r\n"));
        const auto logins = [this] { return m_server.sshdLog().count(QStringLiteral("Accepted password for kestrune")); };
        const qsizetype loginsBefore = logins();
        auto transport = connectedTransport(m_server);
        QCOMPARE(transport->kind(), RouterOSTransportKind::ssh);
        QCOMPARE(awaitValue(transport->run("/system identity print", 30s)),
                 QStringLiteral("name: MikroTik\r\n"));
        QCOMPARE(awaitValue(transport->run("/system identity print", 30s)),
                 QStringLiteral("name: MikroTik\r\n"));
        QCOMPARE(logins(), loginsBefore + 1);
        awaitValue(transport->disconnect());
    }

    void untrustedHostKeyIsRefusedBeforeThePassword_data()
    {
        QTest::addColumn<QString>("storedHost");
        QTest::addColumn<bool>("lowerCaseStored");
        QTest::addColumn<bool>("isKeyChange");
        QTest::newRow("first contact") << QString() << false << false;
        QTest::newRow("stored in lower case") << QStringLiteral("127.0.0.1") << true << true;
        QTest::newRow("stored under another spelling") << QStringLiteral("localhost") << false << false;
    }
    void untrustedHostKeyIsRefusedBeforeThePassword()
    {
        QFETCH(QString, storedHost);
        QFETCH(bool, lowerCaseStored);
        QFETCH(bool, isKeyChange);

        // A fresh server, so its log holds this connection only.
        SSHTestServer server;
        KESTRUNE_START_SSHD(server);
        QSettings().remove(QString::fromLatin1(FingerprintTrustStore::sshHostKeyKey));
        const QString fingerprint = server.hostKeyFingerprint();
        if (!storedHost.isEmpty())
            sshHostKeyTrust().trust(storedHost, lowerCaseStored ? fingerprint.toLower() : fingerprint);

        QList<SSHHostKeyRejection> announced;
        QObject receiver;
        connect(&NotificationHub::instance(), &NotificationHub::sshHostKeyRejected, &receiver,
                [&announced](const SSHHostKeyRejection &rejection) { announced << rejection; });

        SSHTransport transport(server.credentials(), sshHostKeyTrust());
        const auto error = exceptionAs<RouterOSError>(awaitFailure(transport.connect()));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::untrustedSSHHostKey);
        QCOMPARE(error->payload(), fingerprint);
        QCOMPARE(fingerprint.size(), 95);
        QVERIFY(waitUntil([&announced] { return !announced.isEmpty(); }));
        QCOMPARE(announced, (QList<SSHHostKeyRejection>{{server.host(), fingerprint, isKeyChange}}));

        const auto notConnected = exceptionAs<RouterOSError>(awaitFailure(transport.run("/x", 30s)));
        QVERIFY(notConnected && notConnected->kind() == RouterOSError::Kind::notConnected);
        QVERIFY(!server.sshdLog().contains(QStringLiteral("method password")));

        // The same server sees the password once the key is trusted.
        server.trustHostKey();
        awaitValue(transport.connect());
        QVERIFY(waitUntil([&server] {
            return server.sshdLog().contains(QStringLiteral("Accepted password for kestrune"));
        }));
        awaitValue(transport.disconnect());
    }

    void refusedPasswordGetsItsOwnText()
    {
        m_server.trustHostKey();
        RouterOSCredentials credentials = m_server.credentials();
        credentials.password = QStringLiteral("not-the-password");
        SSHTransport transport(credentials, sshHostKeyTrust());
        const auto error = exceptionAs<RouterOSError>(awaitFailure(transport.connect()));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::transportUnavailable(QStringLiteral(
                             "SSH-Anmeldung abgelehnt: Passwort falsch, oder der Router lässt für diesen "
                             "Benutzer nur noch SSH-Schlüssel zu. Abhilfe am Router: /ip ssh set "
                             "password-authentication=yes")));
    }

    void refusedConnectionIsATransportFailure()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        RouterOSCredentials credentials = m_server.credentials();
        credentials.sshPort = closed.serverPort();
        closed.close();
        SSHTransport transport(credentials, sshHostKeyTrust());
        const auto error = exceptionAs<RouterOSError>(awaitFailure(transport.connect()));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::transportUnavailable);
        QVERIFY2(error->payload().startsWith(QStringLiteral("SSH-Verbindung fehlgeschlagen: Verbindung abgelehnt")),
                 qPrintable(error->payload()));
    }

    void aHostLibsshRefusesGivesAReasonNotEmptyParentheses()
    {
        // libssh refuses the host option before any lookup and gives no reason.
        RouterOSCredentials credentials = m_server.credentials();
        credentials.host = QStringLiteral("127.0.0.1:9");
        SSHTransport transport(credentials, sshHostKeyTrust());
        const auto error = exceptionAs<RouterOSError>(awaitFailure(transport.connect()));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::transportUnavailable);
        QCOMPARE(error->payload(), QStringLiteral("SSH-Verbindung fehlgeschlagen: SSH-Einstellungen abgelehnt."));
    }

    void connectsToAServerWithOnlyOlderAlgorithms()
    {
        SSHTestServer legacy(SSHTestServer::Profile::legacyAlgorithmsOnly);
        KESTRUNE_START_SSHD(legacy);
        legacy.setAnswer("/system identity print", SSHTestAnswer::output("name: old\r\n"));
        auto transport = connectedTransport(legacy);
        QCOMPARE(awaitValue(transport->run("/system identity print", 30s)), QStringLiteral("name: old\r\n"));
        awaitValue(transport->disconnect());
    }

    void silentListenerHitsTheOpeningLimit()
    {
        // Accepts the TCP connection and never sends a banner.
        QTcpServer mute;
        QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
        RouterOSCredentials credentials = m_server.credentials();
        credentials.sshPort = mute.serverPort();
        SSHTransport transport(credentials, sshHostKeyTrust());
        const auto error = exceptionAs<RouterOSError>(awaitFailure(transport.connect()));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::transportUnavailable(
                             QStringLiteral("Zeitüberschreitung (10s) — Router antwortet nicht.")));
        QVERIFY(mute.hasPendingConnections());
        // The call returned after the blocked handshake had ended: the
        // socket is already closed.
        QTcpSocket *accepted = mute.nextPendingConnection();
        accepted->waitForReadyRead(1000);
        QCOMPARE(accepted->state(), QAbstractSocket::UnconnectedState);
    }

    void withoutSessionNothingIsSent()
    {
        SSHTransport transport(m_server.credentials(), sshHostKeyTrust());
        const auto error = exceptionAs<RouterOSError>(awaitFailure(transport.run("/system reboot", 30s)));
        QVERIFY(error && error->kind() == RouterOSError::Kind::notConnected);
        awaitValue(transport.disconnect());
        awaitValue(transport.disconnect());

        auto connected = connectedTransport(m_server);
        awaitValue(connected->disconnect());
        const auto afterwards = exceptionAs<RouterOSError>(awaitFailure(connected->run("/system reboot", 30s)));
        QVERIFY(afterwards && afterwards->kind() == RouterOSError::Kind::notConnected);
        QCOMPARE(m_server.commands(), QStringList());
    }

    void exitStatus_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("returnOutputOnFailure");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("failure");
        const QString prefix = QStringLiteral("RouterOS meldete Fehler (Exit-Code 1) für \"/ip adress print\"");
        QTest::newRow("refusal with text")
            << QByteArray("  bad command name\n") << false << QString() << prefix + QStringLiteral(": bad command name");
        QTest::newRow("refusal with text, output wanted")
            << QByteArray("  bad command name\n") << true << QStringLiteral("  bad command name\n") << QString();
        QTest::newRow("only blanks") << QByteArray(" \r\n \n") << false << QString() << prefix;
        QTest::newRow("only blanks, output wanted") << QByteArray(" \r\n \n") << true << QString() << prefix;
    }
    void exitStatus()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, returnOutputOnFailure);
        QFETCH(QString, result);
        QFETCH(QString, failure);
        m_server.setAnswer("/ip adress print", SSHTestAnswer::output(output, 1));
        auto transport = connectedTransport(m_server);
        auto task = transport->run("/ip adress print", 30s, returnOutputOnFailure);
        if (failure.isEmpty()) {
            QCOMPARE(awaitValue(std::move(task)), result);
        } else {
            const auto error = exceptionAs<RouterOSError>(awaitFailure(std::move(task)));
            QVERIFY(error);
            QCOMPARE(*error, RouterOSError::invalidResponse(failure));
        }
        // A refused command leaves the session usable.
        QCOMPARE(awaitValue(transport->run("/nothing", 30s)), QString());
    }

    void outputArrivesInOrderAndWhole()
    {
        // The umlaut's two bytes come in separate packets, standard error
        // in between.
        m_server.setAnswer("/log print",
                            SSHTestAnswer().out("Gr\xc3").pause(200).err("[warn]").pause(200).out("\xbc\xc3\x9f" "e\r\n"));
        m_server.setAnswer("/only-errors", SSHTestAnswer().err("to standard error\n"));
        auto transport = connectedTransport(m_server);
        QCOMPARE(awaitValue(transport->run("/log print", 30s)), QStringLiteral("Gr[warn]üße\r\n"));
        QCOMPARE(awaitValue(transport->run("/only-errors", 30s)), QStringLiteral("to standard error\n"));
    }

    void largeOutputArrivesComplete()
    {
        QByteArray big;
        for (int line = 0; big.size() < 3 * 1024 * 1024; ++line)
            big += "add address=10.0." + QByteArray::number(line % 250) + ".1/24 comment=\"Zeile " + QByteArray::number(line) + "\"\r\n";
        m_server.setAnswer("/export terse show-sensitive", SSHTestAnswer::output(big));
        auto transport = connectedTransport(m_server);
        QCOMPARE(awaitValue(transport->exportConfiguration()), big);
    }

    void commandLimitCutsTheSessionOff()
    {
        ManualClock clock;
        auto transport = connectedTransport(m_server, clock);
        m_server.setAnswer("/tool sniffer quick", SSHTestAnswer().waitForGate("sniffer").out("late"));
        auto outcome = startInBackground(transport->run("/tool sniffer quick", 30s));
        QVERIFY(waitUntil([this] { return m_server.commands().contains("/tool sniffer quick"); }));
        QVERIFY(advanceUntil(clock, 30s, [&outcome] { return outcome->done; }, 2));
        const auto error = exceptionAs<RouterOSError>(outcome->error);
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::transportUnavailable(
                             QStringLiteral("Zeitüberschreitung (30s) — Router antwortet nicht.")));
        m_server.openGate("sniffer");
        // The blocked call was unblocked by cutting the session off.
        const auto lost = exceptionAs<SSHError>(awaitFailure(transport->run("/nothing", 30s)));
        QVERIFY(lost && lost->kind() == SSHError::Kind::sessionLost);
        awaitValue(transport->disconnect());
    }

    void droppedSessionIsAnSSHFailure()
    {
        m_server.setAnswer("/system reboot", SSHTestAnswer().out("Rebooting...\r\n").pause(100).dropSession());
        auto transport = connectedTransport(m_server);
        const auto error = exceptionAs<SSHError>(awaitFailure(transport->run("/system reboot", 30s)));
        QVERIFY(error);
        QCOMPARE(error->kind(), SSHError::Kind::sessionLost);
        awaitValue(transport->disconnect());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSSHTransport)
#include "tst_SSHTransport.moc"
