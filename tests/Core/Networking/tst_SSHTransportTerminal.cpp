#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SSHError.h"
#include "Core/Networking/SSHTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QThread>

using Input = SSHTransport::TerminalInput;

class TestSSHTransportTerminal : public QObject, SSHTransportFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(m_server);
        m_server.trustHostKey();
    }

    void init()
    {
        RouterOSCredentials credentials = m_server.credentials();
        credentials.username = m_server.terminalUserName();
        m_transport = std::make_unique<SSHTransport>(credentials, sshHostKeyTrust());
        awaitValue(m_transport->connect());
        m_output.clear();
        m_outputOnOtherThread = false;
    }

    void cleanup()
    {
        awaitValue(m_transport->disconnect());
        m_transport.reset();
    }

    void shellSeesTheTerminalTypeAndSize()
    {
        SSHTransport::TerminalInputStream input;
        input.push(Input::resize(120, 40));
        input.push(Input::data("echo \"T=$TERM\"; stty size; printf '\\377\\376\\n'; exit\n"));
        awaitValue(m_transport->runTerminal(80, 24, input, collector()));
        QVERIFY2(m_output.contains("T=xterm-256color"), m_output.constData());
        QVERIFY2(m_output.contains("40 120"), m_output.constData());
        // Bytes that are no UTF-8 arrive unchanged.
        QVERIFY(m_output.contains("\xff\xfe"));
        QVERIFY(!m_outputOnOtherThread);
        QVERIFY(m_server.sshdLog().contains(QStringLiteral("Accepted password for kestrune+t")));
    }

    void finishedInputLeavesTheSessionRunning()
    {
        SSHTransport::TerminalInputStream input;
        input.push(Input::data("sleep 0.3; echo still-$((40+2)); exit\n"));
        input.finish();
        awaitValue(m_transport->runTerminal(80, 24, input, collector()));
        QVERIFY2(m_output.contains("still-42"), m_output.constData());
    }

    void disconnectEndsARunningSession()
    {
        SSHTransport::TerminalInputStream input;
        auto outcome = startInBackground(m_transport->runTerminal(80, 24, input, collector()));
        input.push(Input::data("echo ready-$((1+1))\n"));
        QVERIFY(waitUntil([this] { return m_output.contains("ready-2"); }));
        awaitValue(m_transport->disconnect());
        QVERIFY(waitUntil([&outcome] { return outcome->done; }));
        const auto error = exceptionAs<SSHError>(outcome->error);
        QVERIFY(error && error->kind() == SSHError::Kind::sessionLost);
    }

    void withoutSessionNothingOpens()
    {
        awaitValue(m_transport->disconnect());
        const auto error = exceptionAs<RouterOSError>(
            awaitFailure(m_transport->runTerminal(80, 24, SSHTransport::TerminalInputStream(), collector())));
        QVERIFY(error && error->kind() == RouterOSError::Kind::notConnected);
    }

private:
    std::function<void(QByteArray)> collector()
    {
        QThread *testThread = QThread::currentThread();
        return [this, testThread](const QByteArray &bytes) {
            m_outputOnOtherThread = m_outputOnOtherThread || QThread::currentThread() != testThread;
            m_output += bytes;
        };
    }

    QByteArray m_output;
    bool m_outputOnOtherThread = false;
};

KESTRUNE_TEST_MAIN_CORE(TestSSHTransportTerminal)
#include "tst_SSHTransportTerminal.moc"
