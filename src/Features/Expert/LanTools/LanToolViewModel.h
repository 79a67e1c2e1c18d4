#pragma once

#include "Core/Models/ApplyProgress.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/RouterChange.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class RouterAccess;

// What the guided LAN tools of expert mode share: the outcome of the change
// they run (a RouterChange, see showChange()) and the router they read from.
// When the connection moves to another router, everything read from the old
// one is dropped (clearRouterResults) and answers still on their way are
// discarded by the router generation.
//
// GUI thread only. Every change of state emits the signal of its group
// (listed with the signals; each tool says which of its fields belong to
// which). The tools' tasks check a QPointer to the view model after every
// wait, so a view model may be deleted while one runs; a running change
// still closes its write bracket.
class LanToolViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool applying READ isApplying NOTIFY changeStateChanged)
    Q_PROPERTY(bool appliedSuccessfully READ didApplySuccessfully NOTIFY changeStateChanged)

public:
    // The step texts of the session backup, while it runs and once done.
    static QString backupStep();
    static QString backupDoneStep();
    // The run stops when the connection has moved to another router.
    static QString routerChangedMessage();

    RouterAccess *connectionService() const;

    bool isApplying() const { return m_change.isRunning; }
    // The description of the error that stopped the last change.
    const std::optional<QString> &applyError() const { return m_change.error; }
    bool didApplySuccessfully() const { return m_change.succeeded; }
    // The running or last change; its texts are German source texts.
    const ApplyProgress &progress() const { return m_change.progress; }

Q_SIGNALS:
    // The running or last change: isApplying(), applyError(),
    // didApplySuccessfully() and progress().
    void changeStateChanged();
    // What the tool read from the router to choose from, its loading and
    // its error, and what is chosen among it.
    void choicesChanged();
    // What the tool would send now (its plan, or the form it is made of).
    void planChanged();
    // A check the tool runs in the background on what was chosen.
    void checkChanged();

protected:
    LanToolViewModel(RouterAccess *router, BackupService backupService, QObject *parent);

    // The connected router is another one now: forget what was read.
    virtual void clearRouterResults() = 0;
    // The other router answers now; a tool that had read from the old one
    // reads again.
    virtual void reloadForNewRouter() {}
    // The connection's router generation; a read started before compares it.
    quint64 routerGeneration() const;
    // Where a tool's RouterChange shows its steps and outcome.
    RouterChange::Publish showChange();
    // A change of the tool on the road of every write; start() it.
    RouterChange makeChange();
    // Forgets the outcome of the last change, if there is one, unless a
    // change runs (it reports its own end).
    void clearOutcome();

    // The running or last change, as the tool shows it.
    RouterChange::State m_change;

private:
    void followRouter();
    void followState();

    QPointer<RouterAccess> m_router;
    BackupService m_backupService;
    bool m_reloadPending = false;
};
