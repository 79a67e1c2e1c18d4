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
