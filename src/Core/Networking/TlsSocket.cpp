#include "Core/Networking/TlsSocket.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <utility>

namespace {

// One context for every connection: no authority is consulted (the owner's
// check decides), no renegotiation, no compression.
SSL_CTX *clientContext()
{
    static SSL_CTX *const context = [] {
        SSL_CTX *made = SSL_CTX_new(TLS_client_method());
        if (!made)
            return made;
        SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
        SSL_CTX_set_options(made, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
        SSL_CTX_set_verify(made, SSL_VERIFY_NONE, nullptr);
        // Records are taken from the socket as they come, not one header
        // read and one body read each.
        SSL_CTX_set_read_ahead(made, 1);
        return made;
    }();
    return context;
}

// The most one record holds, and what one SSL_read gives at most.
constexpr int recordBytes = 16 * 1024;

} // namespace

// OpenSSL reads and writes the TCP socket through this: unbuffered, so the
// bytes go from the system straight to OpenSSL and back.
struct TlsSocketBio
{
    static BIO_METHOD *method()
    {
        static BIO_METHOD *const made = [] {
            BIO_METHOD *bio = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "tcp socket");
            if (!bio)
                return bio;
            BIO_meth_set_read(bio, &read);
            BIO_meth_set_write(bio, &write);
            BIO_meth_set_ctrl(bio, &control);
            BIO_meth_set_create(bio, [](BIO *created) {
                BIO_set_init(created, 1);
                return 1;
            });
            return bio;
        }();
        return made;
    }

    static TlsSocket *owner(BIO *bio) { return static_cast<TlsSocket *>(BIO_get_data(bio)); }

    static int read(BIO *bio, char *data, int size)
    {
        BIO_clear_retry_flags(bio);
        TlsSocket *socket = owner(bio);
        if (!socket || !socket->m_tcp || socket->m_tcpEnded)
            return 0;
        const qint64 got = socket->m_tcp->read(data, size);
        if (got > 0)
            return int(got);
        if (got == 0 && socket->m_tcp->state() == QAbstractSocket::ConnectedState) {
            BIO_set_retry_read(bio); // nothing more yet
            return -1;
        }
        socket->m_tcpEnded = true;
        // An end without an error of its own is the peer closing.
        const QAbstractSocket::SocketError error = socket->m_tcp->error();
        socket->m_tcpError = error == QAbstractSocket::UnknownSocketError ? QAbstractSocket::RemoteHostClosedError : error;
        socket->m_errorString = socket->m_tcp->errorString();
        return 0;
    }

    static int write(BIO *bio, const char *data, int size)
    {
        BIO_clear_retry_flags(bio);
        TlsSocket *socket = owner(bio);
        if (!socket || !socket->m_tcp)
            return -1;
        // The socket keeps what the system does not take at once.
        const qint64 written = socket->m_tcp->write(data, size);
        return written < 0 ? -1 : int(written);
    }

    static long control(BIO *, int command, long, void *) { return command == BIO_CTRL_FLUSH ? 1 : 0; }
};

TlsSocket::TlsSocket(QObject *parent) : QObject(parent), m_tcp(new QTcpSocket(this))
{
    m_tcp->setProxy(QNetworkProxy::NoProxy);
    connect(m_tcp, &QAbstractSocket::connected, this, &TlsSocket::onConnected);
    connect(m_tcp, &QIODevice::readyRead, this, &TlsSocket::onReadable);
    connect(m_tcp, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (std::exchange(m_failed, true))
            return;
        m_errorString = m_tcp->errorString();
        emit errorOccurred(error);
    });
    connect(m_tcp, &QAbstractSocket::disconnected, this, [this] {
        if (std::exchange(m_failed, true))
            return;
        emit errorOccurred(QAbstractSocket::RemoteHostClosedError);
    });
}

TlsSocket::~TlsSocket()
{
    if (m_ssl)
        SSL_free(m_ssl);
}

