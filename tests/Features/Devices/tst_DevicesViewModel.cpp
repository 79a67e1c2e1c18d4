// The device list's state: loading over the REST API of a loopback server and
// from the test environment, static-lease changes with their read-back, the
// port scan and what happens when the connection turns to another router.

#include "Core/Async/ManualClock.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Devices/DevicesViewModel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SignalGroupSpy.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>


using Response = TestHttpsServer::Response;
using Fields = QMap<QString, QString>;
using PortStatus = PortScanTable::PortStatus;

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

const QString stillDynamicText = QStringLiteral(
    "Befehl lief ohne Fehlermeldung, aber der Router zeigt den Eintrag weiterhin als dynamisch "
    "(geprüft über \"find dynamic=no\"). Bitte manuell mit \"/ip dhcp-server lease print\" kontrollieren.");
const QString stillPresentText = QStringLiteral(
    "Befehl lief ohne Fehlermeldung, aber der Lease-Eintrag ist weiterhin vorhanden. Bitte manuell mit "
    "\"/ip dhcp-server lease print\" kontrollieren.");

// A router's REST API as far as connecting and the device list need it.
TestHttpsServer::Response answerLikeARouter(const TestHttpsServer::Request &request)
{
    static const QMap<QByteArray, QByteArray> answers{
        {"/rest/system/resource", q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64',"
                                    "'uptime':'1d'}")},
        {"/rest/interface", q("[{'.id':'*1','name':'ether1','type':'ether'},{'.id':'*2','name':'ether2','type':'ether'},"
                              "{'.id':'*3','name':'bridge','type':'bridge'}]")},
        {"/rest/system/routerboard", q("{'routerboard':'true','serial-number':'HE0812345'}")},
        {"/rest/system/identity", q("{'name':'MikroTik'}")},
        {"/rest/ip/dhcp-server/lease",
         q("[{'.id':'*A','address':'192.168.88.30','mac-address':'02:00:00:00:00:30','server':'defconf',"
           "'dynamic':'true'},{'.id':'*B','address':'192.168.88.4','mac-address':'02:00:00:00:00:04',"
           "'server':'defconf','dynamic':'false','host-name':'nas'}]")},
        {"/rest/ip/arp", q("[{'.id':'*1','address':'10.0.0.1','mac-address':'02:00:00:00:00:99','interface':'ether1'},"
                           "{'.id':'*2','address':'192.168.88.30','mac-address':'02:00:00:00:00:30',"
                           "'interface':'bridge','status':'reachable'}]")},
        {"/rest/interface/bridge/host", q("[{'.id':'*1','mac-address':'02:00:00:00:00:30','on-interface':'ether2'}]")},
        {"/rest/ip/dhcp-server", q("[{'.id':'*1','name':'defconf','interface':'bridge'}]")},
        {"/rest/ip/firewall/nat", q("[{'.id':'*1','chain':'srcnat','action':'masquerade','out-interface':'ether1'}]")},
    };
    const auto answer = answers.constFind(request.target);
    if (request.method != "GET" || answer == answers.cend())
        return Response::empty(404);
    return Response::json(*answer);
}

QStringList targetsOf(const QList<TestHttpsServer::Request> &requests)
{
    QStringList result;
    for (const TestHttpsServer::Request &request : requests)
        result.append(QString::fromLatin1(request.method + ' ' + request.target));
    return result;
}

QStringList describe(const QList<LanDevice> &devices)
{
    QStringList result;
    for (const LanDevice &device : devices) {
        result.append(device.ipAddress + QLatin1Char(' ') + device.hostName.value_or(QStringLiteral("-"))
                      + (device.isStatic ? QStringLiteral(" static ") : QStringLiteral(" dynamic "))
                      + device.resolvedPort.value_or(QStringLiteral("?")));
    }
    return result;
}

QStringList describe(const QList<DevicePortGroup> &groups)
{
    QStringList result;
    for (const DevicePortGroup &group : groups)
        result.append(group.title + QStringLiteral(" (%1)").arg(group.devices.size()));
    return result;
}

Fields leaseFields(const QString &address, const QString &mac, const QString &dynamic)
{
    return Fields{{"address", address}, {"mac-address", mac}, {"dynamic", dynamic}, {"server", "defconf"}};
}

} // namespace

