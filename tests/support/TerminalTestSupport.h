#pragma once

#include "Core/Services/ConnectionService.h"
#include "Features/Expert/Terminal/TerminalView.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeRouter.h"
#include "support/SSHTestServer.h"

#include <QFile>
#include <QTest>

// Connects `service` with stand-in transports but the credentials of
// `server`: the terminal then opens its own SSH session to the test sshd.
inline void connectForTerminal(ConnectionService &service, const SSHTestServer &server)
{
    awaitValue(service.connect(server.credentials(), factoryOf(std::make_shared<FakeRouter>()),
                               factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
}

inline bool screenShows(const TerminalView &view, const QString &text)
{
    return view.screenText().join(QLatin1Char('\n')).contains(text);
}

// Waits until the screen shows `text`; the screen is printed when it does not.
inline bool waitForScreen(const TerminalView &view, const QString &text, int timeoutMs = 15000)
{
    if (waitUntil([&] { return screenShows(view, text); }, timeoutMs))
        return true;
    qWarning().noquote() << "screen without" << text << ":\n" << view.screenText().join(QLatin1Char('\n'));
    return false;
}

// Types `line` into the view as keys, then Return.
inline void typeLine(TerminalView &view, const QString &line)
{
    QTest::keyClicks(&view, line);
    QTest::keyClick(&view, Qt::Key_Return);
}

inline bool processIsRunning(qint64 pid)
{
    return QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}
