#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Networking/SSHTransport.h"
#include "Features/Expert/Terminal/TerminalView.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

class ConnectionService;
class TerminalBridge;

// One SSH terminal session at a time on the connected router, shown in the
// session's terminal view. Lives on the GUI thread; the view and the bridge
// stay for the session object's whole life, so a restarted session goes on
// below what the view already shows.
class RouterTerminalSession : public QObject
{
    Q_OBJECT

public:
    class State
    {
    public:
        enum class Case {
            failed,     // the session did not start or broke off; message: why (German)
            connecting, // start() was called, the session task has not begun
            running,    // the session task has begun
            ended,      // nothing runs: at first, after a normal end or a cancellation
        };

        // `canRetry` false: starting again cannot help (the test environment).
        static State failed(const QString &message, bool canRetry = true)
        {
            State state(Case::failed, message);
            state.m_canRetry = canRetry;
            return state;
        }
        static State connecting() { return State(Case::connecting); }
        static State running() { return State(Case::running); }
        static State ended() { return State(Case::ended); }

        Case stateCase() const { return m_case; }
        bool is(Case which) const { return m_case == which; }
        const QString &message() const { return m_message; }
        bool canRetry() const { return m_canRetry; }
        bool operator==(const State &other) const = default;

    private:
        explicit State(Case which, QString message = {}) : m_case(which), m_message(std::move(message)) {}

        Case m_case;
        QString m_message;
        bool m_canRetry = true;
    };

    // The view's size in pixels before it is laid out in a window.
    static constexpr int initialViewWidth = 984;
    static constexpr int initialViewHeight = 578;
    static constexpr int fontPixelSize = 13;

    explicit RouterTerminalSession(QObject *parent = nullptr);
    ~RouterTerminalSession() override;

    const State &state() const { return m_state; }
    TerminalView *view() const { return m_view; }
    TerminalBridge *bridge() const { return m_bridge; }
    // A session task exists from start() until it has ended and all its
    // output is on the screen.
    bool isTaskRunning() const { return m_taskRunning; }

    // Starts a session and returns at once; does nothing while one runs.
    void start(ConnectionService *connectionService);
    // Ends the running session: the SSH session closes and the state becomes ended.
    void cancel();

Q_SIGNALS:
    void stateChanged();
    void taskEnded();

private:
    static QCoro::Task<void> runTask(QPointer<RouterTerminalSession> self,
                                     QPointer<ConnectionService> connectionService,
                                     SSHTransport::TerminalInputStream input, CancelToken cancel);
    void setState(const State &state);
    void taskFinished();

    State m_state = State::ended();
    QPointer<TerminalView> m_view;
    TerminalBridge *m_bridge;
    bool m_taskRunning = false;
    CancelToken m_cancel;
};
