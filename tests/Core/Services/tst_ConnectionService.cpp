#include "Core/Async/ManualClock.h"
#include "Core/Models/PlatformError.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Networking/NotificationHub.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SignalGroupSpy.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;
using State = ConnectionState;

namespace {

const QString fingerprintA = QStringLiteral("AA:") + QStringLiteral("11:").repeated(30) + QStringLiteral("11");
const QString fingerprintB = QStringLiteral("BB:") + QStringLiteral("22:").repeated(30) + QStringLiteral("22");

RouterOSCredentials credentialsFor(const QString &host)
{
    return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

FingerprintTrustStore certificates()
{
    return FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey));
}

FingerprintTrustStore hostKeys() { return FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)); }

RouterOSMenuItem item(const QString &id, const QMap<QString, QString> &fields) { return RouterOSMenuItem{id, fields}; }

} // namespace

class TestConnectionService : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    // Transports the service built through its makers, in order.
    QList<std::shared_ptr<FakeRouter>> restBuilt;
    QList<std::shared_ptr<FakeRouter>> sshBuilt;
    std::function<void(FakeRouter &, const FingerprintTrustStore &)> prepareRest;
    std::function<void(FakeRouter &, const FingerprintTrustStore &)> prepareSSH;
    std::shared_ptr<FakeRouter> shell;
    int shellsMade = 0;

    ConnectionService::Environment environment()
    {
        ConnectionService::Environment environment;
        environment.clock = &clock;
        environment.activity = &activity;
        environment.makeRestTransport = [this](const RouterOSCredentials &, const FingerprintTrustStore &trust) {
            auto router = std::make_shared<FakeRouter>(RouterOSTransportKind::rest);
            if (prepareRest)
                prepareRest(*router, trust);
            restBuilt.append(router);
            return std::shared_ptr<RouterOSTransport>(router);
        };
        environment.makeSSHTransport = [this](const RouterOSCredentials &, const FingerprintTrustStore &trust) {
            auto router = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
            if (prepareSSH)
                prepareSSH(*router, trust);
            sshBuilt.append(router);
            return std::shared_ptr<RouterOSTransport>(router);
        };
        environment.makeShell = [this](const RouterOSCredentials &) {
            ++shellsMade;
            return std::shared_ptr<RouterOSShell>(shell);
        };
        return environment;
    }

    void connectTo(const QString &host) { awaitValue(service->connect(credentialsFor(host))); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        restBuilt.clear();
        sshBuilt.clear();
        prepareRest = {};
        prepareSSH = {};
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shellsMade = 0;
        service = std::make_unique<ConnectionService>(certificates(), hostKeys(), environment());
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
    }

    void startsIdleWithNothingPublished()
    {
        QCOMPARE(service->state(), State::idle());
        QVERIFY(!service->credentials());
        QVERIFY(!service->deviceInfo());
        QVERIFY(service->interfaces().isEmpty());
        QVERIFY(!service->activeTransport());
        QCOMPARE(service->writeGeneration(), 0);
        QVERIFY(!service->sessionBackup().sessionBackupIsDue());
    }

    void testEnvironmentUsesTheSimulatedRouterWithoutNetwork()
    {
        connectTo(QString(SimulatedRouter::reservedHost));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(service->deviceInfo()->boardName, QStringLiteral("hAP lite"));
        QCOMPARE(service->routerBoardInfo()->model, QStringLiteral("RB941-2nD"));
        QVERIFY(!service->interfaces().isEmpty());
        QCOMPARE(service->activeTransport().get(), SimulatedRouter::shared().get());
        // No REST or SSH transport was ever made: nothing touched the network.
        QVERIFY(restBuilt.isEmpty());
        QVERIFY(sshBuilt.isEmpty());
    }

    void aHostDifferingInLetterCaseIsARealRouter()
    {
        connectTo(QStringLiteral("Testumgebung.invalid"));
        QCOMPARE(restBuilt.size(), 1);
        QVERIFY(service->activeTransport().get() != SimulatedRouter::shared().get());
    }

    void untrustedCertificateAsksAndDoesNotTrySSH()
    {
        prepareRest = [](FakeRouter &router, const FingerprintTrustStore &trust) {
            if (trust.fingerprint(QStringLiteral("192.0.2.1")) != fingerprintA)
                router.connectFailure = RouterOSError::untrustedCertificate(fingerprintA);
        };
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(service->state(), State::needsCertificateConfirmation(fingerprintA));
        QCOMPARE(service->credentials()->host, QStringLiteral("192.0.2.1"));
        QVERIFY(sshBuilt.isEmpty());

        awaitValue(service->trustCurrentCertificateAndRetry(fingerprintA));
        QCOMPARE(certificates().fingerprint(QStringLiteral("192.0.2.1")), fingerprintA);
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(restBuilt.size(), 2);
    }

    void outcomesOfRestAndSSH_data()
    {
        QTest::addColumn<std::optional<RouterOSError>>("restFailure");
        QTest::addColumn<std::optional<RouterOSError>>("sshFailure");
        QTest::addColumn<State>("expected");
        const RouterOSError refused = RouterOSError::transportUnavailable(QStringLiteral("Verbindung abgelehnt."));
        const QString sshSentence = QStringLiteral("SSH-Anmeldung abgelehnt. Bitte Benutzername und Passwort prüfen.");
        QTest::newRow("REST refused, SSH works")
            << std::optional(refused) << std::optional<RouterOSError>() << State::connected(RouterOSTransportKind::ssh);
        QTest::newRow("both refuse the login: the SSH transport's sentence")
            << std::optional(RouterOSError::authenticationFailed())
            << std::optional(RouterOSError::transportUnavailable(sshSentence)) << State::failed(sshSentence);
        QTest::newRow("SSH meets an unknown key")
            << std::optional(refused) << std::optional(RouterOSError::untrustedSSHHostKey(fingerprintB))
            << State::needsSSHHostKeyConfirmation(fingerprintB);
    }

    void outcomesOfRestAndSSH()
    {
        QFETCH(std::optional<RouterOSError>, restFailure);
        QFETCH(std::optional<RouterOSError>, sshFailure);
        QFETCH(State, expected);
        prepareRest = [restFailure](FakeRouter &router, const FingerprintTrustStore &) { router.connectFailure = restFailure; };
        prepareSSH = [sshFailure](FakeRouter &router, const FingerprintTrustStore &) { router.connectFailure = sshFailure; };
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(service->state(), expected);
        QCOMPARE(sshBuilt.size(), 1);
        if (expected.is(State::Case::needsSSHHostKeyConfirmation)) {
            QCOMPARE(service->pendingSSHTrustFingerprint(), fingerprintB);
            QVERIFY(!service->pendingSSHTrustIsKeyChange());
        }
    }

    void aConnectThatReachesNoRouterLeavesNoneBehind_data()
    {
        QTest::addColumn<std::optional<RouterOSError>>("restFailure");
        QTest::addColumn<std::optional<RouterOSError>>("sshFailure");
        const RouterOSError refused = RouterOSError::transportUnavailable(QStringLiteral("Verbindung abgelehnt"));
        QTest::newRow("neither way answers") << std::optional(refused) << std::optional(refused);
        QTest::newRow("the login is refused") << std::optional(RouterOSError::authenticationFailed())
                                              << std::optional(RouterOSError::authenticationFailed());
        QTest::newRow("an unknown certificate")
            << std::optional(RouterOSError::untrustedCertificate(fingerprintB)) << std::optional<RouterOSError>();
        QTest::newRow("an unknown SSH key")
            << std::optional(refused) << std::optional(RouterOSError::untrustedSSHHostKey(fingerprintB));
    }

    void aConnectThatReachesNoRouterLeavesNoneBehind()
    {
        // Connected to A, a connect to B that fails: A's session is closed and
        // its details go; nothing asked of the connection reaches A.
        connectTo(QStringLiteral("192.0.2.1"));
        QVERIFY(service->state().isConnected());
        const std::shared_ptr<FakeRouter> routerA = restBuilt.last();
        routerA->menus.insert(QStringLiteral("/ip address"), RouterOSMenuItemList{item(QStringLiteral("*1"), {})});
        QFETCH(std::optional<RouterOSError>, restFailure);
        QFETCH(std::optional<RouterOSError>, sshFailure);
        prepareRest = [restFailure](FakeRouter &router, const FingerprintTrustStore &) { router.connectFailure = restFailure; };
        prepareSSH = [sshFailure](FakeRouter &router, const FingerprintTrustStore &) { router.connectFailure = sshFailure; };
        connectTo(QStringLiteral("192.0.2.2"));
        QVERIFY(!service->state().isConnected());
        QCOMPARE(service->credentials()->host, QStringLiteral("192.0.2.2"));
        QCOMPARE(routerA->disconnectCount, 1);
        QVERIFY(!service->hasActiveTransport());
        QVERIFY(!service->deviceInfo());
        QVERIFY(service->interfaces().isEmpty());
        const qsizetype callsBefore = routerA->log.size();
        QVERIFY(awaitFailure(service->fetchMenuItems(QStringLiteral("/ip address"))));
        QCOMPARE(routerA->log.size(), callsBefore);
    }

    void anUnknownKeyForATrustedHostIsAKeyChange()
    {
        hostKeys().trust(QStringLiteral("192.0.2.1"), fingerprintA);
        prepareRest = [](FakeRouter &router, const FingerprintTrustStore &) {
            router.connectFailure = RouterOSError::transportUnavailable(QStringLiteral("aus"));
        };
        prepareSSH = [](FakeRouter &router, const FingerprintTrustStore &) {
            router.connectFailure = RouterOSError::untrustedSSHHostKey(fingerprintB);
        };
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(service->state(), State::needsSSHHostKeyConfirmation(fingerprintB));
        QVERIFY(service->pendingSSHTrustIsKeyChange());

        // Accepting trusts the key and connects again.
        prepareSSH = [](FakeRouter &router, const FingerprintTrustStore &trust) {
            if (trust.fingerprint(QStringLiteral("192.0.2.1")) != fingerprintB)
                router.connectFailure = RouterOSError::untrustedSSHHostKey(fingerprintB);
        };
        service->confirmSSHHostKeyTrust(fingerprintB);
        QVERIFY(waitUntil([this] { return service->state().isConnected(); }));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::ssh));
        QCOMPARE(hostKeys().fingerprint(QStringLiteral("192.0.2.1")), fingerprintB);
        QVERIFY(!service->pendingSSHTrustFingerprint());
    }

    void restConnectWithAnUnknownSSHKeyLeavesItPending()
    {
        prepareSSH = [](FakeRouter &router, const FingerprintTrustStore &trust) {
            if (trust.fingerprint(QStringLiteral("192.0.2.1")) != fingerprintB)
                router.connectFailure = RouterOSError::untrustedSSHHostKey(fingerprintB);
        };
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(service->pendingSSHTrustFingerprint(), fingerprintB);

        // Another fingerprint than the pending one changes nothing.
        service->confirmSSHHostKeyTrust(fingerprintA);
        QCOMPARE(service->pendingSSHTrustFingerprint(), fingerprintB);
        QVERIFY(!hostKeys().hasTrustedKey(QStringLiteral("192.0.2.1")));

        service->confirmSSHHostKeyTrust(fingerprintB);
        QCOMPARE(hostKeys().fingerprint(QStringLiteral("192.0.2.1")), fingerprintB);
        QVERIFY(!service->pendingSSHTrustFingerprint());
        // Trusted without connecting again.
        QCOMPARE(restBuilt.size(), 1);
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
    }

    void aSuccessfulSSHProbeIsClosedAgain()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(sshBuilt.size(), 1);
        QCOMPARE(sshBuilt.first()->connectCount, 1);
        QCOMPARE(sshBuilt.first()->disconnectCount, 1);
    }

    void aFailingInterfaceReadFailsTheConnect()
    {
        prepareRest = [](FakeRouter &router, const FingerprintTrustStore &) {
            router.interfacesFailure = RouterOSError::invalidResponse(QStringLiteral("interface"));
        };
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(service->state(), State::failed(QStringLiteral("Unerwartete Antwort vom Router: interface")));
        QCOMPARE(service->deviceInfo()->boardName, QStringLiteral("hAP ac2"));
        QCOMPARE(service->activeTransport().get(), restBuilt.first().get());
        // The SSH probe runs whatever the first reads gave.
        QCOMPARE(sshBuilt.size(), 1);
    }

    void routerBoardInfo_data()
    {
        QTest::addColumn<RouterOSMenuItemList>("items");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<std::optional<RouterBoardInfo>>("expected");
        const QString unknown = QStringLiteral("unbekannt");
        QTest::newRow("no item") << RouterOSMenuItemList() << false << std::optional<RouterBoardInfo>();
        QTest::newRow("read fails") << RouterOSMenuItemList() << true << std::optional<RouterBoardInfo>();
        QTest::newRow("without upgrade-firmware")
            << RouterOSMenuItemList{item(QStringLiteral("singleton"),
                                            {{QStringLiteral("model"), QStringLiteral("RB5009")},
                                             {QStringLiteral("current-firmware"), QStringLiteral("7.15")}})}
            << false
            << std::optional(RouterBoardInfo{QStringLiteral("RB5009"), unknown, unknown, unknown,
                                             QStringLiteral("7.15"), unknown, unknown});
    }

    void routerBoardInfo()
    {
        QFETCH(RouterOSMenuItemList, items);
        QFETCH(bool, fails);
        QFETCH(std::optional<RouterBoardInfo>, expected);
        prepareRest = [items, fails](FakeRouter &router, const FingerprintTrustStore &) {
            router.menus.insert(QStringLiteral("/system routerboard"), items);
            if (fails)
                router.failingMenus.insert(QStringLiteral("/system routerboard"),
                                           RouterOSError::transportUnavailable(QStringLiteral("weg")));
        };
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(service->routerBoardInfo(), expected);
    }

    void cancellingWhileConnectedKeepsTheStateAndDeclinesTheKey()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        service->noteUntrustedSSHHostKey(fingerprintA);
        service->cancelPendingTrustConfirmation();
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QVERIFY(!service->pendingSSHTrustFingerprint());

        // Outside a reconnection a declined key is asked again.
        NotificationHub::instance().postSSHHostKeyRejected({QStringLiteral("192.0.2.1"), fingerprintA, true});
        QCOMPARE(service->pendingSSHTrustFingerprint(), fingerprintA);
        QVERIFY(service->pendingSSHTrustIsKeyChange());
    }

    void aFailedCallNotesOnlyAnUntrustedHostKey()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        QVERIFY(!service->noteIfUntrustedSSHHostKey(
            std::make_exception_ptr(RouterOSError::untrustedCertificate(fingerprintA))));
        QVERIFY(!service->noteIfUntrustedSSHHostKey(std::make_exception_ptr(RouterOSError::notConnected())));
        QVERIFY(!service->noteIfUntrustedSSHHostKey(std::make_exception_ptr(PlatformError(QStringLiteral("weg")))));
        QVERIFY(!service->noteIfUntrustedSSHHostKey(nullptr));
        QVERIFY(!service->pendingSSHTrustFingerprint());

        QVERIFY(service->noteIfUntrustedSSHHostKey(
            std::make_exception_ptr(RouterOSError::untrustedSSHHostKey(fingerprintA))));
        QCOMPARE(service->pendingSSHTrustFingerprint(), fingerprintA);
        QVERIFY(!service->pendingSSHTrustIsKeyChange());
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
    }

    void cancellingAConfirmationGoesIdle()
    {
        prepareRest = [](FakeRouter &router, const FingerprintTrustStore &) {
            router.connectFailure = RouterOSError::untrustedCertificate(fingerprintA);
        };
        connectTo(QStringLiteral("192.0.2.1"));
        service->cancelPendingTrustConfirmation();
        QCOMPARE(service->state(), State::idle());
        QVERIFY(service->credentials());
    }

    void rejectionsFromSessionThreads()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        const auto postFromAnotherThread = [](const SSHHostKeyRejection &rejection) {
            std::thread([rejection] { NotificationHub::instance().postSSHHostKeyRejected(rejection); }).join();
        };
        postFromAnotherThread({QStringLiteral("192.0.2.99"), fingerprintA, false});
        drainPostedEvents();
        QVERIFY(!service->pendingSSHTrustFingerprint());

        postFromAnotherThread({QStringLiteral("192.0.2.1"), fingerprintB, false});
        QVERIFY(waitUntil([this] { return service->pendingSSHTrustFingerprint() == fingerprintB; }));
    }

    void disconnectResetsTheSession()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        const std::shared_ptr<FakeRouter> transport = restBuilt.first();
        service->sessionBackup().setHasExpertToolBackedUpThisSession(true);
        service->sessionBackup().setLastManualBackupDate(clock.now());
        service->setPendingRestoreCheckHost(QStringLiteral("192.0.2.7"));
        service->noteUntrustedSSHHostKey(fingerprintA);
        service->beginWrite();
        service->endWrite();

        awaitValue(service->disconnect());
        QCOMPARE(service->state(), State::idle());
        QCOMPARE(transport->disconnectCount, 1);
        QVERIFY(!service->activeTransport());
        QVERIFY(!service->credentials());
        QVERIFY(!service->deviceInfo());
        QVERIFY(!service->routerBoardInfo());
        QVERIFY(service->interfaces().isEmpty());
        QVERIFY(!service->sessionBackup().hasExpertToolBackedUpThisSession());
        QVERIFY(!service->sessionBackup().lastManualBackupDate());
        QVERIFY(!service->pendingSSHTrustFingerprint());
        QCOMPARE(service->pendingRestoreCheckHost(), QStringLiteral("192.0.2.7"));
        QCOMPARE(service->writeGeneration(), 1);

        // Without a transport it still ends in idle.
        awaitValue(service->disconnect());
        QCOMPARE(service->state(), State::idle());
    }

    void aReplacedTransportIsClosed()
    {
        connectTo(QStringLiteral("192.0.2.1"));
        connectTo(QStringLiteral("192.0.2.2"));
        QCOMPARE(restBuilt.size(), 2);
        QCOMPARE(restBuilt.at(0)->disconnectCount, 1);
        QCOMPARE(restBuilt.at(1)->disconnectCount, 0);
        QCOMPARE(service->activeTransport().get(), restBuilt.at(1).get());
    }

    void disconnectingDuringAConnectLeavesNothingOpen()
    {
        prepareRest = [](FakeRouter &router, const FingerprintTrustStore &) {
            router.closeGate(QStringLiteral("connect"));
        };
        QCoro::Task<void> connecting = service->connect(credentialsFor(QStringLiteral("192.0.2.1")));
        QCOMPARE(service->state(), State::connecting());
        awaitValue(service->disconnect());
        restBuilt.first()->openGate(QStringLiteral("connect"));
        awaitValue(std::move(connecting));

        QCOMPARE(service->state(), State::idle());
        QVERIFY(!service->activeTransport());
        QVERIFY(!service->credentials());
        QCOMPARE(restBuilt.first()->disconnectCount, 1);
        QVERIFY(sshBuilt.isEmpty());
    }

    // Steps: "<host>/<serial>" connects (serial "-": the router names none),
    // "off" disconnects. The generation moves for another host, or for
    // another serial number at the same host where both are known.
    void theRouterGenerationMovesOnlyForAnotherRouter_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("generation");
        QTest::newRow("the first router") << QStringList{"192.0.2.1/S1"} << 0;
        QTest::newRow("another host") << QStringList{"192.0.2.1/S1", "192.0.2.2/S2"} << 1;
        QTest::newRow("another host with the same serial") << QStringList{"192.0.2.1/S1", "192.0.2.2/S1"} << 1;
        QTest::newRow("the same router after a disconnect") << QStringList{"192.0.2.1/S1", "off", "192.0.2.1/S1"} << 0;
        QTest::newRow("another serial at the same host") << QStringList{"192.0.2.1/S1", "192.0.2.1/S2"} << 1;
        QTest::newRow("the same host naming no serial") << QStringList{"192.0.2.1/S1", "192.0.2.1/-"} << 0;
        QTest::newRow("a serial named later") << QStringList{"192.0.2.1/-", "192.0.2.1/S1"} << 0;
        QTest::newRow("back and forth") << QStringList{"192.0.2.1/S1", "192.0.2.2/S2", "192.0.2.1/S1"} << 2;
    }

    void theRouterGenerationMovesOnlyForAnotherRouter()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, generation);
        QSignalSpy changes(service.get(), &RouterAccess::routerChanged);
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("off")) {
                awaitValue(service->disconnect());
                continue;
            }
            const QString host = step.section(u'/', 0, 0);
            const QString serial = step.section(u'/', 1, 1);
            prepareRest = [serial](FakeRouter &router, const FingerprintTrustStore &) {
                if (serial != QLatin1String("-"))
                    router.menus.insert(QStringLiteral("/system routerboard"),
                                        RouterOSMenuItemList{item(QStringLiteral("singleton"),
                                                                  {{QStringLiteral("model"), QStringLiteral("RB5009")},
                                                                   {QStringLiteral("serial-number"), serial}})});
            };
            connectTo(host);
            QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        }
        QCOMPARE(service->routerGeneration(), quint64(generation));
        QCOMPARE(changes.size(), generation);
        if (generation > 0)
            QCOMPARE(changes.last().first().toULongLong(), quint64(generation));
    }

    // Screens learn of another router before they see it connected, and
    // that router owes its own session backup.
    void anotherSerialIsAnnouncedBeforeTheConnectedState()
    {
        const auto serialNumber = [](const QString &serial) {
            return [serial](FakeRouter &router, const FingerprintTrustStore &) {
                router.menus.insert(QStringLiteral("/system routerboard"),
                                    RouterOSMenuItemList{item(QStringLiteral("singleton"),
                                                              {{QStringLiteral("serial-number"), serial}})});
            };
        };
        prepareRest = serialNumber(QStringLiteral("S1"));
        connectTo(QStringLiteral("192.0.2.1"));
        service->sessionBackup().setHasExpertToolBackedUpThisSession(true);
        QStringList seen;
        QObject watch;
        QObject::connect(service.get(), &RouterAccess::routerChanged, &watch, [&] { seen << "router"; });
        QObject::connect(service.get(), &RouterAccess::stateChanged, &watch, [&] {
            seen << (service->state().isConnected() ? "connected" : "other");
        });
        prepareRest = serialNumber(QStringLiteral("S2"));
        connectTo(QStringLiteral("192.0.2.1"));
        QCOMPARE(seen.mid(seen.indexOf("router")), (QStringList{"router", "connected"}));
        QVERIFY(service->sessionBackup().sessionBackupIsDue());
    }

    void aConnectOpensTheBackupSession()
    {
        QVERIFY(!service->sessionBackup().sessionBackupIsDue());
        connectTo(QStringLiteral("192.0.2.1"));
        QVERIFY(service->sessionBackup().sessionBackupIsDue());
        awaitValue(service->disconnect());
        QVERIFY(!service->sessionBackup().sessionBackupIsDue());
    }

    void restoreResultIsFetchedAfterTheConnectToItsHost()
    {
        shell->diagnosticOutput = QStringLiteral(
            "jan/02 10:00:01 script,error error while running run-after-reset script: first\r\n"
            "jan/02 10:00:02 script,error error while running run-after-reset script:  line 12 bad value \t\r\n"
            "jan/02 10:00:03 system,info router rebooted\r\n");
        service->setPendingRestoreCheckHost(QStringLiteral("192.0.2.9"));
        connectTo(QStringLiteral("192.0.2.1"));
        // Another router's check stays pending.
        QCOMPARE(service->pendingRestoreCheckHost(), QStringLiteral("192.0.2.9"));
        awaitValue(service->disconnect());

        connectTo(QStringLiteral("192.0.2.9"));
        QVERIFY(!service->pendingRestoreCheckHost());
        clock.advance(19999ms);
        drainPostedEvents();
        QCOMPARE(shellsMade, 0);
        clock.advance(1ms);
        QVERIFY(waitUntil([this] { return service->restoreScriptError().has_value(); }));
        QCOMPARE(*service->restoreScriptError(), QStringLiteral("line 12 bad value"));
        QCOMPARE(shell->log,
                 QStringList({QStringLiteral("connect"), QStringLiteral("end connect"),
                              QStringLiteral("runDiagnosticCommand /log print without-paging where "
                                             "message~\"run-after-reset script\""),
                              QStringLiteral("end runDiagnosticCommand /log print without-paging where "
                                             "message~\"run-after-reset script\""),
                              QStringLiteral("disconnect")}));
        QCOMPARE(shell->disconnectCount, 1);
    }

    void aCleanRestoreLeavesTheErrorAlone()
    {
        service->setRestoreScriptError(QStringLiteral("older"));
        shell->diagnosticOutput = QStringLiteral("jan/02 10:00:03 system,info router rebooted\n");
        service->setPendingRestoreCheckHost(QStringLiteral("192.0.2.9"));
        connectTo(QStringLiteral("192.0.2.9"));
        clock.advance(20s);
        QVERIFY(waitUntil([this] { return shell->disconnectCount == 1; }));
        QCOMPARE(service->restoreScriptError(), QStringLiteral("older"));
    }

    void theRestoreCheckStopsWhenTheRouterIsNoLongerConnected()
    {
        shell->diagnosticOutput = QStringLiteral("error while running run-after-reset script: x\n");
        service->setPendingRestoreCheckHost(QStringLiteral("192.0.2.9"));
        connectTo(QStringLiteral("192.0.2.9"));
        connectTo(QStringLiteral("192.0.2.10"));
        clock.advance(20s);
        drainPostedEvents();
        QCOMPARE(shellsMade, 0);
        QVERIFY(!service->restoreScriptError());
    }

    // One step, and the groups it announces: every assignment of a field
    // announces the field's group, also when the value stays the same, and
    // no other group is announced.
    void everyAssignmentIsAnnounced_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("no trust question to cancel") << QStringLiteral("cancel") << QStringList{"trustQuestionChanged()"};
        QTest::newRow("a host key to decide on") << QStringLiteral("hostKey") << QStringList{"trustQuestionChanged()"};
        QTest::newRow("no restore-script error, again")
            << QStringLiteral("restoreError") << QStringList{"restoreScriptErrorChanged()"};
        QTest::newRow("a write") << QStringLiteral("write") << QStringList{"writeGenerationChanged(qint64)"};
        QTest::newRow("a connect") << QStringLiteral("connect")
                                   << QStringList{"stateChanged()", "credentialsChanged()", "routerDetailsChanged()",
                                                  "trustQuestionChanged()"};
        QTest::newRow("a connect to another router")
            << QStringLiteral("otherRouter")
            << QStringList{"stateChanged()", "credentialsChanged()", "routerDetailsChanged()", "trustQuestionChanged()",
                           "routerChanged(quint64)"};
        QTest::newRow("a disconnect") << QStringLiteral("disconnect")
                                      << QStringList{"stateChanged()", "credentialsChanged()", "routerDetailsChanged()",
                                                     "trustQuestionChanged()"};
    }

    void everyAssignmentIsAnnounced()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, announced);
        if (step == QLatin1String("disconnect") || step == QLatin1String("otherRouter"))
            connectTo(QStringLiteral("192.0.2.1"));
        // In this order; spies: their connections end with them, before the cleanup's disconnect.
        const SignalGroupSpy groups(service.get(),
                                    {"stateChanged()", "credentialsChanged()", "routerDetailsChanged()",
                                     "reconnectChanged()", "trustQuestionChanged()", "restoreScriptErrorChanged()",
                                     "routerChanged(quint64)", "writeGenerationChanged(qint64)"});
        QVERIFY2(groups.isValid(), qPrintable(groups.missing().join(QLatin1Char(' '))));

        if (step == QLatin1String("cancel")) {
            service->cancelPendingTrustConfirmation();
        } else if (step == QLatin1String("hostKey")) {
            service->noteUntrustedSSHHostKey(fingerprintA);
        } else if (step == QLatin1String("restoreError")) {
            service->setRestoreScriptError(std::nullopt);
        } else if (step == QLatin1String("write")) {
            service->beginWrite();
            service->endWrite();
        } else if (step == QLatin1String("connect")) {
            connectTo(QStringLiteral("192.0.2.1"));
        } else if (step == QLatin1String("otherRouter")) {
            connectTo(QStringLiteral("192.0.2.2"));
        } else {
            awaitValue(service->disconnect());
        }
        QCOMPARE(groups.emitted(), announced);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestConnectionService)
#include "tst_ConnectionService.moc"
