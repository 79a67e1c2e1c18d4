#include "support/RestRouterFixture.h"

#include "Core/Networking/FingerprintTrustStore.h"
#include "support/SSHTestServer.h"

#include <QJsonDocument>
#include <QTcpSocket>

RestRouterFixture::RestRouterFixture() : m_server(std::make_unique<TestHttpsServer>())
{
    m_server->listen();
    m_router.install(*m_server);
    FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
        .trust(QStringLiteral("127.0.0.1"), m_server->fingerprint());
    m_closedSSH.listen(QHostAddress::LocalHost);
    QObject::connect(&m_closedSSH, &QTcpServer::newConnection, &m_closedSSH, [this] {
        while (QTcpSocket *socket = m_closedSSH.nextPendingConnection()) {
            socket->close();
            socket->deleteLater();
        }
    });
}

RouterOSCredentials RestRouterFixture::credentials(const SSHTestServer *sshd) const
{
    RouterOSCredentials login = sshd ? sshd->credentials()
                                     : RouterOSCredentials{QStringLiteral("127.0.0.1"), QStringLiteral("admin"),
                                                           QStringLiteral("pw"), 443, m_closedSSH.serverPort()};
    login.httpsPort = m_server->port();
    return login;
}

QList<QByteArray> RestRouterFixture::requestLines() const
{
    QList<QByteArray> lines;
    for (const Request &request : m_server->requests())
        lines.append(request.method + ' ' + request.target);
    return lines;
}

QList<RestRouterFixture::Request> RestRouterFixture::writes() const
{
    QList<Request> result;
    for (const Request &request : m_server->requests()) {
        if (request.method != "GET")
            result.append(request);
    }
    return result;
}

QJsonObject RestRouterFixture::body(const Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}
