#pragma once

#include "Core/Async/AsyncQueue.h"
#include "Core/Async/CancelToken.h"
#include "Core/Models/FirewallConfig.h"
#include "Core/Models/HotspotLoginPage.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Networking/SSHTerminalInput.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class RouterAccess;
class RouterChange;

// Short command-line sessions of their own beside the main connection, for
// the work only the command line does. Each call takes the connection's
// credentials at its start, opens a new session, runs one operation and
// closes the session again, also after a failure; the connection's queue and
// state are not touched. Without credentials each fails with notConnected
// and opens nothing. A writing caller brackets the call itself.
//
// Made from the connection, which must outlive it, or from a change, which
// must outlive its calls; holds nothing else.
class SideSessions
{
public:
    using TerminalInputStream = AsyncQueue<SSHTerminalInput>;

    explicit SideSessions(RouterAccess &connection) : m_connection(&connection) {}
    // Within `change`, whose check stops a call that makes several sessions
    // (flushIsolatedPairs); the connection is the change's
    // (RouterChange::router()).
    explicit SideSessions(const RouterChange &change);

    // A write to a menu whose changes need the command line.
    QCoro::Task<void> applyViaSSH(RouterOSCommand command);
    // Cancelling `cancel` closes the session, which ends a wait for the
    // button press at the router.
    QCoro::Task<bool> requestDeviceModeChange(QString setting, std::function<void(QString)> onOutput,
                                              CancelToken cancel = CancelToken());
    QCoro::Task<QString> uploadHotspotLoginPage(QList<HotspotLoginPage::File> files, QString folder);
    QCoro::Task<void> flushConnections(QString firstNetwork, QString secondNetwork);
    // Flushes the connections between the networks of each pair, one pair
    // after the other. A flush that fails is passed over: connections opened
    // before the isolation rules only live on until they time out, and the
    // rules stand either way. `willFlush` gets each pair's step text
    // (FirewallConfig::flushStepLabel) before its flush, `didFlush` after it.
    // After each flush the change's check runs (made from a change: its
    // screen still there, the same router connected), or else whether the
    // connection still reaches the router of the start; once it throws, no
    // flush follows (RouterChange::routerChangedError() for another router).
    QCoro::Task<void> flushIsolatedPairs(QList<FirewallConfig::SegmentPair> pairs,
                                         std::function<void(const QString &)> willFlush = {},
                                         std::function<void(const QString &)> didFlush = {});
    // Why the test environment opens no terminal.
    static QString testEnvironmentHasNoTerminalText();
    // An interactive terminal, logged in as the user name + "+t" (RouterOS
    // then does not probe the terminal's abilities); returns when the
    // session has ended. Cancelling `cancel` closes it. The test environment has none.
    QCoro::Task<void> runTerminal(int columns, int rows, TerminalInputStream input,
                                  std::function<void(QByteArray)> onOutput, CancelToken cancel = CancelToken());

private:
    RouterAccess *m_connection;
    // The change's check; empty outside a change.
    std::function<void()> m_check;
};
