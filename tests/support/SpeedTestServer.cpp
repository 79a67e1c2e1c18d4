#include "support/SpeedTestServer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QUrl>
#include <QUrlQuery>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

struct SpeedTestServerState
{
    TestCertificate authority;
    TestCertificate identity;
    SSL_CTX *context = nullptr;
    int listener = -1;
    int wakeUp = -1;
    quint16 port = 0;
    QHostAddress address;
    std::thread acceptor;

    std::atomic<bool> stopping{false};
    std::atomic<int> refusalStatus{0};
    std::atomic<qint64> answerDelayMs{0};
    std::atomic<qint64> rateLimit{0};
    std::atomic<bool> closeAfterHeaders{false};
    std::atomic<bool> traceTrickles{false};
    std::atomic<qint64> trickled{0};
    std::atomic<int> trickling{0};

    std::atomic<int> open{0};
    std::atomic<int> mostOpen{0};
    std::atomic<int> downloads{0};
    std::atomic<int> mostDownloads{0};
    std::atomic<int> uploads{0};
    std::atomic<int> mostUploads{0};
    std::atomic<qint64> sent{0};
    std::atomic<qint64> received{0};

    mutable QMutex lock; // guards what follows
    QByteArray trace = "fl=1f1\nh=speed.test\nip=127.0.0.1\nts=1.0\ncolo=FRA\nloc=DE\ntls=TLSv1.3\n";
    QStringList requestLines;
    std::vector<std::pair<Clock::time_point, qint64>> uploadTimeline;
    std::set<int> sockets;
    std::list<std::thread> workers;

    std::mutex sleepLock;
    std::condition_variable sleeper;

    // Sleeps, unless the server is stopping. False when it is.
    bool pause(std::chrono::nanoseconds duration)
    {
        std::unique_lock guard(sleepLock);
        return !sleeper.wait_for(guard, duration, [this] { return stopping.load(); });
    }

    static void raise(std::atomic<int> &most, int value)
    {
        int seen = most.load();
        while (value > seen && !most.compare_exchange_weak(seen, value)) {
        }
    }

    void serve(int socket);
};

