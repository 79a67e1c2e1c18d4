#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Services/BackupService.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class RouterAccess;

// Switches on one RouterOS device-mode feature ("hotspot", "fetch"): tells
// whether the router blocks it, makes a session backup, sends the change,
// passes on what the router prints while it waits for the press of its
// reset button, and checks again once the router is back from its restart.
// Used on the GUI thread; every change of `isBlocked` emits `blockedChanged`,
// every change of `state` emits `stateChanged`.
class DeviceModeUnlock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool blocked READ isBlocked WRITE setIsBlocked NOTIFY blockedChanged)

public:
    class State
    {
    public:
        enum class Case { waitingForButton, failed, idle, preparing, restarting };

        static State waitingForButton(const QString &line) { return State(Case::waitingForButton, line); }
        static State failed(const QString &message) { return State(Case::failed, message); }
        static State idle() { return State(Case::idle, {}); }
        static State preparing() { return State(Case::preparing, {}); }
        static State restarting() { return State(Case::restarting, {}); }

        Case stateCase() const { return m_case; }
        bool is(Case which) const { return m_case == which; }
        // The router's latest line, or the failure message.
        const QString &text() const { return m_text; }

        bool operator==(const State &other) const = default;

    private:
        State(Case which, const QString &text) : m_case(which), m_text(text) {}

        Case m_case;
        QString m_text;
    };

    static constexpr QLatin1String menuPath{"/system device-mode"};
    static constexpr int recheckCount = 60;
    static constexpr std::chrono::milliseconds recheckPause{5000};

    static QString notConfirmedMessage();
    static QString stillBlockedMessage();
    static QString notBackMessage();

    DeviceModeUnlock(const QString &feature, RouterAccess *connectionService,
                     BackupService backupService, QObject *parent = nullptr);
    ~DeviceModeUnlock() override;

    const QString &feature() const { return m_feature; }
    bool isBlocked() const { return m_isBlocked; }
    void setIsBlocked(bool blocked);
    const State &state() const { return m_state; }

    // Awaited after a successful unlock, once `state` is idle again.
    void setOnUnlocked(std::function<QCoro::Task<void>()> onUnlocked) { m_onUnlocked = std::move(onUnlocked); }

    // Reads the device mode; true when it could be read (and `isBlocked`
    // was updated). Never fails.
    QCoro::Task<bool> check();
    // Starts the flow, cancelling one that runs, and returns at once.
    void start();
    // Stops the flow; the state is idle at once.
    void cancel();

Q_SIGNALS:
    // isBlocked().
    void blockedChanged();
    // state(): the flow's step, the router's latest line or the failure.
    void stateChanged();

private:
    QCoro::Task<void> run(CancelToken token);
    QCoro::Task<void> waitForRouterAndRecheck(CancelToken token);
    void setState(const State &state);
    void showRouterLine(const QString &line, const CancelToken &token);

    QString m_feature;
    bool m_isBlocked = false;
    State m_state = State::idle();
    QPointer<RouterAccess> m_connectionService;
    BackupService m_backupService;
    std::optional<CancelToken> m_task;
    std::function<QCoro::Task<void>()> m_onUnlocked;
};
