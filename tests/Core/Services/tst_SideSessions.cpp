#include "Core/Async/ManualClock.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/SideSessions.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "Core/Networking/SimulatedRouter.h"

#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;
using Operation = RouterOSCommand::Operation;
using Fields = QMap<QString, QString>;
using Kind = RouterOSError::Kind;

Q_DECLARE_METATYPE(RouterOSCommand)

namespace {

RouterOSCredentials credentialsFor(const QString &host)
{
    return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

RouterOSCommand command(const QString &path, const Operation &operation, const Fields &arguments,
                        const QString &summary = QStringLiteral("Schritt"))
{
    return RouterOSCommand(path, operation, arguments, summary);
}

} // namespace

class TestSideSessions : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::shared_ptr<FakeRouter> shell;
    QList<RouterOSCredentials> shellCredentials;
    // The sessions under test, made from the service.
    std::optional<SideSessions> sessions;

    void connectRouter(const std::shared_ptr<FakeRouter> &target)
    {
        awaitValue(service->connect(credentialsFor(QStringLiteral("192.0.2.1")), factoryOf(target),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        target->log.clear();
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        router = std::make_shared<FakeRouter>();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shellCredentials.clear();
        const ConnectionService::ShellMaker makeShell = [this](const RouterOSCredentials &credentials) {
            shellCredentials.append(credentials);
            return std::shared_ptr<RouterOSShell>(shell);
        };
        service = testConnectionService(clock, activity, makeShell);
        sessions.emplace(*service);
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
    }

    void shellSessionsNeedCredentials()
    {
        QCOMPARE(routerErrorOf(awaitFailure(sessions->applyViaSSH(command(QStringLiteral("/ip pool"), Operation::add(), {})))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(sessions->flushConnections(QStringLiteral("10.0.0.0/24"), QStringLiteral("10.0.1.0/24")))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(sessions->uploadHotspotLoginPage({}, QStringLiteral("hotspot")))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(sessions->requestDeviceModeChange(QStringLiteral("hotspot=yes"), [](QString) {}))),
                 RouterOSError::notConnected());
        QVERIFY(shellCredentials.isEmpty());
    }

    void aShellSessionIsClosedAfterItsOperation()
    {
        connectRouter(router);
        const RouterOSCommand write = command(QStringLiteral("/ip hotspot profile"),
                                              Operation::set(QStringLiteral("name"), QStringLiteral("default")),
                                              {{QStringLiteral("html-directory"), QStringLiteral("flash/hotspot")}});
        awaitValue(sessions->applyViaSSH(write));
        QCOMPARE(shell->log, QStringList({QStringLiteral("connect"), QStringLiteral("end connect"),
                                          QStringLiteral("apply ") + write.cliLine(),
                                          QStringLiteral("end apply ") + write.cliLine(), QStringLiteral("disconnect")}));
        QCOMPARE(awaitValue(sessions->uploadHotspotLoginPage({{QStringLiteral("login.html"), "<html>"}}, QStringLiteral("hotspot"))),
                 QStringLiteral("flash/hotspot/1"));
        awaitValue(sessions->flushConnections(QStringLiteral("10.0.0.0/24"), QStringLiteral("10.0.1.0/24")));
        QCOMPARE(shell->disconnectCount, 3);
        QCOMPARE(shellCredentials.first(), *service->credentials());
        // The main connection was not used.
        QVERIFY(router->log.isEmpty());
    }

    void unsafeUploadsOpenNoSession_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder with a slash") << "hot/spot" << "login.html" << "Ungültiger Ordnername: hot/spot";
        QTest::newRow("empty level") << "hotspot" << "img//a.png" << "Ungültiger Dateipfad: img//a.png";
        QTest::newRow("dot level") << "hotspot" << "./login.html" << "Ungültiger Dateipfad: ./login.html";
        QTest::newRow("parent level") << "hotspot" << "../login.html" << "Ungültiger Dateipfad: ../login.html";
        QTest::newRow("leading slash") << "hotspot" << "/login.html" << "Ungültiger Dateipfad: /login.html";
        QTest::newRow("control character") << "hotspot" << "log\tin.html" << "Ungültiger Dateipfad: log\tin.html";
    }
    void unsafeUploadsOpenNoSession()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(QString, failure);
        connectRouter(router);
        QCOMPARE(routerErrorOf(awaitFailure(sessions->uploadHotspotLoginPage({{path, "x"}}, folder))),
                 RouterOSError::invalidResponse(failure));
        QVERIFY(shell->log.isEmpty());
        QVERIFY(shellCredentials.isEmpty());
    }

    void aFailedShellOperationStillClosesTheSession()
    {
        connectRouter(router);
        shell->refuse = [](const RouterOSCommand &) { return std::optional(RouterOSError::invalidResponse(QStringLiteral("failure: bad"))); };
        const std::exception_ptr failure = awaitFailure(
            sessions->applyViaSSH(command(QStringLiteral("/ip pool"), Operation::add(), {{QStringLiteral("name"), QStringLiteral("x")}})));
        QCOMPARE(routerErrorOf(failure), RouterOSError::invalidResponse(QStringLiteral("failure: bad")));
        QCOMPARE(shell->log.last(), QStringLiteral("disconnect"));

        // A failed connect is passed on; the shell is not disconnected.
        shell->connectFailure = RouterOSError::untrustedSSHHostKey(QStringLiteral("AB"));
        shell->disconnectCount = 0;
        QCOMPARE(routerErrorOf(awaitFailure(sessions->flushConnections(QStringLiteral("a"), QStringLiteral("b")))),
                 RouterOSError::untrustedSSHHostKey(QStringLiteral("AB")));
        QCOMPARE(shell->disconnectCount, 0);
    }

    void cancellingADeviceModeChangeClosesItsSession()
    {
        connectRouter(router);
        shell->closeGate(QStringLiteral("requestDeviceModeChange"));
        QStringList output;
        shell->deviceModeOutput = {QStringLiteral("update: please activate by turning power off or pressing reset")};
        CancelToken cancel;
        const auto request = startInBackground(sessions->requestDeviceModeChange(QStringLiteral("hotspot=yes"),
                                                               [&output](QString line) { output.append(line); }, cancel));
        QVERIFY(waitUntil([&] { return !output.isEmpty(); }));
        QVERIFY(!request->done);
        cancel.cancel();
        QVERIFY(waitUntil([&] { return request->done; }));
        QVERIFY(request->error);
        QVERIFY(shell->log.contains(QStringLiteral("requestDeviceModeChange hotspot=yes")));
    }

    void theTestEnvironmentAppliesOnTheSimulatedRouter()
    {
        ConnectionService plain(FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
                                FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)),
                                ConnectionService::Environment{&clock, &activity, {}, {}, {}});
        awaitValue(plain.connect(credentialsFor(QString(SimulatedRouter::reservedHost))));
        const QString name = QStringLiteral("pool-%1").arg(QDateTime::currentMSecsSinceEpoch());
        awaitValue(SideSessions(plain).applyViaSSH(command(QStringLiteral("/ip pool"), Operation::add(),
                                            {{QStringLiteral("name"), name}, {QStringLiteral("ranges"), QStringLiteral("10.9.0.2-10.9.0.9")}})));
        const RouterOSMenuItemList pools = awaitValue(plain.fetchMenuItems(QStringLiteral("/ip pool")));
        QVERIFY(std::any_of(pools.cbegin(), pools.cend(),
                            [&name](const RouterOSMenuItem &pool) { return pool.value(QStringLiteral("name")) == name; }));
        awaitValue(plain.disconnect());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSideSessions)
#include "tst_SideSessions.moc"
