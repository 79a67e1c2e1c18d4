#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

class QTcpSocket;
struct ssl_st;

// A TLS client connection over a TCP socket, with OpenSSL reading and
// writing the socket itself: what the system received is decrypted straight
// into the caller's buffer, and nothing waits in a buffer of ours in between.
// It trusts nothing by itself: the owner decides on the peer's certificate
// chain once encrypted() is emitted, before anything is written.
//
// TLS 1.2 or later, no renegotiation, no compression; the server name goes
// out with the handshake when the host is a name, not an address.
class TlsSocket final : public QObject
{
    Q_OBJECT

public:
    explicit TlsSocket(QObject *parent = nullptr);
    ~TlsSocket() override;

    // `host` as typed (name, IPv4 or IPv6 literal without brackets).
    void connectToHostEncrypted(const QString &host, quint16 port);
    bool isEncrypted() const { return m_encrypted; }
    QAbstractSocket::SocketState state() const;
    // The peer's certificates, its own first, as it sent them.
    QList<QSslCertificate> peerCertificateChain() const;
    QString errorString() const { return m_errorString; }

    // Encrypts `bytes` and sends them; only once encrypted.
    void write(const QByteArray &bytes);
    // Appends what can be decrypted now to `to`, at most about `maximum`
    // bytes; what is left waits in the system and readyRead() comes again.
    // A close or failure met on the way is told by errorOccurred()
    // afterwards, once the bytes before it are taken.
    qsizetype readInto(QByteArray &to, qsizetype maximum);
    void abort();

signals:
    void encrypted();
    void readyRead();
    void errorOccurred(QAbstractSocket::SocketError error);

private:
    void onConnected();
    void onReadable();
    void continueHandshake();
    void failLater(QAbstractSocket::SocketError error, const QString &text);
    void postReadyRead();
    QString openSslErrorText(const QString &fallback) const;

    QTcpSocket *m_tcp = nullptr;
    ssl_st *m_ssl = nullptr;
    QString m_host;
    QString m_errorString;
    bool m_encrypted = false;
    bool m_failed = false;        // a failure is told, or on its way
    bool m_readyReadPosted = false;
    bool m_readEnded = false;     // OpenSSL has given the last bytes it will give
    // What the last read of the TCP socket met: the end of the stream or an
    // error (RemoteHostClosedError for a plain end), with the socket's own
    // words.
    bool m_tcpEnded = false;
    QAbstractSocket::SocketError m_tcpError = QAbstractSocket::UnknownSocketError;

    friend struct TlsSocketBio;
};
