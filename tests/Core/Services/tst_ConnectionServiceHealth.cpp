#include "Core/Async/ManualClock.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Networking/NotificationHub.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;
using State = ConnectionState;

namespace {

RouterOSCredentials credentials()
{
    return RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

const QString probeLine = QStringLiteral("fetchMenuItems /system identity");

} // namespace

class TestConnectionServiceHealth : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    // Whether the router answers REST and SSH connects right now.
    bool restUp = true;
    bool sshUp = true;
    // A certificate the REST connects meet that is not the trusted one.
    std::optional<QString> untrustedCertificate;
    QList<std::shared_ptr<FakeRouter>> built;
    // Reconnect progress as the screens see it: "attempt/countdown".
    QStringList progress;

    ConnectionService::TransportFactory factory(RouterOSTransportKind kind)
    {
        return [this, kind] {
            auto router = std::make_shared<FakeRouter>(kind);
            const bool up = kind == RouterOSTransportKind::rest ? restUp : sshUp;
            if (!up)
                router->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("Router antwortet nicht."));
            else if (kind == RouterOSTransportKind::rest && untrustedCertificate)
                router->connectFailure = RouterOSError::untrustedCertificate(*untrustedCertificate);
            built.append(router);
            return std::shared_ptr<RouterOSTransport>(router);
        };
    }

    std::shared_ptr<FakeRouter> active() const
    {
        for (const auto &router : built) {
            if (router.get() == service->activeTransport().get())
                return router;
        }
        return {};
    }

    void connectNow()
    {
        awaitValue(service->connect(credentials(), factory(RouterOSTransportKind::rest),
                                   factory(RouterOSTransportKind::ssh)));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
    }

    int probes() const
    {
        int count = 0;
        for (const auto &router : built)
            count += router->log.count(probeLine);
        return count;
    }

    void loseTheRouter()
    {
        restUp = false;
        sshUp = false;
        active()->failingMenus.insert(QStringLiteral("/system identity"),
                                      RouterOSError::transportUnavailable(QStringLiteral("weg")));
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        restUp = sshUp = true;
        untrustedCertificate.reset();
        built.clear();
        progress.clear();
        activity.setActive(true);
        service = testConnectionService(clock, activity);
        QObject::connect(service.get(), &ConnectionService::reconnectChanged, this, [this] {
            const std::optional<int> seconds = service->secondsUntilNextReconnectAttempt();
            const QString entry = QStringLiteral("%1/%2").arg(service->reconnectAttemptCount())
                                      .arg(seconds ? QString::number(*seconds) : QStringLiteral("-"));
            if (service->isReconnecting() && (progress.isEmpty() || progress.last() != entry))
                progress.append(entry);
        });
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
        QCOMPARE(clock.pendingSleepCount(), 0);
    }

    void probesEveryThirtySecondsWhileActive()
    {
        connectNow();
        QCOMPARE(probes(), 0);
        clock.advance(29999ms);
        drainPostedEvents();
        QCOMPARE(probes(), 0);
        clock.advance(1ms);
        QVERIFY(waitUntil([this] { return probes() == 1; }));
        QVERIFY(waitUntil([this] { return clock.pendingSleepCount() == 1; }));
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return probes() == 2; }));
        QVERIFY(!service->isReconnecting());
    }

    void inTheBackgroundOnlyActivationProbes()
    {
        connectNow();
        activity.setActive(false);
        clock.advance(30s);
        drainPostedEvents();
        QCOMPARE(probes(), 0);
        activity.setActive(true);
        QVERIFY(waitUntil([this] { return probes() == 1; }));
    }

    void noProbeDuringAWrite()
    {
        connectNow();
        service->beginWrite();
        clock.advance(30s);
        drainPostedEvents();
        QCOMPARE(probes(), 0);
        service->endWrite();
        QVERIFY(waitUntil([this] { return clock.pendingSleepCount() == 1; }));
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return probes() == 1; }));
    }

    void aFailedProbeReconnectsWithACountdown()
    {
        connectNow();
        const std::shared_ptr<FakeRouter> lost = active();
        loseTheRouter();
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return service->secondsUntilNextReconnectAttempt() == 5; }));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QVERIFY(advanceUntil(clock, 1s, [this] { return service->reconnectAttemptCount() == 2; }, 200));
        QCOMPARE(progress, QStringList({QStringLiteral("0/-"), QStringLiteral("1/-"), QStringLiteral("1/5"),
                                        QStringLiteral("1/4"), QStringLiteral("1/3"), QStringLiteral("1/2"),
                                        QStringLiteral("1/1"), QStringLiteral("1/-"), QStringLiteral("2/-"),
                                        QStringLiteral("2/5")}));

        // The router is back over SSH only: the same attempt takes SSH.
        sshUp = true;
        QVERIFY(advanceUntil(clock, 1s, [this] { return !service->isReconnecting(); }, 200));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::ssh));
        QCOMPARE(service->reconnectAttemptCount(), 0);
        QVERIFY(!service->secondsUntilNextReconnectAttempt());
        // The lost transport was closed when it was replaced.
        QCOMPARE(lost->disconnectCount, 1);
        QCOMPARE(active()->kind(), RouterOSTransportKind::ssh);
    }

    void disconnectingDuringTheCountdownStopsTheLoop()
    {
        connectNow();
        loseTheRouter();
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return service->secondsUntilNextReconnectAttempt() == 5; }));
        const int transportsBefore = built.size();
        awaitValue(service->disconnect());
        QCOMPARE(service->state(), State::idle());
        QVERIFY(!service->isReconnecting());
        QCOMPARE(service->reconnectAttemptCount(), 0);
        QVERIFY(!service->secondsUntilNextReconnectAttempt());
        drainPostedEvents();
        clock.advance(10s);
        drainPostedEvents();
        QCOMPARE(built.size(), transportsBefore);
        QVERIFY(!service->secondsUntilNextReconnectAttempt());
    }

    // Back with a certificate that is not the trusted one: the loop stops and
    // asks, and does not carry on over SSH in silence.
    void anUntrustedCertificateStopsTheReconnect_data()
    {
        QTest::addColumn<QString>("trusted"); // empty: none stored before
        QTest::newRow("changed certificate") << "AA:AA";
        QTest::newRow("new certificate") << "";
    }
    void anUntrustedCertificateStopsTheReconnect()
    {
        QFETCH(QString, trusted);
        if (!trusted.isEmpty())
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)).trust(credentials().host, trusted);
        connectNow();
        const std::shared_ptr<FakeRouter> lost = active();
        loseTheRouter();
        restUp = true;
        sshUp = true;
        untrustedCertificate = QStringLiteral("BB:BB");
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return service->state() == State::needsCertificateConfirmation(QStringLiteral("BB:BB")); }));
        QCOMPARE(service->replacedCertificateFingerprint(),
                 trusted.isEmpty() ? std::nullopt : std::optional<QString>(trusted));
        QVERIFY(!service->isReconnecting());
        QCOMPARE(service->reconnectAttemptCount(), 0);
        QVERIFY(!service->activeTransport());
        QCOMPARE(lost->disconnectCount, 1);
        // Not one SSH transport after the loss, and nothing more while the question stands.
        const int builtNow = built.size();
        QCOMPARE(built.last()->kind(), RouterOSTransportKind::rest);
        drainPostedEvents();
        clock.advance(35s);
        drainPostedEvents();
        QCOMPARE(built.size(), builtNow);

        service->cancelPendingTrustConfirmation();
        QCOMPARE(service->state(), State::idle());
        QVERIFY(!service->replacedCertificateFingerprint());
    }

    // The service goes away while its reconnect loop waits: nothing of it is
    // touched when the waits end.
    void destroyedDuringTheCountdown()
    {
        connectNow();
        loseTheRouter();
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return service->secondsUntilNextReconnectAttempt() == 5; }));
        QVERIFY(advanceUntil(clock, 1s, [this] { return service->secondsUntilNextReconnectAttempt() == 1; }, 50));
        service.reset();
        clock.advance(1s);
        drainPostedEvents();
        clock.advance(10s);
        drainPostedEvents();
        QCOMPARE(clock.pendingSleepCount(), 0);
        service = testConnectionService(clock, activity);
    }

    void aDeclinedKeyIsNotAskedAgainWhileReconnecting()
    {
        connectNow();
        service->noteUntrustedSSHHostKey(QStringLiteral("AA"));
        service->cancelPendingTrustConfirmation();
        loseTheRouter();
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return service->isReconnecting(); }));
        NotificationHub::instance().postSSHHostKeyRejected({QStringLiteral("192.0.2.1"), QStringLiteral("AA"), false});
        QVERIFY(!service->pendingSSHTrustFingerprint());
        NotificationHub::instance().postSSHHostKeyRejected({QStringLiteral("192.0.2.1"), QStringLiteral("BB"), false});
        QCOMPARE(service->pendingSSHTrustFingerprint(), QStringLiteral("BB"));
    }

    void reconnectAfterRestart()
    {
        // Not connected: returns at once and starts nothing.
        awaitValue(service->reconnectAfterRestart());
        QVERIFY(built.isEmpty());

        connectNow();
        restUp = false;
        sshUp = false;
        bool returned = false;
        [](ConnectionService *connection, bool &done) -> QCoro::Task<void> {
            co_await connection->reconnectAfterRestart();
            done = true;
        }(service.get(), returned);
        QVERIFY(waitUntil([this] { return service->secondsUntilNextReconnectAttempt() == 5; }));
        QCOMPARE(service->reconnectAttemptCount(), 1);
        restUp = true;
        QVERIFY(advanceUntil(clock, 1s, [&returned] { return returned; }, 200));
        QVERIFY(!service->isReconnecting());
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
    }

    void reconnectAfterRestartWaitsForARunningLoop()
    {
        connectNow();
        loseTheRouter();
        clock.advance(30s);
        QVERIFY(waitUntil([this] { return service->secondsUntilNextReconnectAttempt() == 5; }));
        bool returned = false;
        [](ConnectionService *connection, bool &done) -> QCoro::Task<void> {
            co_await connection->reconnectAfterRestart();
            done = true;
        }(service.get(), returned);
        const int transportsBefore = built.size();
        restUp = true;
        QVERIFY(advanceUntil(clock, 1s, [&returned] { return returned; }, 200));
        QVERIFY(!service->isReconnecting());
        // Only the probe's loop made attempts.
        QCOMPARE(built.size(), transportsBefore + 1);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestConnectionServiceHealth)
#include "tst_ConnectionServiceHealth.moc"
