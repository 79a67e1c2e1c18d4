#pragma once

#include "Core/Models/FirewallConfig.h"
#include "Core/Models/RouterOSCommand.h"
#include "Features/Expert/LanTools/LanToolViewModel.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The guided tool "Netzwerke isolieren": the user marks networks (router
// interfaces without loopback, bridge ports and the WAN); the tool plans
// the firewall rules that drop forwarded traffic between each marked
// network and every other listed one, both ways, and bars marked networks
// from the router's management services where that cannot lock this
// program out. The rules go to the end of the filter list; rules the router
// already has are skipped. Open connections between the separated networks
// are flushed afterwards. Marks stay on their names across loads.
//
// The groups: the rows with their marks, their networks, the management
// access, the loading and its error (choicesChanged); the commands and
// flushes that follow from them (planChanged). A mark changes both.
class NetworkIsolationViewModel : public LanToolViewModel
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading NOTIFY choicesChanged)

public:
    struct InterfaceOption
    {
        QString name;
        bool isolated = false;

        bool operator==(const InterfaceOption &other) const = default;
    };

    explicit NetworkIsolationViewModel(RouterAccess *router,
                                       BackupService backupService = BackupService(), QObject *parent = nullptr);

    const QList<InterfaceOption> &interfaces() const { return m_interfaces; }
    bool isLoading() const { return m_isLoading; }
    // Why the last load failed; the rows of the load before stay.
    const std::optional<QString> &loadError() const { return m_loadError; }
    const FirewallConfig::ManagementAccess &managementAccess() const { return m_managementAccess; }
    // The IPv4 network of each interface, for the flush after the rules.
    const QMap<QString, QString> &interfaceNetworks() const { return m_interfaceNetworks; }

    // Flips the mark of the row with this name.
    void toggle(const QString &name);

    // The firewall of `rows` as they are marked.
    static FirewallConfig plannedFirewall(const QList<InterfaceOption> &rows, const QMap<QString, QString> &networks,
                                          const FirewallConfig::ManagementAccess &access);
    // The rules and settings for `rows`: empty unless at least one of two
    // or more rows is marked. Rules carry no position: they go to the end.
    static QList<RouterOSCommand> planCommands(const QList<InterfaceOption> &rows,
                                               const FirewallConfig::ManagementAccess &access);
    // What apply() sends now (kept until the rows or their marks change).
    const QList<RouterOSCommand> &pendingCommands() const;
    // The separated pairs whose open connections apply() flushes.
    QList<FirewallConfig::SegmentPair> pendingFlushes() const;

    // Reads the rows, their networks and the management access. Never
    // fails; while a change runs its progress and outcome stay.
    QCoro::Task<void> load();
    // Applies pendingCommands(), then the flushes; nothing with an empty plan.
    QCoro::Task<void> apply();

protected:
    void clearRouterResults() override;
    void reloadForNewRouter() override;

private:
    QList<InterfaceOption> m_interfaces;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    FirewallConfig::ManagementAccess m_managementAccess;
    QMap<QString, QString> m_interfaceNetworks;
    quint64 m_loadGeneration = 0;
    bool m_hasLoaded = false;
    mutable std::optional<QList<RouterOSCommand>> m_pendingCommands;
};
