#include "Core/Networking/HttpsConnection.h"

#include "Core/Networking/TlsSocket.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// A status line with its header fields, or a chunk's trailer, longer than
// this is no router's reply.
constexpr qsizetype maximumHeadBytes = 64 * 1024;
// How much is taken from the socket at a time; the rest waits in the system.
constexpr qint64 readAheadBytes = 64 * 1024;
// Room for what one read takes in: it may go past readAheadBytes by less
// than one TLS record.
constexpr qint64 readRoomBytes = readAheadBytes + 16 * 1024;
// A chunk-size line: hex digits and perhaps an extension.
constexpr qsizetype maximumChunkLineBytes = 4096;

bool isHexDigits(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= 15
           && std::all_of(text.begin(), text.end(), [](char c) {
                  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
              });
}

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= 18
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The comma-separated tokens of a header value, trimmed and in lower case.
QList<QByteArray> tokens(const QByteArray &value)
{
    QList<QByteArray> result;
    for (const QByteArray &token : value.split(','))
        result.append(token.trimmed().toLower());
    return result;
}

HttpsConnection::Failure failureOf(QAbstractSocket::SocketError error)
{
    using Failure = HttpsConnection::Failure;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return Failure::refused;
    case QAbstractSocket::RemoteHostClosedError:
        return Failure::closed;
    case QAbstractSocket::HostNotFoundError:
        return Failure::hostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return Failure::timeout;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return Failure::handshake;
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
        return Failure::network;
    default:
        return Failure::other;
    }
}

} // namespace

struct HttpsConnection::Exchange
{
    enum class Phase { head, body, chunkSize, chunkData, chunkEnd, trailer, untilClose, done };

    QByteArray requestBytes;
    bool isHead = false;
    BodyReader reader;
    bool readsAsItComes = false;
    Phase phase = Phase::head;
    qint64 announced = -1;
    qint64 remaining = 0; // of the body, or of the chunk
    qint64 arrivedBytes = 0; // every byte of the reply, the head included
    Reply reply;
    AsyncEvent done;

    // How many of `available` bytes belong to the body (or the chunk) that
    // is being read.
    qsizetype bodyPart(qsizetype available) const
    {
        return phase == Phase::untilClose ? available : qsizetype(std::min<qint64>(remaining, available));
    }
};

HttpsConnection::HttpsConnection(QString host, quint16 port, PeerCheck peerCheck, qint64 maximumBytes)
    : m_host(std::move(host)), m_port(port), m_peerCheck(std::move(peerCheck)), m_maximumBytes(maximumBytes)
{
}

HttpsConnection::~HttpsConnection()
{
    if (auto exchange = std::exchange(m_exchange, {})) {
        exchange->reply.failure = Failure::cancelled;
        exchange->done.set();
    }
    drop(true);
}

QByteArray HttpsConnection::requestBytes(const Request &request, const QString &host, quint16 port)
{
    QUrl authority;
    authority.setScheme(QStringLiteral("https"));
    authority.setHost(host);
    authority.setPort(port);
    QByteArray bytes = request.method + ' ' + request.target + " HTTP/1.1\r\nHost: "
                       + authority.authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    for (const auto &[name, value] : request.headers)
        bytes += name + ": " + value + "\r\n";
    if (request.body)
        bytes += "Content-Length: " + QByteArray::number(request.body->size()) + "\r\n";
    else if (request.method != "GET" && request.method != "HEAD" && request.method != "DELETE")
        bytes += "Content-Length: 0\r\n";
    bytes += "\r\n";
    if (request.body)
        bytes += *request.body;
    return bytes;
}

