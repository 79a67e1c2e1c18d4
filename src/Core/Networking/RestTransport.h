#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Async/Clock.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/HttpsConnection.h"
#include "Core/Networking/RouterOSTransport.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QJsonDocument>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The router's REST API over HTTPS: "https://<host>:<port>/rest/" plus the
// menu path, Basic authentication, JSON bodies.
//
// The router's certificate is self-signed and is not checked against any
// authority: it is accepted exactly when its fingerprint is the one trusted
// for the host, checked as soon as the handshake is done and before any
// request byte is sent, also when the chain would validate. Any other
// certificate fails the request with untrustedCertificate; the transport never
// writes the trust store itself.
//
// One connection, kept open between calls; no proxy, no cache, no cookies,
// no automatic redirects. Lives on the thread that first uses it and must be
// kept alive while a call runs; calls are made one at a time (the connection
// service's queue does that).
class RestTransport final : public RouterOSTransport
{
public:
    static constexpr std::chrono::milliseconds readLimit{5000};
    static constexpr std::chrono::milliseconds writeLimit{30000};

    RestTransport(RouterOSCredentials credentials, FingerprintTrustStore certificateTrust,
                  Clock &clock = Clock::steady());
    ~RestTransport() override;

    RouterOSTransportKind kind() const override { return RouterOSTransportKind::rest; }
    QCoro::Task<void> connect() override;
    QCoro::Task<RouterDeviceInfo> fetchDeviceInfo() override;
    QCoro::Task<QList<NetworkInterface>> fetchInterfaces() override;
    QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts() override;
    QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath) override;
    QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField,
                                                QString whereValue, QString returnField) override;
    QCoro::Task<void> apply(RouterOSCommand command) override;
    // Aborts every request still running and drops the connections.
    QCoro::Task<void> disconnect() override;

    const RouterOSCredentials &credentials() const { return m_credentials; }
    // Fingerprint of the certificate the check refused during the last request.
    const std::optional<QString> &lastRejectedFingerprint() const { return m_lastRejectedFingerprint; }

private:
    using JsonBody = std::optional<QMap<QString, QString>>;
    using BodyReader = HttpsConnection::BodyReader;

    // "https://<host>:<port>/rest/" + the segments; none when host and port
    // do not form a URL. Each segment is encoded on its own, so no text (an
    // item id from the router, say) can add a query or leave the menu.
    std::optional<QUrl> url(const QStringList &segments) const;
    QCoro::Task<QByteArray> send(QStringList segments, QByteArray method, JsonBody jsonBody,
                                 BodyReader reader = {});
    QCoro::Task<QString> findItemID(QString path, QString matchField, QString matchValue);
    QCoro::Task<QJsonDocument> get(QString path);
    QCoro::Task<void> sendTo(QString path, QString item, QByteArray method, JsonBody jsonBody);

    HttpsConnection &connection();
    bool isPinned(const std::optional<QString> &fingerprint) const;
    bool acceptsPeer(const QList<QSslCertificate> &chain);

    RouterOSCredentials m_credentials;
    FingerprintTrustStore m_certificateTrust;
    Clock &m_clock;
    std::optional<QString> m_lastRejectedFingerprint;
    std::optional<QString> m_acceptedFingerprint; // of the connections kept alive
    std::unique_ptr<HttpsConnection> m_connection;
};
