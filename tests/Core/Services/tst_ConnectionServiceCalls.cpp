#include "Core/Async/ManualClock.h"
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

} // namespace

class TestConnectionServiceCalls : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;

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
        service = testConnectionService(clock, activity);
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
        const auto first = startInBackground(service->fetchMenuItems(QStringLiteral("/ip address")));
        const auto second = startInBackground(service->fetchMenuItems(QStringLiteral("/ip pool")));
        const auto third = startInBackground(service->fetchFirewallRuleCounts());
        drainPostedEvents();
        // The first is held at the router; the others have not been sent.
        QCOMPARE(router->log, QStringList{QStringLiteral("fetchMenuItems /ip address")});
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return third->done; }));
        QCOMPARE(router->log, QStringList({QStringLiteral("fetchMenuItems /ip address"),
                                           QStringLiteral("end fetchMenuItems /ip address"),
                                           QStringLiteral("fetchMenuItems /ip pool"),
                                           QStringLiteral("end fetchMenuItems /ip pool"),
                                           QStringLiteral("fetchFirewallRuleCounts"),
                                           QStringLiteral("end fetchFirewallRuleCounts")}));
        QVERIFY(first->done && second->done);
    }

    void aFailedCallDoesNotBreakTheChain()
    {
        connectRouter(router);
        router->failingMenus.insert(QStringLiteral("/bad"), RouterOSError::invalidResponse(QStringLiteral("no such command")));
        router->menus.insert(QStringLiteral("/ip pool"), {RouterOSMenuItem{QStringLiteral("*1"), {{QStringLiteral("name"), QStringLiteral("lan")}}}});
        const auto failing = startInBackground(service->fetchMenuItems(QStringLiteral("/bad")));
        const auto next = startInBackground(service->fetchMenuItems(QStringLiteral("/ip pool")));
        QVERIFY(waitUntil([&] { return next->done; }));
        QCOMPARE(routerErrorOf(failing->error), RouterOSError::invalidResponse(QStringLiteral("no such command")));
        QCOMPARE(next->value->size(), 1);
    }

    void aCallQueuedBeforeDisconnectRunsOnItsTransport()
    {
        connectRouter(router);
        router->closeGate(QStringLiteral("fetchMenuItems"));
        const auto held = startInBackground(service->fetchMenuItems(QStringLiteral("/ip address")));
        const auto queued = startInBackground(service->fetchFieldValues(QStringLiteral("/ip arp"), QStringLiteral("interface"),
                                                                QStringLiteral("bridge"), QStringLiteral("address")));
        QCoro::Task<void> disconnecting = service->disconnect();
        // The next router answers a new connection; the queued call keeps the old one.
        const auto next = std::make_shared<FakeRouter>();
        awaitValue(std::move(disconnecting));
        awaitValue(service->connect(credentialsFor(QStringLiteral("192.0.2.2")), factoryOf(next), factoryOf(next)));
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return queued->done; }));
        QVERIFY(callsStarted(*router).contains(QStringLiteral("fetchFieldValues /ip arp")));
        QVERIFY(!callsStarted(*next).contains(QStringLiteral("fetchFieldValues /ip arp")));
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

};

KESTRUNE_TEST_MAIN_CORE(TestConnectionServiceCalls)
#include "tst_ConnectionServiceCalls.moc"
