#include "support/TestHttpsServer.h"

#include <QMetaObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>

#include <mutex>

struct HttpsServerState
{
    mutable std::mutex mutex;
    TestCertificate identity;
    QMap<QPair<QByteArray, QByteArray>, TestHttpsServer::Response> table;
    TestHttpsServer::Handler handler;
    QList<TestHttpsServer::Request> requests;
    int handshakesStarted = 0;
    int connectionsEncrypted = 0;
    qint64 bytesReceived = 0;
};

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Reads requests off one connection, one after another (keep-alive).
class Connection : public QObject
{
public:
    Connection(QSslSocket *socket, std::shared_ptr<HttpsServerState> state)
        : QObject(socket), m_socket(socket), m_state(std::move(state))
    {
        QObject::connect(socket, &QSslSocket::readyRead, this, [this] { read(); });
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        read();
    }

private:
    void read()
    {
        const QByteArray chunk = m_socket->readAll();
        {
            std::lock_guard lock(m_state->mutex);
            m_state->bytesReceived += chunk.size();
        }
        m_buffer += chunk;
        while (!m_silenced && takeRequest()) {
        }
    }

    bool takeRequest()
    {
        const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
        TestHttpsServer::Request request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (m_buffer.size() < headerEnd + 4 + length)
            return false;
        request.body = m_buffer.mid(headerEnd + 4, length);
        m_buffer.remove(0, headerEnd + 4 + length);

        TestHttpsServer::Response response = TestHttpsServer::Response::json(
            R"({"error":404,"message":"Not Found"})", 404);
        TestHttpsServer::Handler handler;
        {
            std::lock_guard lock(m_state->mutex);
            m_state->requests.append(request);
            const auto entry = m_state->table.constFind({request.method, request.target});
            if (entry != m_state->table.constEnd())
                response = *entry;
            else
                handler = m_state->handler;
        }
        if (handler)
            response = handler(request);
        if (!response.answers) {
            m_silenced = true;
            return false;
        }
        send(response);
        return true;
    }

    void send(const TestHttpsServer::Response &response)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                          + reasonPhrase(response.status) + "\r\n";
        QByteArray body = response.body;
        if (response.chunkBytes > 0) {
            body.clear();
            for (qsizetype at = 0; at < response.body.size(); at += response.chunkBytes) {
                const QByteArray chunk = response.body.mid(at, response.chunkBytes);
                body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            body += "0\r\n\r\n";
            head += "Transfer-Encoding: chunked\r\n";
        }
        // Chunks tell where the body ends; else its length, else the close.
        const qint64 length = response.contentLength.value_or(body.size());
        if (response.chunkBytes == 0 && length >= 0)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        else if (response.chunkBytes == 0)
            head += "Connection: close\r\n";
        for (const auto &header : response.headers)
            head += header.first + ": " + header.second + "\r\n";
        head += "\r\n";
        m_socket->write(head + body);
        if (response.closesAfterBody || (length < 0 && response.chunkBytes == 0))
            m_socket->disconnectFromHost(); // after what is still being written
    }

    QSslSocket *m_socket;
    std::shared_ptr<HttpsServerState> m_state;
    QByteArray m_buffer;
    bool m_silenced = false;
};

} // namespace

class HttpsServerWorker : public QObject
{
public:
    explicit HttpsServerWorker(std::shared_ptr<HttpsServerState> state) : m_state(std::move(state))
    {
        m_server.setParent(this); // moves to the server thread with the worker
        QObject::connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this] {
            std::lock_guard lock(m_state->mutex);
            ++m_state->handshakesStarted;
        });
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (auto *socket = qobject_cast<QSslSocket *>(m_server.nextPendingConnection())) {
                {
                    std::lock_guard lock(m_state->mutex);
                    ++m_state->connectionsEncrypted;
                }
                m_connections.append(socket);
                new Connection(socket, m_state);
            }
        });
        applyIdentity();
    }

    bool listen(const QHostAddress &address) { return m_server.listen(address, 0); }
    quint16 port() const { return m_server.serverPort(); }

    void applyIdentity()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        {
            std::lock_guard lock(m_state->mutex);
            configuration.setLocalCertificate(m_state->identity.certificate);
            configuration.setPrivateKey(m_state->identity.privateKey);
        }
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
    }

    void dropConnections()
    {
        for (const QPointer<QSslSocket> &socket : std::as_const(m_connections)) {
            if (socket)
                socket->abort();
        }
        m_connections.clear();
    }

private:
    std::shared_ptr<HttpsServerState> m_state;
    QSslServer m_server;
    QList<QPointer<QSslSocket>> m_connections;
};

TestHttpsServer::Response TestHttpsServer::Response::json(const QByteArray &body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    response.withHeader("Content-Type", "application/json");
    return response;
}

TestHttpsServer::Response TestHttpsServer::Response::empty(int status)
{
    Response response;
    response.status = status;
    return response;
}

TestHttpsServer::Response TestHttpsServer::Response::silence()
{
    Response response;
    response.answers = false;
    return response;
}

TestHttpsServer::Response TestHttpsServer::Response::cutShort(const QByteArray &body, qint64 announced)
{
    Response response = json(body);
    response.contentLength = announced;
    response.closesAfterBody = true;
    return response;
}

TestHttpsServer::Response TestHttpsServer::Response::chunked(const QByteArray &body, qsizetype chunkBytes)
{
    Response response = json(body);
    response.chunkBytes = chunkBytes;
    return response;
}

TestHttpsServer::TestHttpsServer(TestCertificate identity)
    : m_thread(std::make_unique<QThread>()), m_state(std::make_shared<HttpsServerState>())
{
    m_state->identity = std::move(identity);
    m_thread->setObjectName(QStringLiteral("TestHttpsServer"));
    m_thread->start();
    m_worker = new HttpsServerWorker(m_state);
    m_worker->moveToThread(m_thread.get());
}

TestHttpsServer::~TestHttpsServer()
{
    HttpsServerWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

bool TestHttpsServer::listen(const QHostAddress &address)
{
    bool listening = false;
    HttpsServerWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [&listening, worker, address] { listening = worker->listen(address); },
        Qt::BlockingQueuedConnection);
    return listening;
}

quint16 TestHttpsServer::port() const
{
    quint16 port = 0;
    HttpsServerWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [&port, worker] { port = worker->port(); },
                              Qt::BlockingQueuedConnection);
    return port;
}

const TestCertificate &TestHttpsServer::identity() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->identity;
}

void TestHttpsServer::replaceIdentity(const TestCertificate &identity)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->identity = identity;
    }
    HttpsServerWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            worker->applyIdentity();
            worker->dropConnections();
        },
        Qt::BlockingQueuedConnection);
}

void TestHttpsServer::on(const QByteArray &method, const QByteArray &target,
                         const Response &response)
{
    std::lock_guard lock(m_state->mutex);
    m_state->table.insert({method, target}, response);
}

void TestHttpsServer::setHandler(Handler handler)
{
    std::lock_guard lock(m_state->mutex);
    m_state->handler = std::move(handler);
}

QList<TestHttpsServer::Request> TestHttpsServer::requests() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

void TestHttpsServer::clearRequests()
{
    std::lock_guard lock(m_state->mutex);
    m_state->requests.clear();
}

int TestHttpsServer::handshakesStarted() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->handshakesStarted;
}

int TestHttpsServer::connectionsEncrypted() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->connectionsEncrypted;
}

qint64 TestHttpsServer::bytesReceived() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->bytesReceived;
}
