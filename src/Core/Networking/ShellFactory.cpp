#include "Core/Networking/ShellFactory.h"

#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SimulatedRouter.h"

bool ShellFactory::isTestEnvironment(const QString &host)
{
    return host == SimulatedRouter::reservedHost;
}

std::shared_ptr<RouterOSShell> ShellFactory::make(const RouterOSCredentials &credentials, Clock &clock)
{
    if (isTestEnvironment(credentials.host))
        return SimulatedRouter::shared();
    Q_UNUSED(clock);
    throw RouterOSError::transportUnavailable(QStringLiteral("SSH-Verbindung nicht verfügbar."));
}

ShellFactory::Maker ShellFactory::standard(Clock &clock)
{
    return [&clock](const RouterOSCredentials &credentials) { return make(credentials, clock); };
}
