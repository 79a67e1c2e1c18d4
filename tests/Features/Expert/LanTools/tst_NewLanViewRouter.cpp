#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/NewLanView.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "support/AsyncTestSupport.h"
#include "support/CommandTexts.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/RestRouterFixture.h"
#include "support/SSHTestServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QTest>

using Request = TestHttpsServer::Request;

namespace {

const QString exportCommand = QStringLiteral("/export terse show-sensitive");

QJsonObject item(std::initializer_list<std::pair<const char *, const char *>> fields)
{
    QJsonObject object;
    for (const auto &[key, value] : fields)
        object.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    return object;
}

} // namespace

// The new-LAN tool against the router's REST API on a loopback HTTPS
// server and its command line on a loopback sshd (the session backup and
// the flush of connections between the isolated networks).
class TestNewLanViewRouter : public QObject
{
    Q_OBJECT

    SSHTestServer sshd;
    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<RestRouterFixture> rest;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<NewLanViewModel> model;

    void fillForm(bool isolated)
    {
        LanDhcpConfig form = model->config();
        form.interfaceName = QStringLiteral("ether2");
        form.routerAddress = QStringLiteral("192.168.60.1/24");
        form.networkAddress = QStringLiteral("192.168.60.0/24");
        form.poolRangeStart = QStringLiteral("192.168.60.10");
        form.poolRangeEnd = QStringLiteral("192.168.60.200");
        form.dnsServers = QStringLiteral("192.168.60.1, 1.1.1.1");
        form.isolated = isolated;
        model->setConfig(form);
        QVERIFY(waitUntil([this] { return !model->isCheckingPortConflict(); }));
        QVERIFY(!model->portConflict());
        QVERIFY(model->isFormValid());
    }

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(sshd);
        sshd.setAnswer(exportCommand, SSHTestAnswer::output("# 2025-03-03 09:12:40 by RouterOS 7.15.3\r\n"
                                                            "# model = C52iG\r\n/system identity set name=Test\r\n"));
    }

    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        QDir(BackupService::backupsDirectory()).removeRecursively();
        sshd.trustHostKey();
        sshd.clearLogs();
        rest = std::make_unique<RestRouterFixture>();
        ScriptedRestRouter &router = rest->router();
        router.setMenu("/rest/interface", {item({{"name", "ether1"}, {"type", "ether"}}),
                                           item({{"name", "ether2"}, {"type", "ether"}}),
                                           item({{"name", "bridge"}, {"type", "bridge"}})});
        router.setMenu("/rest/interface/bridge/port", {});
        // This program reaches the router through the bridge.
        router.setMenu("/rest/ip/address", {item({{"address", "127.0.0.1/8"}, {"interface", "bridge"}})});
        router.setMenu("/rest/ip/firewall/nat",
                       {item({{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}})});
        router.setMenu("/rest/ip/service", {item({{"name", "www-ssl"}, {"port", "443"}})});
        activity.setActive(false);
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(rest->credentials(&sshd)));
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
        model = std::make_unique<NewLanViewModel>(service.get());
    }

    void cleanup()
    {
        model.reset();
        awaitValue(service->disconnect());
        service.reset();
        rest.reset();
    }

    // A free ether2: the seven commands of the DHCP builder, one request
    // each (the bridge detach finds no membership and sends nothing; the
    // list read once more shows the port in no bridge, so that counts as
    // done).
    void aFreePortGetsTheSevenCommands()
    {
        service->sessionBackup().noteManualBackup();
        fillForm(false);
        const QList<RouterOSCommand> commands = model->plannedCommands();
        QCOMPARE(commands.size(), 7);
        rest->clearRequests();
        awaitValue(model->apply());
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QCOMPARE(model->progress().doneSteps, summaries(commands));
        QCOMPARE(rest->requestLines(),
                 (QList<QByteArray>{"GET /rest/interface/bridge/port", "GET /rest/interface/bridge/port",
                                    "PUT /rest/ip/address", "PUT /rest/ip/pool",
                                    "PUT /rest/ip/dhcp-server", "PUT /rest/ip/dhcp-server/network",
                                    "PUT /rest/interface/list", "PUT /rest/interface/list/member"}));
        const QList<Request> sent = rest->writes();
        QCOMPARE(RestRouterFixture::body(sent.at(0)),
                 QJsonObject({{"address", "192.168.60.1/24"}, {"interface", "ether2"}}));
        QCOMPARE(RestRouterFixture::body(sent.at(2)),
                 QJsonObject({{"name", "dhcp_ether2"}, {"interface", "ether2"}, {"address-pool", "dhcp_pool_ether2"},
                              {"lease-time", "24h"}, {"disabled", "no"}}));
        QCOMPARE(RestRouterFixture::body(sent.at(3)).value("dns-server").toString(), QStringLiteral("192.168.60.1,1.1.1.1"));
        QVERIFY(sshd.commands().isEmpty());
    }

    // With a backup due and isolation on the count starts at "0 / 9": the
    // backup over sshd, seven commands, the isolation with its flush.
    void aBackupAndTheIsolationMakeNineSteps()
    {
        fillForm(true);
        NewLanView page(model.get());
        QStringList counts;
        connect(model.get(), &NewLanViewModel::changeStateChanged, this, [&] {
            if (model->isApplying())
                counts << page.outcome()->count()->text();
        });
        page.actionButton()->click();
        QVERIFY(waitUntil([this] { return !model->isApplying(); }, 20000));
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QCOMPARE(counts.first(), QStringLiteral("0 / 9"));
        QCOMPARE(counts.last(), QStringLiteral("9 / 9"));
        QCOMPARE(model->progress().completed, 9);
        QCOMPARE(QDir(BackupService::backupsDirectory()).entryList(QDir::Files).size(), 1);
        // Forward drops both ways and the lock-out of ether2, never of the bridge.
        QStringList rules;
        for (const Request &request : rest->writes()) {
            if (request.target == "/rest/ip/firewall/filter") {
                const QJsonObject rule = RestRouterFixture::body(request);
                rules << rule.value("chain").toString() + QLatin1Char(' ') + rule.value("in-interface").toString()
                             + QLatin1Char('>') + rule.value("out-interface").toString();
            }
        }
        QCOMPARE(rules, (QStringList{"forward ether2>bridge", "forward bridge>ether2", "input ether2>"}));
        const QStringList lines = sshd.commands();
        QCOMPARE(lines.first(), exportCommand);
        QVERIFY2(lines.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("/ip firewall connection remove [find where (src-address in "
                                              "192.168.60.0/24) and (dst-address in 127.0.0.0/8)]")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(model->progress().doneSteps.last(),
                 QStringLiteral("Bestehende Verbindungen zwischen \"ether2\" und \"bridge\" trennen…"));
    }
};

KESTRUNE_TEST_MAIN(TestNewLanViewRouter)
#include "tst_NewLanViewRouter.moc"
