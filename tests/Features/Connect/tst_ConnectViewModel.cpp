#include "Core/Async/ManualClock.h"
#include "Core/Networking/RestTransport.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/KeychainService.h"
#include "Core/Services/SavedRoutersStore.h"
#include "Features/Connect/ConnectViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTransportTestSupport.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace std::chrono_literals;
using State = ConnectionState;
using Response = TestHttpsServer::Response;

namespace {

QString uniqueHost() { return QStringLiteral("r-") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".test"); }

RouterOSMenuItem board(const QString &serialNumber, const QString &current = QStringLiteral("7.16"),
                       const QString &upgrade = QStringLiteral("7.16"))
{
    return RouterOSMenuItem{QStringLiteral("*0"),
                            {{"model", "RB750Gr3"}, {"serial-number", serialNumber},
                             {"current-firmware", current}, {"upgrade-firmware", upgrade}}};
}

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

std::optional<QString> storedPassword(const QString &account)
{
    return QCoro::waitFor(KeychainService().loadPassword(account));
}

void store(const QString &password, const QString &account)
{
    QVERIFY(QCoro::waitFor(KeychainService().save(password, account)));
}

RouterBoardInfo firmware(const QString &current, const QString &upgrade)
{
    RouterBoardInfo info;
    info.currentFirmware = current;
    info.upgradeFirmware = upgrade;
    return info;
}

} // namespace

