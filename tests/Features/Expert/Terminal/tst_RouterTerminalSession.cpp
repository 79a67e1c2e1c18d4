#include "Core/Async/ManualClock.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Expert/Terminal/TerminalBridge.h"
#include "support/FakeApplicationActivity.h"
#include "support/TerminalTestSupport.h"
#include "support/TestEnvironment.h"

#include <QScrollBar>
#include <QSettings>

using Case = RouterTerminalSession::State::Case;

// The terminal session against OpenSSH's sshd, whose terminal login runs a
// real bash on a pseudo-terminal.
class TestRouterTerminalSession : public QObject
{
    Q_OBJECT

    SSHTestServer sshd;
    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<RouterTerminalSession> session;

    TerminalView &view() const { return *session->view(); }
    QString prompt() const { return SSHTestServer::terminalPrompt().trimmed(); }
    int loginsBefore = 0;

    int allTerminalLogins() const { return sshd.sshdLog().count(QStringLiteral("Accepted password for kestrune+t")); }
    // Since the test began.
    int terminalLogins() const { return allTerminalLogins() - loginsBefore; }

    void startAndWaitForPrompt()
    {
        session->start(service.get());
        QVERIFY(waitForScreen(view(), prompt()));
        QCOMPARE(session->state(), RouterTerminalSession::State::running());
    }

private Q_SLOTS:
    void initTestCase() { KESTRUNE_START_SSHD(sshd); }

    void init()
    {
        QSettings().clear();
        sshd.clearLogs();
        sshd.trustHostKey();
        loginsBefore = allTerminalLogins();
        service = testConnectionService(clock, activity);
        connectForTerminal(*service, sshd);
        session = std::make_unique<RouterTerminalSession>();
        view().show();
        QVERIFY(QTest::qWaitForWindowExposed(&view()));
        view().setFocus();
    }

    void cleanup()
    {
        session->cancel();
        QVERIFY(waitUntil([this] { return !session->isTaskRunning(); }, 15000));
        session.reset();
        service.reset();
    }

    void aTypedCommandRunsInAPtyOfTheViewsSize()
    {
        QCOMPARE(session->state(), RouterTerminalSession::State::ended());
        session->start(service.get());
        QCOMPARE(session->state(), RouterTerminalSession::State::connecting());
        QVERIFY(waitUntil([this] { return session->state().is(Case::running); }));
        QVERIFY(waitForScreen(view(), prompt()));
        typeLine(view(), QStringLiteral("stty size; echo \"T=$TERM\" kestrune-$((40+2))"));
        QVERIFY(waitForScreen(view(), QStringLiteral("kestrune-42")));
        QVERIFY(screenShows(view(), QStringLiteral("%1 %2").arg(view().rows()).arg(view().columns())));
        QVERIFY(screenShows(view(), QStringLiteral("T=xterm-256color")));
        QCOMPARE(terminalLogins(), 1);
        QCOMPARE(sshd.terminalShells().size(), 1);
    }

    void resizingSendsTheNewSize()
    {
        startAndWaitForPrompt();
        const QSize cell = view().cellSize();
        view().resize(2 * TerminalView::padding + 120 * cell.width() + view().verticalScrollBar()->width(),
                      2 * TerminalView::padding + 40 * cell.height());
        QTRY_COMPARE(view().columns(), 120);
        QCOMPARE(view().rows(), 40);
        typeLine(view(), QStringLiteral("echo size=$(stty size)"));
        QVERIFY(waitForScreen(view(), QStringLiteral("size=40 120")));
    }

