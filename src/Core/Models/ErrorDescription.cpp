#include "Core/Models/ErrorDescription.h"

#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterOSError.h"

QString describeError(const std::exception &error)
{
    if (const auto *routerError = dynamic_cast<const RouterOSError *>(&error))
        return routerError->errorDescription();
    if (const auto *platformError = dynamic_cast<const PlatformError *>(&error))
        return platformError->errorDescription();
    return QString::fromUtf8(error.what());
}

QString describeError(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return describeError(caught);
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler.");
    }
}