// The connect view model against the real connection service: the
// simulated router, an in-memory router behind it, a loopback HTTPS server,
// the real keychain (./test.sh) and the settings of this test process.
class TestConnectViewModel : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    // The router behind every REST connect to a host other than the test
    // environment's, and the shells the update service opens.
    std::shared_ptr<FakeRouter> m_router;
    QList<RouterOSCredentials> m_updateLogins;
    std::function<void(FakeRouter &)> m_prepareShell;
    std::unique_ptr<TestHttpsServer> m_https;
    std::unique_ptr<ConnectionService> m_service;
    std::unique_ptr<ConnectViewModel> m_model;

    std::unique_ptr<ConnectionService> makeService()
    {
        ConnectionService::Environment environment;
        environment.clock = &m_clock;
        environment.activity = &m_activity;
        environment.makeRestTransport = [this](const RouterOSCredentials &login,
                                               const FingerprintTrustStore &trust) -> std::shared_ptr<RouterOSTransport> {
            if (m_https) {
                // Port 443 of the login is the loopback server's port.
                RouterOSCredentials forwarded = login;
                forwarded.httpsPort = m_https->port();
                return std::make_shared<RestTransport>(forwarded, trust, m_clock);
            }
            return m_router;
        };
        environment.makeSSHTransport = [](const RouterOSCredentials &, const FingerprintTrustStore &) {
            auto closed = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
            closed->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("SSH aus."));
            return std::shared_ptr<RouterOSTransport>(closed);
        };
        return std::make_unique<ConnectionService>(
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
            FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)), environment);
    }

    std::unique_ptr<ConnectViewModel> makeModel()
    {
        ConnectViewModel::Environment environment;
        environment.updates.clock = &m_clock;
        environment.updates.makeShell = [this](const RouterOSCredentials &login) -> std::shared_ptr<RouterOSShell> {
            if (login.host == SimulatedRouter::reservedHost)
                return SimulatedRouter::shared();
            m_updateLogins.append(login);
            auto shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
            shell->menus.insert(QString(UpdateService::updateMenuPath),
                                {RouterOSMenuItem{QStringLiteral("*0"),
                                                  {{"channel", "stable"}, {"installed-version", "7.15.3"},
                                                   {"latest-version", "7.16"}, {"status", "New version is available"}}}});
            if (m_prepareShell)
                m_prepareShell(*shell);
            return shell;
        };
        return std::make_unique<ConnectViewModel>(m_service.get(), environment);
    }

    void connectTo(const QString &host, const QString &serialNumber)
    {
        m_router->menus.insert(QStringLiteral("/system routerboard"), {board(serialNumber)});
        m_model->setHost(host);
        m_model->setUsername(QStringLiteral("admin"));
        awaitValue(m_model->connect());
        QCOMPARE(m_service->state(), State::connected(RouterOSTransportKind::rest));
    }

    // Lets the update service's waits pass until `done` holds.
    bool settle(const std::function<bool()> &done) { return advanceUntil(m_clock, 1s, done, 50); }

    const SavedRouter *savedFor(const QString &host) const
    {
        for (const SavedRouter &router : m_model->savedRouters()) {
            if (router.host == host)
                return &router;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        m_activity.setActive(false);
        m_router = std::make_shared<FakeRouter>(RouterOSTransportKind::rest);
        m_updateLogins.clear();
        m_prepareShell = {};
        m_https.reset();
        SimulatedRouter::shared()->resetAll();
        m_service = makeService();
        m_model = makeModel();
    }

    void cleanup()
    {
        m_model.reset();
        awaitValue(m_service->disconnect());
        m_service.reset();
        m_https.reset();
    }

    void theFormStartsWithTheFactoryLogin()
    {
        QCOMPARE(m_model->host(), QStringLiteral("192.168.88.1"));
        QCOMPARE(m_model->username(), QStringLiteral("admin"));
        QCOMPARE(m_model->password(), QString());
        QVERIFY(m_model->rememberPassword());
        QVERIFY(m_model->savedRouters().isEmpty());
    }

    void theTestEnvironmentIsASimulatedHapLite()
    {
        m_model->setPassword(QStringLiteral("typed"));
        awaitValue(m_model->connectToTestEnvironment());
        QCOMPARE(m_service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(m_service->credentials()->host, QString(SimulatedRouter::reservedHost));
        QCOMPARE(m_service->credentials()->password, QString());
        QCOMPARE(m_service->deviceInfo()->boardName, QStringLiteral("hAP lite"));
        QVERIFY(!m_service->deviceInfo()->uptime.isEmpty());
        QCOMPARE(m_service->routerBoardInfo()->model, QStringLiteral("RB941-2nD"));
        QVERIFY(!m_service->interfaces().isEmpty());
        // Saved like any router, under the board's name and serial number.
        const SavedRouter *saved = savedFor(QString(SimulatedRouter::reservedHost));
        QVERIFY(saved);
        QCOMPARE(saved->name, QStringLiteral("hAP lite"));
        QCOMPARE(saved->serialNumber, std::optional<QString>(QStringLiteral("TESTENV00001")));
        // Its empty password is remembered like any other.
        if (secretServiceAnswers())
            QVERIFY(!m_model->passwordSaveFailed());
    }

    void theLoginIsRecordedAsItWasWhenConnectWasPressed()
    {
        const QString host = uniqueHost();
        m_router->menus.insert(QStringLiteral("/system routerboard"), {board(QStringLiteral("HE0812345"))});
        m_router->closeGate(QStringLiteral("connect"));
        m_model->setHost(host);
        m_model->setUsername(QStringLiteral("admin"));
        m_model->setPassword(QStringLiteral("pressed"));
        m_model->setRememberPassword(false);
        const auto connecting = startInBackground(m_model->connect());
        // The user goes on typing while the router is asked.
        m_model->setHost(QStringLiteral("other.test"));
        m_model->setUsername(QStringLiteral("someone"));
        m_model->setPassword(QStringLiteral("typed later"));
        m_model->setRememberPassword(true);
        m_router->openGate(QStringLiteral("connect"));
        QVERIFY(waitUntil([&] { return connecting->done; }));

        QCOMPARE(m_service->credentials()->host, host);
        QCOMPARE(m_model->savedRouters().size(), 1);
        QCOMPARE(m_model->savedRouters().first().host, host);
        QCOMPARE(m_model->savedRouters().first().username, QStringLiteral("admin"));
        // Not remembered, as asked when connecting: nothing was written, so nothing failed.
        QVERIFY(!m_model->passwordSaveFailed());
        if (secretServiceAnswers()) {
            QCOMPARE(storedPassword(KeychainService::account(host, "admin", QStringLiteral("HE0812345"))), std::nullopt);
            QCOMPARE(storedPassword(KeychainService::account("other.test", "someone", QStringLiteral("HE0812345"))),
                     std::nullopt);
        }
    }

    void aRememberedPasswordIsFiledUnderTheSerialNumber_data()
    {
        QTest::addColumn<QString>("serialNumber");
        QTest::addColumn<bool>("serialForm");
        QTest::newRow("serial number") << "HE0812345" << true;
        QTest::newRow("unknown") << "unbekannt" << false;
        QTest::newRow("empty") << "" << false;
    }
    void aRememberedPasswordIsFiledUnderTheSerialNumber()
    {
        REQUIRE_SECRET_SERVICE();
        QFETCH(QString, serialNumber);
        QFETCH(bool, serialForm);
        const QString host = uniqueHost();
        m_model->setPassword(QStringLiteral("Gehëim 1"));
        connectTo(host, serialNumber);
        QVERIFY(!m_model->passwordSaveFailed());
        const QString serialAccount = KeychainService::account(host, "admin", serialNumber);
        const QString plainAccount = KeychainService::account(host, "admin", std::nullopt);
        QCOMPARE(storedPassword(serialForm ? serialAccount : plainAccount), std::optional<QString>("Gehëim 1"));
        QCOMPARE(storedPassword(serialForm ? plainAccount : serialAccount), std::nullopt);
        const SavedRouter *saved = savedFor(host);
        QVERIFY(saved);
        QCOMPARE(saved->serialNumber, serialForm ? std::optional<QString>(serialNumber) : std::nullopt);
    }

    void aStoredPasswordIsFilledInAgain()
    {
        REQUIRE_SECRET_SERVICE();
        const QString host = uniqueHost();
        m_model->setPassword(QStringLiteral("erstes"));
        connectTo(host, QStringLiteral("HE0812345"));
        awaitValue(m_service->disconnect());

        // The program starts again: the screen reads only the plain form.
        m_model = makeModel();
        m_model->setHost(host);
        awaitValue(m_model->onAppear());
        QCOMPARE(m_model->savedRouters().size(), 1);
        QCOMPARE(m_model->password(), QString());
        // Picking the saved router reads its serial form.
        awaitValue(m_model->selectSavedRouter(m_model->savedRouters().first()));
        QCOMPARE(m_model->password(), QStringLiteral("erstes"));

        // Without the serial-form item it falls back to the plain form, then to nothing.
        QCoro::waitFor(KeychainService().deletePassword(KeychainService::account(host, "admin", QStringLiteral("HE0812345"))));
        store(QStringLiteral("schlicht"), KeychainService::account(host, "admin", std::nullopt));
        awaitValue(m_model->selectSavedRouter(m_model->savedRouters().first()));
        QCOMPARE(m_model->password(), QStringLiteral("schlicht"));
        m_model->setPassword(QStringLiteral("getippt"));
        awaitValue(m_model->onAppear());
        QCOMPARE(m_model->password(), QStringLiteral("schlicht"));
        QCoro::waitFor(KeychainService().deletePassword(KeychainService::account(host, "admin", std::nullopt)));
        awaitValue(m_model->selectSavedRouter(m_model->savedRouters().first()));
        QCOMPARE(m_model->password(), QString());
    }

    void notRememberingForgetsThePassword_data()
    {
        QTest::addColumn<QString>("otherEntrySerial"); // "-": no other entry, "none": one without serial
        QTest::addColumn<bool>("plainFormStays");
        QTest::newRow("no other entry") << "-" << false;
        // That entry takes the serial number over and is then this router's.
        QTest::newRow("other entry without serial") << "none" << false;
        QTest::newRow("other entry with another serial") << "HE0000001" << true;
    }
    void notRememberingForgetsThePassword()
    {
        REQUIRE_SECRET_SERVICE();
        QFETCH(QString, otherEntrySerial);
        QFETCH(bool, plainFormStays);
        const QString host = uniqueHost();
        const QString serial = QStringLiteral("HE0812345");
        if (otherEntrySerial != QLatin1String("-")) {
            // Another router was reached before under the same login.
            connectTo(host, otherEntrySerial == QLatin1String("none") ? QStringLiteral("unbekannt") : otherEntrySerial);
            awaitValue(m_service->disconnect());
        }
        store(QStringLiteral("alt"), KeychainService::account(host, "admin", serial));
        store(QStringLiteral("alt"), KeychainService::account(host, "admin", std::nullopt));
        m_model->setRememberPassword(false);
        connectTo(host, serial);
        QCOMPARE(storedPassword(KeychainService::account(host, "admin", serial)), std::nullopt);
        QCOMPARE(storedPassword(KeychainService::account(host, "admin", std::nullopt)).has_value(), plainFormStays);
    }

    void removingASavedRouter()
    {
        const QString host = uniqueHost();
        connectTo(host, QStringLiteral("HE0812345"));
        awaitValue(m_service->disconnect());
        const QList<SavedRouter> before = m_model->savedRouters();
        awaitValue(m_model->removeSavedRouter(QUuid::createUuid()));
        QCOMPARE(m_model->savedRouters(), before);
        QCOMPARE(SavedRoutersStore().load(), before);
        if (secretServiceAnswers())
            QVERIFY(storedPassword(KeychainService::account(host, "admin", QStringLiteral("HE0812345"))));

        awaitValue(m_model->removeSavedRouter(before.first().id));
        QVERIFY(m_model->savedRouters().isEmpty());
        QVERIFY(SavedRoutersStore().load().isEmpty());
        if (secretServiceAnswers())
            QCOMPARE(storedPassword(KeychainService::account(host, "admin", QStringLiteral("HE0812345"))), std::nullopt);
    }

    void renamingAndLocatingASavedRouter()
    {
        connectTo(uniqueHost(), QStringLiteral("HE0812345"));
        const QUuid id = m_model->savedRouters().first().id;
        m_model->updateSavedRouter(id, QStringLiteral("Büro"), QStringLiteral("Keller"));
        QCOMPARE(m_model->savedRouters().first().name, QStringLiteral("Büro"));
        QCOMPARE(m_model->savedRouters().first().location, QStringLiteral("Keller"));
        QCOMPARE(SavedRoutersStore().load(), m_model->savedRouters());
        m_model->updateSavedRouter(QUuid::createUuid(), QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(m_model->savedRouters().first().name, QStringLiteral("Büro"));
    }

    void aFailedConnectionRecordsNothing()
    {
        m_router->connectFailure = RouterOSError::authenticationFailed();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::autoCheckUpdatesOnConnectKey), true);
        m_model->setHost(uniqueHost());
        awaitValue(m_model->connect());
        QCOMPARE(m_service->state().stateCase(), State::Case::failed);
        QVERIFY(m_model->savedRouters().isEmpty());
        QVERIFY(!m_model->isCheckingForUpdates());
        QVERIFY(m_updateLogins.isEmpty());
    }

    void updatesAreLookedForAfterConnectingWhenAsked_data()
    {
        QTest::addColumn<bool>("autoCheck");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void updatesAreLookedForAfterConnectingWhenAsked()
    {
        QFETCH(bool, autoCheck);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::autoCheckUpdatesOnConnectKey), autoCheck);
        const QString host = uniqueHost();
        m_model->setPassword(QStringLiteral("pw"));
        connectTo(host, QStringLiteral("HE0812345"));
        QCOMPARE(m_model->isCheckingForUpdates(), autoCheck);
        QVERIFY(settle([&] { return !m_model->isCheckingForUpdates(); }));
        if (autoCheck) {
            QCOMPARE(m_updateLogins, (QList<RouterOSCredentials>{{host, "admin", "pw", 443, 22}}));
            QCOMPARE(m_model->packageUpdateInfo()->latestVersion, QStringLiteral("7.16"));
        } else {
            QVERIFY(m_updateLogins.isEmpty());
            QVERIFY(!m_model->packageUpdateInfo());
        }
    }

    void trustingACertificateFinishesLikeAConnect()
    {
        m_https = std::make_unique<TestHttpsServer>();
        QVERIFY(m_https->listen());
        m_https->on("GET", "/rest/system/resource",
                    Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64','uptime':'1d'}")));
        m_https->on("GET", "/rest/interface",
                    Response::json(q("[{'.id':'*1','name':'ether1','type':'ether','running':'true','disabled':'false'}]")));
        m_https->on("GET", "/rest/system/routerboard",
                    Response::json(q("{'routerboard':'true','model':'C52iG-5HaxD2HaxD','serial-number':'HE0812345'}")));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::autoCheckUpdatesOnConnectKey), true);
        m_model->setHost(QStringLiteral("127.0.0.1"));
        m_model->setPassword(QStringLiteral("zertifikat"));
        awaitValue(m_model->connect());
        QCOMPARE(m_service->state(), State::needsCertificateConfirmation(m_https->fingerprint()));
        QVERIFY(m_model->savedRouters().isEmpty());

        m_model->setHost(QStringLiteral("changed meanwhile"));
        awaitValue(m_model->trustAndRetry(m_https->fingerprint()));
        QCOMPARE(m_service->state(), State::connected(RouterOSTransportKind::rest));
        QCOMPARE(m_service->deviceInfo()->boardName, QStringLiteral("hAP ax2"));
        // The router is saved, the update check made and the password kept, as after a plain connect.
        QCOMPARE(m_model->savedRouters().size(), 1);
        QCOMPARE(m_model->savedRouters().first().host, QStringLiteral("127.0.0.1"));
        QCOMPARE(m_model->savedRouters().first().name, QStringLiteral("hAP ax2"));
        QVERIFY(settle([&] { return !m_model->isCheckingForUpdates(); }));
        QCOMPARE(m_updateLogins.size(), 1);
        QCOMPARE(m_updateLogins.first().host, QStringLiteral("127.0.0.1"));
        if (secretServiceAnswers()) {
            const QString account = KeychainService::account("127.0.0.1", "admin", QStringLiteral("HE0812345"));
            QCOMPARE(storedPassword(account), std::optional<QString>("zertifikat"));
            QCoro::waitFor(KeychainService().deletePassword(account));
        }
    }

    void anUntrustedHostKeyGoesToTheHostKeyAlert()
    {
        connectTo(uniqueHost(), QStringLiteral("HE0812345"));
        m_prepareShell = [](FakeRouter &shell) {
            shell.connectFailure = RouterOSError::untrustedSSHHostKey(QStringLiteral("SHA:KEY"));
        };
        const auto checking = startInBackground(m_model->checkForUpdates(*m_service->credentials()));
        QVERIFY(waitUntil([&] { return checking->done; }));
        QVERIFY(!m_model->isCheckingForUpdates());
        QCOMPARE(m_model->updateCheckError(), std::nullopt);
        QCOMPARE(m_service->pendingSSHTrustFingerprint(), std::optional<QString>("SHA:KEY"));
    }

    void aFailedCheckKeepsTheEarlierResult()
    {
        connectTo(uniqueHost(), QStringLiteral("HE0812345"));
        const RouterOSCredentials login = *m_service->credentials();
        auto checking = startInBackground(m_model->checkForUpdates(login));
        QVERIFY(settle([&] { return checking->done; }));
        QVERIFY(m_model->packageUpdateInfo());
        m_prepareShell = [](FakeRouter &shell) { shell.menus.clear(); };
        checking = startInBackground(m_model->checkForUpdates(login));
        QVERIFY(settle([&] { return checking->done; }));
        QCOMPARE(m_model->updateCheckError(),
                 std::optional<QString>("Unerwartete Antwort vom Router: system/package/update"));
        QCOMPARE(m_model->packageUpdateInfo()->latestVersion, QStringLiteral("7.16"));
    }

    // What the router commands reported belongs to the router they ran on:
    // an attempt at another one (failed here) drops it, also a result that
    // comes in only afterwards; the same router again keeps it.
    void routerCommandResultsStayWithTheirRouter_data()
    {
        QTest::addColumn<bool>("endsAfterwards");
        QTest::addColumn<bool>("otherRouter");
        QTest::newRow("another router") << false << true;
        QTest::newRow("another router, answered afterwards") << true << true;
        QTest::newRow("the same router again") << false << false;
    }
    void routerCommandResultsStayWithTheirRouter()
    {
        QFETCH(bool, endsAfterwards);
        QFETCH(bool, otherRouter);
        const QString host = uniqueHost();
        connectTo(host, QStringLiteral("HE0812345"));
        const RouterOSCredentials login = *m_service->credentials();
        FakeRouter *firmwareSession = nullptr;
        m_prepareShell = [&firmwareSession](FakeRouter &shell) {
            shell.firmwareAnswer = QStringLiteral("firmware upgraded, reboot needed");
            shell.closeGate(QStringLiteral("upgradeRouterboardFirmware"));
            if (!firmwareSession)
                firmwareSession = &shell;
        };
        const auto upgrading = startInBackground(m_model->upgradeRouterboardFirmware(login));
        QVERIFY(firmwareSession);
        // Waits for the router's answer on the clock.
        const auto checking = startInBackground(m_model->checkForUpdates(login));
        const auto end = [&] {
            firmwareSession->openGate(QStringLiteral("upgradeRouterboardFirmware"));
            return settle([&] { return upgrading->done && checking->done; });
        };
        if (!endsAfterwards) {
            QVERIFY(end());
            QVERIFY(m_model->packageUpdateInfo());
            QVERIFY(m_model->firmwareUpgradeResultMessage());
        }

        if (otherRouter) {
            m_router->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("REST aus."));
            m_model->setHost(uniqueHost());
            awaitValue(m_model->connect());
            QVERIFY(m_service->state().is(State::Case::failed));
        } else {
            awaitValue(m_service->disconnect());
            connectTo(host, QStringLiteral("HE0812345"));
        }
        if (endsAfterwards)
            QVERIFY(end());
        QCOMPARE(m_model->packageUpdateInfo().has_value(), !otherRouter);
        QCOMPARE(m_model->firmwareUpgradeResultMessage().has_value(), !otherRouter);
    }

    void routerCommandsReportOnlyWhatTheRouterTook_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("refused");
        for (const char *command : {"install", "firmware", "reboot"}) {
            QTest::addRow("%s taken", command) << QString::fromLatin1(command) << false;
            QTest::addRow("%s refused", command) << QString::fromLatin1(command) << true;
        }
    }
    void routerCommandsReportOnlyWhatTheRouterTook()
    {
        QFETCH(QString, command);
        QFETCH(bool, refused);
        connectTo(uniqueHost(), QStringLiteral("HE0812345"));
        const RouterOSError refusal = RouterOSError::invalidResponse(QStringLiteral("failure: not enough permissions"));
        const QString operation = command == QLatin1String("install")    ? QStringLiteral("installPackageUpdate")
                                  : command == QLatin1String("firmware") ? QStringLiteral("upgradeRouterboardFirmware")
                                                                         : QStringLiteral("reboot");
        FakeRouter *session = nullptr;
        m_prepareShell = [&session, operation, refused, refusal](FakeRouter &shell) {
            shell.firmwareAnswer = QStringLiteral("firmware upgraded, reboot needed");
            if (refused)
                shell.installFailure = shell.firmwareFailure = shell.rebootFailure = refusal;
            // Held until the test has seen the busy state.
            shell.closeGate(operation);
            session = &shell;
        };
        const RouterOSCredentials login = *m_service->credentials();
        std::shared_ptr<BackgroundTask<void>> running;
        if (command == QLatin1String("install")) {
            running = startInBackground(m_model->installUpdate(login));
            QVERIFY(m_model->isInstallingUpdate());
        } else if (command == QLatin1String("firmware")) {
            running = startInBackground(m_model->upgradeRouterboardFirmware(login));
            QVERIFY(m_model->isUpgradingFirmware());
        } else {
            running = startInBackground(m_model->reboot(login));
            QVERIFY(m_model->isRebooting());
        }
        QVERIFY(session);
        session->openGate(operation);
        QVERIFY(waitUntil([&] { return running->done; }));
        QVERIFY(!m_model->isInstallingUpdate() && !m_model->isUpgradingFirmware() && !m_model->isRebooting());
        const std::optional<QString> failure =
            refused ? std::optional<QString>(refusal.errorDescription()) : std::nullopt;
        if (command == QLatin1String("install")) {
            QCOMPARE(m_model->didSendUpdateInstall(), !refused);
            QCOMPARE(m_model->installUpdateError(), failure);
        } else if (command == QLatin1String("firmware")) {
            QCOMPARE(m_model->firmwareUpgradeResultMessage(),
                     refused ? std::nullopt : std::optional<QString>("firmware upgraded, reboot needed"));
            QCOMPARE(m_model->firmwareUpgradeError(), failure);
        } else {
            QCOMPARE(m_model->didSendReboot(), !refused);
            QCOMPARE(m_model->rebootError(), failure);
        }
        QCOMPARE(m_updateLogins.size(), 1);
    }

    void fiveQuickClicksOnTheSerialNumber_data()
    {
        QTest::addColumn<QList<int>>("clicks"); // milliseconds
        QTest::addColumn<bool>("cake");
        QTest::newRow("one a second") << QList<int>{0, 1000, 2000, 3000, 4000} << true;
        QTest::newRow("exactly 1.5 s apart") << QList<int>{0, 1500, 3000, 4500, 6000} << true;
        QTest::newRow("a pause of 1.6 s") << QList<int>{0, 100, 200, 1800, 1900} << false;
        QTest::newRow("counting again after the pause") << QList<int>{0, 100, 1800, 1900, 2000, 2100, 2200} << true;
        QTest::newRow("four") << QList<int>{0, 100, 200, 300} << false;
    }
    void fiveQuickClicksOnTheSerialNumber()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, cake);
        for (const int at : clicks)
            m_model->registerSerialNumberTap(std::chrono::milliseconds(10000 + at));
        QCOMPARE(m_model->showCakeEasterEgg(), cake);
    }

    void eachGroupOfFieldsAnnouncesItself()
    {
        QSignalSpy form(m_model.get(), &ConnectViewModel::formChanged);
        QSignalSpy saved(m_model.get(), &ConnectViewModel::savedRoutersChanged);
        QSignalSpy commands(m_model.get(), &ConnectViewModel::routerCommandsChanged);
        QSignalSpy cake(m_model.get(), &ConnectViewModel::easterEggChanged);
        const auto counts = [&] { return QList<qsizetype>{form.size(), saved.size(), commands.size(), cake.size()}; };

        m_model->setHost(QStringLiteral("10.0.0.2"));
        m_model->setRememberPassword(false);
        QCOMPARE(counts(), (QList<qsizetype>{2, 0, 0, 0}));
        m_model->setRebootError(QStringLiteral("Zeitüberschreitung"));
        m_model->setDidSendUpdateInstall(false);
        QCOMPARE(counts(), (QList<qsizetype>{2, 0, 2, 0}));
        for (const int at : {0, 100, 200, 300, 400})
            m_model->registerSerialNumberTap(std::chrono::milliseconds(20000 + at));
        QCOMPARE(counts(), (QList<qsizetype>{2, 0, 2, 1}));
        awaitValue(m_model->onAppear());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(commands.size(), 2);
        QCOMPARE(cake.size(), 1);
    }

    void theFirmwareUpgradeNeedsTwoKnownDifferentVersions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("upgrade");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer ready") << "7.15.3" << "7.16" << true;
        QTest::newRow("equal") << "7.16" << "7.16" << false;
        QTest::newRow("current unknown") << "unbekannt" << "7.16" << false;
        QTest::newRow("upgrade unknown") << "7.15.3" << "unbekannt" << false;
        QTest::newRow("current empty") << "" << "7.16" << false;
        QTest::newRow("upgrade empty") << "7.15.3" << "" << false;
    }
    void theFirmwareUpgradeNeedsTwoKnownDifferentVersions()
    {
        QFETCH(QString, current);
        QFETCH(QString, upgrade);
        QFETCH(bool, offered);
        QCOMPARE(ConnectViewModel::isFirmwareUpgradeAvailable(firmware(current, upgrade)), offered);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestConnectViewModel)
#include "tst_ConnectViewModel.moc"
