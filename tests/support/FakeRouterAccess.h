#pragma once

#include "Core/Async/ManualClock.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/SessionBackupPolicy.h"
#include "support/FakeRouter.h"

#include <QStringList>

#include <memory>

// The connection as view models reach it, in memory: the router it reaches
// (a host; connectTo() another one raises the router generation as the
// connection does), the menus, gates and refusals of a FakeRouter behind it,
// the write bracket and the session's backups. For view-model tests where no
// protocol is under test.
//
// Every write is logged in `writes` as "<host> <command as displayed>" with
// the host reached when it was sent, and every session beside the
// connection as "<host> session" in `sessions`: a test sees which router got
// what.
class FakeRouterAccess final : public RouterAccess
{
public:
    explicit FakeRouterAccess(QObject *parent = nullptr);

    // Connected to `host` from now on; another host than before is another
    // router (a new generation, a new backup session). Emits routerChanged
    // before stateChanged, as the connection does.
    void connectTo(const QString &host);
    void disconnectRouter();

    // Behind every call: its menus, refusals and gates ("apply",
    // "fetchMenuItems", and the shell's operations).
    std::shared_ptr<FakeRouter> router = std::make_shared<FakeRouter>();
    QStringList writes;
    mutable QStringList sessions;
    mutable ManualClock manualClock;

    quint64 routerGeneration() const override { return m_generation; }
    const ConnectionState &state() const override { return m_state; }
    const std::optional<RouterOSCredentials> &credentials() const override { return m_credentials; }
    bool hasActiveTransport() const override { return m_state.isConnected(); }
    const QList<NetworkInterface> &interfaces() const override { return router->interfaceList; }

    QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath) override;
    QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField, QString whereValue,
                                                QString returnField) override;
    QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts() override;
    QCoro::Task<void> apply(RouterOSCommand command) override;

    std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const override;
    const FingerprintTrustStore &sshHostKeyTrust() const override { return m_hostKeys; }
    Clock &clock() const override { return manualClock; }

    SessionBackupPolicy &sessionBackup() override { return m_backups; }
    bool noteIfUntrustedSSHHostKey(std::exception_ptr failure) override;

    void beginWrite() override { ++m_activeWrites; }
    void endWrite() override;
    int activeWriteCount() const override { return m_activeWrites; }
    qint64 writeGeneration() const override { return m_writeGeneration; }

private:
    quint64 m_generation = 0;
    ConnectionState m_state;
    std::optional<RouterOSCredentials> m_credentials;
    FingerprintTrustStore m_hostKeys{QStringLiteral("fake-router-access-host-keys")};
    SessionBackupPolicy m_backups{manualClock};
    int m_activeWrites = 0;
    qint64 m_writeGeneration = 0;
};
