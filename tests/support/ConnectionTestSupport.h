#pragma once

#include "Core/Services/ConnectionService.h"
#include "support/FakeRouter.h"

#include <QCoroTask>
#include <QTest>

#include <memory>

// QCOMPARE prints states as "connected(rest)", "failed(…)".
inline char *toString(const ConnectionState &state)
{
    return qstrdup(state.debugText().toUtf8().constData());
}

// A factory that hands out `router` every time it is called.
inline ConnectionService::TransportFactory factoryOf(const std::shared_ptr<FakeRouter> &router)
{
    return [router] { return std::shared_ptr<RouterOSTransport>(router); };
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