QCoro::Task<HttpsConnection::Reply> HttpsConnection::send(Request request, CancelToken token, BodyReader reader)
{
    const QByteArray bytes = requestBytes(request, m_host, m_port);
    // Only a read may go out twice: a write the router carried out just
    // before it closed must not be made again.
    const bool repeatable = request.method == "GET" || request.method == "HEAD";
    for (int attempt = 0;; ++attempt) {
        auto exchange = std::make_shared<Exchange>();
        exchange->requestBytes = bytes;
        exchange->isHead = request.method == "HEAD";
        exchange->reader = reader;
        const bool kept = start(exchange);
        // Cancelling may happen on another thread: the connection is stopped
        // on its own, and not at all once it is gone.
        auto registration = token.onCancel(
            [context = QPointer<QObject>(&m_context), this, weak = std::weak_ptr<Exchange>(exchange)] {
                QMetaObject::invokeMethod(
                    context.data(),
                    [this, weak] {
                        const auto running = weak.lock();
                        if (running && running == m_exchange)
                            fail(Failure::cancelled);
                    },
                    Qt::QueuedConnection);
            });
        co_await exchange->done.wait();
        // Past the wait, `this` is touched only when the exchange did not end
        // as cancelled: the destructor and close() end it so.
        if (kept && attempt == 0 && repeatable && exchange->reply.failure == Failure::closed
            && exchange->arrivedBytes == 0 && !token.isCancelled())
            continue; // a kept connection that had been closed before the request reached it
        co_return std::move(exchange->reply);
    }
}

void HttpsConnection::close()
{
    if (m_exchange)
        fail(Failure::cancelled);
    else
        drop();
}

