#pragma once

#include "Core/Services/BackupService.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

class ConnectionService;
class LanToolViewModel;

// One change of a LAN tool on the one road of every write: the session
// backup when one is due, the write bracket, the progress step by step and
// the outcome. Lives in the tool's apply coroutine, from its start to its
// end:
//
//     LanToolRun run(*this, commands.size());
//     std::exception_ptr failure;
//     try {
//         co_await run.backUp();
//         ... run.check(); run.setCurrentStep(...); co_await ...; run.check(); run.completeStep();
//     } catch (...) { failure = std::current_exception(); }
//     run.finish(failure);
//
// The bracket closes on every way out, also when the tool is gone.
class LanToolRun
{
public:
    // Thrown by check() when the tool went away meanwhile.
    struct Abandoned
    {
    };

    // Starts a change of `steps` steps (one more when a session backup is
    // due): a fresh progress, the tool applying, the write bracket opened.
    LanToolRun(LanToolViewModel &tool, qint64 steps);
    ~LanToolRun();
    LanToolRun(const LanToolRun &) = delete;
    LanToolRun &operator=(const LanToolRun &) = delete;

    bool backupIsDue() const { return m_backupIsDue; }
    // Between waits: throws Abandoned when the tool is gone, notConnected
    // without the connection, and an error when the connection reaches
    // another router than at the start (which gets none of this change).
    void check() const;
    // The connection, once check() passed.
    ConnectionService &connection() const { return *m_connection; }

    // The backup step when one is due; throws what made the backup fail.
    QCoro::Task<void> backUp();
    void setCurrentStep(const QString &step);
    void completeStep(const std::optional<QString> &label = std::nullopt);
    // Finished lines that are no steps of their own.
    void appendDoneSteps(const QStringList &lines);

    // Closes the write bracket, then publishes the outcome on the tool:
    // success, or the failed step and the error's description (an untrusted
    // SSH host key also goes to the connection, which asks the user).
    // Returns whether the tool is still there.
    bool finish(std::exception_ptr failure);

private:
    void closeBracket();

    QPointer<LanToolViewModel> m_tool;
    QPointer<ConnectionService> m_connection;
    BackupService m_backupService;
    quint64 m_routerGeneration;
    bool m_backupIsDue = false;
    bool m_bracketOpen = false;
};
