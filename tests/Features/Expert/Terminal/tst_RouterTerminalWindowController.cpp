#include "App/AppearanceController.h"
#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/Terminal/RouterTerminalHeader.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Expert/Terminal/RouterTerminalWindowController.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "support/AsyncTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TerminalTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextDocument>

using Case = RouterTerminalSession::State::Case;

namespace {

// What a tooltip shows: Qt reads one that looks like markup as rich text.
QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

} // namespace

// The terminal window: one at a time, its frame, its colours, its header,
// and its session against the test sshd's terminal login.
class TestRouterTerminalWindowController : public QObject
{
    Q_OBJECT

    SSHTestServer sshd;
    bool sshdRuns = false;
    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<AppearanceController> appearance;

    static RouterTerminalWindowController *current() { return RouterTerminalWindowController::current(); }
    static TerminalView &view(RouterTerminalWindowController *controller)
    {
        return *controller->session()->view();
    }
    QString prompt() const { return SSHTestServer::terminalPrompt().trimmed(); }

    void close(RouterTerminalWindowController *controller)
    {
        const QPointer<RouterTerminalWindowController> closing(controller);
        QPointer<RouterTerminalSession> session(controller->session());
        controller->window()->close();
        QVERIFY(!current());
        QVERIFY(waitUntil([&] { return !closing; }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        sshdRuns = sshd.start();
        appearance = std::make_unique<AppearanceController>();
        appearance->applyAll();
    }

    void init()
    {
        QSettings().clear();
        service = testConnectionService(clock, activity);
    }

    void cleanup()
    {
        if (RouterTerminalWindowController *open = current())
            close(open);
        // The closed windows' sessions end on their own; let them.
        drainPostedEvents();
        service.reset();
    }

    void aNewWindowOpensCentredAtItsSize()
    {
        RouterTerminalWindowController *controller = RouterTerminalWindowController::show(service.get());
        QWidget *window = controller->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(1000, 650));
        QCOMPARE(window->windowTitle(), QStringLiteral("Terminal"));
        const QPoint screenCentre = window->screen()->availableGeometry().center();
        QVERIFY((window->geometry().center() - screenCentre).manhattanLength() <= 2);
        QCOMPARE(window->minimumSize(), QSize(500, 300));
        window->resize(200, 100);
        QCOMPARE(window->size(), QSize(500, 300));
        // The warning wraps onto its second line and still fits the header.
        QTest::qWait(20);
        QVERIFY2(clippedTexts(window).isEmpty(), qPrintable(clippedTexts(window).join(QStringLiteral("; "))));
        // The terminal fills the window below the header, 8 points in.
        QCOMPARE(controller->header()->height(), 64);
        window->resize(1000, 650);
        QTRY_COMPARE(view(controller).geometry(), QRect(8, 64, 984, 578));
        QVERIFY(view(controller).hasFocus() || !window->isActiveWindow());
    }

    void theFrameIsKeptBetweenOpenings()
    {
        RouterTerminalWindowController *first = RouterTerminalWindowController::show(service.get());
        QWidget *window = first->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->move(40, 50);
        window->resize(720, 480);
        QTRY_COMPARE(window->size(), QSize(720, 480));
        const QRect frame = window->geometry();
        close(first);

        RouterTerminalWindowController *second = RouterTerminalWindowController::show(service.get());
        QVERIFY(QTest::qWaitForWindowExposed(second->window()));
        QCOMPARE(second->window()->geometry(), frame);
    }

    void aSecondShowRaisesTheOpenWindow()
    {
        if (!sshdRuns)
            QSKIP(qPrintable(sshd.skipReason()));
        sshd.clearLogs();
        sshd.trustHostKey();
        connectForTerminal(*service, sshd);
        RouterTerminalWindowController *controller = RouterTerminalWindowController::show(service.get());
        QVERIFY(waitForScreen(view(controller), prompt()));
        QCOMPARE(RouterTerminalWindowController::show(service.get()), controller);
        QCOMPARE(RouterTerminalWindowController::show(nullptr), controller);
        typeLine(view(controller), QStringLiteral("echo one-$((0+1))"));
        QVERIFY(waitForScreen(view(controller), QStringLiteral("one-1")));
        QCOMPARE(sshd.terminalShells().size(), 1);
    }

    void closingEndsTheSessionAndReopeningIsFresh()
    {
        if (!sshdRuns)
            QSKIP(qPrintable(sshd.skipReason()));
        sshd.clearLogs();
        sshd.trustHostKey();
        connectForTerminal(*service, sshd);
        RouterTerminalWindowController *first = RouterTerminalWindowController::show(service.get());
        QCOMPARE(first->header()->statusText(), QStringLiteral("Verbinde…"));
        QVERIFY(first->header()->isShowingProgress());
        QVERIFY(waitForScreen(view(first), prompt()));
        QCOMPARE(first->header()->statusText(), QStringLiteral("Verbunden"));
        QVERIFY(!first->header()->restartButton()->isVisible());
        typeLine(view(first), QStringLiteral("echo old-$((5+5))"));
        QVERIFY(waitForScreen(view(first), QStringLiteral("old-10")));
        const qint64 shell = sshd.terminalShells().constLast();
        close(first);
        QVERIFY(waitUntil([shell] { return !processIsRunning(shell); }, 15000));

        RouterTerminalWindowController *second = RouterTerminalWindowController::show(service.get());
        QCOMPARE(second->header()->statusText(), QStringLiteral("Verbinde…"));
        QVERIFY(waitUntil([&] { return second->header()->statusText() == QStringLiteral("Verbunden"); }));
        QVERIFY(waitForScreen(view(second), prompt()));
        QVERIFY(!screenShows(view(second), QStringLiteral("old-10")));
        QCOMPARE(sshd.terminalShells().size(), 2);
    }

    void theRouterEndingTheSessionOffersToReconnect()
    {
        if (!sshdRuns)
            QSKIP(qPrintable(sshd.skipReason()));
        sshd.clearLogs();
        sshd.trustHostKey();
        connectForTerminal(*service, sshd);
        RouterTerminalWindowController *controller = RouterTerminalWindowController::show(service.get());
        RouterTerminalHeader *header = controller->header();
        QVERIFY(waitForScreen(view(controller), prompt()));
        typeLine(view(controller), QStringLiteral("echo bye-$((1+1)); exit"));
        QVERIFY(waitUntil([&] { return header->statusText() == QStringLiteral("Sitzung beendet."); }, 15000));
        QVERIFY(header->restartButton()->isVisible());
        QCOMPARE(header->restartButton()->text(), QStringLiteral("Neu verbinden"));
        QVERIFY(waitUntil([&] { return !controller->session()->isTaskRunning(); }));

        header->restartButton()->click();
        QVERIFY(waitUntil([&] { return sshd.terminalShells().size() == 2; }, 15000));
        QVERIFY(waitUntil([&] { return header->statusText() == QStringLiteral("Verbunden"); }));
        QVERIFY(!header->restartButton()->isVisible());
        // The screen goes on below the last session's output.
        QVERIFY(screenShows(view(controller), QStringLiteral("bye-2")));
    }

    void theTestEnvironmentHasNoTerminal()
    {
        awaitValue(service->connect(
            RouterOSCredentials{QStringLiteral("testumgebung.invalid"), QStringLiteral("admin"), {}, 443, 22}));
        RouterTerminalWindowController *controller = RouterTerminalWindowController::show(service.get());
        RouterTerminalHeader *header = controller->header();
        QVERIFY(QTest::qWaitForWindowExposed(controller->window()));
        QVERIFY(waitUntil([&] { return controller->session()->state().is(Case::failed); }));
        QCOMPARE(header->statusText(), QStringLiteral("Die Testumgebung hat kein Terminal: Sie spielt einen Router nur nach und hat keine Befehlszeile. Das Terminal gibt es mit einem echten Router."));
        // Starting again cannot help: no "Neu verbinden".
        QVERIFY(!header->restartButton()->isVisible());

        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(header->statusText(), QStringLiteral("The test environment has no terminal: it only plays a router and has no command line. The terminal is there with a real router."));
        QVERIFY(!header->restartButton()->isVisible());
        QCOMPARE(controller->window()->windowTitle(), QStringLiteral("Terminal"));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
    }

    void theFailureTooltipShowsTheReasonAsPlainText()
    {
        // Answers with a banner of an unknown version that holds markup; libssh
        // quotes it in its reason.
        QTcpServer notSSH;
        QVERIFY(notSSH.listen(QHostAddress::LocalHost, 0));
        connect(&notSSH, &QTcpServer::newConnection, &notSSH, [&notSSH] {
            while (QTcpSocket *socket = notSSH.nextPendingConnection())
                socket->write("SSH-3.0-<b>Kein</b> SSH &amp; mehr\r\n");
        });
        const RouterOSCredentials credentials{QStringLiteral("127.0.0.1"), QStringLiteral("admin"),
                                              QStringLiteral("geheim"), 443, notSSH.serverPort()};
        awaitValue(service->connect(credentials, factoryOf(std::make_shared<FakeRouter>()),
                                    factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        RouterTerminalWindowController *controller = RouterTerminalWindowController::show(service.get());
        RouterTerminalHeader *header = controller->header();
        QVERIFY(waitUntil([&] { return controller->session()->state().is(Case::failed); }, 15000));
        const QString status = header->statusText();
        QVERIFY2(status.contains(QStringLiteral("<b>Kein</b> SSH &amp; mehr")), qPrintable(status));
        const auto *failed = header->findChild<ElidedLabel *>();
        QVERIFY(failed);
        QCOMPARE(shownToolTip(failed->toolTip()), status);
    }

    void theColoursFollowTheAppearance()
    {
        AppPreferences &preferences = AppPreferences::instance();
        preferences.set(AppPreferences::appearance, QStringLiteral("light"));
        RouterTerminalWindowController *controller = RouterTerminalWindowController::show(service.get());
        QVERIFY(QTest::qWaitForWindowExposed(controller->window()));
        QCOMPARE(controller->appliedAppearanceIsDark(), std::optional<bool>(false));
        const QColor lightBackground = view(controller).colors().background;
        QSignalSpy applied(controller, &RouterTerminalWindowController::appearanceApplied);

        preferences.set(AppPreferences::appearance, QStringLiteral("dark"));
        QTRY_COMPARE(applied.size(), 1);
        QCOMPARE(controller->appliedAppearanceIsDark(), std::optional<bool>(true));
        QVERIFY(view(controller).colors().isDark());
        QVERIFY(view(controller).colors().background != lightBackground);

        // Another preference, or the same appearance again, recolours nothing.
        preferences.set(AppPreferences::textSize, QStringLiteral("large"));
        preferences.set(AppPreferences::appearance, QStringLiteral("dark"));
        drainPostedEvents();
        QCOMPARE(applied.size(), 1);

        preferences.set(AppPreferences::appearance, QStringLiteral("light"));
        QTRY_COMPARE(applied.size(), 2);
        QCOMPARE(view(controller).colors().background, lightBackground);
        // "system" follows the desktop, which is light here: no change.
        preferences.set(AppPreferences::appearance, QStringLiteral("system"));
        drainPostedEvents();
        QCOMPARE(applied.size(), 2);
        preferences.set(AppPreferences::textSize, QStringLiteral("standard"));
    }
};

KESTRUNE_TEST_MAIN(TestRouterTerminalWindowController)
#include "tst_RouterTerminalWindowController.moc"