    void keysReachTheShellAsTheirBytes()
    {
        startAndWaitForPrompt();
        // The shell reads five raw bytes and prints them in hex.
        typeLine(view(), QStringLiteral("stty raw -echo; echo READY-$((1+1)); head -c 5 | od -An -tx1; stty sane"));
        QVERIFY(waitForScreen(view(), QStringLiteral("READY-2")));
        QTest::keyClick(&view(), Qt::Key_Up);
        QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&view(), Qt::Key_Tab);
        QVERIFY(waitForScreen(view(), QStringLiteral("1b 5b 41 03 09")));
    }

    void ctrlCInterruptsTheRunningCommand()
    {
        startAndWaitForPrompt();
        typeLine(view(), QStringLiteral("echo sleeping-$((2*2)); sleep 600"));
        QVERIFY(waitForScreen(view(), QStringLiteral("sleeping-4")));
        QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
        typeLine(view(), QStringLiteral("echo back-$((1+1))"));
        QVERIFY(waitForScreen(view(), QStringLiteral("back-2")));
        QVERIFY(screenShows(view(), QStringLiteral("^C")));
    }

    void aFloodOfOutputArrivesComplete()
    {
        startAndWaitForPrompt();
        // Texts the test waits for are computed by the shell, so that the
        // echo of the typed line never matches them.
        typeLine(view(), QStringLiteral("seq 1 60000; echo seq-$((1+1))-done"));
        QVERIFY(waitForScreen(view(), QStringLiteral("seq-2-done"), 60000));
        QVERIFY(screenShows(view(), QStringLiteral("\n60000\n")));
        QCOMPARE(view().scrollbackCount(), TerminalView::scrollbackLimit);
        // Every line came through: the numbers before the last screen are in order.
        const QString newest = view().scrollbackText(view().scrollbackCount() - 1);
        const QString oldest = view().scrollbackText(0);
        QCOMPARE(newest.toInt() - oldest.toInt(), TerminalView::scrollbackLimit - 1);
    }

    void theShellEndingEndsTheSessionAndRestartKeepsTheScreen()
    {
        startAndWaitForPrompt();
        typeLine(view(), QStringLiteral("echo first-$((2+3)); exit"));
        QVERIFY(waitUntil([this] { return session->state().is(Case::ended) && !session->isTaskRunning(); },
                          15000));
        QVERIFY(screenShows(view(), QStringLiteral("first-5")));
        // Keys typed now go nowhere.
        QVERIFY(session->bridge()->input()->isFinished());
        QTest::keyClicks(&view(), QStringLiteral("lost"));

        session->start(service.get());
        QVERIFY(waitUntil([this] { return sshd.terminalShells().size() == 2; }, 15000));
        typeLine(view(), QStringLiteral("echo second-$((3+4))"));
        QVERIFY(waitForScreen(view(), QStringLiteral("second-7")));
        QVERIFY(screenShows(view(), QStringLiteral("first-5")));
        QVERIFY(!screenShows(view(), QStringLiteral("lost")));
        QCOMPARE(terminalLogins(), 2);
    }

    void cancellingEndsTheSessionOnTheServer()
    {
        startAndWaitForPrompt();
        QCOMPARE(sshd.terminalShells().size(), 1);
        const qint64 shell = sshd.terminalShells().constFirst();
        QVERIFY(processIsRunning(shell));
        session->cancel();
        QVERIFY(waitUntil([this] { return !session->isTaskRunning(); }, 15000));
        QCOMPARE(session->state(), RouterTerminalSession::State::ended());
        QVERIFY(waitUntil([shell] { return !processIsRunning(shell); }, 15000));
    }

    void anUntrustedHostKeyIsAskedAboutAndNothingIsSent()
    {
        QSettings().remove(QLatin1String(FingerprintTrustStore::sshHostKeyKey));
        session->start(service.get());
        QVERIFY(waitUntil([this] { return session->state().is(Case::failed); }, 15000));
        QCOMPARE(service->pendingSSHTrustFingerprint(), std::optional<QString>(sshd.hostKeyFingerprint()));
        QCOMPARE(terminalLogins(), 0);
        QVERIFY(sshd.terminalShells().isEmpty());
        QVERIFY(waitUntil([this] { return !session->isTaskRunning(); }));

        // Trusted, the same session object starts again.
        service->confirmSSHHostKeyTrust(sshd.hostKeyFingerprint());
        startAndWaitForPrompt();
    }

    void failures_data()
    {
        QTest::addColumn<bool>("testEnvironment");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("canRetry");
        QTest::newRow("test environment") << true << QStringLiteral("Die Testumgebung hat kein Terminal: Sie spielt einen Router nur nach und hat keine Befehlszeile. Das Terminal gibt es mit einem echten Router.") << false;
        QTest::newRow("not connected") << false << QStringLiteral("Keine Verbindung zum Router.") << true;
    }

    void failures()
    {
        QFETCH(bool, testEnvironment);
        QFETCH(QString, message);
        QFETCH(bool, canRetry);
        awaitValue(service->disconnect());
        if (testEnvironment) {
            awaitValue(service->connect(
                RouterOSCredentials{QStringLiteral("testumgebung.invalid"), QStringLiteral("admin"), {}, 443, 22}));
        }
        session->start(service.get());
        QVERIFY(waitUntil([this] { return session->state().is(Case::failed); }));
        QCOMPARE(session->state().message(), message);
        QCOMPARE(session->state().canRetry(), canRetry);
        QCOMPARE(terminalLogins(), 0);
    }
};

KESTRUNE_TEST_MAIN(TestRouterTerminalSession)
#include "tst_RouterTerminalSession.moc"