class TestDevicesViewModel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    // The short sessions of the diagnostics, for every host but the test environment's.
    std::shared_ptr<FakeRouter> shell;

    RouterOSCredentials credentialsFor(const QString &host) const
    {
        return RouterOSCredentials{host, QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
    }

    void connectToTestEnvironment()
    {
        awaitValue(service->connect(credentialsFor(QString(SimulatedRouter::reservedHost))));
        QVERIFY(service->state().isConnected());
    }

    void connectToFake(const std::shared_ptr<FakeRouter> &fake, const QString &host = QStringLiteral("10.0.0.1"))
    {
        awaitValue(service->connect(credentialsFor(host), factoryOf(fake),
                                    factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
        fake->log.clear();
    }

    // Two leases of one MAC; the device list shows both.
    std::shared_ptr<FakeRouter> routerWithTwoLeases()
    {
        auto fake = std::make_shared<FakeRouter>();
        fake->menus.insert(QStringLiteral("/ip dhcp-server lease"),
                           RouterOSMenuItemList{
                               RouterOSMenuItem{QStringLiteral("*1"), leaseFields("192.168.88.50", "02:00:00:00:00:50", "yes")},
                               RouterOSMenuItem{QStringLiteral("*2"), leaseFields("192.168.88.51", "02:00:00:00:00:50", "yes")}});
        fake->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether2"}, {"type", "ether"}}}));
        return fake;
    }

    // The lease `id` now reads as in `fields`, or is gone without them.
    static void replaceLease(FakeRouter &fake, const QString &id, const std::optional<Fields> &fields)
    {
        const RouterOSMenuItemList before = fake.menus.value(QStringLiteral("/ip dhcp-server lease"));
        RouterOSMenuItemList after;
        for (const RouterOSMenuItem &item : before) {
            if (item.id != id)
                after.append(item);
            else if (fields)
                after.append(RouterOSMenuItem{id, *fields});
        }
        fake.menus.insert(QStringLiteral("/ip dhcp-server lease"), after);
    }

    const LanDevice *deviceWithLease(const DevicesViewModel &model, const QString &leaseID) const
    {
        for (const LanDevice &device : model.devices()) {
            if (device.leaseID == leaseID)
                return &device;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        SimulatedRouter::shared()->resetAll();
        activity.setActive(false);
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        service = testConnectionService(clock, activity, [this](const RouterOSCredentials &credentials) {
            if (ShellFactory::isTestEnvironment(credentials.host))
                return std::shared_ptr<RouterOSShell>(SimulatedRouter::shared());
            return std::shared_ptr<RouterOSShell>(shell);
        });
        router = routerWithTwoLeases();
    }

    void cleanup()
    {
        awaitValue(service->disconnect());
        service.reset();
        router.reset();
    }

    void theTestEnvironmentListsItsThreeDevicesByPort()
    {
        connectToTestEnvironment();
        DevicesViewModel model(*service, BackupService());
        QVERIFY(model.devices().isEmpty());
        QVERIFY(!model.isLoading());
        awaitValue(model.load());
        QVERIFY(!model.loadError());
        QCOMPARE(describe(model.devices()), QStringList({"192.168.88.20 Drucker static ether3",
                                                          "192.168.88.252 iPhone dynamic wlan1",
                                                          "192.168.88.253 MacBook dynamic ether2"}));
        QCOMPARE(describe(model.portGroups()), QStringList({"ether1 (0)", "ether2 (1)", "ether3 (1)", "ether4 (0)",
                                                             "pwr-line1 (0)", "wlan1 (1)"}));
        QVERIFY(!model.isLoading());
    }

    void theTablesAreReadOneAfterAnotherOverRest()
    {
        TestHttpsServer server;
        QVERIFY(server.listen());
        server.setHandler(answerLikeARouter);
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("127.0.0.1"), server.fingerprint());
        // Stands where the router's SSH service would be.
        QTcpServer sshPort;
        QObject::connect(&sshPort, &QTcpServer::newConnection, &sshPort, [&sshPort] {
            while (QTcpSocket *socket = sshPort.nextPendingConnection()) {
                socket->close();
                socket->deleteLater();
            }
        });
        QVERIFY(sshPort.listen(QHostAddress::LocalHost));
        RouterOSCredentials credentials = credentialsFor(QStringLiteral("127.0.0.1"));
        credentials.httpsPort = server.port();
        credentials.sshPort = sshPort.serverPort();
        awaitValue(service->connect(credentials));
        QVERIFY(service->state().isConnected());
        server.clearRequests();

        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        QCOMPARE(targetsOf(server.requests()).mid(0, 7),
                 QStringList({"GET /rest/ip/dhcp-server/lease", "GET /rest/ip/arp", "GET /rest/interface/bridge/host",
                              "GET /rest/interface", "GET /rest/ip/dhcp-server", "GET /rest/ip/dhcp-server/lease",
                              "GET /rest/ip/firewall/nat"}));
        // The provider's gateway on ether1 is no device of the LAN.
        QCOMPARE(describe(model.devices()),
                 QStringList({"192.168.88.4 nas static ?", "192.168.88.30 - dynamic ether2"}));
        QCOMPARE(describe(model.portGroups()), QStringList({"ether1 (0)", "ether2 (1)", "Unbekannter Port (1)"}));

        // A failing read ends the load there and keeps what was shown.
        server.clearRequests();
        server.setHandler([](const TestHttpsServer::Request &request) {
            if (request.target == "/rest/ip/arp")
                return Response::json(q("{'error':500,'message':'Internal Server Error'}"), 500);
            return answerLikeARouter(request);
        });
        const QList<LanDevice> shown = model.devices();
        awaitValue(model.load());
        QCOMPARE(targetsOf(server.requests()), QStringList({"GET /rest/ip/dhcp-server/lease", "GET /rest/ip/arp"}));
        QVERIFY(model.loadError());
        QVERIFY(!model.loadError()->isEmpty());
        QCOMPARE(model.devices(), shown);
        QCOMPARE(model.portGroups().size(), 3);
        QVERIFY(!model.isLoading());
    }

    // The five device tables were read; only the internet port is unknown:
    // the devices stand, with the ARP rows of every port, and the model says
    // that the port is unknown. A later load that reads it leaves them out.
    void anUnreadableInternetPortStillListsTheDevices_data()
    {
        QTest::addColumn<QString>("failingMenu");
        QTest::addColumn<QString>("natRule");
        QTest::newRow("NAT") << "/ip firewall nat" << "out-interface";
        QTest::newRow("interface list") << "/interface list member" << "out-interface-list";
    }
    void anUnreadableInternetPortStillListsTheDevices()
    {
        QFETCH(QString, failingMenu);
        QFETCH(QString, natRule);
        router->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether1"}, {"type", "ether"}},
                                                                      {{"name", "ether2"}, {"type", "ether"}}}));
        router->menus.insert(QStringLiteral("/ip arp"),
                             menuItems({{{"address", "10.0.0.1"}, {"mac-address", "02:00:00:00:00:99"},
                                         {"interface", "ether1"}}}));
        router->menus.insert(
            QStringLiteral("/ip firewall nat"),
            menuItems({{{"chain", "srcnat"}, {"action", "masquerade"},
                        {natRule, natRule == QLatin1String("out-interface") ? "ether1" : "WAN"}}}));
        router->menus.insert(QStringLiteral("/interface list member"),
                             menuItems({{{"list", "WAN"}, {"interface", "ether1"}}}));
        router->failingMenus.insert(failingMenu, RouterOSError::transportUnavailable(QStringLiteral("weg")));
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        QSignalSpy changed(&model, &DevicesViewModel::listChanged);
        awaitValue(model.load());
        QVERIFY(!model.loadError());
        QVERIFY(model.isInternetPortUnknown());
        QCOMPARE(describe(model.devices()), QStringList({"10.0.0.1 - dynamic ether1", "192.168.88.50 - dynamic ?",
                                                          "192.168.88.51 - dynamic ?"}));
        QVERIFY(!changed.isEmpty());

        router->failingMenus.clear();
        awaitValue(model.load());
        QVERIFY(!model.loadError());
        QVERIFY(!model.isInternetPortUnknown());
        QCOMPARE(describe(model.devices()), QStringList({"192.168.88.50 - dynamic ?", "192.168.88.51 - dynamic ?"}));

        // Another router: nothing read from this one stands, the note neither.
        router->failingMenus.insert(failingMenu, RouterOSError::transportUnavailable(QStringLiteral("weg")));
        awaitValue(model.load());
        QVERIFY(model.isInternetPortUnknown());
        connectToTestEnvironment();
        QVERIFY(!model.isInternetPortUnknown());
        QVERIFY(waitUntil([&] { return !model.devices().isEmpty() && !model.isLoading(); }));
        QVERIFY(!model.isInternetPortUnknown());
    }

    // Each group of the published fields is announced by its own signal;
    // another router clears them all.
    void eachGroupAnnouncesItself_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("a device chosen for a fixed address")
            << QStringLiteral("pending") << QStringList{"pendingChangeChanged()"};
        QTest::newRow("a load") << QStringLiteral("load") << QStringList{"listChanged()", "loadingChanged()"};
        QTest::newRow("a failed load") << QStringLiteral("failedLoad") << QStringList{"loadingChanged()"};
        QTest::newRow("a diagnostic") << QStringLiteral("diagnostic") << QStringList{"diagnosticsChanged()"};
        QTest::newRow("the progress card closed") << QStringLiteral("dismiss") << QStringList{"changeStateChanged()"};
        QTest::newRow("another router") << QStringLiteral("otherRouter")
                                        << QStringList{"listChanged()", "loadingChanged()", "pendingChangeChanged()",
                                                       "changeStateChanged()", "diagnosticsChanged()"};
    }

    void eachGroupAnnouncesItself()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, announced);
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        QCOMPARE(model.devices().size(), 2);
        const SignalGroupSpy groups(&model, {"listChanged()", "loadingChanged()", "pendingChangeChanged()",
                                             "changeStateChanged()", "diagnosticsChanged()"});
        QVERIFY(groups.isValid());

        if (step == QLatin1String("pending")) {
            model.setPendingStaticAssignment(model.devices().first());
        } else if (step == QLatin1String("load")) {
            awaitValue(model.load());
        } else if (step == QLatin1String("failedLoad")) {
            router->failingMenus.insert(QStringLiteral("/ip arp"), RouterOSError::transportUnavailable(QStringLiteral("weg")));
            awaitValue(model.load());
            QVERIFY(model.loadError());
        } else if (step == QLatin1String("diagnostic")) {
            model.runNetworkTool(QStringLiteral("Test"), [](RouterOSCredentials) -> QCoro::Task<QString> {
                co_return QStringLiteral("ok");
            });
            QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
            QCOMPARE(model.networkToolResult()->output, QStringLiteral("ok"));
        } else if (step == QLatin1String("dismiss")) {
            model.dismissProgress();
        } else {
            auto other = std::make_shared<FakeRouter>();
            connectToFake(other, QStringLiteral("10.0.0.2"));
            QVERIFY(model.devices().isEmpty());
        }

        QCOMPARE(groups.emitted(), announced);
    }

    void withoutAConnectionTheLoadFailsAndKeepsTheList()
    {
        connectToTestEnvironment();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        QCOMPARE(model.devices().size(), 3);
        awaitValue(service->disconnect());
        awaitValue(model.load());
        QCOMPARE(model.loadError(), std::optional<QString>(QStringLiteral("Keine Verbindung zum Router.")));
        QCOMPARE(model.devices().size(), 3);
        QVERIFY(!model.isLoading());
    }

    void aFailedStaticReadLeavesEveryLeaseDynamic()
    {
        router->menus.insert(QStringLiteral("/ip dhcp-server lease"),
                             menuItems({leaseFields("192.168.88.50", "02:00:00:00:00:50", "no")}));
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        // The static read and the table read share the menu: let the first pass.
        router->closeGate(QStringLiteral("fetchFieldValues"));
        auto loading = startInBackground(model.load());
        QVERIFY(waitUntil([&] { return callsStarted(*router).contains(QStringLiteral("fetchFieldValues /ip dhcp-server lease")); }));
        router->failingMenus.insert(QStringLiteral("/ip dhcp-server lease"),
                                    RouterOSError::transportUnavailable(QStringLiteral("weg")));
        router->openGate(QStringLiteral("fetchFieldValues"));
        QVERIFY(waitUntil([&] { return loading->done; }));
        QVERIFY(!model.loadError());
        QCOMPARE(model.devices().size(), 1);
        QVERIFY(!model.devices().first().isStatic);
    }

    void makingALeaseStaticOnTheTestEnvironment()
    {
        connectToTestEnvironment();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        const LanDevice macBook = model.devices().last();
        QCOMPARE(macBook.hostName, std::optional<QString>(QStringLiteral("MacBook")));
        model.setPendingStaticAssignment(macBook);
        const std::optional<RouterOSCommand> command = model.pendingCommand();
        QVERIFY(command);
        QCOMPARE(command->summary(), QStringLiteral("Feste IP 192.168.88.253 für 3C:22:FB:4A:10:01"));
        QCOMPARE(command->displayLine(),
                 QStringLiteral("/ip dhcp-server lease make-static [find .id=\"%1\"]").arg(*macBook.leaseID));
        const qint64 writesBefore = service->writeGeneration();
        QVERIFY(service->sessionBackup().sessionBackupIsDue());

        awaitValue(model.confirmStaticAssignment());
        QVERIFY2(!model.applyError(), qPrintable(model.applyError().value_or(QString())));
        QCOMPARE(model.progress().total, 3);
        QCOMPARE(model.progress().completed, 3);
        QCOMPARE(model.progress().doneSteps,
                 QStringList({"Aktuelle Konfiguration gesichert", "Feste IP 192.168.88.253 für 3C:22:FB:4A:10:01",
                              "Eintrag beim Router bestätigt"}));
        QVERIFY(!model.pendingStaticAssignment());
        QVERIFY(!model.isApplying());
        QVERIFY(!model.needsDeviceReconnect());
        QCOMPARE(describe(model.devices()).last(), QStringLiteral("192.168.88.253 MacBook static ether2"));
        QCOMPARE(service->writeGeneration(), writesBefore + 1);
        QCOMPARE(service->activeWriteCount(), 0);
        QVERIFY(!service->sessionBackup().sessionBackupIsDue());

        model.dismissProgress();
        QCOMPARE(model.progress(), ApplyProgress());
    }

    void theChangeActsOnTheLeaseItsDeviceCameFrom()
    {
        connectToFake(router);
        service->sessionBackup().noteManualBackup();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        QCOMPARE(model.devices().size(), 2);
        const LanDevice second = *deviceWithLease(model, QStringLiteral("*2"));
        model.setPendingStaticAssignment(second);
        router->refuse = [fake = router.get()](const RouterOSCommand &) -> std::optional<RouterOSError> {
            replaceLease(*fake, QStringLiteral("*2"), leaseFields("192.168.88.51", "02:00:00:00:00:50", "no"));
            return std::nullopt;
        };
        awaitValue(model.confirmStaticAssignment());
        QVERIFY2(!model.applyError(), qPrintable(model.applyError().value_or(QString())));
        QCOMPARE(router->applied.size(), 1);
        QCOMPARE(router->applied.first().operation(),
                 RouterOSCommand::Operation::action(QStringLiteral("make-static"), QStringLiteral(".id"), QStringLiteral("*2")));
        QCOMPARE(model.progress().total, 2);
        QCOMPARE(model.progress().doneSteps, QStringList({"Feste IP 192.168.88.51 für 02:00:00:00:00:50",
                                                          "Eintrag beim Router bestätigt"}));
        QVERIFY(deviceWithLease(model, QStringLiteral("*2")));
    }

    void aLeaseThatStaysDynamicFailsTheReadBack()
    {
        connectToFake(router);
        service->sessionBackup().noteManualBackup();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        // The other lease of the MAC turning static does not count.
        router->refuse = [fake = router.get()](const RouterOSCommand &) -> std::optional<RouterOSError> {
            replaceLease(*fake, QStringLiteral("*1"), leaseFields("192.168.88.50", "02:00:00:00:00:50", "no"));
            return std::nullopt;
        };
        model.setPendingStaticAssignment(*deviceWithLease(model, QStringLiteral("*2")));
        const qint64 writesBefore = service->writeGeneration();
        router->log.clear();
        awaitValue(model.confirmStaticAssignment());
        QCOMPARE(model.applyError(), std::optional<QString>(stillDynamicText));
        QCOMPARE(model.progress().failedStep,
                 std::optional<QString>(QStringLiteral("Prüfe, ob der Router den Eintrag übernommen hat…")));
        QVERIFY(!model.progress().currentStep);
        QCOMPARE(model.progress().completed, 1);
        QVERIFY(!model.pendingStaticAssignment());
        QVERIFY(!model.isApplying());
        // No reload after a failure: one read-back, nothing more.
        QCOMPARE(callsStarted(*router).filter(QStringLiteral("fetchMenuItems")),
                 QStringList({"fetchMenuItems /ip dhcp-server lease"}));
        QCOMPARE(service->writeGeneration(), writesBefore + 1);
        QCOMPARE(service->activeWriteCount(), 0);
        // Cleared: a second confirm does nothing.
        router->applied.clear();
        awaitValue(model.confirmStaticAssignment());
        QVERIFY(router->applied.isEmpty());
    }

    void removingAStaticLeaseChecksThatItsIdIsGone_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<std::optional<QString>>("error");
        QTest::newRow("gone, although a new lease of the MAC came") << true << std::optional<QString>();
        QTest::newRow("still there") << false << std::optional<QString>(stillPresentText);
    }

    void removingAStaticLeaseChecksThatItsIdIsGone()
    {
        QFETCH(bool, removed);
        QFETCH(std::optional<QString>, error);
        connectToFake(router);
        service->sessionBackup().noteManualBackup();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        router->refuse = [fake = router.get(), removed](const RouterOSCommand &) -> std::optional<RouterOSError> {
            if (removed)
                replaceLease(*fake, QStringLiteral("*1"), std::nullopt);
            return std::nullopt;
        };
        const LanDevice first = *deviceWithLease(model, QStringLiteral("*1"));
        model.setPendingStaticRemoval(first);
        QCOMPARE(model.pendingRemovalCommand()->summary(), QStringLiteral("Feste Zuweisung entfernen für 02:00:00:00:00:50"));
        awaitValue(model.confirmStaticRemoval());
        QCOMPARE(model.applyError(), error);
        QCOMPARE(router->applied.first().operation(),
                 RouterOSCommand::Operation::remove(QStringLiteral(".id"), QStringLiteral("*1")));
        QCOMPARE(model.needsDeviceReconnect(), removed);
        QVERIFY(!model.pendingStaticRemoval());
        if (removed) {
            QCOMPARE(model.progress().doneSteps.last(), QStringLiteral("Eintrag beim Router entfernt"));
            QCOMPARE(model.devices().size(), 1);
        } else {
            QCOMPARE(model.progress().failedStep,
                     std::optional<QString>(QStringLiteral("Prüfe, ob der Router den Eintrag entfernt hat…")));
        }
    }

    void aRefusedCommandFailsAtItsStep()
    {
        connectToFake(router);
        service->sessionBackup().noteManualBackup();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        router->refuse = [](const RouterOSCommand &) -> std::optional<RouterOSError> {
            return RouterOSError::untrustedSSHHostKey(QStringLiteral("SHA256:abc"));
        };
        model.setPendingStaticAssignment(model.devices().first());
        awaitValue(model.confirmStaticAssignment());
        QCOMPARE(model.progress().failedStep, std::optional<QString>(QStringLiteral("Feste IP 192.168.88.50 für 02:00:00:00:00:50")));
        QCOMPARE(model.progress().completed, 0);
        QVERIFY(model.applyError());
        QCOMPARE(service->pendingSSHTrustFingerprint(), std::optional<QString>(QStringLiteral("SHA256:abc")));
        model.setApplyError(std::nullopt);
        QVERIFY(!model.applyError());
    }

    void aFailedBackupStopsBeforeTheCommand()
    {
        connectToFake(router);
        QVERIFY(service->sessionBackup().sessionBackupIsDue());
        auto unreachable = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        unreachable->connectFailure = RouterOSError::transportUnavailable(QStringLiteral("Router nicht erreichbar."));
        BackupService::Environment backups;
        backups.makeShell = [unreachable](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(unreachable); };
        DevicesViewModel model(*service, BackupService(backups));
        awaitValue(model.load());
        model.setPendingStaticAssignment(model.devices().first());
        awaitValue(model.confirmStaticAssignment());
        QCOMPARE(model.progress().total, 3);
        QCOMPARE(model.progress().failedStep, std::optional<QString>(QStringLiteral("Sichere aktuelle Konfiguration…")));
        QCOMPARE(model.applyError(), std::optional<QString>(QStringLiteral("Router nicht erreichbar.")));
        QVERIFY(router->applied.isEmpty());
        QCOMPARE(service->activeWriteCount(), 0);
    }

    void oneChangeAtATimeOnTheDeviceItStartedWith()
    {
        connectToFake(router);
        service->sessionBackup().noteManualBackup();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        const LanDevice first = *deviceWithLease(model, QStringLiteral("*1"));
        const LanDevice second = *deviceWithLease(model, QStringLiteral("*2"));
        router->refuse = [fake = router.get()](const RouterOSCommand &) -> std::optional<RouterOSError> {
            replaceLease(*fake, QStringLiteral("*1"), leaseFields("192.168.88.50", "02:00:00:00:00:50", "no"));
            return std::nullopt;
        };
        router->closeGate(QStringLiteral("apply"));
        model.setPendingStaticAssignment(first);
        auto change = startInBackground(model.confirmStaticAssignment());
        QVERIFY(waitUntil([&] { return !callsStarted(*router).filter(QStringLiteral("apply /ip dhcp-server lease")).isEmpty(); }));
        QVERIFY(model.isApplying());
        QCOMPARE(service->activeWriteCount(), 1);

        // Another device chosen meanwhile is neither acted on nor dropped.
        model.setPendingStaticAssignment(second);
        model.setPendingStaticRemoval(second);
        auto refused = startInBackground(model.confirmStaticRemoval());
        QVERIFY(refused->done);
        router->openGate(QStringLiteral("apply"));
        QVERIFY(waitUntil([&] { return change->done; }));
        QVERIFY2(!model.applyError(), qPrintable(model.applyError().value_or(QString())));
        QCOMPARE(router->applied.size(), 1);
        QCOMPARE(router->applied.first().operation().matchValue(), QStringLiteral("*1"));
        QCOMPARE(model.pendingStaticAssignment(), std::optional<LanDevice>(second));
        QCOMPARE(model.pendingStaticRemoval(), std::optional<LanDevice>(second));
    }

    void aDeviceWithoutLeaseHasNoCommand()
    {
        LanDevice arpOnly;
        arpOnly.ipAddress = QStringLiteral("192.168.88.9");
        arpOnly.macAddress = QStringLiteral("02:00:00:00:00:09");
        QVERIFY(!DevicesViewModel::makeStaticCommand(arpOnly));
        QVERIFY(!DevicesViewModel::removeStaticCommand(arpOnly));
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        model.setPendingStaticAssignment(arpOnly);
        awaitValue(model.confirmStaticAssignment());
        QVERIFY(!model.isApplying());
        QCOMPARE(model.progress(), ApplyProgress());
        QVERIFY(router->applied.isEmpty());
    }

    void anotherHostClearsTheListAndReadsTheNewOne()
    {
        connectToFake(router, QStringLiteral("10.0.0.1"));
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        QCOMPARE(model.devices().size(), 2);
        model.setPendingStaticRemoval(model.devices().first());

        auto other = std::make_shared<FakeRouter>();
        other->menus.insert(QStringLiteral("/ip dhcp-server lease"),
                            menuItems({leaseFields("10.1.1.5", "02:00:00:00:01:05", "yes")}));
        other->closeGate(QStringLiteral("connect"));
        auto connecting = startInBackground(service->connect(credentialsFor(QStringLiteral("10.0.0.2")), factoryOf(other),
                                                             factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        // The moment the connection names the other router, nothing of the old one stays.
        QVERIFY(model.devices().isEmpty());
        QVERIFY(model.portGroups().isEmpty());
        QVERIFY(!model.pendingStaticRemoval());
        other->openGate(QStringLiteral("connect"));
        QVERIFY(waitUntil([&] { return connecting->done; }));
        QVERIFY(waitUntil([&] { return model.devices().size() == 1 && !model.isLoading(); }));
        QCOMPARE(model.devices().first().ipAddress, QStringLiteral("10.1.1.5"));
    }

    void anotherSerialAtTheSameHostClearsTheList()
    {
        router->menus.insert(QStringLiteral("/system routerboard"), menuItems({{{"serial-number", "AAA111"}}}));
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        QCOMPARE(model.devices().size(), 2);

        // The same router again keeps the list.
        connectToFake(router);
        QCOMPARE(model.devices().size(), 2);

        auto replacement = std::make_shared<FakeRouter>();
        replacement->menus.insert(QStringLiteral("/system routerboard"), menuItems({{{"serial-number", "BBB222"}}}));
        replacement->closeGate(QStringLiteral("fetchMenuItems"));
        auto connecting = startInBackground(service->connect(credentialsFor(QStringLiteral("10.0.0.1")), factoryOf(replacement),
                                                             factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        // Until the new board answers, the list is still the one shown.
        QCOMPARE(model.devices().size(), 2);
        replacement->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return connecting->done; }));
        QVERIFY(model.devices().isEmpty() || model.isLoading());
        QVERIFY(waitUntil([&] { return !model.isLoading(); }));
        QVERIFY(model.devices().isEmpty());
    }

    void aLoadForTheOldRouterPublishesNothing()
    {
        connectToFake(router, QStringLiteral("10.0.0.1"));
        DevicesViewModel model(*service, BackupService());
        router->closeGate(QStringLiteral("fetchMenuItems"));
        auto loading = startInBackground(model.load());
        QVERIFY(waitUntil([&] { return callsStarted(*router).contains(QStringLiteral("fetchMenuItems /ip dhcp-server lease")); }));
        auto other = std::make_shared<FakeRouter>();
        auto connecting = startInBackground(service->connect(credentialsFor(QStringLiteral("10.0.0.2")), factoryOf(other),
                                                             factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(waitUntil([&] { return connecting->done; }));
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return loading->done; }));
        QVERIFY(waitUntil([&] { return !model.isLoading(); }));
        QVERIFY(model.devices().isEmpty());
    }

    void theTestEnvironmentAnswersTheDiagnostics()
    {
        connectToTestEnvironment();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        const LanDevice printer = model.devices().first();
        model.runPing(printer);
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QVERIFY(model.networkToolResult());
        QCOMPARE(model.networkToolResult()->title, QStringLiteral("Ping: 192.168.88.20"));
        QVERIFY(model.networkToolResult()->output.contains(QStringLiteral("192.168.88.20")));
        const QUuid first = model.networkToolResult()->id;

        model.runDnsLookup(printer);
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QCOMPARE(model.networkToolResult()->title, QStringLiteral("DNS-Auflösung: Drucker"));
        QCOMPARE(model.networkToolResult()->output, QStringLiteral("Drucker.lan: 192.168.88.20"));
        QVERIFY(model.networkToolResult()->id != first);
        model.setNetworkToolResult(std::nullopt);
        QVERIFY(!model.networkToolResult());
    }

    void withoutCredentialsNoDiagnosticStarts()
    {
        DevicesViewModel model(*service, BackupService());
        LanDevice device;
        device.ipAddress = QStringLiteral("192.168.88.20");
        model.runPing(device);
        QVERIFY(!model.isRunningNetworkTool());
        QVERIFY(!model.networkToolResult());
        QCOMPARE(shell->connectCount, 0);
    }

    void oneToolAtATime()
    {
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        const LanDevice device = model.devices().first();
        shell->diagnosticOutput = QStringLiteral("sent=4 received=4");
        shell->closeGate(QStringLiteral("runDiagnosticCommand"));
        model.runPing(device);
        QVERIFY(model.isRunningNetworkTool());
        QVERIFY(waitUntil([&] { return !callsStarted(*shell).filter(QStringLiteral("runDiagnosticCommand")).isEmpty(); }));
        model.runTraceroute(device);
        model.runPortScan(device);
        model.runDnsLookup(device);
        shell->openGate(QStringLiteral("runDiagnosticCommand"));
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QCOMPARE(model.networkToolResult()->title, QStringLiteral("Ping: 192.168.88.50"));
        QCOMPARE(model.networkToolResult()->output, QStringLiteral("sent=4 received=4"));
        QVERIFY(!model.portScanResult());
        QCOMPARE(callsStarted(*shell).filter(QStringLiteral("runDiagnosticCommand")),
                 QStringList({"runDiagnosticCommand /ping 192.168.88.50 count=4"}));
        QCOMPARE(shell->disconnectCount, 1);
    }

    void aHostNameWithUnsafeCharactersIsRefusedBeforeAnyConnection()
    {
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        LanDevice device;
        device.ipAddress = QStringLiteral("192.168.88.60");
        device.hostName = QStringLiteral("pc_01");
        model.runDnsLookup(device);
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QCOMPARE(model.networkToolError(),
                 std::optional<QString>(QStringLiteral("\"pc_01\" enthält Zeichen, die hier nicht sicher sind (nur "
                                                       "Buchstaben, Ziffern, \".\", \"-\", \":\" erlaubt).")));
        QVERIFY(!model.networkToolResult());
        QCOMPARE(shell->connectCount, 0);

        // Without a host name there is nothing to look up.
        device.hostName = QString();
        model.runDnsLookup(device);
        QVERIFY(!model.isRunningNetworkTool());

        // The next tool starts without the old error; a failure is its text.
        shell->connectFailure = RouterOSError::authenticationFailed();
        shell->closeGate(QStringLiteral("connect"));
        model.runTraceroute(device);
        QVERIFY(!model.networkToolError());
        shell->openGate(QStringLiteral("connect"));
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QCOMPARE(model.networkToolError(), std::optional<QString>(RouterOSError::authenticationFailed().errorDescription()));
        QCOMPARE(shell->disconnectCount, 0);
        model.setNetworkToolError(std::nullopt);
        QVERIFY(!model.networkToolError());
    }

    void anEmptyAnswerIsAResult()
    {
        connectToFake(router);
        DevicesViewModel model(*service, BackupService());
        LanDevice device;
        device.ipAddress = QStringLiteral("192.168.88.60");
        model.runTraceroute(device);
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QVERIFY(model.networkToolResult());
        QCOMPARE(model.networkToolResult()->title, QStringLiteral("Traceroute: 192.168.88.60"));
        QCOMPARE(model.networkToolResult()->output, QString());
    }

    void thePortScanOfTheTestEnvironmentIsItsCannedAnswer()
    {
        connectToTestEnvironment();
        DevicesViewModel model(*service, BackupService());
        awaitValue(model.load());
        model.runPortScan(model.devices().last());
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QVERIFY(model.portScanResult());
        QCOMPARE(model.portScanResult()->deviceLabel, QStringLiteral("MacBook (192.168.88.253)"));
        const QList<PortScanResult::Entry> &entries = model.portScanResult()->entries;
        QCOMPARE(entries.size(), 19);
        QStringList open;
        for (const PortScanResult::Entry &entry : entries) {
            if (entry.status == PortStatus::open)
                open.append(entry.serviceName.value_or(QString()));
            else
                QCOMPARE(entry.status, PortStatus::closed);
        }
        QCOMPARE(open, QStringList({"HTTP", "HTTPS"}));
        QVERIFY(!model.networkToolError());

        // Every scan is a result of its own.
        const QUuid first = model.portScanResult()->id;
        model.runPortScan(model.devices().last());
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QVERIFY(model.portScanResult()->id != first);
    }

    void withoutCredentialsTheRealScanRunsOnlyOnce()
    {
        DevicesViewModel model(*service, BackupService());
        LanDevice loopback;
        loopback.ipAddress = QStringLiteral("127.0.0.1");
        loopback.hostName = QString();
        LanDevice other = loopback;
        other.ipAddress = QStringLiteral("127.0.0.2");
        model.runPortScan(loopback);
        model.runPortScan(other);
        QVERIFY(waitUntil([&] { return !model.isRunningNetworkTool(); }));
        QCOMPARE(model.portScanResult()->deviceLabel, QStringLiteral("127.0.0.1"));
        QCOMPARE(model.portScanResult()->entries.size(), 19);
        // Loopback always answers: nothing is left to the time limit.
        for (const PortScanResult::Entry &entry : model.portScanResult()->entries)
            QVERIFY(entry.status != PortStatus::unreachable);
    }

    void theScanLabelNamesTheHost_data()
    {
        QTest::addColumn<std::optional<QString>>("hostName");
        QTest::addColumn<QString>("label");
        QTest::newRow("named") << std::optional<QString>("drucker") << QStringLiteral("drucker (192.168.88.30)");
        QTest::newRow("empty name") << std::optional<QString>(QString()) << QStringLiteral("192.168.88.30");
        QTest::newRow("no name") << std::optional<QString>() << QStringLiteral("192.168.88.30");
    }

    void theScanLabelNamesTheHost()
    {
        QFETCH(std::optional<QString>, hostName);
        QFETCH(QString, label);
        LanDevice device;
        device.ipAddress = QStringLiteral("192.168.88.30");
        device.hostName = hostName;
        QCOMPARE(DevicesViewModel::deviceLabel(device), label);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestDevicesViewModel)
#include "tst_DevicesViewModel.moc"