bool HttpsConnection::isOpen() const
{
    return m_socket && m_keepsAlive && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool HttpsConnection::start(const std::shared_ptr<Exchange> &exchange)
{
    if (m_exchange)
        fail(Failure::cancelled);
    m_exchange = exchange;
    if (m_socket && m_keepsAlive && m_input.isEmpty() && m_socket->state() == QAbstractSocket::ConnectedState
        && m_socket->isEncrypted()) {
        m_socket->write(exchange->requestBytes);
        return true;
    }
    drop();
    open();
    return false;
}

void HttpsConnection::open()
{
    m_socket = new TlsSocket;
    m_keepsAlive = true;
    QObject::connect(m_socket, &TlsSocket::encrypted, &m_context, [this] { onEncrypted(); });
    QObject::connect(m_socket, &TlsSocket::readyRead, &m_context, [this] { onReadyRead(); });
    QObject::connect(m_socket, &TlsSocket::errorOccurred, &m_context,
                     [this](QAbstractSocket::SocketError error) { onClosed(int(error)); });
    m_socket->connectToHostEncrypted(m_host, m_port);
}

void HttpsConnection::drop(bool deleteNow)
{
    m_input.clear();
    m_keepsAlive = false;
    TlsSocket *socket = std::exchange(m_socket, nullptr);
    if (!socket)
        return;
    QObject::disconnect(socket, nullptr, &m_context, nullptr);
    socket->abort();
    // Dropping may happen inside one of the socket's own signals.
    if (deleteNow)
        delete socket;
    else
        socket->deleteLater();
}

void HttpsConnection::onEncrypted()
{
    if (!m_exchange) {
        drop();
        return;
    }
    // The handshake is done and nothing has been sent yet.
    if (!m_peerCheck(m_socket->peerCertificateChain())) {
        fail(Failure::untrusted);
        return;
    }
    m_socket->write(m_exchange->requestBytes);
}

void HttpsConnection::onReadyRead()
{
    if (!m_socket)
        return;
    if (!m_exchange) {
        // Nothing was asked: a peer speaking out of turn gets no further word.
        QByteArray unasked;
        if (m_socket->readInto(unasked, readAheadBytes) > 0)
            drop();
        return;
    }
    // Within a body of known length, or one that ends with the connection,
    // the bytes are decrypted straight into the reply's body.
    Exchange &exchange = *m_exchange;
    const bool intoBody = m_input.isEmpty()
                          && (exchange.phase == Exchange::Phase::body || exchange.phase == Exchange::Phase::untilClose);
    QByteArray &target = intoBody ? exchange.reply.body : m_input;
    if (intoBody) {
        // Room for what one read takes in, so that the body grows once, not
        // record by record (a reader may have handed its last bytes away).
        target.reserve(target.size() + exchange.bodyPart(readRoomBytes));
    }
    const qsizetype arrived = m_socket->readInto(target, readAheadBytes);
    if (arrived == 0)
        return;
    exchange.arrivedBytes += arrived;
    if (intoBody) {
        // Bytes beyond the announced length are no part of this reply.
        const qsizetype length = exchange.bodyPart(arrived);
        if (length < arrived) {
            m_input = target.last(arrived - length);
            target.chop(arrived - length);
        }
        bodyArrived(length);
    }
    parse();
}

void HttpsConnection::onClosed(int socketError)
{
    if (!m_socket)
        return;
    if (!m_exchange) {
        drop(); // a kept connection the other side closed while idle
        return;
    }
    // What arrived before the close may complete the reply.
    onReadyRead();
    if (!m_exchange)
        return;
    const auto error = QAbstractSocket::SocketError(socketError);
    if (m_exchange->phase == Exchange::Phase::untilClose && error == QAbstractSocket::RemoteHostClosedError) {
        m_keepsAlive = false;
        finish();
        return;
    }
    fail(failureOf(error), m_socket ? m_socket->errorString() : QString());
}

void HttpsConnection::parse()
{
    using Phase = Exchange::Phase;
    while (m_exchange) {
        Exchange &exchange = *m_exchange;
        switch (exchange.phase) {
        case Phase::head: {
            const qsizetype end = m_input.indexOf("\r\n\r\n");
            if (end < 0 ? m_input.size() > maximumHeadBytes : end > maximumHeadBytes) {
                exchange.reply.tooLarge = true;
                fail(Failure::other);
                return;
            }
            if (end < 0)
                return;
            parseHead(end);
            break;
        }
        case Phase::body:
        case Phase::chunkData:
        case Phase::untilClose: {
            if (m_input.isEmpty())
                return;
            const qsizetype length = exchange.bodyPart(m_input.size());
            QByteArray &body = exchange.reply.body;
            if (body.isEmpty() && body.capacity() < length && length == m_input.size()) {
                body = std::exchange(m_input, {});
            } else {
                body.append(m_input.constData(), length);
                m_input.remove(0, length);
            }
            bodyArrived(length);
            break;
        }
        case Phase::chunkEnd:
            if (m_input.size() < 2)
                return;
            if (!m_input.startsWith("\r\n")) {
                fail(Failure::malformed);
                return;
            }
            m_input.remove(0, 2);
            exchange.reply.receivedBytes += 2;
            exchange.phase = Phase::chunkSize;
            break;
        case Phase::chunkSize: {
            const qsizetype end = m_input.indexOf("\r\n");
            if (end < 0) {
                if (m_input.size() > maximumChunkLineBytes)
                    fail(Failure::malformed);
                return;
            }
            const QByteArrayView line = QByteArrayView(m_input).first(end);
            const qsizetype extension = line.indexOf(';');
            const QByteArrayView digits = (extension < 0 ? line : line.first(extension)).trimmed();
            if (end > maximumChunkLineBytes || !isHexDigits(digits)) {
                fail(Failure::malformed);
                return;
            }
            const qint64 size = digits.toLongLong(nullptr, 16);
            m_input.remove(0, end + 2);
            exchange.reply.receivedBytes += end + 2;
            if (exchange.reply.receivedBytes + size > m_maximumBytes) {
                exchange.reply.tooLarge = true;
                fail(Failure::other);
                return;
            }
            exchange.remaining = size;
            exchange.phase = size == 0 ? Phase::trailer : Phase::chunkData;
            break;
        }
        case Phase::trailer: {
            const qsizetype end = m_input.indexOf("\r\n");
            if (end < 0) {
                if (m_input.size() > maximumHeadBytes)
                    fail(Failure::malformed);
                return;
            }
            m_input.remove(0, end + 2);
            exchange.reply.receivedBytes += end + 2;
            if (end == 0) {
                finish();
                return;
            }
            break;
        }
        case Phase::done:
            return;
        }
    }
}

void HttpsConnection::parseHead(qsizetype headLength)
{
    Exchange &exchange = *m_exchange;
    const QList<QByteArray> lines = m_input.first(headLength).split('\n');
    m_input.remove(0, headLength + 4);
    const auto line = [&lines](qsizetype index) {
        const QByteArray &text = lines.at(index);
        return text.endsWith('\r') ? text.chopped(1) : text;
    };

    // "HTTP/1.1 200 OK"
    const QByteArray statusLine = line(0);
    if (statusLine.size() < 12 || !statusLine.startsWith("HTTP/1.") || statusLine.at(8) != ' '
        || !isDigits(QByteArrayView(statusLine).sliced(9, 3))
        || (statusLine.size() > 12 && statusLine.at(12) != ' ')) {
        fail(Failure::malformed);
        return;
    }
    const int status = statusLine.sliced(9, 3).toInt();
    bool keepsAlive = statusLine.at(7) != '0';
    std::optional<qint64> length;
    bool chunked = false;
    bool transferCoded = false;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QByteArray field = line(index);
        const qsizetype colon = field.indexOf(':');
        if (colon <= 0) {
            fail(Failure::malformed);
            return;
        }
        const QByteArray name = field.first(colon).trimmed().toLower();
        const QByteArray value = field.sliced(colon + 1).trimmed();
        if (name == "content-length") {
            if (!isDigits(value) || (length && *length != value.toLongLong())) {
                fail(Failure::malformed);
                return;
            }
            length = value.toLongLong();
        } else if (name == "transfer-encoding") {
            transferCoded = true;
            chunked = tokens(value).constLast() == "chunked";
        } else if (name == "connection") {
            const QList<QByteArray> options = tokens(value);
            if (options.contains("close"))
                keepsAlive = false;
            else if (options.contains("keep-alive"))
                keepsAlive = true;
        }
    }
    if (status < 200) // an interim answer: the real one follows
        return;

    exchange.reply.status = status;
    m_keepsAlive = m_keepsAlive && keepsAlive;
    exchange.readsAsItComes = exchange.reader && status <= 299;
    if (exchange.isHead || status == 204 || status == 304) {
        finish();
        return;
    }
    if (transferCoded) {
        if (!chunked) // a coding we do not speak ends with the connection
            m_keepsAlive = false;
        exchange.phase = chunked ? Exchange::Phase::chunkSize : Exchange::Phase::untilClose;
        return;
    }
    if (!length) {
        m_keepsAlive = false;
        exchange.phase = Exchange::Phase::untilClose;
        return;
    }
    if (*length > m_maximumBytes) {
        exchange.reply.tooLarge = true;
        fail(Failure::other);
        return;
    }
    exchange.announced = *length;
    if (*length == 0) {
        finish();
        return;
    }
    // One buffer of the announced size: no growing copies of a long body.
    if (!exchange.readsAsItComes)
        exchange.reply.body.reserve(*length);
    exchange.remaining = *length;
    exchange.phase = Exchange::Phase::body;
}

