#pragma once

#include "Core/Models/ApplyProgress.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/RouterIdentity.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class ConnectionService;

// What the guided LAN tools of expert mode share: the outcome of the change
// they run (see LanToolRun) and the router they read from. When the
// connection moves to another router (another host, or another serial
// number), everything read from the old one is dropped (clearRouterResults)
// and answers still on their way are discarded by the router generation.
//
// GUI thread only. Every change of state emits `changed`. The tools' tasks
// check a QPointer to the view model after every wait, so a view model may
// be deleted while one runs; a running change still closes its write bracket.
class LanToolViewModel : public QObject
{
    Q_OBJECT

public:
    // The step texts of the session backup, while it runs and once done.
    static QString backupStep();
    static QString backupDoneStep();
    // The run stops when the connection has moved to another router.
    static QString routerChangedMessage();

    ConnectionService *connectionService() const;

    bool isApplying() const { return m_isApplying; }
    // The description of the error that stopped the last change.
    const std::optional<QString> &applyError() const { return m_applyError; }
    bool didApplySuccessfully() const { return m_didApplySuccessfully; }
    // The running or last change; its texts are German source texts.
    const ApplyProgress &progress() const { return m_progress; }

Q_SIGNALS:
    void changed();

protected:
    LanToolViewModel(ConnectionService *connectionService, BackupService backupService, QObject *parent);

    // The connected router is another one now: forget what was read.
    virtual void clearRouterResults() = 0;
    // The other router answers now; a tool that had read from the old one
    // reads again.
    virtual void reloadForNewRouter() {}
    // Raised by every change of router; a read started before compares it.
    quint64 routerGeneration() const { return m_routerGeneration; }
    const BackupService &backupService() const { return m_backupService; }
    void notify() { Q_EMIT changed(); }

    bool m_isApplying = false;
    std::optional<QString> m_applyError;
    bool m_didApplySuccessfully = false;
    ApplyProgress m_progress;

private:
    friend class LanToolRun;

    void followConnection();

    QPointer<ConnectionService> m_connection;
    BackupService m_backupService;
    RouterIdentity m_router;
    quint64 m_routerGeneration = 0;
    bool m_reloadPending = false;
};
