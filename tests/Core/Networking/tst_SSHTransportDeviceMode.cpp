#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SSHError.h"
#include "Core/Networking/SSHTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <mutex>

using namespace std::chrono_literals;

namespace {

const QString hotspotCommand = QStringLiteral("/system device-mode update hotspot=yes");

// The messages handed to onOutput, which runs on the SSH worker thread.
class Messages
{
public:
    std::function<void(QString)> receiver()
    {
        return [this](const QString &message) {
            std::lock_guard lock(m_mutex);
            m_messages << message;
        };
    }
    QStringList all() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_messages;
};

} // namespace

class TestSSHTransportDeviceMode : public QObject, SSHTransportFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(m_server);
    }

    void init() { resetServer(); }

    void countdownThatEndsIsNotAConfirmation()
    {
        m_server.setAnswer(hotspotCommand, SSHTestAnswer()
                                                .out("  update: please activate by turning power off\r\n"
                                                     "  or pressing reset button\r\n  in 5 min\r\n")
                                                .pause(300)
                                                .out(" \r\n \r\n")
                                                .pause(300)
                                                .out("  in 4 min\r\n"));
        auto transport = connectedTransport(m_server);
        Messages messages;
        QCOMPARE(awaitValue(transport->requestDeviceModeChange("hotspot=yes", messages.receiver())), false);
        QCOMPARE(messages.all(), (QStringList{"in 5 min", "in 4 min"}));
        QCOMPARE(m_server.commands(), QStringList{hotspotCommand});
        awaitValue(transport->disconnect());
    }

    void refusalNamesTheWholeCommand()
    {
        m_server.setAnswer("/system device-mode update fetch=yes", SSHTestAnswer::output("failure: not allowed\r\n", 1));
        auto transport = connectedTransport(m_server);
        const auto error = exceptionAs<RouterOSError>(
            awaitFailure(transport->requestDeviceModeChange("fetch=yes", {})));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(QStringLiteral(
                             "RouterOS meldete Fehler (Exit-Code 1) für \"/system device-mode update fetch=yes\"")));
        awaitValue(transport->disconnect());
    }

    void droppedSession_data()
    {
        QTest::addColumn<bool>("afterOutput");
        QTest::newRow("after a message: confirmed") << true;
        QTest::newRow("before any message: failure") << false;
    }
    void droppedSession()
    {
        QFETCH(bool, afterOutput);
        SSHTestAnswer answer;
        if (afterOutput)
            answer.out("  in 5 min\r\n").pause(300);
        m_server.setAnswer(hotspotCommand, answer.dropSession());
        auto transport = connectedTransport(m_server);
        auto task = transport->requestDeviceModeChange("hotspot=yes", {});
        if (afterOutput) {
            QCOMPARE(awaitValue(std::move(task)), true);
        } else {
            const auto error = exceptionAs<SSHError>(awaitFailure(std::move(task)));
            QVERIFY(error && error->kind() == SSHError::Kind::sessionLost);
        }
        awaitValue(transport->disconnect());
    }

    void silenceAfterALateFirstMessageIsAConfirmation()
    {
        ManualClock clock;
        auto transport = connectedTransport(m_server, clock);
        m_server.setAnswer(hotspotCommand,
                            SSHTestAnswer().waitForGate("first").out("  in 5 min\r\n").waitForGate("never"));
        Messages messages;
        auto outcome = startInBackground(transport->requestDeviceModeChange("hotspot=yes", messages.receiver()));
        QVERIFY(waitUntil([this] { return m_server.commands().contains(hotspotCommand); }));
        // 25 s without a word do not count as no answer yet.
        for (int second = 0; second < 25; ++second) {
            QVERIFY(waitUntil([&clock] { return clock.pendingSleepCount() == 1; }));
            clock.advance(1s);
        }
        m_server.openGate("first");
        QVERIFY(waitUntil([&messages] { return !messages.all().isEmpty(); }));
        QVERIFY(!outcome->done);
        QVERIFY(advanceUntil(clock, 1s, [&outcome] { return outcome->done; }, 15));
        QVERIFY(!outcome->error);
        QCOMPARE(outcome->value, std::optional<bool>(true));
        QCOMPARE(messages.all(), QStringList{"in 5 min"});
        m_server.openGate("never");
        awaitValue(transport->disconnect());
    }

    void noMessageAtAllIsNoAnswer()
    {
        ManualClock clock;
        auto transport = connectedTransport(m_server, clock);
        m_server.setAnswer(hotspotCommand, SSHTestAnswer().waitForGate("mute"));
        auto outcome = startInBackground(transport->requestDeviceModeChange("hotspot=yes", {}));
        QVERIFY(waitUntil([this] { return m_server.commands().contains(hotspotCommand); }));
        QVERIFY(advanceUntil(clock, 1s, [&outcome] { return outcome->done; }, 40));
        const auto error = exceptionAs<RouterOSError>(outcome->error);
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::transportUnavailable(
                             QStringLiteral("Zeitüberschreitung — Router antwortet nicht.")));
        m_server.openGate("mute");
        awaitValue(transport->disconnect());
    }

    void onlyAFeatureSwitchedOnIsSent_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("switched off") << QStringLiteral("hotspot=no");
        QTest::newRow("no value") << QStringLiteral("hotspot");
        QTest::newRow("the mode itself") << QStringLiteral("mode=advanced");
        QTest::newRow("unknown feature") << QStringLiteral("teleport=yes");
        QTest::newRow("a second command") << QStringLiteral("hotspot=yes; /system reset-configuration");
        QTest::newRow("a second property") << QStringLiteral("hotspot=yes fetch=yes");
    }
    void onlyAFeatureSwitchedOnIsSent()
    {
        QFETCH(QString, setting);
        auto transport = connectedTransport(m_server);
        const auto error = exceptionAs<RouterOSError>(awaitFailure(transport->requestDeviceModeChange(setting, {})));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(QStringLiteral("Ungültige Device-Mode-Einstellung: ") + setting));
        QCOMPARE(m_server.commands(), QStringList());
        awaitValue(transport->disconnect());

        const auto notConnected = exceptionAs<RouterOSError>(
            awaitFailure(transport->requestDeviceModeChange("hotspot=yes", {})));
        QVERIFY(notConnected && notConnected->kind() == RouterOSError::Kind::notConnected);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSSHTransportDeviceMode)
#include "tst_SSHTransportDeviceMode.moc"