void HttpsConnection::bodyArrived(qsizetype length)
{
    using Phase = Exchange::Phase;
    Exchange &exchange = *m_exchange;
    exchange.reply.receivedBytes += length;
    if (exchange.reply.receivedBytes > m_maximumBytes) {
        exchange.reply.tooLarge = true;
        fail(Failure::other);
        return;
    }
    if (exchange.readsAsItComes) {
        QByteArray &body = exchange.reply.body;
        const qsizetype read = exchange.reader(body, exchange.announced);
        if (read < body.size())
            body.remove(0, read);
        else if (body.isDetached())
            body.resize(0); // keeps its room for the next bytes
        else
            body = QByteArray(); // the reader kept the bytes: no copy of them is made
    }
    if (exchange.phase == Phase::untilClose)
        return;
    exchange.remaining -= length;
    if (exchange.remaining > 0)
        return;
    if (exchange.phase == Phase::body)
        finish();
    else
        exchange.phase = Phase::chunkEnd;
}

void HttpsConnection::finish()
{
    const auto exchange = std::exchange(m_exchange, {});
    exchange->phase = Exchange::Phase::done;
    // Bytes beyond the reply: a peer not speaking HTTP/1.1 as it should.
    if (!m_keepsAlive || !m_input.isEmpty())
        drop();
    exchange->done.set();
}

void HttpsConnection::fail(Failure failure, const QString &errorString)
{
    const auto exchange = std::exchange(m_exchange, {});
    drop();
    if (!exchange)
        return;
    exchange->reply.failure = failure;
    exchange->reply.errorString = errorString;
    if (exchange->reply.tooLarge)
        exchange->reply.body.clear();
    exchange->done.set();
}
