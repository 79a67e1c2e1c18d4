#include "Core/Services/SideSessions.h"

#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SSHTransport.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterChange.h"

#include <exception>
#include <memory>

namespace {

std::shared_ptr<RouterOSShell> shellFor(const RouterAccess &connection)
{
    if (!connection.credentials())
        throw RouterOSError::notConnected();
    return connection.makeShell(*connection.credentials());
}

} // namespace

SideSessions::SideSessions(const RouterChange &change)
    : m_connection(&change.router()), m_check([&change] { change.check(); })
{
}

QCoro::Task<void> SideSessions::applyViaSSH(RouterOSCommand command)
{
    const std::shared_ptr<RouterOSShell> shell = shellFor(*m_connection);
    const auto job = [command](RouterOSShell &session) { return session.apply(command); };
    co_await ShellFactory::runSession(shell, job);
}

QCoro::Task<bool> SideSessions::requestDeviceModeChange(QString setting, std::function<void(QString)> onOutput,
                                                        CancelToken cancel)
{
    const std::shared_ptr<RouterOSShell> shell = shellFor(*m_connection);
    co_await shell->connect();
    // Closing the session ends the router's wait for the button press.
    CancelRegistration closeOnCancel = cancel.onCancel([shell] { shell->disconnect(); });
    std::exception_ptr failure;
    bool confirmed = false;
    try {
        confirmed = co_await shell->requestDeviceModeChange(setting, onOutput);
    } catch (...) {
        failure = std::current_exception();
    }
    closeOnCancel.reset();
    co_await shell->disconnect();
    if (failure)
        std::rethrow_exception(failure);
    co_return confirmed;
}

QCoro::Task<QString> SideSessions::uploadHotspotLoginPage(QList<HotspotLoginPage::File> files, QString folder)
{
    if (!m_connection->credentials())
        throw RouterOSError::notConnected();
    // Refused before a session is made, for every kind of router.
    if (!HotspotLoginPage::isFolderName(folder))
        throw RouterOSError::invalidResponse(QStringLiteral("Ungültiger Ordnername: ") + folder);
    for (const HotspotLoginPage::File &file : std::as_const(files)) {
        if (!HotspotLoginPage::isFilePath(file.path))
            throw RouterOSError::invalidResponse(QStringLiteral("Ungültiger Dateipfad: ") + file.path);
    }
    const std::shared_ptr<RouterOSShell> shell = shellFor(*m_connection);
    const auto job = [files, folder](RouterOSShell &session) { return session.uploadFiles(files, folder); };
    co_return co_await ShellFactory::runSession(shell, job);
}

QCoro::Task<void> SideSessions::flushConnections(QString firstNetwork, QString secondNetwork)
{
    const std::shared_ptr<RouterOSShell> shell = shellFor(*m_connection);
    const auto job = [firstNetwork, secondNetwork](RouterOSShell &session) {
        return session.flushConnections(firstNetwork, secondNetwork);
    };
    co_await ShellFactory::runSession(shell, job);
}

QCoro::Task<void> SideSessions::flushIsolatedPairs(QList<FirewallConfig::SegmentPair> pairs,
                                                  std::function<void(const QString &)> willFlush,
                                                  std::function<void(const QString &)> didFlush)
{
    // Taken before the first wait: this object may be gone when it resumes.
    RouterAccess &connection = *m_connection;
    // Each flush opens a session to the router connected then: once that is
    // another router, or the change stopped, the rest of the flushes are not its.
    const std::function<void()> check = m_check ? m_check : RouterChange::sameRouterCheck(connection);
    for (const FirewallConfig::SegmentPair &pair : std::as_const(pairs)) {
        const QString label = FirewallConfig::flushStepLabel(pair);
        if (willFlush)
            willFlush(label);
        try {
            SideSessions sessions(connection);
            QCoro::Task<void> flush = sessions.flushConnections(pair.first.networkAddress, pair.second.networkAddress);
            co_await flush;
        } catch (...) {
        }
        check();
        if (didFlush)
            didFlush(label);
    }
}

QString SideSessions::testEnvironmentHasNoTerminalText()
{
    return QStringLiteral("Die Testumgebung hat kein Terminal: Sie spielt einen Router nur nach und hat keine "
                          "Befehlszeile. Das Terminal gibt es mit einem echten Router.");
}

QCoro::Task<void> SideSessions::runTerminal(int columns, int rows, TerminalInputStream input,
                                           std::function<void(QByteArray)> onOutput, CancelToken cancel)
{
    const RouterAccess &connection = *m_connection;
    if (!connection.credentials())
        throw RouterOSError::notConnected();
    if (ShellFactory::isTestEnvironment(connection.credentials()->host))
        throw RouterOSError::transportUnavailable(testEnvironmentHasNoTerminalText());
    RouterOSCredentials login = *connection.credentials();
    login.username += QStringLiteral("+t");
    const auto transport = std::make_shared<SSHTransport>(login, connection.sshHostKeyTrust(), connection.clock());
    co_await transport->connect();
    CancelRegistration closeOnCancel = cancel.onCancel([transport] { transport->disconnect(); });
    std::exception_ptr failure;
    try {
        co_await transport->runTerminal(columns, rows, input, onOutput);
    } catch (...) {
        failure = std::current_exception();
    }
    closeOnCancel.reset();
    co_await transport->disconnect();
    if (failure)
        std::rethrow_exception(failure);
}
