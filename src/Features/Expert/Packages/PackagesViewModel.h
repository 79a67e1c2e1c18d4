#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Models/ApplyProgress.h"
#include "Core/Models/PackageChangePlan.h"
#include "Core/Models/RouterPackage.h"
#include "Core/Models/RouterPackageList.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/RouterChange.h"
#include "Core/Services/UpdateService.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class Clock;
class ConnectionService;

// The state of the package page: the router's packages as the update
// service reads them, the user's marks to install and remove packages, the
// checks on them (space, the Wi-Fi driver), and applying them: the session
// backup, the changes sent over sessions of their own, the router's restart
// followed by its uptime, the reconnect, the new list and what happened to
// each package. GUI thread only; each group of its
// state announces its changes with a signal of its own.
//
// Only the newest of overlapping loads publishes. Everything read from one
// router is dropped when another router is connected. Made through
// create(): a running operation keeps its view model alive until it ends,
// except while it waits for the router's restart: a view model that goes
// then, or another router, ends the wait and the apply.
class PackagesViewModel : public QObject, public std::enable_shared_from_this<PackagesViewModel>
{
    Q_OBJECT

public:
    // What became of one package of the last apply.
    struct Outcome
    {
        QString name;
        bool wasInstall = false;
        bool succeeded = false;
        // False when the list could not be read after the apply: nobody
        // knows whether the change took effect.
        bool isKnown = true;

        const QString &id() const { return name; }
        bool operator==(const Outcome &other) const = default;
    };

    // What the view model works with; the program leaves every member empty.
    struct Environment
    {
        UpdateService updates;
        BackupService backups;
        Clock *clock = nullptr; // the waits; null: the connection's clock
    };

    // Free space kept beyond the packages to be installed.
    static constexpr qint64 spaceReserveBytes = 524288;
    static constexpr std::chrono::milliseconds restartPollInterval{2000};
    static constexpr std::chrono::milliseconds firstRestartWait{30000};
    static constexpr std::chrono::milliseconds secondRestartWait{180000};
    static constexpr QLatin1String resourceMenuPath{"/system resource"};

    // The step texts of an apply, current step and done label.
    static QString backupStep();
    static QString backupDone();
    static QString sendStep();
    static QString sendDone();
    static QString restartStep();
    static QString restartDone();
    static QString reconnectStep();
    static QString reconnectDone();
    static QString checkStep();
    static QString checkDone();
    static QString noRestartText();

    static std::shared_ptr<PackagesViewModel> create(ConnectionService *connectionService);
    // The program's: the update service opens its sessions as the
    // connection does; `backups` makes the backup before a change.
    static std::shared_ptr<PackagesViewModel> create(ConnectionService *connectionService, BackupService backups);
    static std::shared_ptr<PackagesViewModel> create(ConnectionService *connectionService,
                                                     Environment environment);
    ~PackagesViewModel() override;

    ConnectionService *connectionService() const;

    // Published state.
    const std::optional<RouterPackageList> &list() const { return m_list; }
    bool isLoading() const { return m_isLoading; }
    bool isRefreshingFromServer() const { return m_isRefreshingFromServer; }
    const std::optional<QString> &loadError() const { return m_loadError; }
    const QSet<QString> &markedForInstall() const { return m_markedForInstall; }
    const QSet<QString> &markedForUninstall() const { return m_markedForUninstall; }
    // The package expert mode asked for; a load marks it while it is offered.
    const std::optional<QString> &highlightedPackage() const { return m_highlightedPackage; }
    void setHighlightedPackage(const std::optional<QString> &package);
    bool isApplying() const { return m_isApplying; }
    // The package whose waiting change is being taken back.
    const std::optional<QString> &undoingPackage() const { return m_undoingPackage; }
    const std::optional<QString> &applyError() const { return m_applyError; }
    const ApplyProgress &progress() const { return m_progress; }
    const QList<Outcome> &outcomes() const { return m_outcomes; }

