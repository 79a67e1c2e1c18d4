#pragma once

#include "Core/Async/AsyncEvent.h"
#include "Core/Async/CancelToken.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class TlsSocket;

// One HTTP/1.1 connection over TLS to one host and port, kept open between
// requests and opened again when the other side has closed it. One request
// runs at a time.
//
// The peer's certificate chain goes to the peer check as soon as the
// handshake is done; the request is written only when the check accepts it.
// No authority is consulted: the check is the whole trust decision. No proxy,
// no redirects, no cookies, no compression: what is asked for is what goes
// out, and the reply comes back as the other side sent it.
//
// Reading happens on the thread that made the connection, as the bytes come,
// with no copy of the body beyond the one handed out.
class HttpsConnection final
{
public:
    using PeerCheck = std::function<bool(const QList<QSslCertificate> &chain)>;
    // Called with the body kept so far each time more of a successful (2xx)
    // reply has arrived, and the length the reply announced (or -1); gives
    // how many of the body's first bytes are read and need not be kept.
    using BodyReader = std::function<qsizetype(const QByteArray &body, qint64 announced)>;

    enum class Failure {
        none,
        refused,
        closed,       // by the other side, before the reply was whole
        hostNotFound,
        timeout,
        cancelled,
        handshake,
        network,
        untrusted,    // the peer check refused the certificate
        malformed,    // the reply is not HTTP/1.x as it must be
        other,        // errorString tells
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // percent-encoded path, "/rest/ip/address"
        QList<QPair<QByteArray, QByteArray>> headers;
        std::optional<QByteArray> body;
    };

    struct Reply
    {
        Failure failure = Failure::none;
        QString errorString; // the socket's own words, for Failure::other
        std::optional<int> status;
        QByteArray body;
        qint64 receivedBytes = 0; // every byte after the header, also those read and dropped
        bool tooLarge = false;    // stopped at the byte limit
    };

    // `host` as typed (name, IPv4 or IPv6 literal without brackets).
    // A reply larger than `maximumBytes` stops with tooLarge.
    HttpsConnection(QString host, quint16 port, PeerCheck peerCheck, qint64 maximumBytes);
    ~HttpsConnection();
    HttpsConnection(const HttpsConnection &) = delete;
    HttpsConnection &operator=(const HttpsConnection &) = delete;

    // Never throws: every failure is in the reply. A read that meets a kept
    // connection the other side had closed is sent once more on a new one.
    QCoro::Task<Reply> send(Request request, CancelToken token, BodyReader reader = {});

    // Ends the request that runs (as cancelled) and closes the connection.
    void close();
    // Whether a connection is open that the next request may use.
    bool isOpen() const;

private:
    struct Exchange;

    static QByteArray requestBytes(const Request &request, const QString &host, quint16 port);

    // Starts `exchange` on the kept connection, or on a new one; true when
    // the connection was kept from an earlier request.
    bool start(const std::shared_ptr<Exchange> &exchange);
    void open();
    void drop(bool deleteNow = false);
    void onEncrypted();
    void onReadyRead();
    void onClosed(int socketError);
    void parse();
    void parseHead(qsizetype headLength);
    // `length` more bytes of the body stand at the end of the reply's body.
    void bodyArrived(qsizetype length);
    void finish();
    void fail(Failure failure, const QString &errorString = {});

    QString m_host;
    quint16 m_port;
    PeerCheck m_peerCheck;
    qint64 m_maximumBytes;
    TlsSocket *m_socket = nullptr;
    bool m_keepsAlive = false;  // the connection may carry another request
    QByteArray m_input;         // received and not yet parsed
    std::shared_ptr<Exchange> m_exchange;
    // Context of every connection to the socket's signals and of queued
    // calls: they end with this object.
    QObject m_context;
};
