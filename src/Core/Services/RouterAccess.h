#pragma once

#include "Core/Models/FirewallRuleCounts.h"
#include "Core/Models/NetworkInterface.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Services/ConnectionState.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class Clock;
class FingerprintTrustStore;
class RouterOSShell;
class SessionBackupPolicy;

// What screens ask of the connection to the router: which router it reaches,
// reads and writes through its queue, short command-line sessions beside it,
// the session's backup facts and the write bracket. ConnectionService is the
// one implementation in the program; view-model tests give a small fake where
// no protocol is under test.
//
// Writes go through RouterChange, which alone opens and closes the bracket.
//
// GUI thread only.
class RouterAccess : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint64 routerGeneration READ routerGeneration NOTIFY routerChanged)
    Q_PROPERTY(qint64 writeGeneration READ writeGeneration NOTIFY writeGenerationChanged)

public:
    using QObject::QObject;

    // Which router is reached. The generation only grows: it is raised when
    // the connection goes to another host, or when the router at the same
    // host names another serial number than before. A disconnect alone, or
    // connecting to the same router again, leaves it. Whatever was read
    // under an older generation belongs to another router.
    virtual quint64 routerGeneration() const = 0;
    virtual const ConnectionState &state() const = 0;
    // Set from the start of a connection until it is disconnected.
    virtual const std::optional<RouterOSCredentials> &credentials() const = 0;
    virtual bool hasActiveTransport() const = 0;
    // The connected router's interfaces, in its order; empty when not connected.
    virtual const QList<NetworkInterface> &interfaces() const = 0;

    // Router calls, one at a time in the order they are made; without an
    // active transport they fail at once with notConnected.
    virtual QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath) = 0;
    virtual QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField, QString whereValue,
                                                        QString returnField) = 0;
    virtual QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts() = 0;
    virtual QCoro::Task<void> apply(RouterOSCommand command) = 0;

    // A read that counts only for the router it was sent to: nothing when
    // the connection reaches another router by the time it answers.
    QCoro::Task<std::optional<RouterOSMenuItemList>> fetchMenuItemsOfThisRouter(QString menuPath);

    // A command-line session of its own for `credentials`, not yet connected.
    virtual std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const = 0;
    virtual const FingerprintTrustStore &sshHostKeyTrust() const = 0;
    virtual Clock &clock() const = 0;

    // Whether a change needs a backup first, and the session's backups.
    virtual SessionBackupPolicy &sessionBackup() = 0;
    // After failed router work: when it failed on an untrusted SSH host key,
    // notes that key (the main window then asks) and returns true.
    virtual bool noteIfUntrustedSSHHostKey(std::exception_ptr failure) = 0;

    // The write bracket around a whole change (RouterChange opens and closes
    // it): health probes pause inside it, and its end raises the write
    // generation, which makes screens that cache router data read again.
    virtual void beginWrite() = 0;
    virtual void endWrite() = 0;
    virtual int activeWriteCount() const = 0;
    virtual qint64 writeGeneration() const = 0;

Q_SIGNALS:
    // state() changed (connecting, connected, failed, idle…).
    void stateChanged();
    // The connection reaches another router now (see routerGeneration()).
    void routerChanged(quint64 generation);
    // A write bracket was closed; writeGeneration() has grown.
    void writeGenerationChanged(qint64 generation);
};
