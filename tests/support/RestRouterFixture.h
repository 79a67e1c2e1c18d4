#pragma once

#include "Core/Models/RouterOSCredentials.h"
#include "support/ScriptedRestRouter.h"
#include "support/TestHttpsServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QTcpServer>

#include <memory>

class SSHTestServer;

// A router on loopback for tests of screens that write: the HTTPS server
// with a ScriptedRestRouter behind it, its certificate trusted, and an SSH
// port that closes every connection (the connection then runs over REST
// alone), unless the test brings the real sshd for the command line.
class RestRouterFixture
{
public:
    using Request = TestHttpsServer::Request;

    // Listens on 127.0.0.1 and trusts the server's certificate.
    RestRouterFixture();

    TestHttpsServer &server() { return *m_server; }
    ScriptedRestRouter &router() { return m_router; }

    // The login: sshd's (its host, user, password and port) when given,
    // else 127.0.0.1 with the closed SSH port; the HTTPS port is the server's.
    RouterOSCredentials credentials(const SSHTestServer *sshd = nullptr) const;

    // Every request since the last clear, as "METHOD target", in order.
    QList<QByteArray> requestLines() const;
    // The requests that change something (all but GET), in order.
    QList<Request> writes() const;
    void clearRequests() { m_server->clearRequests(); }

    static QJsonObject body(const Request &request);

private:
    std::unique_ptr<TestHttpsServer> m_server;
    ScriptedRestRouter m_router;
    QTcpServer m_closedSSH;
};
