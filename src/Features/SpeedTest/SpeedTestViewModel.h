#pragma once

#include "Core/Async/AsyncEvent.h"
#include "Core/Async/CancelToken.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Models/SpeedTestResult.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/CloudflareSpeedTest.h"
#include "Core/Services/NetworkToolsService.h"
#include "Core/Services/SpeedTestStore.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ConnectionService;
class DeviceModeUnlock;
class LinkProbe;

// State and control flow of the speed-test window: one run at a time from
// this computer against the speed-test service (location, latency,
// download, upload), then, with a router connected, the router's own
// download; every finished run is stored in the history with the
// contracted speeds of the current router.
//
// GUI thread only. Made through create(): a running measurement keeps its
// view model alive until it ends, also when the window has gone. Each group
// of published fields has its signal: the run (phase, rates, result, error,
// router note), the plan texts, and the history (with its notice).
class SpeedTestViewModel : public QObject, public std::enable_shared_from_this<SpeedTestViewModel>
{
    Q_OBJECT

public:
    enum class Phase { idle, ping, download, upload, router, done };

    // What the view model works with; the program leaves every member empty.
    struct Environment
    {
        CloudflareSpeedTest::Environment measurement;
        // Where the router downloads from; empty: the public service.
        std::optional<SpeedTestEndpoint> routerSpeedTest;
        const LinkProbe *linkProbe = nullptr; // null: the system's
        BackupService::Environment backups;   // of the device-mode unlock
    };

    static constexpr int latencySamples = 12;

    static std::shared_ptr<SpeedTestViewModel> create(ConnectionService *connectionService);
    static std::shared_ptr<SpeedTestViewModel> create(ConnectionService *connectionService,
                                                      Environment environment);
    ~SpeedTestViewModel() override;

    // Published state.
    Phase phase() const { return m_phase; }
    double liveMbps() const { return m_liveMbps; }
    const std::optional<double> &pingMs() const { return m_pingMs; }
    const std::optional<double> &jitterMs() const { return m_jitterMs; }
    const std::optional<double> &downloadMbps() const { return m_downloadMbps; }
    const std::optional<double> &uploadMbps() const { return m_uploadMbps; }
    const std::optional<SpeedTestResult> &result() const { return m_result; }
    // Every router's results, newest first.
    const QList<SpeedTestResult> &history() const { return m_history; }
    // Said once, when storing a result set aside a stored history this
    // version could not read (German; the window translates it).
    const std::optional<QString> &historyNotice() const { return m_historyNotice; }
    static QString unreadableHistoryKeptAsideText();
    // German texts; the window translates them.
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QString> &routerNote() const { return m_routerNote; }
    const QString &planDown() const { return m_planDown; }
    const QString &planUp() const { return m_planUp; }
    // Typing changes only the texts; savePlan() and start() store them.
    void setPlanDown(const QString &text);
    void setPlanUp(const QString &text);

    DeviceModeUnlock *fetchUnlock() const { return m_fetchUnlock; }

    // Derived.
    bool isRunning() const { return m_phase != Phase::idle && m_phase != Phase::done; }
    // The router's board name, else its host, else empty.
    QString routerName() const;
    // The host of the current router, or empty without one.
    QString routerKey() const;
    // The history entries of the current router (without one: the results
    // measured without a router), newest first.
    QList<SpeedTestResult> routerHistory() const;
    // What the gauge shows: the live rate while moving data, the download
    // once done, else 0.
    double gaugeValue() const;
    // The gauge's caption, German: "Bereit" is the only one to translate.
    QString phaseLabel() const;

    void loadPlanAndHistory();
    void savePlan();
    // Starts a run unless one is running; returns at once.
    void start();
    // Ends the run: idle at once; the run stores nothing.
    void cancel();
    // Removes the current router's results from the stored history; the
    // other routers' stay.
    void clearRouterHistory();

    // The plan text rule: blanks at both ends dropped, "," read as ".", only
    // a whole finite number above 0 counts.
    static std::optional<double> planValue(const QString &text);
    // A typed plan text that is no such number ("ab-5,5"); an empty one is
    // no plan, not a mistake.
    static bool isInvalidPlanText(const QString &text);
    // Either plan text is invalid: savePlan() refuses to store it.
    bool hasInvalidPlan() const;
    // No decimals from 100 up, one below; empty for no plan.
    static QString planText(const std::optional<double> &value);
    // The results as the CSV export writes them.
    static QString csv(const QList<SpeedTestResult> &results);

Q_SIGNALS:
    void runChanged();
    void planChanged();
    void historyChanged();

private:
    SpeedTestViewModel(ConnectionService *connectionService, Environment environment);

    static QCoro::Task<void> run(std::shared_ptr<SpeedTestViewModel> self, quint64 generation, CancelToken cancel,
                                 std::optional<AsyncEvent> previousRunEnded, AsyncEvent ended);
    // The router's own values added to `result`.
    QCoro::Task<SpeedTestResult> measureRouter(SpeedTestResult result, RouterOSCredentials credentials,
                                               quint64 generation);
    bool isCurrent(quint64 generation, const CancelToken &cancel) const;
    // Sets the live rate for a report of run `generation` in `phase`.
    void showLiveRate(quint64 generation, Phase phase, double mbps);
    void fail(const QString &message);

    // Sets a field of the run and announces it.
    template<typename Field, typename Value>
    void publish(Field &field, Value &&value)
    {
        field = std::forward<Value>(value);
        Q_EMIT runChanged();
    }
    void publishHistory();

    QPointer<ConnectionService> m_connectionService;
    Environment m_environment;
    SpeedTestStore m_store;
    DeviceModeUnlock *m_fetchUnlock = nullptr;

    Phase m_phase = Phase::idle;
    double m_liveMbps = 0;
    std::optional<double> m_pingMs;
    std::optional<double> m_jitterMs;
    std::optional<double> m_downloadMbps;
    std::optional<double> m_uploadMbps;
    std::optional<SpeedTestResult> m_result;
    QList<SpeedTestResult> m_history;
    std::optional<QString> m_historyNotice;
    std::optional<QString> m_error;
    std::optional<QString> m_routerNote;
    QString m_planDown;
    QString m_planUp;

    // Raised by every start and cancel: a run that is no longer the current
    // one changes nothing.
    quint64 m_generation = 0;
    CancelToken m_cancel;
    // Set when the latest run has ended; the next one waits for it.
    std::optional<AsyncEvent> m_runEnded;
};
