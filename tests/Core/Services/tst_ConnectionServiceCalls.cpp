#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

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

RouterOSError refusal() { return RouterOSError::invalidResponse(QStringLiteral("failure: already have such entry")); }

// Runs a task in the background and remembers how it ended.
template<typename T>
struct Running
{
    bool finished = false;
    std::optional<T> value;
    std::exception_ptr failure;

    explicit Running(QCoro::Task<T> task) { run(std::move(task), this); }

    static QCoro::Task<void> run(QCoro::Task<T> task, Running *self)
    {
        try {
            T value = co_await task;
            self->value.emplace(std::move(value));
        } catch (...) {
            self->failure = std::current_exception();
        }
        self->finished = true;
    }
};

} // namespace

class TestConnectionServiceCalls : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::shared_ptr<FakeRouter> shell;
    QList<RouterOSCredentials> shellCredentials;

    void connectRouter(const std::shared_ptr<FakeRouter> &target)
    {
        awaitValue(service->connect(credentialsFor(QStringLiteral("192.0.2.1")), factoryOf(target),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        target->log.clear();
    }

    // The log without the "end" lines.
    static QStringList starts(const FakeRouter &fake)
    {
        QStringList result;
        for (const QString &line : fake.log) {
            if (!line.startsWith(QLatin1String("end ")))
                result.append(line);
        }
        return result;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        router = std::make_shared<FakeRouter>();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shellCredentials.clear();
        const ShellFactory::Maker makeShell = [this](const RouterOSCredentials &credentials) {
            shellCredentials.append(credentials);
            return std::shared_ptr<RouterOSShell>(shell);
        };
        service = testConnectionService(clock, activity, makeShell);
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
    }

    // --- The queue ---

    void callsWithoutATransportFailAtOnce()
    {
        const std::exception_ptr failure = awaitFailure(service->fetchMenuItems(QStringLiteral("/ip address")));
        QCOMPARE(routerErrorOf(failure), RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(service->apply(command(QStringLiteral("/ip pool"), Operation::add(), {})))),
                 RouterOSError::notConnected());
    }

    void readsStartedTogetherReachTheRouterOneAfterTheOther()
    {
        connectRouter(router);
        router->closeGate(QStringLiteral("fetchMenuItems"));
        Running<RouterOSMenuItemList> first(service->fetchMenuItems(QStringLiteral("/ip address")));
        Running<RouterOSMenuItemList> second(service->fetchMenuItems(QStringLiteral("/ip pool")));
        Running<FirewallRuleCounts> third(service->fetchFirewallRuleCounts());
        QTest::qWait(20);
        // The first is held at the router; the others have not been sent.
        QCOMPARE(router->log, QStringList{QStringLiteral("fetchMenuItems /ip address")});
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return third.finished; }));
        QCOMPARE(router->log, QStringList({QStringLiteral("fetchMenuItems /ip address"),
                                           QStringLiteral("end fetchMenuItems /ip address"),
                                           QStringLiteral("fetchMenuItems /ip pool"),
                                           QStringLiteral("end fetchMenuItems /ip pool"),
                                           QStringLiteral("fetchFirewallRuleCounts"),
                                           QStringLiteral("end fetchFirewallRuleCounts")}));
        QVERIFY(first.finished && second.finished);
    }

    void aFailedCallDoesNotBreakTheChain()
    {
        connectRouter(router);
        router->failingMenus.insert(QStringLiteral("/bad"), RouterOSError::invalidResponse(QStringLiteral("no such command")));
        router->menus.insert(QStringLiteral("/ip pool"), {RouterOSMenuItem{QStringLiteral("*1"), {{QStringLiteral("name"), QStringLiteral("lan")}}}});
        Running<RouterOSMenuItemList> failing(service->fetchMenuItems(QStringLiteral("/bad")));
        Running<RouterOSMenuItemList> next(service->fetchMenuItems(QStringLiteral("/ip pool")));
        QVERIFY(waitUntil([&] { return next.finished; }));
        QCOMPARE(routerErrorOf(failing.failure), RouterOSError::invalidResponse(QStringLiteral("no such command")));
        QCOMPARE(next.value->size(), 1);
    }

    void aCallQueuedBeforeDisconnectRunsOnItsTransport()
    {
        connectRouter(router);
        router->closeGate(QStringLiteral("fetchMenuItems"));
        Running<RouterOSMenuItemList> held(service->fetchMenuItems(QStringLiteral("/ip address")));
        Running<QSet<QString>> queued(service->fetchFieldValues(QStringLiteral("/ip arp"), QStringLiteral("interface"),
                                                                QStringLiteral("bridge"), QStringLiteral("address")));
        QCoro::Task<void> disconnecting = service->disconnect();
        // The next router answers a new connection; the queued call keeps the old one.
        const auto next = std::make_shared<FakeRouter>();
        awaitValue(std::move(disconnecting));
        awaitValue(service->connect(credentialsFor(QStringLiteral("192.0.2.2")), factoryOf(next), factoryOf(next)));
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return queued.finished; }));
        QVERIFY(starts(*router).contains(QStringLiteral("fetchFieldValues /ip arp")));
        QVERIFY(!starts(*next).contains(QStringLiteral("fetchFieldValues /ip arp")));
    }

    void writeBracket()
    {
        service->endWrite();
        QCOMPARE(service->activeWriteCount(), 0);
        QCOMPARE(service->writeGeneration(), 1);
        service->beginWrite();
        service->beginWrite();
        QCOMPARE(service->activeWriteCount(), 2);
        service->endWrite();
        QCOMPARE(service->activeWriteCount(), 1);
        service->endWrite();
        QCOMPARE(service->activeWriteCount(), 0);
        QCOMPARE(service->writeGeneration(), 3);
    }

    // --- Tolerant writes ---

    void tolerantWrites_data()
    {
        QTest::addColumn<RouterOSCommand>("write");
        QTest::addColumn<RouterOSError>("firstError");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("calls");
        const Fields address{{QStringLiteral("address"), QStringLiteral("192.168.88.1/24")},
                             {QStringLiteral("interface"), QStringLiteral("bridge")}};
        const RouterOSCommand addAddress = command(QStringLiteral("/ip address"), Operation::add(), address);
        const RouterOSCommand removePort = command(QStringLiteral("/interface bridge port"),
                                                   Operation::remove(QStringLiteral("interface"), QStringLiteral("ether2")), {});
        const RouterOSCommand removeAddress = command(QStringLiteral("/ip address"),
                                                      Operation::remove(QStringLiteral("interface"), QStringLiteral("ether2")), {});
        const RouterOSCommand setAddress = command(QStringLiteral("/ip address"),
                                                   Operation::set(QStringLiteral("interface"), QStringLiteral("ether2")), address);
        const RouterOSCommand vlanWithoutName = command(QStringLiteral("/interface vlan"), Operation::add(),
                                                        {{QStringLiteral("vlan-id"), QStringLiteral("20")}});
        const QString addLine = QStringLiteral("apply ") + addAddress.cliLine();

        QTest::newRow("add on /ip address, refused: already there")
            << addAddress << refusal() << true << QStringList{addLine};
        QTest::newRow("remove on /interface bridge port, refused: already gone")
            << removePort << refusal() << true << QStringList{QStringLiteral("apply ") + removePort.cliLine()};
        QTest::newRow("remove elsewhere, refused")
            << removeAddress << refusal() << false << QStringList{QStringLiteral("apply ") + removeAddress.cliLine()};
        QTest::newRow("set, refused") << setAddress << refusal() << false
                                      << QStringList{QStringLiteral("apply ") + setAddress.cliLine()};
        QTest::newRow("vlan add without name reads nothing")
            << vlanWithoutName << refusal() << false << QStringList{QStringLiteral("apply ") + vlanWithoutName.cliLine()};
        // Errors that say nothing about the item are passed on unchanged.
        QTest::newRow("timed out") << addAddress << RouterOSError::timedOut(30s) << false << QStringList{addLine};
        QTest::newRow("connection lost")
            << addAddress << RouterOSError::transportUnavailable(QStringLiteral("Verbindung verloren.")) << false
            << QStringList{addLine};
        QTest::newRow("login refused") << addAddress << RouterOSError::authenticationFailed() << false
                                       << QStringList{addLine};
        QTest::newRow("not connected") << addAddress << RouterOSError::notConnected() << false << QStringList{addLine};
    }

    void tolerantWrites()
    {
        QFETCH(RouterOSCommand, write);
        QFETCH(RouterOSError, firstError);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, calls);
        connectRouter(router);
        router->refuse = [firstError](const RouterOSCommand &) { return std::optional(firstError); };
        const std::exception_ptr failure = awaitFailure(service->applyIdempotently(write));
        QCOMPARE(failure == nullptr, succeeds);
        if (!succeeds)
            QCOMPARE(routerErrorOf(failure), firstError);
        QCOMPARE(starts(*router), calls);
    }

    void aRefusedPoolAddBecomesASetOfThePool()
    {
        connectRouter(router);
        router->menus.insert(QStringLiteral("/ip pool"),
                             {RouterOSMenuItem{QStringLiteral("*1"), {{QStringLiteral("name"), QStringLiteral("other")}}},
                              RouterOSMenuItem{QStringLiteral("*2"), {{QStringLiteral("name"), QStringLiteral("lan")},
                                                                      {QStringLiteral("ranges"), QStringLiteral("10.0.0.2-10.0.0.9")}}}});
        router->refuse = [](const RouterOSCommand &sent) {
            return sent.operation().kind() == Operation::Kind::add ? std::optional(refusal()) : std::nullopt;
        };
        const Fields arguments{{QStringLiteral("name"), QStringLiteral("lan")},
                               {QStringLiteral("ranges"), QStringLiteral("192.168.88.10-192.168.88.254")}};
        const RouterOSCommand add = command(QStringLiteral("/ip pool"), Operation::add(), arguments,
                                            QStringLiteral("Adressbereich anlegen"));
        QVERIFY(!awaitFailure(service->applyIdempotently(add)));
        QCOMPARE(router->applied.size(), 1);
        QCOMPARE(router->applied.first(),
                 command(QStringLiteral("/ip pool"), Operation::set(QStringLiteral("name"), QStringLiteral("lan")),
                         arguments, QStringLiteral("Adressbereich anlegen")));
        QCOMPARE(starts(*router), QStringList({QStringLiteral("apply ") + add.cliLine(),
                                               QStringLiteral("fetchMenuItems /ip pool"),
                                               QStringLiteral("apply ") + router->applied.first().cliLine()}));
    }

    void theRetryFailsWithTheRightError_data()
    {
        QTest::addColumn<bool>("itemExists");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("setRefused");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("no such network") << false << false << false << QStringLiteral("add refused");
        QTest::newRow("read fails") << true << true << false << QStringLiteral("add refused");
        QTest::newRow("set refused too") << true << false << true << QStringLiteral("set refused");
    }

    void theRetryFailsWithTheRightError()
    {
        QFETCH(bool, itemExists);
        QFETCH(bool, readFails);
        QFETCH(bool, setRefused);
        QFETCH(QString, expectedText);
        connectRouter(router);
        const QString path = QStringLiteral("/ip dhcp-server network");
        if (itemExists)
            router->menus.insert(path, {RouterOSMenuItem{QStringLiteral("*1"), {{QStringLiteral("address"), QStringLiteral("10.0.0.0/24")}}}});
        if (readFails)
            router->failingMenus.insert(path, RouterOSError::timedOut(5s));
        router->refuse = [setRefused](const RouterOSCommand &sent) -> std::optional<RouterOSError> {
            if (sent.operation().kind() == Operation::Kind::add)
                return RouterOSError::invalidResponse(QStringLiteral("add refused"));
            if (setRefused)
                return RouterOSError::invalidResponse(QStringLiteral("set refused"));
            return std::nullopt;
        };
        const std::exception_ptr failure = awaitFailure(service->applyIdempotently(
            command(path, Operation::add(), {{QStringLiteral("address"), QStringLiteral("10.0.0.0/24")}})));
        QCOMPARE(routerErrorOf(failure), RouterOSError::invalidResponse(expectedText));
    }

    void aCommandThatCannotBeSentIsNeverAlreadyThere()
    {
        connectRouter(router);
        const std::exception_ptr failure = awaitFailure(service->applyIdempotently(
            command(QStringLiteral("/ip address"), Operation::add(), {{QStringLiteral("address; /system reboot"), QStringLiteral("x")}})));
        QCOMPARE(routerErrorOf(failure).kind(), Kind::invalidResponse);
        QVERIFY(router->log.isEmpty());
    }

    void filterCommandsSkipExistingRules()
    {
        connectRouter(router);
        const QString filter = QStringLiteral("/ip firewall filter");
        router->menus.insert(filter, {RouterOSMenuItem{QStringLiteral("*5"),
                                                       {{QStringLiteral("chain"), QStringLiteral("forward")},
                                                        {QStringLiteral("in-interface"), QStringLiteral("vlan20")},
                                                        {QStringLiteral("action"), QStringLiteral("drop")},
                                                        {QStringLiteral("comment"), QStringLiteral("alt")},
                                                        {QStringLiteral("bytes"), QStringLiteral("1200")}}}});
        router->refuse = [](const RouterOSCommand &sent) {
            return sent.menuPath() == QLatin1String("/interface list member") ? std::optional(refusal()) : std::nullopt;
        };
        const Fields existing{{QStringLiteral("chain"), QStringLiteral("forward")},
                              {QStringLiteral("in-interface"), QStringLiteral("vlan20")},
                              {QStringLiteral("action"), QStringLiteral("drop")},
                              {QStringLiteral("comment"), QStringLiteral("neu")},
                              {QStringLiteral("place-before"), QStringLiteral("0")}};
        Fields other = existing;
        other.insert(QStringLiteral("in-interface"), QStringLiteral("vlan30"));
        const QList<RouterOSCommand> commands{
            command(QStringLiteral("/interface list member"), Operation::add(),
                    {{QStringLiteral("list"), QStringLiteral("ISOLATED")}, {QStringLiteral("interface"), QStringLiteral("vlan20")}},
                    QStringLiteral("Mitglied")),
            command(filter, Operation::add(), existing, QStringLiteral("Regel A")),
            command(filter, Operation::add(), other, QStringLiteral("Regel B")),
            command(filter, Operation::add(), other, QStringLiteral("Regel B")),
            command(filter, Operation::add(), {{QStringLiteral("comment"), QStringLiteral("leer")}}, QStringLiteral("Regel C")),
        };
        QList<QString> willApply;
        QStringList didApply;
        const QStringList lines = awaitValue(service->applyFilterCommandsSkippingDuplicates(
            commands, [&willApply](const RouterOSCommand &next) { willApply.append(next.summary()); },
            [&didApply](const QString &line) { didApply.append(line); }));
        const QStringList expected{QStringLiteral("Mitglied"),
                                   QStringLiteral("Regel A — bereits vorhanden, übersprungen"),
                                   QStringLiteral("Regel B"), QStringLiteral("Regel B"),
                                   QStringLiteral("Regel C — bereits vorhanden, übersprungen")};
        QCOMPARE(lines, expected);
        QCOMPARE(didApply, expected);
        QCOMPARE(willApply.size(), 5);
        // Both copies of the new rule are sent: the snapshot does not grow.
        QCOMPARE(router->applied.size(), 2);
        QCOMPARE(starts(*router).count(QStringLiteral("fetchMenuItems /ip firewall filter")), 1);
    }

    void filterCommandsOnAnEmptyTableAreApplied()
    {
        connectRouter(router);
        const QStringList lines = awaitValue(service->applyFilterCommandsSkippingDuplicates(
            {command(QStringLiteral("/ip firewall filter"), Operation::add(), {{QStringLiteral("comment"), QStringLiteral("x")}},
                     QStringLiteral("Regel"))}));
        QCOMPARE(lines, QStringList{QStringLiteral("Regel")});
        QCOMPARE(router->applied.size(), 1);
    }

    void filterCommandsStopAtTheFirstFailure()
    {
        connectRouter(router);
        router->refuse = [](const RouterOSCommand &sent) {
            return sent.summary() == QLatin1String("zwei") ? std::optional(RouterOSError::timedOut(30s)) : std::nullopt;
        };
        const QString filter = QStringLiteral("/ip firewall filter");
        QStringList didApply;
        const std::exception_ptr failure = awaitFailure(service->applyFilterCommandsSkippingDuplicates(
            {command(filter, Operation::add(), {{QStringLiteral("chain"), QStringLiteral("a")}}, QStringLiteral("eins")),
             command(filter, Operation::add(), {{QStringLiteral("chain"), QStringLiteral("b")}}, QStringLiteral("zwei")),
             command(filter, Operation::add(), {{QStringLiteral("chain"), QStringLiteral("c")}}, QStringLiteral("drei"))},
            {}, [&didApply](const QString &line) { didApply.append(line); }));
        QCOMPARE(routerErrorOf(failure), RouterOSError::timedOut(30s));
        QCOMPARE(didApply, QStringList{QStringLiteral("eins")});
        QCOMPARE(router->applied.size(), 1);
    }

    void filterCommandsWithoutAConnection()
    {
        QVERIFY(awaitValue(service->applyFilterCommandsSkippingDuplicates({})).isEmpty());
        bool called = false;
        const std::exception_ptr failure = awaitFailure(service->applyFilterCommandsSkippingDuplicates(
            {command(QStringLiteral("/ip firewall filter"), Operation::add(), {})},
            [&called](const RouterOSCommand &) { called = true; }));
        QCOMPARE(routerErrorOf(failure), RouterOSError::notConnected());
        QVERIFY(!called);
    }

    // --- Short shell sessions ---

    void shellSessionsNeedCredentials()
    {
        QCOMPARE(routerErrorOf(awaitFailure(service->applyViaSSH(command(QStringLiteral("/ip pool"), Operation::add(), {})))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(service->flushConnections(QStringLiteral("10.0.0.0/24"), QStringLiteral("10.0.1.0/24")))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(service->uploadHotspotLoginPage({}, QStringLiteral("hotspot")))),
                 RouterOSError::notConnected());
        QCOMPARE(routerErrorOf(awaitFailure(service->requestDeviceModeChange(QStringLiteral("hotspot=yes"), [](QString) {}))),
                 RouterOSError::notConnected());
        QVERIFY(shellCredentials.isEmpty());
    }

    void aShellSessionIsClosedAfterItsOperation()
    {
        connectRouter(router);
        const RouterOSCommand write = command(QStringLiteral("/ip hotspot profile"),
                                              Operation::set(QStringLiteral("name"), QStringLiteral("default")),
                                              {{QStringLiteral("html-directory"), QStringLiteral("flash/hotspot")}});
        awaitValue(service->applyViaSSH(write));
        QCOMPARE(shell->log, QStringList({QStringLiteral("connect"), QStringLiteral("end connect"),
                                          QStringLiteral("apply ") + write.cliLine(),
                                          QStringLiteral("end apply ") + write.cliLine(), QStringLiteral("disconnect")}));
        QCOMPARE(awaitValue(service->uploadHotspotLoginPage({{QStringLiteral("login.html"), "<html>"}}, QStringLiteral("hotspot"))),
                 QStringLiteral("flash/hotspot/1"));
        awaitValue(service->flushConnections(QStringLiteral("10.0.0.0/24"), QStringLiteral("10.0.1.0/24")));
        QCOMPARE(shell->disconnectCount, 3);
        QCOMPARE(shellCredentials.first(), *service->credentials());
        // The main connection was not used.
        QVERIFY(router->log.isEmpty());
    }

    void aFailedShellOperationStillClosesTheSession()
    {
        connectRouter(router);
        shell->refuse = [](const RouterOSCommand &) { return std::optional(RouterOSError::invalidResponse(QStringLiteral("failure: bad"))); };
        const std::exception_ptr failure = awaitFailure(
            service->applyViaSSH(command(QStringLiteral("/ip pool"), Operation::add(), {{QStringLiteral("name"), QStringLiteral("x")}})));
        QCOMPARE(routerErrorOf(failure), RouterOSError::invalidResponse(QStringLiteral("failure: bad")));
        QCOMPARE(shell->log.last(), QStringLiteral("disconnect"));

        // A failed connect is passed on; the shell is not disconnected.
        shell->connectFailure = RouterOSError::untrustedSSHHostKey(QStringLiteral("AB"));
        shell->disconnectCount = 0;
        QCOMPARE(routerErrorOf(awaitFailure(service->flushConnections(QStringLiteral("a"), QStringLiteral("b")))),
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
        Running<bool> request(service->requestDeviceModeChange(QStringLiteral("hotspot=yes"),
                                                               [&output](QString line) { output.append(line); }, cancel));
        QVERIFY(waitUntil([&] { return !output.isEmpty(); }));
        QVERIFY(!request.finished);
        cancel.cancel();
        QVERIFY(waitUntil([&] { return request.finished; }));
        QVERIFY(request.failure);
        QVERIFY(shell->log.contains(QStringLiteral("requestDeviceModeChange hotspot=yes")));
    }

    void theTestEnvironmentAppliesOnTheSimulatedRouter()
    {
        ConnectionService plain(FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
                                FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)),
                                ConnectionService::Environment{&clock, &activity, {}, {}, {}});
        awaitValue(plain.connect(credentialsFor(QString(SimulatedRouter::reservedHost))));
        const QString name = QStringLiteral("pool-%1").arg(QDateTime::currentMSecsSinceEpoch());
        awaitValue(plain.applyViaSSH(command(QStringLiteral("/ip pool"), Operation::add(),
                                            {{QStringLiteral("name"), name}, {QStringLiteral("ranges"), QStringLiteral("10.9.0.2-10.9.0.9")}})));
        const RouterOSMenuItemList pools = awaitValue(plain.fetchMenuItems(QStringLiteral("/ip pool")));
        QVERIFY(std::any_of(pools.cbegin(), pools.cend(),
                            [&name](const RouterOSMenuItem &pool) { return pool.value(QStringLiteral("name")) == name; }));
        awaitValue(plain.disconnect());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestConnectionServiceCalls)
#include "tst_ConnectionServiceCalls.moc"
