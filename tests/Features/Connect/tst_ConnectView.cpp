#include "Core/Async/ManualClock.h"
#include "Core/Localization/L10n.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Networking/RestTransport.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/SavedRoutersStore.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Glossary/GlossaryTerm.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Connect/CertificatePrompt.h"
#include "Features/Connect/ConnectLoginForm.h"
#include "Features/Connect/ConnectStatusSection.h"
#include "Features/Connect/ConnectView.h"
#include "Features/Connect/InterfaceListModel.h"
#include "Features/Connect/NeighborEntry.h"
#include "Features/Connect/ReconnectBanner.h"
#include "Features/Connect/RouterCommandDialogs.h"
#include "Features/Connect/RouterDetailView.h"
#include "Features/Connect/SavedRouterBadge.h"
#include "Features/Connect/SavedRouterList.h"
#include "Features/Connect/SavedRouterRow.h"
#include "Features/Connect/SoftwareUpdateCard.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/LoopbackAnnouncer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"
#include "support/WidgetChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(MNDPNeighbor)

using namespace std::chrono_literals;
using State = ConnectionState;
using Response = TestHttpsServer::Response;

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

// A router's REST API as far as connecting and the health probe need it.
void answerLikeARouter(TestHttpsServer &server)
{
    server.on("GET", "/rest/system/resource",
              Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d2h'}")));
    server.on("GET", "/rest/interface",
              Response::json(q("[{'.id':'*1','name':'ether1','type':'ether','running':'true','disabled':'false'},"
                               "{'.id':'*2','name':'wlan1','type':'wlan','running':'false','disabled':'false'}]")));
    server.on("GET", "/rest/system/routerboard",
              Response::json(q("{'routerboard':'true','model':'C52iG-5HaxD2HaxD','serial-number':'HE0812345',"
                               "'current-firmware':'7.15','upgrade-firmware':'7.15'}")));
    server.on("GET", "/rest/system/identity", Response::json(q("{'name':'MikroTik'}")));
}

QAbstractButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

MNDPNeighbor neighborWith(std::optional<QString> identity, std::optional<QString> board,
                          std::optional<QString> ipv4, std::optional<QString> version,
                          std::optional<QString> interfaceName, std::optional<quint32> uptime)
{
    MNDPNeighbor neighbor;
    neighbor.macAddress = QStringLiteral("48:A9:8A:00:00:01");
    neighbor.identity = std::move(identity);
    neighbor.board = std::move(board);
    neighbor.ipv4Address = std::move(ipv4);
    neighbor.version = std::move(version);
    neighbor.interfaceName = std::move(interfaceName);
    neighbor.uptimeSeconds = uptime;
    return neighbor;
}

} // namespace

