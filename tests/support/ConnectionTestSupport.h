#pragma once

#include "Core/Services/ConnectionService.h"
#include "support/FakeRouter.h"

class ApplicationActivity;
class Clock;

#include <QCoroTask>
#include <QTest>

#include <memory>

// QCOMPARE prints states as "connected(rest)", "failed(…)".
inline char *toString(const ConnectionState &state)
{
    return qstrdup(state.debugText().toUtf8().constData());
}

// A service on `clock` and `activity` over the stored trust; its short
// command-line sessions go to `makeShell` when one is given.
inline std::unique_ptr<ConnectionService> testConnectionService(Clock &clock, ApplicationActivity &activity,
                                                                ConnectionService::ShellMaker makeShell = {})
{
    ConnectionService::Environment environment;
    environment.clock = &clock;
    environment.activity = &activity;
    environment.makeShell = std::move(makeShell);
    return std::make_unique<ConnectionService>(
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)), environment);
}

// A service whose own connects (a retry after a trust answer, a reconnect)
// reach `rest` and `ssh` instead of the network.
inline std::unique_ptr<ConnectionService> testConnectionService(Clock &clock, ApplicationActivity &activity,
                                                                std::shared_ptr<FakeRouter> rest,
                                                                std::shared_ptr<FakeRouter> ssh)
{
    ConnectionService::Environment environment;
    environment.clock = &clock;
    environment.activity = &activity;
    environment.makeRestTransport = [rest](const RouterOSCredentials &, const FingerprintTrustStore &) {
        return std::shared_ptr<RouterOSTransport>(rest);
    };
    environment.makeSSHTransport = [ssh](const RouterOSCredentials &, const FingerprintTrustStore &) {
        return std::shared_ptr<RouterOSTransport>(ssh);
    };
    return std::make_unique<ConnectionService>(
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)), environment);
}

// A factory that hands out `router` every time it is called.
inline ConnectionService::TransportFactory factoryOf(const std::shared_ptr<FakeRouter> &router)
{
    return [router] { return std::shared_ptr<RouterOSTransport>(router); };
}

// The calls `fake` logged, without their "end" lines.
inline QStringList callsStarted(const FakeRouter &fake)
{
    QStringList result;
    for (const QString &line : fake.log) {
        if (!line.startsWith(QLatin1String("end ")))
            result.append(line);
    }
    return result;
}

inline RouterOSError routerErrorOf(std::exception_ptr failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const RouterOSError &error) {
        return error;
    } catch (...) {
    }
    return RouterOSError::invalidResponse(QStringLiteral("<no RouterOSError>"));
}
