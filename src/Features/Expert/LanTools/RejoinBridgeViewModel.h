#pragma once

#include "Core/Models/BridgeRejoinPlan.h"
#include "Features/Expert/LanTools/LanToolViewModel.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>

// The guided tool "Port in Bridge einfügen": gives a port that belongs to
// no bridge back to a bridge, after removing what still hangs on it (its
// addresses, DHCP servers with their pools and networks, list memberships
// and the filter rules that name it). It offers the free ports and the
// bridges, keeps the plan of the chosen pair up to date (a new read on
// every change of the choice; only the last one started counts), applies
// it with a session backup first when one is due and reads the choices
// again afterwards, keeping the outcome on display.
//
// The groups: the free ports and bridges with the chosen pair, their loading
// and error (choicesChanged), the plan of the pair with its read and error
// (planChanged).
class RejoinBridgeViewModel : public LanToolViewModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList freePorts READ freePorts NOTIFY choicesChanged)
    Q_PROPERTY(QStringList bridges READ bridges NOTIFY choicesChanged)
    Q_PROPERTY(QString selectedPort READ selectedPort WRITE setSelectedPort NOTIFY choicesChanged)
    Q_PROPERTY(QString selectedBridge READ selectedBridge WRITE setSelectedBridge NOTIFY choicesChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY choicesChanged)
    Q_PROPERTY(bool readingPlan READ isReadingPlan NOTIFY planChanged)

public:
    explicit RejoinBridgeViewModel(RouterAccess *router, BackupService backupService = BackupService(),
                                   QObject *parent = nullptr);

    // Ethernet and Wi-Fi ports in no bridge, without the WAN port; sorted.
    const QStringList &freePorts() const { return m_freePorts; }
    const QStringList &bridges() const { return m_bridges; }
    const QString &selectedPort() const { return m_selectedPort; }
    const QString &selectedBridge() const { return m_selectedBridge; }
    // A change of either starts a new plan read; the same value does nothing.
    void setSelectedPort(const QString &port);
    void setSelectedBridge(const QString &bridge);

    // The plan of the chosen pair, once it has arrived.
    const std::optional<BridgeRejoinPlan> &plan() const { return m_plan; }
    // A plan read of the chosen pair is on its way.
    bool isReadingPlan() const { return m_isReadingPlan; }
    // Why the last plan read of the chosen pair failed.
    const std::optional<QString> &planError() const { return m_planError; }
    bool isLoading() const { return m_isLoading; }
    // Why the last read of the choices failed; the lists keep their values.
    const std::optional<QString> &loadError() const { return m_loadError; }
    quint64 planGeneration() const { return m_planGeneration; }

    bool canApply() const { return m_plan.has_value() && !m_change.isRunning; }
    // The plan removes an address whose network holds the connection's host.
    bool connectionWarning() const;

    // Reads the choices and keeps (or makes) a selection. Never fails.
    QCoro::Task<void> load();
    // Applies the plan on display; nothing without one or while a run goes on.
    QCoro::Task<void> apply();

protected:
    void clearRouterResults() override;
    void reloadForNewRouter() override;

private:
    void reloadPlan();
    QCoro::Task<void> readPlan(quint64 generation, QString port, QString bridge);

    QStringList m_freePorts;
    QStringList m_bridges;
    QString m_selectedPort;
    QString m_selectedBridge;
    std::optional<BridgeRejoinPlan> m_plan;
    bool m_isReadingPlan = false;
    std::optional<QString> m_planError;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    quint64 m_planGeneration = 0;
    quint64 m_loadGeneration = 0;
    // Only while apply() reads the choices again: the outcome stays.
    bool m_keepOutcomeOnReload = false;
    bool m_hasLoaded = false;
};