// The connect screen offscreen, over the real connection service: the
// simulated router, a loopback HTTPS server, discovery answered on loopback.
class TestConnectView : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    ManualNavigator m_navigator;
    std::unique_ptr<TestHttpsServer> m_https;
    std::unique_ptr<ConnectionService> m_service;
    std::unique_ptr<BackupStore> m_backups;
    std::unique_ptr<ConnectView> m_view;
    std::unique_ptr<LoopbackAnnouncer> m_announcer;
    QList<double> m_searchTimeouts;
    bool m_searchFails = false;
    std::function<void(FakeRouter &)> m_prepareShell;
    std::optional<RouterOSError> m_backupFailure;
    bool m_secretServiceAnswers = true;

    void makeView()
    {
        ConnectView::Environment environment;
        environment.model.updates.clock = &m_clock;
        environment.model.secretServiceAnswers = [this]() -> QCoro::Task<bool> { co_return m_secretServiceAnswers; };
        environment.model.updates.makeShell = [this](const RouterOSCredentials &) -> std::shared_ptr<RouterOSShell> {
            auto shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
            shell->menus.insert(QString(UpdateService::updateMenuPath),
                                {RouterOSMenuItem{QStringLiteral("*0"),
                                                  {{"channel", "stable"}, {"installed-version", "7.15.3"},
                                                   {"latest-version", "7.16"}, {"status", "New version is available"}}}});
            if (m_prepareShell)
                m_prepareShell(*shell);
            return shell;
        };
        environment.discover = [this](double timeoutSeconds) {
            m_searchTimeouts.append(timeoutSeconds);
            if (m_searchFails) // port 5678 held by another program
                throw MNDP::Failure(QStringLiteral("bind 98"));
            // Loopback only, and quicker than the real four seconds.
            return MNDP::discover(0.3, m_announcer->endpoint());
        };
        // Backups of the simulated router, never encrypted with a password
        // some other test may have stored; or a router that cannot be reached.
        BackupStore::Environment backups;
        backups.service.loadBackupPassword = []() -> QCoro::Task<std::optional<QString>> {
            co_return std::nullopt;
        };
        backups.service.makeShell = [this](const RouterOSCredentials &login) -> std::shared_ptr<RouterOSShell> {
            if (!m_backupFailure)
                return ShellFactory::make(login, m_clock);
            auto unreachable = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
            unreachable->connectFailure = m_backupFailure;
            return unreachable;
        };
        m_view.reset();
        m_backups = std::make_unique<BackupStore>(backups);
        m_view = std::make_unique<ConnectView>(m_service.get(), m_backups.get(), &m_navigator, environment);
        m_view->resize(1100, 900);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void serveHttps(std::optional<TestCertificate> identity = std::nullopt)
    {
        m_https = identity ? std::make_unique<TestHttpsServer>(*identity) : std::make_unique<TestHttpsServer>();
        QVERIFY(m_https->listen());
        answerLikeARouter(*m_https);
    }

    // Connected, and what follows a connection done.
    void connectToTestEnvironment()
    {
        m_view->testEnvironmentButton()->click();
        QVERIFY(waitUntil([&] { return m_service->state().isConnected(); }));
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->savedRouters().isEmpty(); }));
    }

    void press(QAbstractButton *button)
    {
        QVERIFY(button);
        // Widgets added to a shown window appear on the next turn of the event loop.
        QVERIFY(waitUntil([&] { return button->isVisible(); }));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        SimulatedRouter::shared()->resetAll();
        m_activity.setActive(false);
        m_searchTimeouts.clear();
        m_searchFails = false;
        m_prepareShell = {};
        m_backupFailure.reset();
        m_secretServiceAnswers = true;
        QDir(BackupService::defaultDirectory()).removeRecursively();
        m_https.reset();
        m_announcer = std::make_unique<LoopbackAnnouncer>(QList<QByteArray>());
        ConnectionService::Environment environment;
        environment.clock = &m_clock;
        environment.activity = &m_activity;
        environment.makeRestTransport = [this](const RouterOSCredentials &login, const FingerprintTrustStore &trust)
            -> std::shared_ptr<RouterOSTransport> {
            // Port 443 of the login leads to the loopback server (or to a closed port).
            RouterOSCredentials forwarded = login;
            forwarded.httpsPort = m_https ? m_https->port() : 1;
            return std::make_shared<RestTransport>(forwarded, trust, m_clock);
        };
        environment.makeSSHTransport = [](const RouterOSCredentials &, const FingerprintTrustStore &) {
            auto closed = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
            closed->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
            return std::shared_ptr<RouterOSTransport>(closed);
        };
        m_service = std::make_unique<ConnectionService>(
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)), environment);
        makeView();
    }

    void cleanup()
    {
        m_view.reset();
        awaitValue(m_service->disconnect());
        m_service.reset();
        m_https.reset();
    }

    void connectNeedsAHostAndAUserButNoPassword_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hostProblem");
        QTest::newRow("all") << "10.0.0.1" << "admin" << "pw" << true << false;
        QTest::newRow("no password") << "10.0.0.1" << "admin" << "" << true << false;
        QTest::newRow("no host") << "" << "admin" << "pw" << false << false;
        QTest::newRow("no user") << "10.0.0.1" << "" << "pw" << false << false;
        QTest::newRow("host with a port") << "127.0.0.1:9" << "admin" << "pw" << false << true;
        QTest::newRow("web address") << "https://10.0.0.1" << "admin" << "pw" << false << true;
        QTest::newRow("neither address nor name") << "10.0.0.300" << "admin" << "pw" << false << true;
    }
    void connectNeedsAHostAndAUserButNoPassword()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        QFETCH(bool, hostProblem);
        ConnectLoginForm *form = m_view->loginForm();
        for (QLineEdit *field : {form->hostField(), form->usernameField(), form->passwordField()}) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        QTest::keyClicks(form->hostField(), host);
        QTest::keyClicks(form->usernameField(), user);
        QTest::keyClicks(form->passwordField(), password);
        QCOMPARE(m_view->viewModel()->host(), host);
        QCOMPARE(m_view->viewModel()->username(), user);
        QCOMPARE(m_view->viewModel()->password(), password);
        QCOMPARE(form->connectButton()->isEnabled(), enabled);
        QCOMPARE(form->hostProblemLabel()->isVisibleTo(m_view.get()), hostProblem);
        if (hostProblem) {
            QCOMPARE(form->hostProblemLabel()->text(), *m_view->viewModel()->hostProblem());
            // Even asked directly, such a host is not tried.
            awaitValue(m_view->viewModel()->connect());
            QCOMPARE(m_service->state(), State::idle());
        }
        // Connecting does not lock the button; the test environment's does.
        QVERIFY(m_view->testEnvironmentButton()->isEnabled());
    }

    void withoutASecretServiceRememberingSaysWhatIsMissing()
    {
        QVERIFY(!m_view->loginForm()->noSecretServiceWarning()->isVisibleTo(m_view.get()));
        m_view.reset();
        m_secretServiceAnswers = false;
        makeView();
        ConnectLoginForm *form = m_view->loginForm();
        QVERIFY(waitUntil([&] { return m_view->viewModel()->secretServiceMissing(); }));
        QVERIFY(form->noSecretServiceWarning()->isVisibleTo(m_view.get()));
        QVERIFY(form->noSecretServiceWarning()->text().contains(QLatin1String("GNOME Keyring oder KWallet")));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QVERIFY(form->noSecretServiceWarning()->text().contains(QLatin1String("GNOME Keyring or KWallet")));
        // Whole at the largest text size too.
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::textSizeKey), QStringLiteral("extraLarge"));
        for (QWidget *widget : m_view->findChildren<QWidget *>())
            AppFont::refresh(widget);
        const QStringList clipped = clippedTexts(form);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::textSizeKey), QStringLiteral("standard"));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }

    void aFailedConnectionComesIntoViewInTheDefaultWindow()
    {
        SavedRoutersStore store;
        for (const char *host : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
            store.recordSuccessfulConnection(QString::fromLatin1(host), QStringLiteral("admin"), QStringLiteral("hAP"),
                                             std::nullopt);
        awaitValue(m_view->viewModel()->onAppear());
        m_view->resize(1100, 620);
        m_view->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        press(m_view->loginForm()->connectButton());
        QVERIFY(waitUntil([&] { return m_service->state().is(State::Case::failed); }));
        ConnectStatusSection *status = m_view->statusSection();
        QWidget *viewport = m_view->sidebarScrollArea()->viewport();
        QVERIFY(waitUntil([&] {
            return status->isVisible()
                   && viewport->rect().contains(QRect(status->mapTo(viewport, QPoint(0, 0)), status->size()));
        }));
    }

    void showingThePasswordKeepsIt()
    {
        ConnectLoginForm *form = m_view->loginForm();
        QTest::keyClicks(form->passwordField(), QStringLiteral("geheim"));
        QCOMPARE(form->passwordField()->echoMode(), QLineEdit::Password);
        QCOMPARE(form->passwordVisibilityButton()->toolTip(), QStringLiteral("Passwort anzeigen"));
        QTest::mouseClick(form->passwordVisibilityButton(), Qt::LeftButton);
        QCOMPARE(form->passwordField()->echoMode(), QLineEdit::Normal);
        QCOMPARE(form->passwordField()->text(), QStringLiteral("geheim"));
        QCOMPARE(form->passwordVisibilityButton()->toolTip(), QStringLiteral("Passwort verbergen"));
    }

    void theTestEnvironmentShowsAHapLite()
    {
        QVERIFY(m_view->detailView()->placeholder()->isVisible());
        QCOMPARE(m_view->detailView()->placeholder()->title()->text(), QStringLiteral("Nicht verbunden"));
        QVERIFY(!m_view->statusSection()->isVisible());
        QVERIFY(!m_view->savedRoutersCard()->isVisible());

        connectToTestEnvironment();
        RouterDetailView *detail = m_view->detailView();
        QVERIFY(waitUntil([&] { return detail->showsDetails(); }));
        QCOMPARE(detail->modelValue()->text(), QStringLiteral("hAP lite"));
        QVERIFY(!detail->uptimeValue()->text().isEmpty());
        QVERIFY(detail->routerBoardCard()->isVisible());
        QCOMPARE(detail->routerBoardCard()->serialNumberLabel()->text(), QStringLiteral("TESTENV00001"));
        // Equal firmware: up to date, nothing to offer.
        QCOMPARE(detail->routerBoardCard()->firmwareStatus()->text(), QStringLiteral("Firmware aktuell"));
        QVERIFY(!detail->routerBoardCard()->firmwareButton()->isVisible());
        const int rows = detail->interfaceModel()->rowCount();
        QCOMPARE(rows, m_service->interfaces().size());
        QVERIFY(rows >= 5);
        QVERIFY(detail->interfaceList()->isVisible());
        QCOMPARE(detail->interfaceList()->height(), rows * detail->interfaceList()->sizeHintForRow(0));

        ConnectStatusSection *status = m_view->statusSection();
        QVERIFY(status->connectedCard()->isVisible());
        QCOMPARE(status->connectionLine()->text(), QStringLiteral("Verbunden (REST-API)"));
        // Saved once the keychain has answered.
        QVERIFY(waitUntil([&] { return m_view->savedRoutersCard()->isVisible(); }));
        QCOMPARE(m_view->savedRouterList()->rows().size(), 1);
        QCOMPARE(m_view->savedRouterList()->rows().first()->badge()->text(), QStringLiteral("Verbunden"));

        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(status->connectionLine()->text(), QStringLiteral("Connected (REST-API)"));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));

        press(status->disconnectButton());
        QVERIFY(waitUntil([&] { return m_service->state() == State::idle(); }));
        QVERIFY(detail->placeholder()->isVisible());
        QVERIFY(!status->isVisible());
        QCOMPARE(m_view->savedRouterList()->rows().first()->badge()->status(), SavedRouterStatus::none);
    }

    // The details belong to the router connected now: a failed attempt at
    // another one shows "Nicht verbunden", not the one before, and that
    // one's update check does not show up with the next router either.
    void aFailedConnectShowsNoDetailsOfTheRouterBefore_data()
    {
        QTest::addColumn<bool>("disconnectFirst");
        QTest::newRow("straight on") << false;
        QTest::newRow("disconnected first") << true;
    }
    void aFailedConnectShowsNoDetailsOfTheRouterBefore()
    {
        QFETCH(bool, disconnectFirst);
        connectToTestEnvironment();
        RouterDetailView *detail = m_view->detailView();
        QVERIFY(waitUntil([&] { return detail->showsDetails(); }));
        QCOMPARE(detail->modelValue()->text(), QStringLiteral("hAP lite"));
        SoftwareUpdateCard *card = detail->softwareUpdateCard();
        press(card->checkButton());
        QVERIFY(advanceUntil(m_clock, 1s, [&] { return !m_view->viewModel()->isCheckingForUpdates(); }, 10));
        QVERIFY(card->infoRows()->isVisible());
        if (disconnectFirst) {
            press(m_view->statusSection()->disconnectButton());
            QVERIFY(waitUntil([&] { return m_service->state() == State::idle(); }));
        }

        // Another router, which answers neither way.
        m_view->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        press(m_view->loginForm()->connectButton());
        QVERIFY(waitUntil([&] { return m_service->state().is(State::Case::failed); }));
        QVERIFY(m_view->statusSection()->failedCard()->isVisible());
        QVERIFY(!detail->showsDetails());
        QVERIFY(detail->placeholder()->isVisible());
        QCOMPARE(detail->placeholder()->title()->text(), QStringLiteral("Nicht verbunden"));
        QVERIFY(!detail->content()->isVisible());
        QCOMPARE(detail->interfaceModel()->rowCount(), 0);

        // Now it answers: its own details only.
        serveHttps();
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("127.0.0.1"), m_https->fingerprint());
        press(m_view->loginForm()->connectButton());
        QVERIFY(waitUntil([&] { return m_service->state().isConnected(); }));
        QVERIFY(waitUntil([&] { return detail->showsDetails(); }));
        QCOMPARE(detail->modelValue()->text(), QStringLiteral("hAP ax2"));
        QCOMPARE(detail->routerBoardCard()->serialNumberLabel()->text(), QStringLiteral("HE0812345"));
        QCOMPARE(detail->interfaceModel()->rowCount(), 2);
        QVERIFY(!card->infoRows()->isVisible());
        QVERIFY(!card->installButton()->isVisible());
    }

    void whileConnectingOnlyTheTestEnvironmentWaits()
    {
        serveHttps();
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("127.0.0.1"), m_https->fingerprint());
        // The router takes its time to answer.
        m_https->on("GET", "/rest/system/resource", Response::silence());
        m_view->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        press(m_view->loginForm()->connectButton());
        QVERIFY(waitUntil([&] { return m_service->state() == State::connecting(); }));
        QVERIFY(m_view->statusSection()->connectingCard()->isVisible());
        QVERIFY(!m_view->testEnvironmentButton()->isEnabled());
        QVERIFY(m_view->loginForm()->connectButton()->isEnabled());
        // It never answers: the attempt ends with the time-out and the closed SSH port.
        QVERIFY(advanceUntil(m_clock, RestTransport::readLimit, [&] { return !m_service->state().is(State::Case::connecting); }, 5));
        QVERIFY(m_view->testEnvironmentButton()->isEnabled());
        QVERIFY(m_view->statusSection()->failedCard()->isVisible());
    }

    // Neither way answers: the message names both, REST first, what each
    // said and what to check; the program's lines in the language of the
    // screens, a transport's sentence without translation as it came.
    void aFailedConnectionNamesBothWaysInOrder()
    {
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        m_view->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        press(m_view->loginForm()->connectButton());
        QVERIFY(waitUntil([&] { return m_service->state().is(State::Case::failed); }));
        QVERIFY(m_view->statusSection()->failedCard()->isVisible());
        const QStringList stored = m_service->state().text().split(QLatin1Char('\n'));
        QCOMPARE(stored.size(), 6);
        QCOMPARE(stored.at(0), QStringLiteral("Der Router antwortet nicht. Versucht wurde zuerst REST, dann SSH."));
        QCOMPARE(stored.at(1), QStringLiteral("Zuerst REST (HTTPS, Port 443):"));
        QCOMPARE(stored.at(3), QStringLiteral("Dann SSH (Port 22):"));
        QCOMPARE(stored.at(4), QStringLiteral("SSH aus."));
        QVERIFY(stored.at(5).startsWith(QStringLiteral("Prüfe die Adresse")));
        const QStringList shown = m_view->statusSection()->failureLabel()->text().split(QLatin1Char('\n'));
        QCOMPARE(shown.size(), 6);
        QCOMPARE(shown.at(0), QStringLiteral("The router does not answer. REST was tried first, then SSH."));
        QCOMPARE(shown.at(1), QStringLiteral("First REST (HTTPS, port 443):"));
        QCOMPARE(shown.at(3), QStringLiteral("Then SSH (port 22):"));
        QCOMPARE(shown.at(4), QStringLiteral("SSH aus."));
        QCOMPARE(m_view->statusSection()->failureLabel()->textLabel()->textFormat(), Qt::PlainText);
    }

    void theTestEnvironmentCanBeHiddenAndKept()
    {
        connectToTestEnvironment();
        awaitValue(m_service->disconnect());
        SavedRoutersStore().recordSuccessfulConnection(QStringLiteral("10.0.0.1"), QStringLiteral("admin"),
                                                       QStringLiteral("Büro"), std::nullopt);
        awaitValue(m_view->viewModel()->onAppear());
        QCOMPARE(m_view->savedRouterList()->rows().size(), 2);

        AppPreferences::instance().setValue(QLatin1String(AppPreferences::testEnvironmentEnabledKey), false);
        QVERIFY(!m_view->testEnvironmentCard()->isVisible());
        QCOMPARE(m_view->savedRouterList()->rows().size(), 1);
        QCOMPARE(m_view->savedRouterList()->rows().first()->router().host, QStringLiteral("10.0.0.1"));
        QCOMPARE(SavedRoutersStore().load().size(), 2);

        AppPreferences::instance().setValue(QLatin1String(AppPreferences::testEnvironmentEnabledKey), true);
        QVERIFY(m_view->testEnvironmentCard()->isVisible());
        QCOMPARE(m_view->savedRouterList()->rows().size(), 2);
    }

    void savedRoutersAreRenamedLocatedPickedAndRemoved()
    {
        SavedRoutersStore().recordSuccessfulConnection(QStringLiteral("10.0.0.1"), QStringLiteral("admin"),
                                                       QStringLiteral("hAP ax2"), QStringLiteral(""));
        awaitValue(m_view->viewModel()->onAppear());
        SavedRouterRow *row = m_view->savedRouterList()->rows().first();
        QCOMPARE(row->findChild<QLabel *>()->text(), QStringLiteral("SN: "));

        row->editAction()->trigger();
        QVERIFY(row->nameField()->isVisible());
        QCOMPARE(row->nameField()->text(), QStringLiteral("hAP ax2"));
        row->nameField()->setText(QStringLiteral(" \tBüro  "));
        row->locationField()->setText(QStringLiteral("  1. OG\t"));
        QTest::keyClick(row->locationField(), Qt::Key_Return);
        QCOMPARE(SavedRoutersStore().load().first().name, QStringLiteral("Büro"));
        QCOMPARE(SavedRoutersStore().load().first().location, QStringLiteral("1. OG"));
        QVERIFY(waitUntil([&] { return m_view->savedRouterList()->rows().first() != row; }));

        // Blanks only: the name stays, the location goes.
        row = m_view->savedRouterList()->rows().first();
        QVERIFY(waitUntil([&] { return row->findChild<IconLabel *>()->isVisible(); }));
        row->startEditing();
        row->nameField()->setText(QStringLiteral("   "));
        row->locationField()->setText(QStringLiteral("   "));
        row->editAction()->trigger();
        QCOMPARE(SavedRoutersStore().load().first().name, QStringLiteral("Büro"));
        QCOMPARE(SavedRoutersStore().load().first().location, QString());

        // A click picks it and fills the form.
        QVERIFY(waitUntil([&] { return m_view->savedRouterList()->rows().first() != row; }));
        row = m_view->savedRouterList()->rows().first();
        QVERIFY(!row->findChild<IconLabel *>()->isVisible());
        m_view->viewModel()->setHost(QStringLiteral("elsewhere"));
        QTest::mouseClick(row->findChild<QLabel *>(), Qt::LeftButton);
        QCOMPARE(m_view->loginForm()->hostField()->text(), QStringLiteral("10.0.0.1"));
        QCOMPARE(row->badge()->text(), QStringLiteral("Ausgewählt"));
        QCOMPARE(row->badge()->toolTip(), QStringLiteral("Aktuell ausgefüllt"));
        // Typing another host ends the selection.
        QTest::keyClicks(m_view->loginForm()->hostField(), QStringLiteral("0"));
        QCOMPARE(row->badge()->status(), SavedRouterStatus::none);

        row->removeAction()->trigger();
        QVERIFY(SavedRoutersStore().load().isEmpty());
        QVERIFY(!m_view->savedRoutersCard()->isVisible());
    }

    void manySavedRoutersScrollInsideTheirCard()
    {
        for (int i = 0; i < 12; ++i)
            SavedRoutersStore().recordSuccessfulConnection(QStringLiteral("10.0.0.%1").arg(i + 1), QStringLiteral("admin"),
                                                           QStringLiteral("Router %1").arg(i + 1), std::nullopt);
        awaitValue(m_view->viewModel()->onAppear());
        QCOMPARE(m_view->savedRouterList()->rows().size(), 12);
        QCOMPARE(m_view->savedRouterList()->scrollArea()->height(), SavedRouterList::maximumHeight);
    }

    void anUnknownCertificateIsAskedAbout_data()
    {
        QTest::addColumn<bool>("trust");
        QTest::newRow("trust") << true;
        QTest::newRow("cancel") << false;
    }
    void anUnknownCertificateIsAskedAbout()
    {
        QFETCH(bool, trust);
        serveHttps();
        m_view->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        press(m_view->loginForm()->connectButton());
        QVERIFY(waitUntil([&] { return m_view->certificatePrompt()->box() != nullptr; }));
        QMessageBox *box = m_view->certificatePrompt()->box();
        QCOMPARE(box->text(), QStringLiteral("Unbekanntes Zertifikat"));
        QVERIFY(box->informativeText().contains(QStringLiteral("Fingerabdruck: ") + m_https->fingerprint()));
        QVERIFY(box->informativeText().endsWith(GlossaryTerm(GlossaryTerm::certificate).text(QStringLiteral("de"))));
        QVERIFY(!m_view->statusSection()->isVisible());
        // A first contact: the mild prompt, one click to trust.
        QVERIFY(!m_view->certificatePrompt()->checkedBox());
        QVERIFY(m_view->certificatePrompt()->trustButton()->isEnabled());

        press(buttonTitled(box, trust ? QStringLiteral("Vertrauen und verbinden") : QStringLiteral("Abbrechen")));
        const FingerprintTrustStore certificates(QLatin1String(FingerprintTrustStore::certificateKey));
        if (trust) {
            QVERIFY(waitUntil([&] { return m_service->state().isConnected(); }));
            QVERIFY(waitUntil([&] { return m_view->detailView()->showsDetails(); }));
            QCOMPARE(m_view->detailView()->modelValue()->text(), QStringLiteral("hAP ax2"));
            QVERIFY(waitUntil([&] { return m_view->viewModel()->savedRouters().size() == 1; }));
            QCOMPARE(certificates.fingerprint(QStringLiteral("127.0.0.1")), std::optional<QString>(m_https->fingerprint()));
        } else {
            QVERIFY(waitUntil([&] { return m_service->state() == State::idle(); }));
            QVERIFY(!certificates.hasTrustedKey(QStringLiteral("127.0.0.1")));
            QVERIFY(m_view->viewModel()->savedRouters().isEmpty());
        }
        QVERIFY(waitUntil([&] { return !m_view->certificatePrompt()->box(); }));
    }

    // A certificate other than the trusted one: a warning of its own, both
    // fingerprints, and no trust without ticking that it was checked.
    void aChangedCertificateIsWarnedAbout()
    {
        const QString before = QStringLiteral("0A:0B:0C:0D");
        FingerprintTrustStore certificates(QLatin1String(FingerprintTrustStore::certificateKey));
        certificates.trust(QStringLiteral("127.0.0.1"), before);
        serveHttps();
        m_view->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        press(m_view->loginForm()->connectButton());
        QVERIFY(waitUntil([&] { return m_view->certificatePrompt()->box() != nullptr; }));
        CertificatePrompt *prompt = m_view->certificatePrompt();
        QMessageBox *box = prompt->box();
        QCOMPARE(box->text(), QStringLiteral("Zertifikat geändert"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->informativeText(),
                 CertificatePrompt::changedMessage(before, m_https->fingerprint(), QStringLiteral("de")));
        QVERIFY(box->informativeText().contains(QStringLiteral("Bisher vertraut:\n") + before + QStringLiteral("\n")));
        // The new fingerprint in two rows of 16 byte pairs.
        const QString presented = m_https->fingerprint();
        QVERIFY(box->informativeText().contains(QStringLiteral("Jetzt gemeldet:\n") + presented.left(48) + u'\n'
                                                + presented.mid(48)));
        QCOMPARE(richTextProblems(box), QStringList());

        QAbstractButton *trustButton = buttonTitled(box, QStringLiteral("Neuem Zertifikat vertrauen"));
        QCOMPARE(prompt->trustButton(), trustButton);
        QVERIFY(!trustButton->isEnabled());
        QCOMPARE(box->defaultButton(), buttonTitled(box, QStringLiteral("Abbrechen")));
        QVERIFY(prompt->checkedBox());
        QCOMPARE(prompt->checkedBox()->text(), QStringLiteral("Ich habe den neuen Fingerabdruck am Router geprüft."));
        QVERIFY(!prompt->checkedBox()->isChecked());
        QTest::mouseClick(trustButton, Qt::LeftButton); // off: nothing happens
        QCOMPARE(certificates.fingerprint(QStringLiteral("127.0.0.1")), std::optional<QString>(before));
        QVERIFY(m_view->certificatePrompt()->box());

        prompt->checkedBox()->click();
        QVERIFY(trustButton->isEnabled());
        press(trustButton);
        QVERIFY(waitUntil([&] { return m_service->state().isConnected(); }));
        QCOMPARE(certificates.fingerprint(QStringLiteral("127.0.0.1")), std::optional<QString>(m_https->fingerprint()));
        QVERIFY(waitUntil([&] { return !m_view->certificatePrompt()->box(); }));
    }

    void aLostRouterIsReconnectedWithACountdown()
    {
        serveHttps();
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("127.0.0.1"), m_https->fingerprint());
        ReconnectBanner banner(m_service.get(), m_view.get());
        QVERIFY(!banner.isVisible());
        m_activity.setActive(true);
        m_view->viewModel()->setHost(QStringLiteral("127.0.0.1"));
        awaitValue(m_view->viewModel()->connect());
        QVERIFY(m_service->state().isConnected());
        m_view->viewModel()->setDidSendReboot(true);
        QCOMPARE(m_view->savedRouterList()->rows().first()->badge()->status(), SavedRouterStatus::connected);
        SoftwareUpdateCard *card = m_view->detailView()->softwareUpdateCard();
        press(card->checkButton());
        QVERIFY(advanceUntil(m_clock, 1s, [&] { return !m_view->viewModel()->isCheckingForUpdates(); }, 10));
        QVERIFY(card->infoRows()->isVisible());

        // The router goes away; the next health probe finds it gone.
        const TestCertificate identity = m_https->identity();
        m_https.reset();
        QStringList lines;
        QObject::connect(m_service.get(), &ConnectionService::reconnectChanged, &banner, [&] {
            if (banner.isVisible() && (lines.isEmpty() || lines.last() != banner.statusLine()->text()))
                lines << banner.statusLine()->text();
        });
        QVERIFY(advanceUntil(m_clock, 1s, [&] { return m_service->reconnectAttemptCount() == 2; }, 100));
        QVERIFY(banner.isVisible());
        QCOMPARE(banner.title()->text(),
                 QStringLiteral("Verbindung unterbrochen — versuche automatisch, erneut zu verbinden…"));
        QVERIFY(lines.contains(QStringLiteral("Versuch 1 …")));
        for (int seconds = 5; seconds >= 1; --seconds)
            QVERIFY2(lines.contains(QStringLiteral("Versuch 1 · nächster in %1s").arg(seconds)), qPrintable(lines.join('|')));
        QVERIFY(lines.contains(QStringLiteral("Versuch 2 …")));
        // Meanwhile the details and the row tell the same story.
        QVERIFY(m_view->detailView()->showsDetails());
        QCOMPARE(m_view->detailView()->modelValue()->text(), QStringLiteral("hAP ax2"));
        QCOMPARE(m_view->detailView()->interfaceModel()->rowCount(), 2);
        QVERIFY(card->infoRows()->isVisible());
        QCOMPARE(m_view->savedRouterList()->rows().first()->badge()->text(), QStringLiteral("Verbinde neu…"));
        QVERIFY(m_view->statusSection()->connectedCard()->isVisible());

        // Back again, with the same certificate.
        serveHttps(identity);
        QVERIFY(advanceUntil(m_clock, 1s, [&] { return !m_service->isReconnecting(); }, 100));
        QVERIFY(m_service->state().isConnected());
        QVERIFY(!banner.isVisible());
        QCOMPARE(m_view->savedRouterList()->rows().first()->badge()->status(), SavedRouterStatus::connected);
        // The same router again: its details and its update check stay.
        QVERIFY(m_view->detailView()->showsDetails());
        QCOMPARE(m_view->detailView()->modelValue()->text(), QStringLiteral("hAP ax2"));
        QVERIFY(card->infoRows()->isVisible());
        // The restart notices have served their purpose.
        QVERIFY(!m_view->viewModel()->didSendReboot());
        m_activity.setActive(false);
    }

    void theNeighbourSearchListsRoutersAndFillsTheHost()
    {
        const QByteArray header = byteValues({0, 0, 0, 1});
        m_announcer = std::make_unique<LoopbackAnnouncer>(QList<QByteArray>{
            header + mndpField(1, byteValues({0x48, 0xA9, 0x8A, 0, 0, 1})) + mndpField(5, "gw")
                + mndpField(7, "7.15 (stable)") + mndpField(10, byteValues({0x10, 0x0E, 0, 0}))
                + mndpField(12, "hAP ax2") + mndpField(16, "ether1") + mndpField(17, byteValues({192, 168, 88, 1})),
            header + mndpField(1, byteValues({0x48, 0xA9, 0x8A, 0, 0, 2})) + mndpField(12, "hEX")});
        NeighborSearchSection *section = m_view->neighborSection();
        QCOMPARE(section->statusLine()->text(), QStringLiteral("Noch nicht gesucht oder nichts gefunden."));
        QTest::mouseClick(section->searchButton(), Qt::LeftButton);
        QVERIFY(!section->searchButton()->isEnabled());
        QVERIFY(section->spinner()->isVisible());
        QVERIFY(!section->statusLine()->isVisible());
        QVERIFY(waitUntil([&] { return !section->isSearching(); }));
        QCOMPARE(m_searchTimeouts, QList<double>{4.0});
        QVERIFY(section->searchButton()->isEnabled());
        QCOMPARE(section->entries().size(), 2);

        // In the discovery's order: by identity, else by MAC address.
        NeighborEntry *withoutAddress = section->entries().first();
        NeighborEntry *gateway = section->entries().last();
        QCOMPARE(gateway->nameLine()->text(), QStringLiteral("gw · hAP ax2"));
        QCOMPARE(gateway->addressLine()->text(), QStringLiteral("192.168.88.1  ·  48:A9:8A:00:00:01"));
        QCOMPARE(gateway->detailLine()->text(), QStringLiteral("RouterOS 7.15 (stable) · ether1 · Laufzeit 1h 0m"));
        m_view->viewModel()->setPassword(QStringLiteral("kept"));
        QTest::mouseClick(gateway, Qt::LeftButton);
        QCOMPARE(m_view->loginForm()->hostField()->text(), QStringLiteral("192.168.88.1"));
        QCOMPARE(m_view->viewModel()->password(), QStringLiteral("kept"));
        QCOMPARE(m_service->state(), State::idle());

        QVERIFY(!withoutAddress->isEnabled());
        QCOMPARE(withoutAddress->nameLine()->text(), QStringLiteral("hEX"));
        QCOMPARE(withoutAddress->addressLine()->text(), QStringLiteral("keine IP  ·  48:A9:8A:00:00:02"));
        QApplication::clipboard()->setText(QStringLiteral("old"));
        QPushButton *copy = nullptr;
        for (QPushButton *button : withoutAddress->parentWidget()->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("MAC kopieren"))
                copy = button;
        }
        press(copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("48:A9:8A:00:00:02"));
    }

    void aFailedSearchKeepsTheEarlierList()
    {
        m_announcer = std::make_unique<LoopbackAnnouncer>(
            QList<QByteArray>{byteValues({0, 0, 0, 1}) + mndpField(1, byteValues({0x48, 0xA9, 0x8A, 0, 0, 1}))});
        NeighborSearchSection *section = m_view->neighborSection();
        awaitValue(section->search());
        QCOMPARE(section->entries().size(), 1);
        m_searchFails = true;
        awaitValue(section->search());
        QVERIFY(section->statusLine()->isVisible());
        QVERIFY(section->statusLine()->text().startsWith(QStringLiteral("Router-Suche nicht möglich (bind 98)")));
        QCOMPARE(section->entries().size(), 1);
    }

    void neighbourLines_data()
    {
        QTest::addColumn<MNDPNeighbor>("neighbor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("detail");
        QTest::newRow("board only") << neighborWith({}, "hEX", {}, {}, {}, {}) << "hEX" << "";
        QTest::newRow("nothing") << neighborWith({}, {}, {}, {}, {}, {}) << "" << "";
        QTest::newRow("interface only") << neighborWith("gw", {}, {}, {}, "ether2", {}) << "gw" << "ether2";
        QTest::newRow("a day and more") << neighborWith({}, {}, {}, {}, {}, 93784u) << "" << "Laufzeit 26h 3m";
        QTest::newRow("under a minute") << neighborWith({}, {}, {}, {}, {}, 59u) << "" << "Laufzeit 0h 0m";
    }
    void neighbourLines()
    {
        QFETCH(MNDPNeighbor, neighbor);
        QFETCH(QString, name);
        QFETCH(QString, detail);
        QCOMPARE(NeighborSearchSection::nameLine(neighbor), name);
        QCOMPARE(NeighborSearchSection::detailLine(neighbor, QStringLiteral("de")), detail);
        QCOMPARE(NeighborSearchSection::uptimeText(3600, QStringLiteral("en")), QStringLiteral("Uptime 1h 0m"));
    }

    void anUpdateIsCheckedConfirmedAndSent_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("sent") << false;
        QTest::newRow("refused") << true;
    }
    void anUpdateIsCheckedConfirmedAndSent()
    {
        QFETCH(bool, refused);
        connectToTestEnvironment();
        SoftwareUpdateCard *card = m_view->detailView()->softwareUpdateCard();
        QVERIFY(!card->infoRows()->isVisible());
        QVERIFY(!card->installButton()->isVisible());
        press(card->checkButton());
        QVERIFY(card->checkButton()->isBusy());
        QCOMPARE(card->checkButton()->text(), QStringLiteral("Prüfe…"));
        QVERIFY(advanceUntil(m_clock, 1s, [&] { return !m_view->viewModel()->isCheckingForUpdates(); }, 10));
        QVERIFY(card->infoRows()->isVisible());
        QCOMPARE(card->latest()->text(), QStringLiteral("7.16"));

        if (refused) {
            m_prepareShell = [](FakeRouter &shell) {
                shell.installFailure = RouterOSError::invalidResponse(QStringLiteral("failure: no space"));
            };
        }
        press(card->installButton());
        QMessageBox *box = m_view->commandDialogs()->confirmation();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("RouterOS-Update installieren?"));
        QVERIFY(box->informativeText().startsWith(QStringLiteral("Lädt RouterOS 7.16 herunter, installiert es")));
        press(buttonTitled(box, QStringLiteral("Installieren")));
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->isInstallingUpdate(); }));
        QCOMPARE(card->sentNotice()->isVisible(), !refused);
        QMessageBox *alert = m_view->commandDialogs()->alert(RouterCommandDialogs::Alert::updateInstall);
        QCOMPARE(alert != nullptr, refused);
        if (refused) {
            QCOMPARE(alert->text(), QStringLiteral("Update-Installation fehlgeschlagen"));
            QCOMPARE(alert->informativeText(), QStringLiteral("Unerwartete Antwort vom Router: failure: no space"));
            press(buttonTitled(alert, QStringLiteral("OK")));
            QVERIFY(waitUntil([&] { return !m_view->viewModel()->installUpdateError(); }));
        }
    }

    void confirmingWithoutAConnectionSendsNothing()
    {
        connectToTestEnvironment();
        m_view->commandDialogs()->confirmReboot();
        QMessageBox *box = m_view->commandDialogs()->confirmation();
        QVERIFY(box);
        awaitValue(m_service->disconnect());
        press(buttonTitled(box, QStringLiteral("Neu starten")));
        QVERIFY(!m_view->viewModel()->isRebooting());
        QVERIFY(!m_view->viewModel()->didSendReboot());
    }

    // Router answers reach these alerts: markup in them is text, links dead.
    void routerAnswersInAlertsStayLiteral_data()
    {
        QTest::addColumn<int>("alert");
        QTest::newRow("update check") << int(RouterCommandDialogs::Alert::updateCheck);
        QTest::newRow("update install") << int(RouterCommandDialogs::Alert::updateInstall);
        QTest::newRow("firmware") << int(RouterCommandDialogs::Alert::firmwareUpgrade);
        QTest::newRow("reboot") << int(RouterCommandDialogs::Alert::reboot);
    }
    void routerAnswersInAlertsStayLiteral()
    {
        QFETCH(int, alert);
        connectToTestEnvironment();
        const QString answer = QStringLiteral("failure: <b>kaputt</b> <a href=\"https://example.invalid/\">hier</a>");
        ConnectViewModel *model = m_view->viewModel();
        switch (RouterCommandDialogs::Alert(alert)) {
        case RouterCommandDialogs::Alert::updateCheck: model->setUpdateCheckError(answer); break;
        case RouterCommandDialogs::Alert::updateInstall: model->setInstallUpdateError(answer); break;
        case RouterCommandDialogs::Alert::firmwareUpgrade: model->setFirmwareUpgradeError(answer); break;
        case RouterCommandDialogs::Alert::reboot: model->setRebootError(answer); break;
        }
        QVERIFY(waitUntil([&] { return m_view->commandDialogs()->alert(RouterCommandDialogs::Alert(alert)); }));
        QMessageBox *box = m_view->commandDialogs()->alert(RouterCommandDialogs::Alert(alert));
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), answer);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(richTextProblems(box), QStringList());
        press(buttonTitled(box, QStringLiteral("OK")));
    }

    void theUpdateMessageWithoutAVersion()
    {
        const QString message = RouterCommandDialogs::updateInstallMessage(std::nullopt, QStringLiteral("de"));
        QVERIFY(message.startsWith(QStringLiteral("Lädt RouterOS die neueste Version herunter")));
        QVERIFY(message.endsWith(QStringLiteral("(\"Sicherung jetzt erstellen\" oben).")));
        const QString english = RouterCommandDialogs::updateInstallMessage(QStringLiteral("7.16rc1"), QStringLiteral("en"));
        QVERIFY(english.contains(QLatin1String(" 7.16rc1 ")));
        QVERIFY(!english.contains(QStringLiteral("Lädt")));
    }

    void theFirmwareIsOfferedOnlyWhenBothVersionsAreKnown_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("upgrade");
        QTest::addColumn<QString>("status"); // empty: no status line
        QTest::newRow("ready") << "7.15" << "7.16" << "Firmware-Update verfügbar";
        QTest::newRow("current") << "7.16" << "7.16" << "Firmware aktuell";
        QTest::newRow("unknown") << "unbekannt" << "7.16" << "";
        QTest::newRow("empty") << "7.15" << "" << "";
    }
    void theFirmwareIsOfferedOnlyWhenBothVersionsAreKnown()
    {
        QFETCH(QString, current);
        QFETCH(QString, upgrade);
        QFETCH(QString, status);
        connectToTestEnvironment();
        RouterBoardCard *card = m_view->detailView()->routerBoardCard();
        RouterBoardInfo board = *m_service->routerBoardInfo();
        board.currentFirmware = current;
        board.upgradeFirmware = upgrade;
        card->show(board);
        QCOMPARE(card->firmwareStatus()->isVisible(), !status.isEmpty());
        if (!status.isEmpty())
            QCOMPARE(card->firmwareStatus()->text(), status);
        QCOMPARE(card->firmwareButton()->isVisible(), status == QStringLiteral("Firmware-Update verfügbar"));
    }

    void aFirmwareAnswerOffersTheRestart()
    {
        connectToTestEnvironment();
        m_prepareShell = [](FakeRouter &shell) { shell.firmwareAnswer = QStringLiteral("Firmware upgraded."); };
        m_view->commandDialogs()->confirmFirmwareUpgrade();
        press(buttonTitled(m_view->commandDialogs()->confirmation(), QStringLiteral("Aktualisieren")));
        RouterBoardCard *card = m_view->detailView()->routerBoardCard();
        QVERIFY(waitUntil([&] { return card->upgradeResult()->isVisible(); }));
        QCOMPARE(card->upgradeResult()->text(), QStringLiteral("Firmware upgraded."));
        QVERIFY(card->rebootButton()->isVisible());
        press(card->rebootButton());
        QCOMPARE(m_view->commandDialogs()->confirmation()->text(), QStringLiteral("Router jetzt neu starten?"));
        press(buttonTitled(m_view->commandDialogs()->confirmation(), QStringLiteral("Abbrechen")));
        QVERIFY(!m_view->viewModel()->didSendReboot());
    }

    void fiveQuickClicksOnTheSerialNumber()
    {
        connectToTestEnvironment();
        QLabel *serial = m_view->detailView()->routerBoardCard()->serialNumberLabel();
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(serial, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return m_view->detailView()->cakeAlert(); }));
        QMessageBox *alert = m_view->detailView()->cakeAlert();
        QCOMPARE(alert->text(), QStringLiteral("The Cake is a Lie!"));
        press(buttonTitled(alert, QStringLiteral("OK")));
        QVERIFY(waitUntil([&] { return !m_view->viewModel()->showCakeEasterEgg(); }));
    }

    void aManualBackupIsWrittenAndShown()
    {
        connectToTestEnvironment();
        ConnectStatusSection *status = m_view->statusSection();
        ActivityButton *button = status->backupButton();
        QCOMPARE(button->text(), QStringLiteral("Sicherung jetzt erstellen"));
        QVERIFY(!status->lastBackupLine()->isVisible());
        QVERIFY(!m_service->sessionBackup().lastManualBackupDate());

        bool showedProgress = false;
        QObject::connect(m_view->backupViewModel(), &BackupViewModel::creationChanged, button, [&] {
            if (m_view->backupViewModel()->isCreatingBackup())
                showedProgress = showedProgress || (button->text() == QStringLiteral("Sichere…") && !button->isEnabled());
        });
        press(button);
        QVERIFY(waitUntil([&] { return m_view->backupViewModel()->didCreateBackup(); }));
        QVERIFY(showedProgress);
        QVERIFY(button->isEnabled());
        QCOMPARE(m_service->sessionBackup().lastManualBackupDate(), std::optional<ConnectionService::MonotonicTime>(m_clock.now()));

        const QStringList files = QDir(BackupService::defaultDirectory()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(QStringLiteral("testumgebung.invalid_")), qPrintable(files.first()));
        QVERIFY(files.first().endsWith(QStringLiteral(".rsc")));
        const BackupRecord record = m_view->backupViewModel()->backups().first();
        QVERIFY(waitUntil([&] { return status->lastBackupLine()->isVisible(); }));
        QCOMPARE(status->lastBackupLine()->text(),
                 QStringLiteral("Zuletzt gesichert: ") + L10n::dateTime(record.createdAt, QStringLiteral("de")));
        QVERIFY(!m_view->backupFailureAlert());
    }

    void theLastBackupIsTheNewestOfThisHost()
    {
        const auto record = [](const char *host, int minute) {
            return BackupRecord{QString(), QDateTime(QDate(2025, 3, 3), QTime(14, minute)), QString::fromLatin1(host), QString()};
        };
        const QList<BackupRecord> newestFirst{record("10.0.0.2", 50), record("10.0.0.1", 40),
                                              record("10.0.0.1", 30)};
        QCOMPARE(ConnectStatusSection::lastBackupOf(newestFirst, QStringLiteral("10.0.0.1")), newestFirst.at(1));
        QCOMPARE(ConnectStatusSection::lastBackupOf(newestFirst, QStringLiteral("10.0.0.3")), std::nullopt);
        QCOMPARE(ConnectStatusSection::lastBackupOf({record("Router.lan", 1)}, QStringLiteral("router.lan")), std::nullopt);
    }

    void aFailedBackupIsReported()
    {
        connectToTestEnvironment();
        m_backupFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
        press(m_view->statusSection()->backupButton());
        QVERIFY(waitUntil([&] { return m_view->backupFailureAlert() != nullptr; }));
        QMessageBox *alert = m_view->backupFailureAlert();
        QCOMPARE(alert->text(), QStringLiteral("Sicherung fehlgeschlagen"));
        QCOMPARE(alert->informativeText(), describeError(std::make_exception_ptr(*m_backupFailure)));
        QVERIFY(!m_service->sessionBackup().lastManualBackupDate());
        QVERIFY(QDir(BackupService::defaultDirectory()).entryList(QDir::Files).isEmpty());
        QVERIFY(!m_view->statusSection()->lastBackupLine()->isVisible());
        QVERIFY(m_view->statusSection()->backupButton()->isEnabled());
        press(buttonTitled(alert, QStringLiteral("OK")));
        QVERIFY(waitUntil([&] { return !m_view->backupViewModel()->errorMessage(); }));
        QVERIFY(waitUntil([&] { return !m_view->backupFailureAlert(); }));
    }

    void anIncompleteRestoreIsReported()
    {
        const QString line = QStringLiteral("script error: line 12 <ip address add> failure: already have such address");
        m_service->setRestoreScriptError(line);
        QMessageBox *alert = m_view->restoreAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), QStringLiteral("Wiederherstellung unvollständig"));
        QCOMPARE(alert->textFormat(), Qt::PlainText);
        QVERIFY(alert->informativeText().contains(QStringLiteral("Meldung des Routers:\n\n") + line + QStringLiteral("\n\nPrüfe")));
        QCOMPARE(richTextProblems(alert), QStringList());
        press(buttonTitled(alert, QStringLiteral("OK")));
        QVERIFY(waitUntil([&] { return !m_service->restoreScriptError(); }));
        QVERIFY(waitUntil([&] { return !m_view->restoreAlert(); }));
    }
};

KESTRUNE_TEST_MAIN(TestConnectView)
#include "tst_ConnectView.moc"