namespace {

// A counter raised for the lifetime of one request.
class Presence
{
public:
    Presence(std::atomic<int> &count, std::atomic<int> &most) : m_count(count)
    {
        SpeedTestServerState::raise(most, ++m_count);
    }
    ~Presence() { --m_count; }
    Presence(const Presence &) = delete;
    Presence &operator=(const Presence &) = delete;

private:
    std::atomic<int> &m_count;
};

bool writeAll(SSL *ssl, const char *data, size_t size)
{
    while (size > 0) {
        const int written = SSL_write(ssl, data, int(std::min<size_t>(size, 1 << 30)));
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

bool writeAll(SSL *ssl, const QByteArray &bytes) { return writeAll(ssl, bytes.constData(), size_t(bytes.size())); }

QByteArray statusLine(int status)
{
    switch (status) {
    case 200:
        return "HTTP/1.1 200 OK\r\n";
    case 403:
        return "HTTP/1.1 403 Forbidden\r\n";
    case 404:
        return "HTTP/1.1 404 Not Found\r\n";
    case 429:
        return "HTTP/1.1 429 Too Many Requests\r\n";
    default:
        return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    }
}

} // namespace

void SpeedTestServerState::serve(int socket)
{
    // A client that has gone makes a write fail with EPIPE, not end the test
    // with SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    const int one = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    SSL *ssl = SSL_new(context);
    SSL_set_fd(ssl, socket);
    raise(mostOpen, ++open);

    QByteArray buffer;
    std::vector<char> chunk(256 * 1024);
    const auto fill = [&]() {
        const int count = SSL_read(ssl, chunk.data(), int(chunk.size()));
        if (count <= 0)
            return false;
        buffer.append(chunk.data(), count);
        return true;
    };

    if (SSL_accept(ssl) == 1) {
        for (bool keepOpen = true; keepOpen && !stopping;) {
            qsizetype end = -1;
            while ((end = buffer.indexOf("\r\n\r\n")) < 0 && buffer.size() < 65536) {
                if (!fill())
                    break;
            }
            if (end < 0)
                break;
            const QByteArray head = buffer.left(end);
            buffer.remove(0, end + 4);
            const QList<QByteArray> lines = head.split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            const QByteArray method = requestLine.value(0);
            const QByteArray target = requestLine.value(1);
            qint64 contentLength = 0;
            for (const QByteArray &line : lines.mid(1)) {
                const qsizetype colon = line.indexOf(':');
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "content-length")
                    contentLength = value.toLongLong();
                else if (name == "connection" && value.toLower() == "close")
                    keepOpen = false;
            }
            {
                QMutexLocker guard(&lock);
                requestLines.append(QString::fromLatin1(method + ' ' + target));
            }
            const QUrl url(QString::fromLatin1("https://server" + target));
            const QString path = url.path();

            if (const qint64 delay = answerDelayMs.load(); delay > 0 && !pause(std::chrono::milliseconds(delay)))
                break;

            if (method == "POST" && path == QLatin1String("/__up")) {
                const Presence presence(uploads, mostUploads);
                const bool refuse = refusalStatus.load() != 0;
                qint64 remaining = contentLength;
                const auto take = [&](qint64 count) {
                    if (refuse)
                        return;
                    received += count;
                    QMutexLocker guard(&lock);
                    uploadTimeline.emplace_back(Clock::now(), count);
                };
                const qint64 buffered = std::min<qint64>(remaining, buffer.size());
                take(buffered);
                buffer.remove(0, buffered);
                remaining -= buffered;
                bool intact = true;
                while (remaining > 0) {
                    const int count = SSL_read(ssl, chunk.data(), int(std::min<qint64>(remaining, qint64(chunk.size()))));
                    if (count <= 0) {
                        intact = false;
                        break;
                    }
                    take(count);
                    remaining -= count;
                }
                if (!intact)
                    break;
                if (refuse) {
                    writeAll(ssl, statusLine(refusalStatus) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
                    break;
                }
                const QByteArray body = "{\"received\":" + QByteArray::number(contentLength) + "}";
                if (!writeAll(ssl, statusLine(200) + "Content-Type: application/json\r\nContent-Length: "
                                       + QByteArray::number(body.size()) + "\r\n\r\n" + body))
                    break;
                continue;
            }

            buffer.remove(0, std::min<qint64>(contentLength, buffer.size()));
            if (const int status = refusalStatus.load()) {
                writeAll(ssl, statusLine(status) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
                break;
            }
            if (method == "GET" && path == QLatin1String("/cdn-cgi/trace") && traceTrickles) {
                // Every byte in time for the client's transfer timeout, the
                // whole answer never.
                ++trickling;
                const auto done = qScopeGuard([this] { --trickling; });
                bool intact =
                    writeAll(ssl, statusLine(200) + "Content-Type: text/plain\r\nContent-Length: 1000000\r\n\r\n");
                while (intact && pause(std::chrono::milliseconds(50))) {
                    intact = writeAll(ssl, "f", 1);
                    if (intact)
                        ++trickled;
                }
                break;
            }
            if (method == "GET" && path == QLatin1String("/cdn-cgi/trace")) {
                QByteArray body;
                {
                    QMutexLocker guard(&lock);
                    body = trace;
                }
                if (!writeAll(ssl, statusLine(200) + "Content-Type: text/plain\r\nContent-Length: "
                                       + QByteArray::number(body.size()) + "\r\n\r\n" + body))
                    break;
                continue;
            }
            if (method == "GET" && path == QLatin1String("/__down")) {
                const Presence presence(downloads, mostDownloads);
                const qint64 size = std::max<qint64>(QUrlQuery(url).queryItemValue(QStringLiteral("bytes")).toLongLong(), 0);
                if (!writeAll(ssl, statusLine(200) + "Content-Type: application/octet-stream\r\nContent-Length: "
                                       + QByteArray::number(size) + "\r\n\r\n"))
                    break;
                if (closeAfterHeaders)
                    break;
                // One TLS record per write, counted before it is written:
                // the client may read a record before the write returns, and
                // a record not written whole never reaches it.
                static const std::vector<char> zeros(16 * 1024, 0);
                const Clock::time_point start = Clock::now();
                qint64 remaining = size;
                bool intact = true;
                while (remaining > 0 && !stopping) {
                    if (const qint64 limit = rateLimit.load(); limit > 0) {
                        // Never ahead of the allowed rate.
                        const qint64 done = size - remaining;
                        const auto due = start + std::chrono::nanoseconds(done * 1000000000 / limit);
                        if (due > Clock::now() && !pause(due - Clock::now())) {
                            intact = false;
                            break;
                        }
                    }
                    const qint64 piece = std::min<qint64>(remaining, qint64(zeros.size()));
                    sent += piece;
                    if (!writeAll(ssl, zeros.data(), size_t(piece))) {
                        sent -= piece;
                        intact = false;
                        break;
                    }
                    remaining -= piece;
                }
                if (!intact)
                    break;
                continue;
            }
            if (!writeAll(ssl, statusLine(404) + "Content-Length: 0\r\n\r\n"))
                break;
        }
    }
    --open;
    SSL_free(ssl);
    {
        QMutexLocker guard(&lock);
        sockets.erase(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

SpeedTestServer::SpeedTestServer(const QStringList &extraAddresses) : m_state(std::make_shared<SpeedTestServerState>())
{
    m_state->authority = TestCertificate::authority(QStringLiteral("Speed Test CA"));
    m_state->identity = TestCertificate::issuedBy(m_state->authority, QStringLiteral("speed.test"), extraAddresses);
    m_state->context = SSL_CTX_new(TLS_server_method());
    const QByteArray certificate = m_state->identity.certificate.toPem();
    const QByteArray key = m_state->identity.privateKey.toPem();
    BIO *certificateBio = BIO_new_mem_buf(certificate.constData(), int(certificate.size()));
    BIO *keyBio = BIO_new_mem_buf(key.constData(), int(key.size()));
    X509 *x509 = PEM_read_bio_X509(certificateBio, nullptr, nullptr, nullptr);
    EVP_PKEY *privateKey = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    SSL_CTX_use_certificate(m_state->context, x509);
    SSL_CTX_use_PrivateKey(m_state->context, privateKey);
    X509_free(x509);
    EVP_PKEY_free(privateKey);
    BIO_free(certificateBio);
    BIO_free(keyBio);
}

SpeedTestServer::~SpeedTestServer()
{
    SpeedTestServerState &state = *m_state;
    state.stopping = true;
    {
        std::lock_guard guard(state.sleepLock);
    }
    state.sleeper.notify_all();
    if (state.wakeUp >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] const auto written = ::write(state.wakeUp, &one, sizeof one);
    }
    if (state.acceptor.joinable())
        state.acceptor.join();
    std::list<std::thread> workers;
    {
        QMutexLocker guard(&state.lock);
        // Unblocks every read and write of the connections.
        for (const int socket : state.sockets)
            ::shutdown(socket, SHUT_RDWR);
        workers.swap(state.workers);
    }
    for (std::thread &worker : workers)
        worker.join();
    if (state.listener >= 0)
        ::close(state.listener);
    if (state.wakeUp >= 0)
        ::close(state.wakeUp);
    SSL_CTX_free(state.context);
}

bool SpeedTestServer::listen(const QHostAddress &address)
{
    SpeedTestServerState &state = *m_state;
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    state.listener = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (state.listener < 0)
        return false;
    const int one = 1;
    ::setsockopt(state.listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        const Q_IPV6ADDR raw = address.toIPv6Address();
        std::copy(std::begin(raw.c), std::end(raw.c), in6->sin6_addr.s6_addr);
        length = sizeof(sockaddr_in6);
    } else {
        auto *in4 = reinterpret_cast<sockaddr_in *>(&storage);
        in4->sin_family = AF_INET;
        in4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    }
    if (::bind(state.listener, reinterpret_cast<sockaddr *>(&storage), length) != 0
        || ::listen(state.listener, 64) != 0)
        return false;
    ::getsockname(state.listener, reinterpret_cast<sockaddr *>(&storage), &length);
    state.port = ntohs(v6 ? reinterpret_cast<sockaddr_in6 *>(&storage)->sin6_port
                          : reinterpret_cast<sockaddr_in *>(&storage)->sin_port);
    state.address = address;
    state.wakeUp = ::eventfd(0, EFD_CLOEXEC);

    std::shared_ptr<SpeedTestServerState> shared = m_state;
    state.acceptor = std::thread([shared] {
        for (;;) {
            pollfd watched[2] = {{shared->listener, POLLIN, 0}, {shared->wakeUp, POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0 && errno != EINTR)
                return;
            if (shared->stopping || (watched[1].revents & POLLIN))
                return;
            if (!(watched[0].revents & POLLIN))
                continue;
            const int socket = ::accept4(shared->listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0)
                continue;
            QMutexLocker guard(&shared->lock);
            shared->sockets.insert(socket);
            shared->workers.emplace_back([shared, socket] { shared->serve(socket); });
        }
    });
    return true;
}

quint16 SpeedTestServer::port() const { return m_state->port; }

SpeedTestEndpoint SpeedTestServer::endpoint() const
{
    return *SpeedTestEndpoint::fromText(m_state->address.toString() + QLatin1Char(':') + QString::number(port()));
}

const TestCertificate &SpeedTestServer::authority() const { return m_state->authority; }

void SpeedTestServer::setTrace(const QByteArray &trace)
{
    QMutexLocker guard(&m_state->lock);
    m_state->trace = trace;
}

void SpeedTestServer::setRefusalStatus(int status) { m_state->refusalStatus = status; }

void SpeedTestServer::setAnswerDelay(std::chrono::milliseconds delay) { m_state->answerDelayMs = delay.count(); }

void SpeedTestServer::setRateLimit(qint64 bytesPerSecond) { m_state->rateLimit = bytesPerSecond; }

void SpeedTestServer::setCloseAfterHeaders(bool close) { m_state->closeAfterHeaders = close; }

void SpeedTestServer::setTraceTrickles(bool trickles) { m_state->traceTrickles = trickles; }

qint64 SpeedTestServer::traceBytesTrickled() const { return m_state->trickled; }

int SpeedTestServer::tricklingTraces() const { return m_state->trickling; }

int SpeedTestServer::openConnections() const { return m_state->open; }

int SpeedTestServer::mostOpenConnections() const { return m_state->mostOpen; }

int SpeedTestServer::mostParallelDownloads() const { return m_state->mostDownloads; }

int SpeedTestServer::mostParallelUploads() const { return m_state->mostUploads; }

void SpeedTestServer::resetCounts()
{
    m_state->mostOpen = m_state->open.load();
    m_state->mostDownloads = m_state->downloads.load();
    m_state->mostUploads = m_state->uploads.load();
}

qint64 SpeedTestServer::downloadBytesSent() const { return m_state->sent; }

qint64 SpeedTestServer::uploadBytesReceived() const { return m_state->received; }

qint64 SpeedTestServer::uploadBytesReceived(std::chrono::steady_clock::time_point from,
                                            std::chrono::steady_clock::time_point to) const
{
    QMutexLocker guard(&m_state->lock);
    qint64 total = 0;
    for (const auto &[when, bytes] : m_state->uploadTimeline) {
        if (when >= from && when < to)
            total += bytes;
    }
    return total;
}

QStringList SpeedTestServer::requests() const
{
    QMutexLocker guard(&m_state->lock);
    return m_state->requestLines;
}
