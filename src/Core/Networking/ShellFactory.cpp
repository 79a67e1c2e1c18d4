#include "Core/Networking/ShellFactory.h"

#include "Core/Networking/SSHTransport.h"
#include "Core/Networking/SimulatedRouter.h"

bool ShellFactory::isTestEnvironment(const QString &host)
{
    return host == SimulatedRouter::reservedHost;
}

std::shared_ptr<RouterOSShell> ShellFactory::make(const RouterOSCredentials &credentials, Clock &clock)
{
    if (isTestEnvironment(credentials.host))
        return SimulatedRouter::shared();
    // A store on the same stored trust as the connection service's.
    return std::make_shared<SSHTransport>(credentials,
                                          FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)),
                                          clock);
}

ShellFactory::Maker ShellFactory::standard(Clock &clock)
{
    return [&clock](const RouterOSCredentials &credentials) { return make(credentials, clock); };
}
