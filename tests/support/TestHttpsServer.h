#pragma once

#include "support/TestCertificate.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPair>

#include <functional>
#include <optional>
#include <memory>

class HttpsServerWorker;
class QThread;

// An HTTPS server on loopback for tests, on a thread of its own. It records
// every request it reads and answers from a script: fixed answers per method
// and target, else a handler, else 404. A port is picked by the system.
class TestHttpsServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;                  // "/rest/system/resource"
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool answers = true; // false: keep the connection open and say nothing
        // The Content-Length sent instead of the body's size; -1 sends none
        // (the body then ends when the connection closes).
        std::optional<qint64> contentLength;
        bool closesAfterBody = false; // closes the connection once the body is out
        // Sends the body in chunks of this many bytes (chunked transfer
        // coding, no Content-Length); 0 sends it whole.
        qsizetype chunkBytes = 0;

        Response &withHeader(const QByteArray &name, const QByteArray &value)
        {
            headers.append(qMakePair(name, value));
            return *this;
        }

        static Response json(const QByteArray &body, int status = 200);
        static Response empty(int status);
        static Response silence();
        // A 200 reply announcing `announced` bytes whose connection closes
        // after `body`.
        static Response cutShort(const QByteArray &body, qint64 announced);
        static Response chunked(const QByteArray &body, qsizetype chunkBytes);
    };

    using Handler = std::function<Response(const Request &)>;

    explicit TestHttpsServer(TestCertificate identity = TestCertificate::selfSigned());
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer &) = delete;
    TestHttpsServer &operator=(const TestHttpsServer &) = delete;

    // Listens on `address` (127.0.0.1 or ::1), port chosen by the system.
    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    quint16 port() const;

    const TestCertificate &identity() const;
    QString fingerprint() const { return identity().fingerprint(); }
    // Presents another certificate from now on; open connections are closed,
    // as when a router restarts with a new certificate.
    void replaceIdentity(const TestCertificate &identity);

    void on(const QByteArray &method, const QByteArray &target, const Response &response);
    void setHandler(Handler handler);

    QList<Request> requests() const;
    void clearRequests();
    // TLS handshakes started by clients, and the ones that completed.
    int handshakesStarted() const;
    int connectionsEncrypted() const;
    // Decrypted bytes received from all clients, request lines included.
    qint64 bytesReceived() const;

private:
    std::unique_ptr<QThread> m_thread;
    HttpsServerWorker *m_worker = nullptr; // lives on m_thread
    std::shared_ptr<struct HttpsServerState> m_state;
};
