#include "Core/Async/ManualClock.h"
#include "Core/Networking/RestTransport.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/TolerantWrites.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QThread>

using namespace std::chrono_literals;
using Response = TestHttpsServer::Response;
using State = ConnectionState;
using Operation = RouterOSCommand::Operation;

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

// A router's REST API as far as connecting needs it.
void answerLikeARouter(TestHttpsServer &server)
{
    server.on("GET", "/rest/system/resource",
              Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
    server.on("GET", "/rest/interface",
              Response::json(q("[{'.id':'*1','name':'ether1','type':'ether','running':'true','disabled':'false'}]")));
    server.on("GET", "/rest/system/routerboard",
              Response::json(q("{'routerboard':'true','model':'C52iG-5HaxD2HaxD','serial-number':'HE0812345'}")));
    server.on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
}

QList<QByteArray> targets(const QList<TestHttpsServer::Request> &requests)
{
    QList<QByteArray> result;
    for (const TestHttpsServer::Request &request : requests)
        result.append(request.method + ' ' + request.target);
    return result;
}

} // namespace

class TestConnectionServiceRest : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<TestHttpsServer> server;
    // Stands where the router's SSH service would be and counts who knocks.
    std::unique_ptr<QTcpServer> sshPort;
    int sshConnections = 0;
    std::unique_ptr<ConnectionService> service;

    RouterOSCredentials credentials() const
    {
        return RouterOSCredentials{QStringLiteral("127.0.0.1"), QStringLiteral("admin"), QStringLiteral("pw"),
                                   server->port(), sshPort->serverPort()};
    }

    void trustServer()
    {
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("127.0.0.1"), server->fingerprint());
    }

    void connectNow()
    {
        awaitValue(service->connect(credentials()));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        server->clearRequests();
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        server = std::make_unique<TestHttpsServer>();
        QVERIFY(server->listen());
        answerLikeARouter(*server);
        sshPort = std::make_unique<QTcpServer>();
        sshConnections = 0;
        QObject::connect(sshPort.get(), &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = sshPort->nextPendingConnection()) {
                ++sshConnections;
                socket->close();
                socket->deleteLater();
            }
        });
        QVERIFY(sshPort->listen(QHostAddress::LocalHost));
        // Probes would mix into the request lists; these tests are about calls.
        activity.setActive(false);
        service = testConnectionService(clock, activity);
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
        server.reset();
        sshPort.reset();
    }

    void anUntrustedCertificateStopsBeforeSSH()
    {
        awaitValue(service->connect(credentials()));
        QCOMPARE(service->state(), State::needsCertificateConfirmation(server->fingerprint()));
        QVERIFY(server->requests().isEmpty());
        drainPostedEvents();
        QCOMPARE(sshConnections, 0);

        awaitValue(service->trustCurrentCertificateAndRetry(server->fingerprint()));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(service->deviceInfo()->boardName, QStringLiteral("hAP ax2"));
        QCOMPARE(service->routerBoardInfo()->serialNumber, QStringLiteral("HE0812345"));
        QCOMPARE(service->interfaces().size(), 1);
        QCOMPARE(targets(server->requests()),
                 QList<QByteArray>({"GET /rest/system/resource", "GET /rest/system/resource", "GET /rest/interface",
                                    "GET /rest/system/routerboard"}));
    }

    void readsIssuedTogetherReachTheRouterOneAfterTheOther()
    {
        trustServer();
        connectNow();
        server->setHandler([](const TestHttpsServer::Request &request) {
            // A slow answer: a second request sent meanwhile would need a
            // connection of its own.
            if (request.target == "/rest/ip/address")
                QThread::msleep(150);
            return Response::json("[]");
        });
        const int connectionsBefore = server->connectionsEncrypted();
        QCoro::Task<RouterOSMenuItemList> first = service->fetchMenuItems(QStringLiteral("/ip address"));
        QCoro::Task<RouterOSMenuItemList> second = service->fetchMenuItems(QStringLiteral("/ip pool"));
        QCoro::Task<RouterOSMenuItemList> third = service->fetchMenuItems(QStringLiteral("/ip route"));
        awaitValue(std::move(third));
        QVERIFY(first.isReady() && second.isReady());
        QCOMPARE(targets(server->requests()),
                 QList<QByteArray>({"GET /rest/ip/address", "GET /rest/ip/pool", "GET /rest/ip/route"}));
        // Each waited for the one before: all went over the one kept-alive connection.
        QCOMPARE(server->connectionsEncrypted(), connectionsBefore);
    }

    void aCallQueuedBeforeDisconnectKeepsItsRouter()
    {
        trustServer();
        connectNow();
        TestHttpsServer other;
        QVERIFY(other.listen());
        answerLikeARouter(other);
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("localhost"), other.fingerprint());

        server->setHandler([](const TestHttpsServer::Request &request) {
            if (request.target == "/rest/ip/address")
                QThread::msleep(100);
            return Response::json("[]");
        });
        // The first call is under way when the user disconnects; the second
        // waits behind it in the queue.
        QCoro::Task<RouterOSMenuItemList> running = service->fetchMenuItems(QStringLiteral("/ip address"));
        QCoro::Task<RouterOSMenuItemList> queued = service->fetchMenuItems(QStringLiteral("/ip pool"));
        QVERIFY(waitUntil([this] { return server->handshakesStarted() > 0 || !server->requests().isEmpty(); }));
        awaitValue(service->disconnect());
        awaitFailure(std::move(running));
        awaitFailure(std::move(queued));
        RouterOSCredentials next = credentials();
        next.host = QStringLiteral("localhost");
        next.httpsPort = other.port();
        awaitValue(service->connect(next));
        QCOMPARE(service->state(), State::connected(RouterOSTransportKind::rest));
        QVERIFY(targets(server->requests()).contains("GET /rest/ip/pool"));
        QVERIFY(!targets(other.requests()).contains("GET /rest/ip/pool"));
    }

    void aRefusedPoolAddIsRetriedAsASet()
    {
        trustServer();
        connectNow();
        server->on("PUT", "/rest/ip/pool",
                   Response::json(q("{'error':400,'message':'Bad Request','detail':'failure: pool with such name exists'}"), 400));
        server->on("GET", "/rest/ip/pool",
                   Response::json(q("[{'.id':'*1','name':'dhcp','ranges':'192.168.88.10-192.168.88.254'},"
                                    "{'.id':'*2','name':'lan','ranges':'10.0.0.2-10.0.0.9'}]")));
        server->on("PATCH", "/rest/ip/pool/*2", Response::json(q("{}")));
        const RouterOSCommand add(QStringLiteral("/ip pool"), Operation::add(),
                                  {{QStringLiteral("name"), QStringLiteral("lan")},
                                   {QStringLiteral("ranges"), QStringLiteral("10.0.0.10-10.0.0.99")}},
                                  QStringLiteral("Adressbereich anlegen"));
        QVERIFY(!awaitFailure(TolerantWrites(*service).applyIdempotently(add)));
        const QList<TestHttpsServer::Request> requests = server->requests();
        QCOMPARE(requests.first().method + ' ' + requests.first().target, QByteArray("PUT /rest/ip/pool"));
        QCOMPARE(requests.last().method + ' ' + requests.last().target, QByteArray("PATCH /rest/ip/pool/*2"));
        const QJsonObject body = QJsonDocument::fromJson(requests.last().body).object();
        QCOMPARE(body.value(QLatin1String("name")).toString(), QStringLiteral("lan"));
        QCOMPARE(body.value(QLatin1String("ranges")).toString(), QStringLiteral("10.0.0.10-10.0.0.99"));
    }

    void aTimedOutAddIsNotRetried()
    {
        trustServer();
        connectNow();
        server->on("PUT", "/rest/ip/pool", Response::silence());
        bool finished = false;
        std::exception_ptr failure;
        [](QCoro::Task<void> task, bool &done, std::exception_ptr &out) -> QCoro::Task<void> {
            try {
                co_await task;
            } catch (...) {
                out = std::current_exception();
            }
            done = true;
        }(TolerantWrites(*service).applyIdempotently(RouterOSCommand(QStringLiteral("/ip pool"), Operation::add(),
                                                     {{QStringLiteral("name"), QStringLiteral("lan")}},
                                                     QStringLiteral("Adressbereich anlegen"))),
          finished, failure);
        QVERIFY(waitUntil([this] { return server->requests().size() == 1; }));
        clock.advance(RestTransport::writeLimit);
        QVERIFY(waitUntil([&finished] { return finished; }));
        const RouterOSError error = routerErrorOf(failure);
        QCOMPARE(error.kind(), RouterOSError::Kind::transportUnavailable);
        QVERIFY(error.payload().endsWith(RouterOSError::timedOut(RestTransport::writeLimit).payload()));
        QCOMPARE(targets(server->requests()), QList<QByteArray>{"PUT /rest/ip/pool"});
    }
};

KESTRUNE_TEST_MAIN_CORE(TestConnectionServiceRest)
#include "tst_ConnectionServiceRest.moc"
