#include "Core/Networking/HttpsConnection.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using Response = TestHttpsServer::Response;
using Failure = HttpsConnection::Failure;

Q_DECLARE_METATYPE(HttpsConnection::Failure)

namespace {

constexpr qint64 limit = 1024 * 1024;

HttpsConnection::Request get(const QByteArray &target)
{
    return {QByteArrayLiteral("GET"), target, {}, std::nullopt};
}

// A reply sent as it stands after a head that says "chunked"; the
// connection closes after it.
Response rawChunked(const QByteArray &chunks)
{
    Response response = Response::json(chunks);
    response.contentLength = -1;
    response.withHeader("Transfer-Encoding", "chunked");
    return response;
}

} // namespace

class TestHttpsConnection : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHttpsServer> server;
    std::unique_ptr<HttpsConnection> connection;

    HttpsConnection::Reply send(const HttpsConnection::Request &request, HttpsConnection::BodyReader reader = {})
    {
        return QCoro::waitFor(connection->send(request, CancelToken(), std::move(reader)));
    }

private Q_SLOTS:
    void init()
    {
        server = std::make_unique<TestHttpsServer>();
        QVERIFY(server->listen());
        connection = std::make_unique<HttpsConnection>(
            QStringLiteral("127.0.0.1"), server->port(), [](const QList<QSslCertificate> &) { return true; },
            limit);
    }

    void cleanup()
    {
        connection.reset();
        server.reset();
    }

    void requestIsWrittenAsAsked()
    {
        server->on("PUT", "/rest/ip/pool", Response::json("{}"));
        const HttpsConnection::Request put{
            "PUT", "/rest/ip/pool", {{"Authorization", "Basic YWRtaW46cHc="}, {"Content-Type", "application/json"}},
            QByteArray("{\"name\":\"a\"}")};
        QCOMPARE(send(put).status.value_or(0), 200);
        const auto requests = server->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].target, QByteArray("/rest/ip/pool"));
        QCOMPARE(requests[0].body, QByteArray("{\"name\":\"a\"}"));
        QCOMPARE(requests[0].header("Host"), "127.0.0.1:" + QByteArray::number(server->port()));
        QCOMPARE(requests[0].header("Authorization"), QByteArray("Basic YWRtaW46cHc="));
        QCOMPARE(requests[0].header("Content-Length"), QByteArray("12"));
    }

    void chunkedReplies_data()
    {
        QTest::addColumn<QByteArray>("chunks");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Failure>("failure");
        QTest::newRow("two chunks") << QByteArray("5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n") << QByteArray("hello world")
                                    << Failure::none;
        QTest::newRow("extension and trailer")
            << QByteArray("5;name=v\r\nhello\r\n0\r\nX-Checksum: 1\r\n\r\n") << QByteArray("hello") << Failure::none;
        QTest::newRow("upper-case size") << QByteArray("A\r\n0123456789\r\n0\r\n\r\n") << QByteArray("0123456789")
                                         << Failure::none;
        QTest::newRow("size not hex") << QByteArray("zz\r\nhello\r\n0\r\n\r\n") << QByteArray() << Failure::malformed;
        QTest::newRow("negative size") << QByteArray("-5\r\nhello\r\n0\r\n\r\n") << QByteArray() << Failure::malformed;
        QTest::newRow("data longer than its size")
            << QByteArray("2\r\nabc\r\n0\r\n\r\n") << QByteArray() << Failure::malformed;
        QTest::newRow("ends before the last chunk") << QByteArray("5\r\nhello\r\n") << QByteArray() << Failure::closed;
        QTest::newRow("chunk beyond the limit")
            << QByteArray::number(limit + 1, 16) + "\r\nx" << QByteArray() << Failure::other;
    }
    void chunkedReplies()
    {
        QFETCH(QByteArray, chunks);
        QFETCH(QByteArray, body);
        QFETCH(Failure, failure);
        server->on("GET", "/rest/ip/pool", rawChunked(chunks));
        const HttpsConnection::Reply reply = send(get("/rest/ip/pool"));
        QCOMPARE(reply.failure, failure);
        QCOMPARE(reply.status.value_or(0), 200);
        QCOMPARE(reply.tooLarge, failure == Failure::other);
        if (failure == Failure::none)
            QCOMPARE(reply.body, body);
    }

    // Replies of announced length, or ending with the connection, larger
    // than what is taken from the socket at a time.
    void measuredReplies_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<qint64>("announced"); // -1: none, the body ends with the connection
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<bool>("kept");
        const QByteArray large = QByteArray("0123456789abcdef").repeated(20000);
        QTest::newRow("exact length") << large << qint64(large.size()) << large << Failure::none << true;
        QTest::newRow("bytes beyond the length")
            << QByteArray("helloEXTRA") << qint64(5) << QByteArray("hello") << Failure::none << false;
        QTest::newRow("bytes beyond a long body")
            << large + "EXTRA" << qint64(large.size()) << large << Failure::none << false;
        QTest::newRow("ends with the connection") << large << qint64(-1) << large << Failure::none << false;
    }
    void measuredReplies()
    {
        QFETCH(QByteArray, sent);
        QFETCH(qint64, announced);
        QFETCH(QByteArray, body);
        QFETCH(Failure, failure);
        QFETCH(bool, kept);
        Response response = Response::json(sent);
        response.contentLength = announced;
        response.closesAfterBody = announced < 0;
        server->on("GET", "/rest/ip/pool", response);
        server->on("GET", "/rest/system/resource", Response::json("{}"));
        const HttpsConnection::Reply reply = send(get("/rest/ip/pool"));
        QCOMPARE(reply.failure, failure);
        QCOMPARE(reply.body.size(), body.size());
        QCOMPARE(reply.body, body);
        QCOMPARE(reply.receivedBytes, qint64(body.size()));
        // A peer that sent more than it announced is not asked again on
        // the same connection.
        QCOMPARE(send(get("/rest/system/resource")).failure, Failure::none);
        QCOMPARE(server->connectionsEncrypted(), kept ? 1 : 2);
    }

    // A peer that answers the handshake with something else, or closes.
    void peerNotSpeakingTls_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: the peer closes
        QTest::addColumn<Failure>("failure");
        QTest::newRow("plain HTTP") << QByteArray("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n")
                                    << Failure::handshake;
        QTest::newRow("closes at once") << QByteArray() << Failure::closed;
    }
    void peerNotSpeakingTls()
    {
        QFETCH(QByteArray, answer);
        QFETCH(Failure, failure);
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        QByteArray heard;
        QObject::connect(&plain, &QTcpServer::newConnection, &plain, [&] {
            QTcpSocket *peer = plain.nextPendingConnection();
            QObject::connect(peer, &QIODevice::readyRead, peer, [&heard, peer, answer] {
                heard += peer->readAll();
                if (answer.isEmpty())
                    peer->disconnectFromHost();
                else
                    peer->write(answer);
            });
        });
        int checks = 0;
        HttpsConnection toPlain(QStringLiteral("127.0.0.1"), plain.serverPort(),
                                [&checks](const QList<QSslCertificate> &) {
                                    ++checks;
                                    return true;
                                }, limit);
        const HttpsConnection::Reply reply = QCoro::waitFor(toPlain.send(get("/rest/system/resource"), CancelToken()));
        QCOMPARE(reply.failure, failure);
        QCOMPARE(checks, 0);
        QVERIFY(!reply.status);
        // What went out was a TLS handshake record, never the request.
        QVERIFY(!heard.isEmpty());
        QCOMPARE(int(quint8(heard.at(0))), 0x16);
        QVERIFY(!heard.contains("GET"));
        QVERIFY(!toPlain.isOpen());
    }

    // Chunked and measured replies, reads and writes, all on one connection.
    void oneConnectionCarriesEveryRequest()
    {
        const QByteArray list = "[" + QByteArray("{\"name\":\"pool\"},").repeated(2000) + "{}]";
        server->on("GET", "/rest/ip/pool", Response::chunked(list, 1000));
        server->on("GET", "/rest/system/resource", Response::json("{\"uptime\":\"1d\"}"));
        server->on("PATCH", "/rest/ip/pool/*1", Response::empty(204));
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(send(get("/rest/ip/pool")).body, list);
            QCOMPARE(send(get("/rest/system/resource")).body, QByteArray("{\"uptime\":\"1d\"}"));
            const HttpsConnection::Reply written = send({"PATCH", "/rest/ip/pool/*1", {}, QByteArray("{}")});
            QCOMPARE(written.failure, Failure::none);
            QCOMPARE(written.status.value_or(0), 204);
        }
        QCOMPARE(server->requests().size(), 6);
        QCOMPARE(server->connectionsEncrypted(), 1);
        QVERIFY(connection->isOpen());
    }

    void readerTakesTheBodyAsItComes()
    {
        const QByteArray list = QByteArray("0123456789").repeated(10000);
        server->on("GET", "/rest/ip/pool", Response::chunked(list, 4096));
        QByteArray read;
        QSet<qint64> announcedLengths;
        const HttpsConnection::Reply reply =
            send(get("/rest/ip/pool"), [&read, &announcedLengths](const QByteArray &body, qint64 announced) {
                announcedLengths.insert(announced);
                read += body;
                return body.size();
            });
        QCOMPARE(reply.failure, Failure::none);
        QCOMPARE(read, list);
        QCOMPARE(announcedLengths, QSet<qint64>{-1}); // a chunked reply announces no length
        QVERIFY(reply.body.isEmpty());
    }

    // The router closed the kept connection, and the client has not seen it
    // yet when it sends: a read goes out again on a new connection.
    void readOnAConnectionClosedUnseenIsSentAgain()
    {
        server->on("GET", "/rest/system/resource", Response::json("{}"));
        QCOMPARE(send(get("/rest/system/resource")).status.value_or(0), 200);
        server->replaceIdentity(server->identity()); // closes the connection, nothing processed here since
        const HttpsConnection::Reply reply = send(get("/rest/system/resource"));
        QCOMPARE(reply.failure, Failure::none);
        QCOMPARE(reply.status.value_or(0), 200);
        QCOMPARE(server->requests().size(), 2);
    }

    // A write is never sent twice: one the router may have carried out
    // fails instead. Once the close is seen, a write opens a new connection.
    void writeAfterTheRouterClosedGoesOnANewConnection()
    {
        server->on("GET", "/rest/system/resource", Response::json("{}"));
        server->on("PUT", "/rest/ip/pool", Response::json("{}"));
        QCOMPARE(send(get("/rest/system/resource")).status.value_or(0), 200);
        server->replaceIdentity(server->identity());
        QTRY_VERIFY(!connection->isOpen());
        const HttpsConnection::Reply reply = send({"PUT", "/rest/ip/pool", {}, QByteArray("{}")});
        QCOMPARE(reply.failure, Failure::none);
        QCOMPARE(server->requests().size(), 2);
        QCOMPARE(server->connectionsEncrypted(), 2);
    }

    void refusedPeerGetsNothing()
    {
        server->on("GET", "/rest/system/resource", Response::json("{}"));
        int checks = 0;
        HttpsConnection refusing(QStringLiteral("127.0.0.1"), server->port(),
                                 [&checks](const QList<QSslCertificate> &chain) {
                                     ++checks;
                                     return chain.isEmpty();
                                 },
                                 limit);
        const HttpsConnection::Reply reply = QCoro::waitFor(refusing.send(get("/rest/system/resource"), CancelToken()));
        QCOMPARE(reply.failure, Failure::untrusted);
        QCOMPARE(checks, 1);
        QVERIFY(!reply.status);
        QCOMPARE(server->bytesReceived(), qint64(0));
    }

    void headBeyondItsLimitStops()
    {
        Response huge = Response::json("{}");
        huge.withHeader("X-Padding", QByteArray(70 * 1024, 'a'));
        server->on("GET", "/rest/system/resource", huge);
        const HttpsConnection::Reply reply = send(get("/rest/system/resource"));
        QVERIFY(reply.tooLarge);
        QVERIFY(reply.body.isEmpty());
    }

    void cancellingEndsTheRequest()
    {
        server->on("GET", "/rest/system/resource", Response::silence());
        CancelToken token;
        bool finished = false;
        HttpsConnection::Reply reply;
        // Kept in a variable: the coroutine reads its captures from it.
        const auto call = [&]() -> QCoro::Task<void> {
            reply = co_await connection->send(get("/rest/system/resource"), token);
            finished = true;
        };
        QCoro::Task<void> running = call();
        QVERIFY(waitUntil([&] { return server->requests().size() == 1; }));
        token.cancel();
        QVERIFY(waitUntil([&] { return finished; }));
        QCOMPARE(reply.failure, Failure::cancelled);
        QVERIFY(!connection->isOpen());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestHttpsConnection)
#include "tst_HttpsConnection.moc"