    // Derived, afresh on every call.
    QList<RouterPackage> scheduledOnRouter() const;
    QList<RouterPackage> availablePackages() const;
    QList<RouterPackage> installedPackages() const;
    bool hasMarkedChanges() const;
    bool isMarked(const RouterPackage &package) const;
    // The sizes of the packages marked for installation.
    qint64 bytesNeeded() const;
    // Room for the marked installs and the reserve; removals alone always fit.
    bool hasEnoughSpace() const;
    bool touchesWirelessDriver() const;
    bool canApply() const;
    // What apply() would send now.
    PackageChangePlan plannedChanges() const;
    // The simulated router: it applies at once, so nothing waits for a restart.
    bool isTestEnvironment() const;
    // Whether the change waiting on the router for `package` can be taken back.
    static bool canUndoScheduled(const RouterPackage &package);

    // RouterOS itself: never marked for removal.
    static bool isBasePackage(const QString &name);
    // A RouterOS uptime ("2h15m", "1w2d03:04:05", "21:09:59") in seconds.
    static std::optional<qint64> uptimeSeconds(const QString &text);

    // Reads the list; `refreshFromServer` first lets the router look for new
    // packages. Never fails: a failure ends in loadError(); a cancelled load
    // shows nothing.
    QCoro::Task<void> load(bool refreshFromServer, CancelToken cancel = CancelToken());
    void toggleMark(const RouterPackage &package);
    // Never fail: failures end in applyError().
    QCoro::Task<void> apply();
    QCoro::Task<void> undoScheduled(RouterPackage package);

Q_SIGNALS:
    // list, isLoading, isRefreshingFromServer, loadError
    void listChanged();
    // markedForInstall, markedForUninstall, highlightedPackage
    void marksChanged();
    // isApplying, undoingPackage, applyError, progress, outcomes
    void applyChanged();

private:
    struct UptimeRead
    {
        bool answered = false;
        std::optional<qint64> seconds;
    };
    struct RestartWait
    {
        bool restarted = false;
        // The connection was made anew while waiting.
        bool reconnected = false;
    };

    PackagesViewModel(ConnectionService *connectionService, Environment environment);

    Clock &clock() const;
    void forgetRouterData();
    void clearResult();
    void publishList(const RouterPackageList &list);
    // Where a change's RouterChange shows its steps and outcome.
    RouterChange::Publish showChange();
    QList<Outcome> outcomesOf(const PackageChangePlan &plan, const std::optional<RouterPackageList> &list) const;

    // The list as read now; none when it could not be read. Published only
    // when no newer load started meanwhile.
    QCoro::Task<std::optional<RouterPackageList>> loadList(bool refreshFromServer, CancelToken cancel);
    QCoro::Task<UptimeRead> readUptime();
    QCoro::Task<std::optional<qint64>> currentUptimeSeconds();
    // A restart is a later answer with a lower uptime, or, without an uptime
    // from before, a connection made anew after the router stopped answering.
    // Throws OperationCancelled once `cancel` is; touches nothing after that.
    QCoro::Task<RestartWait> waitUntilRouterRestarts(std::optional<qint64> uptimeBefore,
                                                     std::chrono::milliseconds within, CancelToken cancel);

    QPointer<ConnectionService> m_connectionService;
    UpdateService m_updates;
    BackupService m_backups;
    Clock *m_clock;

    std::optional<RouterPackageList> m_list;
    bool m_isLoading = false;
    bool m_isRefreshingFromServer = false;
    std::optional<QString> m_loadError;
    QSet<QString> m_markedForInstall;
    QSet<QString> m_markedForUninstall;
    std::optional<QString> m_highlightedPackage;
    bool m_isApplying = false;
    std::optional<QString> m_undoingPackage;
    std::optional<QString> m_applyError;
    ApplyProgress m_progress;
    QList<Outcome> m_outcomes;

    // Raised by every load and by a change of router: older loads publish nothing.
    quint64 m_loadGeneration = 0;
    // Cancelled when another router is connected and when the view model
    // goes: the restart waits sleep on a clock that may never move on.
    CancelToken m_restartWaits;
};
