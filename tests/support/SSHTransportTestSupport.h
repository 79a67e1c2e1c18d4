#pragma once

#include "Core/Async/Clock.h"
#include "Core/Async/ManualClock.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/SSHTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/SSHTestServer.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

inline FingerprintTrustStore sshHostKeyTrust()
{
    return FingerprintTrustStore(QString::fromLatin1(FingerprintTrustStore::sshHostKeyKey));
}

// A transport to `server` whose host key is trusted, connected.
inline std::unique_ptr<SSHTransport> connectedTransport(const SSHTestServer &server,
                                                        Clock &clock = Clock::steady())
{
    server.trustHostKey();
    auto transport = std::make_unique<SSHTransport>(server.credentials(), sshHostKeyTrust(), clock);
    awaitValue(transport->connect());
    return transport;
}

// What the SSH transport tests share: one loopback sshd for the whole test
// program and, where a test wants one, a transport connected to it. A test
// class derives from it beside QObject, starts the server in initTestCase
// (KESTRUNE_START_SSHD(m_server)) and calls resetServer() in init.
class SSHTransportFixture
{
protected:
    SSHTestServer m_server;
    std::unique_ptr<SSHTransport> m_transport;

    // The server's logs and answers as at its start; with `reconnect`, a
    // new transport connected to it in m_transport.
    void resetServer(bool reconnect = false)
    {
        m_server.reset();
        if (reconnect)
            m_transport = connectedTransport(m_server);
    }

    // Closes the transport kept across test functions.
    void closeTransport()
    {
        if (m_transport)
            awaitValue(m_transport->disconnect());
        m_transport.reset();
    }
};

// Moves `clock` on by `step` whenever something sleeps on it, until `until`
// holds; false when that did not happen within `maxSteps`.
inline bool advanceUntil(ManualClock &clock, std::chrono::milliseconds step,
                         const std::function<bool()> &until, int maxSteps)
{
    for (int i = 0; i < maxSteps; ++i) {
        if (!waitUntil([&] { return until() || clock.pendingSleepCount() > 0; }))
            return false;
        if (until())
            return true;
        clock.advance(step);
    }
    return waitUntil(until);
}