void TlsSocket::connectToHostEncrypted(const QString &host, quint16 port)
{
    m_host = host;
    m_tcp->connectToHost(host, port, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

QAbstractSocket::SocketState TlsSocket::state() const
{
    return m_failed || m_tcpEnded ? QAbstractSocket::UnconnectedState : m_tcp->state();
}

QList<QSslCertificate> TlsSocket::peerCertificateChain() const
{
    QList<QSslCertificate> chain;
    const STACK_OF(X509) *certificates = m_ssl ? SSL_get_peer_cert_chain(m_ssl) : nullptr;
    for (int i = 0; certificates && i < sk_X509_num(certificates); ++i) {
        X509 *certificate = sk_X509_value(certificates, i);
        const int size = i2d_X509(certificate, nullptr);
        if (size <= 0)
            return {};
        QByteArray der(size, Qt::Uninitialized);
        auto *at = reinterpret_cast<unsigned char *>(der.data());
        i2d_X509(certificate, &at);
        const QSslCertificate read(der, QSsl::Der);
        if (read.isNull())
            return {}; // a chain we cannot read whole is no chain to trust
        chain.append(read);
    }
    return chain;
}

void TlsSocket::write(const QByteArray &bytes)
{
    if (!m_ssl || !m_encrypted || m_failed || bytes.isEmpty())
        return;
    ERR_clear_error();
    size_t written = 0;
    if (SSL_write_ex(m_ssl, bytes.constData(), size_t(bytes.size()), &written) <= 0)
        failLater(QAbstractSocket::SslInternalError, openSslErrorText(QStringLiteral("Unable to write data")));
}

qsizetype TlsSocket::readInto(QByteArray &to, qsizetype maximum)
{
    if (!m_ssl || !m_encrypted || m_readEnded)
        return 0;
    const qsizetype start = to.size();
    // Only a failure leaves errors behind, and it ends the reading.
    ERR_clear_error();
    while (to.size() - start < maximum) {
        const qsizetype at = to.size();
        to.resize(at + recordBytes);
        const int got = SSL_read(m_ssl, to.data() + at, recordBytes);
        to.resize(at + std::max(got, 0));
        if (got > 0)
            continue;
        const int error = SSL_get_error(m_ssl, got);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
            return to.size() - start; // everything the system had is taken
        m_readEnded = true;
        if (error == SSL_ERROR_ZERO_RETURN || m_tcpEnded) {
            failLater(m_tcpEnded ? m_tcpError : QAbstractSocket::RemoteHostClosedError,
                      m_errorString.isEmpty() ? QStringLiteral("The TLS connection was closed") : m_errorString);
        } else {
            failLater(QAbstractSocket::SslInternalError, openSslErrorText(QStringLiteral("Error while reading")));
        }
        return to.size() - start;
    }
    // More may wait, in the system or already in OpenSSL: taken on the next
    // turn of the event loop.
    postReadyRead();
    return to.size() - start;
}

void TlsSocket::abort()
{
    m_failed = true;
    m_readEnded = true;
    if (m_ssl) {
        SSL_free(m_ssl);
        m_ssl = nullptr;
    }
    m_tcp->abort();
}

void TlsSocket::onConnected()
{
    SSL_CTX *context = clientContext();
    BIO_METHOD *method = TlsSocketBio::method();
    m_ssl = context && method ? SSL_new(context) : nullptr;
    BIO *bio = m_ssl ? BIO_new(method) : nullptr;
    if (!bio) {
        failLater(QAbstractSocket::SslInternalError, openSslErrorText(QStringLiteral("TLS is not available")));
        return;
    }
    BIO_set_data(bio, this);
    SSL_set_bio(m_ssl, bio, bio);
    SSL_set_connect_state(m_ssl);
    // Addresses are not names: the server name goes out only for a name.
    if (QHostAddress(m_host).isNull()) {
        const QByteArray name = QUrl::toAce(m_host);
        if (!name.isEmpty())
            SSL_ctrl(m_ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                     const_cast<char *>(name.constData())); // SSL_set_tlsext_host_name, without its C cast
    }
    continueHandshake();
}

void TlsSocket::onReadable()
{
    if (!m_ssl || m_failed)
        return;
    if (m_encrypted)
        emit readyRead();
    else
        continueHandshake();
}

void TlsSocket::continueHandshake()
{
    ERR_clear_error();
    const int result = SSL_do_handshake(m_ssl);
    if (result == 1) {
        m_encrypted = true;
        emit encrypted();
        // The owner may have ended the connection in the meantime.
        if (m_ssl && !m_failed && SSL_has_pending(m_ssl))
            postReadyRead();
        return;
    }
    const int error = SSL_get_error(m_ssl, result);
    if ((error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) && !m_tcpEnded)
        return; // more of the peer's part to come
    if (m_tcpEnded)
        failLater(m_tcpError, m_errorString);
    else
        failLater(QAbstractSocket::SslHandshakeFailedError,
                  openSslErrorText(QStringLiteral("The TLS handshake failed")));
}

void TlsSocket::failLater(QAbstractSocket::SocketError error, const QString &text)
{
    if (std::exchange(m_failed, true))
        return;
    m_errorString = text;
    QMetaObject::invokeMethod(this, [this, error] { emit errorOccurred(error); }, Qt::QueuedConnection);
}

void TlsSocket::postReadyRead()
{
    if (std::exchange(m_readyReadPosted, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_readyReadPosted = false;
            if (m_ssl && m_encrypted && !m_readEnded)
                emit readyRead();
        },
        Qt::QueuedConnection);
}

QString TlsSocket::openSslErrorText(const QString &fallback) const
{
    const unsigned long code = ERR_get_error();
    if (code == 0)
        return fallback;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return fallback + QStringLiteral(": ") + QString::fromLatin1(text);
}
