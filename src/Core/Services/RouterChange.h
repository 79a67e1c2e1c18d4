#pragma once

#include "Core/Models/ApplyProgress.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Services/BackupService.h"

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class RouterAccess;

// One change of the router, the one road of every write. Made where the
// change starts, it opens the write bracket; it makes the session backup
// when one is due, sends each command and shows each step; after every wait
// it checks that the screen that asked is still there and that the
// connection still reaches the same router, and stops the change otherwise
// (a router changed meanwhile gets nothing of it). Its scope closes the
// bracket on every path: a failure, a cancel, an early return, and the
// screen going away (at once, not only when the change resumes).
//
//     RouterChange change(&connection, backups, this, [this](const RouterChange::State &state) {
//         m_change = state;
//         Q_EMIT changeStateChanged();
//     });
//     change.start(commands.size());
//     std::exception_ptr failure;
//     try {
//         co_await change.backUpIfDue();
//         for (const RouterOSCommand &command : commands) {
//             change.setStep(command.summary());
//             co_await change.send(command);
//             change.completeStep();
//         }
//     } catch (...) {
//         failure = std::current_exception();
//     }
//     if (!change.finish(failure))
//         co_return; // the screen is gone
//
// Lives in the frame of the coroutine that runs the change, on the GUI thread.
class RouterChange
{
public:
    // What the screen shows of the running or last change.
    struct State
    {
        ApplyProgress progress;
        bool isRunning = false;
        // The German description of what stopped the change.
        std::optional<QString> error;
        bool succeeded = false;

        bool operator==(const State &other) const = default;
    };

    using Publish = std::function<void(const State &)>;

    // Thrown by check() when the screen that asked is gone; finish() takes
    // it as the end of the change without an outcome.
    struct Abandoned
    {
    };

    // The step texts of the session backup, while it runs and once done.
    static QString backupStep();
    static QString backupDoneStep();
    // The error that stops a change when the connection reaches another
    // router than at its start.
    static RouterOSError routerChangedError();
    // What the helpers that make several router calls of their own
    // (TolerantWrites, SideSessions) run after each of their waits; it
    // throws to stop them.
    using Check = std::function<void()>;
    // The check of such a helper called outside a change: it throws
    // routerChangedError() once `connection` reaches another router than
    // now. A change hands them its own check() instead.
    static Check sameRouterCheck(const RouterAccess &connection);

    // `router` is the connection (without one, the change fails with
    // notConnected); `owner` is the screen that asked (a view model);
    // `publish` is called with every new state while the owner is there.
    // Both may be empty for a change nobody watches step by step.
    RouterChange(RouterAccess *router, BackupService backups, QObject *owner = nullptr, Publish publish = {});
    ~RouterChange();
    RouterChange(const RouterChange &) = delete;
    RouterChange &operator=(const RouterChange &) = delete;

    // Whether the change makes the session backup when one is due. Only
    // writes that change no configuration (an MQTT message, files put on
    // the router) go without.
    enum class Backup { whenDue, none };

    // Opens the write bracket and starts a fresh progress of `steps` steps,
    // one more when a session backup is due (see backUpIfDue()). The router
    // is taken as it is now; every check compares with it.
    void start(qint64 steps, Backup backup = Backup::whenDue);
    bool backupIsDue() const { return m_backupIsDue; }

    // Between waits: throws Abandoned when the owner is gone, notConnected
    // without the connection, and routerChangedError() when the connection
    // reaches another router than at start(). Any other wait of the change
    // (a backup of its own, a read-back) is checked before and after with it.
    void check() const;
    // Whether the connection still reaches the router of start(), without
    // throwing: for what follows a command that went out (a restore) and
    // belongs to that router only. True for a change started without a
    // connection (one made by credentials alone).
    bool reachesSameRouter() const;
    RouterAccess &router() const;

    // The session backup when one is due, as its own step. A failed backup
    // stops the change before anything is sent.
    QCoro::Task<void> backUpIfDue(QString step = backupStep(), QString doneStep = backupDoneStep());
    // One command through the connection's queue; the router's refusal is
    // the change's failure.
    QCoro::Task<void> send(RouterOSCommand command);
    // One command that may meet what it creates or removes (TolerantWrites).
    QCoro::Task<void> sendTolerant(RouterOSCommand command);
    // One command over a command-line session of its own, for menus whose
    // writes need the command line.
    QCoro::Task<void> sendViaSSH(RouterOSCommand command);
    // A read inside the change, checked the same way.
    QCoro::Task<RouterOSMenuItemList> read(QString menuPath);
    // The steps as the screen shows them.
    void setStep(const QString &label);
    void completeStep(const std::optional<QString> &label = std::nullopt);
    // Finished lines that are no steps of their own.
    void appendDoneSteps(const QStringList &lines);

    // Closes the write bracket, then publishes the outcome: success, or the
    // failed step and the error's description (an untrusted SSH host key
    // also goes to the connection, which asks the user; any failure once the
    // connection reaches another router is told as routerChangedError()).
    // Returns whether the owner is still there to show it.
    bool finish(std::exception_ptr failure);

    // Closes the write bracket and shows no outcome, only a change that no
    // longer runs: for a change that went out to a router the connection no
    // longer reaches, whose results must not be taken for the new one's.
    void dropOutcome();

    const State &state() const { return m_state; }

private:
    struct Bracket;

    void publish();
    bool ownerIsGone() const { return m_hasOwner && !m_owner; }

    QPointer<RouterAccess> m_router;
    BackupService m_backups;
    QPointer<QObject> m_owner;
    bool m_hasOwner = false;
    Publish m_publish;
    State m_state;
    bool m_hadRouter = false;
    quint64 m_routerGeneration = 0;
    bool m_backupIsDue = false;
    std::shared_ptr<Bracket> m_bracket;
    QMetaObject::Connection m_ownerGone;
};
