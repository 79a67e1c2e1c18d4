#pragma once

#include "Core/Models/LanDhcpConfig.h"
#include "Core/Models/PortConflict.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Networking/ComputerMacAddresses.h"
#include "Features/Expert/LanTools/LanToolViewModel.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

class RouterChange;

// The guided tool "Neues LAN anlegen": one new local network on one port
// (the router's address there, a pool, a DHCP server with its network, the
// port in the interface list "LAN"), optionally isolated from every other
// network of the router. The same form, command builder and isolation rules
// as the setup wizard. Every change of the port tests whether it is free;
// only the test started last counts. A busy port must be cleared with the
// user's confirmation first.
//
// The groups: the router's port names (choicesChanged), the form
// (planChanged), the port test with the user's consent (checkChanged).
class NewLanViewModel : public LanToolViewModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList liveInterfaceNames READ liveInterfaceNames NOTIFY choicesChanged)
    Q_PROPERTY(bool loadingInterfaces READ isLoadingInterfaces NOTIFY choicesChanged)
    Q_PROPERTY(bool checkingPortConflict READ isCheckingPortConflict NOTIFY checkChanged)
    Q_PROPERTY(bool portConflictCheckFailed READ portConflictCheckFailed NOTIFY checkChanged)
    Q_PROPERTY(bool acknowledgedPortConflict READ acknowledgedPortConflict WRITE setAcknowledgedPortConflict
                   NOTIFY checkChanged)
    Q_PROPERTY(bool computerIsOnPort READ computerIsOnPort NOTIFY checkChanged)

public:
    // The step of the isolation rules, and the start of the summaries' context.
    static QString isolationStep();

    explicit NewLanViewModel(RouterAccess *router, BackupService backupService = BackupService(),
                             ComputerMacAddresses::Source computerMacAddresses = ComputerMacAddresses::current,
                             QObject *parent = nullptr);

    // The form. It is taken as a whole when a change starts and cannot be
    // edited while it runs (setConfig is ignored then). A new port starts
    // a port test.
    const LanDhcpConfig &config() const { return m_config; }
    void setConfig(const LanDhcpConfig &config);

    // The router's interface names, sorted; the form's port need not be among them.
    const QStringList &liveInterfaceNames() const { return m_liveInterfaceNames; }
    bool isLoadingInterfaces() const { return m_isLoadingInterfaces; }
    // Why the last read of the names failed; the names of the read before stay.
    const std::optional<QString> &interfacesError() const { return m_interfacesError; }

    // The outcome of the port test started last.
    const std::optional<PortConflict> &portConflict() const { return m_portConflict; }
    bool isCheckingPortConflict() const { return m_isCheckingPortConflict; }
    bool portConflictCheckFailed() const { return m_portConflictCheckFailed; }
    quint64 portConflictGeneration() const { return m_portConflictGeneration; }
    // The user confirmed that the port may be cleared; every test resets it.
    bool acknowledgedPortConflict() const { return m_acknowledgedPortConflict; }
    void setAcknowledgedPortConflict(bool acknowledged);
    // This computer's own network card was seen on the port (the bridge's
    // host table), which the change takes out of its bridge: the change may
    // cut this program's connection.
    bool computerIsOnPort() const { return m_computerIsOnPort; }
    // Why the bridge's host table could not be read for that test.
    const std::optional<QString> &hostTableError() const { return m_hostTableError; }

    bool hasUnresolvedPortConflict() const { return m_portConflict && !m_acknowledgedPortConflict; }
    // Every required field filled and valid, and the port free or cleared
    // with consent; no port test running or failed.
    bool isFormValid() const;
    // What "Anlegen" sends now: the clearing of a confirmed conflict, then
    // the DHCP builder's commands. The isolation comes after them.
    QList<RouterOSCommand> plannedCommands() const;

    // Reads the interface names, then tests the form's port unless a change runs.
    QCoro::Task<void> loadInterfaces();
    // Starts a test of the form's port and returns; not while a change runs.
    void checkPortConflict();
    // Creates the network of the form; nothing while it is invalid or a
    // change runs. Failures land in applyError().
    QCoro::Task<void> apply();

protected:
    void clearRouterResults() override;
    void reloadForNewRouter() override;

private:
    QCoro::Task<void> runPortTest(quint64 generation, QString port);
    // The isolation of `form`'s network from every other network: the rules,
    // then the flush of open connections. Handled lines go to `lines` as
    // they are done. Throws the first failure of a read or a write.
    QCoro::Task<void> applyIsolation(RouterChange *run, LanDhcpConfig form, std::shared_ptr<QStringList> lines);
    void resetPortTest();

    ComputerMacAddresses::Source m_computerMacAddresses;
    LanDhcpConfig m_config;
    QStringList m_liveInterfaceNames;
    bool m_isLoadingInterfaces = false;
    std::optional<QString> m_interfacesError;
    quint64 m_interfacesGeneration = 0;
    bool m_hasLoaded = false;
    std::optional<PortConflict> m_portConflict;
    bool m_isCheckingPortConflict = false;
    bool m_acknowledgedPortConflict = false;
    bool m_portConflictCheckFailed = false;
    quint64 m_portConflictGeneration = 0;
    bool m_computerIsOnPort = false;
    std::optional<QString> m_hostTableError;
};
