#include "Core/Async/ManualClock.h"
#include "Core/Models/FirewallRuleLookup.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/KeychainService.h"
#include "Core/Services/SessionBackupPolicy.h"
#include "Features/Setup/SetupViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/CommandTexts.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/SSHTestServer.h"
#include "support/ScriptedRestRouter.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include <algorithm>

using namespace std::chrono_literals;
using Request = TestHttpsServer::Request;
using Response = TestHttpsServer::Response;

namespace {

const QString exportCommand = QStringLiteral("/export terse show-sensitive");

QList<QByteArray> targets(const QList<Request> &requests)
{
    QList<QByteArray> result;
    for (const Request &request : requests)
        result.append(request.method + ' ' + request.target);
    return result;
}

QList<Request> writes(const QList<Request> &requests)
{
    QList<Request> result;
    for (const Request &request : requests) {
        if (request.method != "GET")
            result.append(request);
    }
    return result;
}

QJsonObject body(const Request &request) { return QJsonDocument::fromJson(request.body).object(); }

} // namespace

// The apply run against the router's REST API on a loopback HTTPS server
// and its command line on a loopback sshd (backup export, connection flushes).
class TestSetupViewModelApply : public QObject
{
    Q_OBJECT

    SSHTestServer sshd;
    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<TestHttpsServer> https;
    std::unique_ptr<ScriptedRestRouter> scripted;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<SetupViewModel> model;

    RouterOSCredentials credentials() const
    {
        RouterOSCredentials result = sshd.credentials();
        result.httpsPort = https->port();
        return result;
    }

    // Simple mode as a user leaves it: the defaults, a filled LAN, the
    // firewall with its reads done.
    void simpleDefaults()
    {
        model->goNext();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.routerAddress = QStringLiteral("192.168.88.1/24");
        lan.networkAddress = QStringLiteral("192.168.88.0/24");
        lan.poolRangeStart = QStringLiteral("192.168.88.10");
        lan.poolRangeEnd = QStringLiteral("192.168.88.254");
        lan.dnsServers = QStringLiteral("192.168.88.1, 1.1.1.1");
        model->updateLan(lan);
        QVERIFY(waitUntil([this] { return !model->isLoadingFirewallRuleCounts(); }));
    }

    // Expert mode: the LAN and one VLAN isolated from each other, the
    // program reaching the router through the LAN's bridge.
    void isolatedLanAndVlan()
    {
        scripted->setMenu("/rest/ip/service", {QJsonObject{{"name", "www-ssl"}, {"port", "443"}},
                                            QJsonObject{{"name", "ssh"}, {"port", "22"}}});
        scripted->setMenu("/rest/ip/address", {QJsonObject{{"address", "127.0.0.1/8"}, {"interface", "bridge"}}});
        model->setMode(SetupMode::expert);
        model->goNext();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.routerAddress = QStringLiteral("192.168.88.1/24");
        lan.networkAddress = QStringLiteral("192.168.88.0/24");
        lan.poolRangeStart = QStringLiteral("192.168.88.10");
        lan.poolRangeEnd = QStringLiteral("192.168.88.254");
        lan.isolated = true;
        model->updateLan(lan);
        model->setVlanSectionEnabled(true);
        model->addVlan();
        VlanEntry vlan = model->vlans().first();
        vlan.routerAddress = QStringLiteral("192.168.20.1/24");
        vlan.networkAddress = QStringLiteral("192.168.20.0/24");
        vlan.poolRangeStart = QStringLiteral("192.168.20.10");
        vlan.poolRangeEnd = QStringLiteral("192.168.20.200");
        vlan.isolated = true;
        model->updateVlan(vlan);
        model->setFirewallSectionEnabled(true);
        QVERIFY(waitUntil([this] { return !model->isLoadingFirewallRuleCounts(); }));
    }

    void run()
    {
        https->clearRequests();
        sshd.clearLogs();
        awaitValue(model->performApply(credentials()));
    }

    QStringList backupFiles() const
    {
        return QDir(BackupService::backupsDirectory()).entryList(QDir::Files);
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
        QDir(BackupService::backupsDirectory()).removeRecursively();
        sshd.trustHostKey();
        https = std::make_unique<TestHttpsServer>();
        QVERIFY(https->listen());
        scripted = std::make_unique<ScriptedRestRouter>();
        scripted->install(*https);
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(sshd.host(), https->fingerprint());
        activity.setActive(false);
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(credentials()));
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
        model = std::make_unique<SetupViewModel>(*service, BackupService());
    }

    void cleanup()
    {
        model.reset();
        awaitValue(service->disconnect());
        service.reset();
        https.reset();
        scripted.reset();
    }

    void theSimplePlanRunsBackupReadsAndOneRequestPerCommand()
    {
        QVERIFY(awaitValue(KeychainService().save(QStringLiteral("sicherung"),
                                                  QLatin1String(KeychainService::backupEncryptionAccount))));
        simpleDefaults();
        const QStringList plan = cliLines(model->plannedCommands());
        QCOMPARE(plan.size(), 1 + 6 + 8);
        QCOMPARE(plan.first(), QStringLiteral("/ip dhcp-client add disabled=\"no\" interface=\"ether1\""));
        QVERIFY(plan.at(1).startsWith(QLatin1String("/ip address add")));
        QVERIFY(plan.at(7).startsWith(QLatin1String("/ip firewall nat add")));
        QCOMPARE(model->totalApplySteps(), 16);
        const qint64 generation = service->writeGeneration();

        run();
        QVERIFY2(!model->applyError(), qPrintable(model->applyError().value_or(QString())));
        QVERIFY(model->didApplySuccessfully());
        QCOMPARE(model->progress().completed, 16);
        QCOMPARE(model->progress().doneSteps.first(), SetupViewModel::backupDoneStep);
        QCOMPARE(model->progress().doneSteps.mid(1), summaries(model->plannedCommands()));
        QCOMPARE(sshd.commands(), QStringList{exportCommand});
        // Encrypted with the password from the keychain.
        QCOMPARE(backupFiles().size(), 1);
        QVERIFY2(backupFiles().first().endsWith(QLatin1String(".enc")), qPrintable(backupFiles().first()));

        const QList<Request> requests = https->requests();
        QCOMPARE(targets(requests.mid(0, 2)),
                 (QList<QByteArray>{"GET /rest/ip/firewall/filter", "GET /rest/ip/firewall/nat"}));
        QCOMPARE(requests.size(), 2 + 15);
        for (const Request &request : requests.mid(2))
            QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(requests.at(2).target, QByteArray("/rest/ip/dhcp-client"));
        // The DNS servers go without the blank after the comma.
        const auto network = std::find_if(requests.cbegin(), requests.cend(), [](const Request &request) {
            return request.target == "/rest/ip/dhcp-server/network";
        });
        QCOMPARE(body(*network).value(QStringLiteral("dns-server")).toString(), QStringLiteral("192.168.88.1,1.1.1.1"));
        // An empty NAT list takes the rule without a position.
        QVERIFY(!body(requests.at(9)).contains(QStringLiteral("place-before")));
        QCOMPARE(service->activeWriteCount(), 0);
        QCOMPARE(service->writeGeneration(), generation + 1);

        // The second run finds every firewall rule in place.
        run();
        QVERIFY(model->didApplySuccessfully());
        const QStringList done = model->progress().doneSteps;
        QCOMPARE(done.size(), 16);
        for (const QString &line : done.mid(8))
            QVERIFY2(line.endsWith(SetupViewModel::skippedSuffix), qPrintable(line));
        for (const Request &request : writes(https->requests()))
            QVERIFY2(!request.target.startsWith("/rest/ip/firewall"), request.target.constData());
        QCOMPARE(service->writeGeneration(), generation + 2);
    }

    // Positions count the list as it stands: the .id at that index, or no
    // position past the end.
    void positionsBecomeTheIdsOfTheListAsItStands()
    {
        scripted->setMenu("/rest/ip/firewall/filter",
                       {QJsonObject{{"chain", "input"}, {"connection-state", "established,related"}, {"action", "accept"}},
                        QJsonObject{{"chain", "forward"}, {"action", "accept"}, {"comment", "eigene Regel"}}});
        const QString existingFirst = scripted->menu("/rest/ip/firewall/filter").at(0).toObject().value(".id").toString();
        const QString existingSecond = scripted->menu("/rest/ip/firewall/filter").at(1).toObject().value(".id").toString();
        simpleDefaults();
        run();
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QList<Request> filterAdds;
        for (const Request &request : writes(https->requests())) {
            if (request.target == "/rest/ip/firewall/filter")
                filterAdds << request;
        }
        // Rule 0 was there already (skipped); rule 1 goes before the item at
        // index 1, the user's own rule, and every later one after it.
        QCOMPARE(filterAdds.size(), 6);
        QCOMPARE(body(filterAdds.at(0)).value(QStringLiteral("place-before")).toString(), existingSecond);
        for (const Request &request : filterAdds)
            QCOMPARE(body(request).value(QStringLiteral("place-before")).toString(), existingSecond);
        const QJsonArray list = scripted->menu("/rest/ip/firewall/filter");
        QCOMPARE(list.size(), 8);
        QCOMPARE(list.first().toObject().value(".id").toString(), existingFirst);
        QCOMPARE(list.last().toObject().value(".id").toString(), existingSecond);
        QCOMPARE(list.at(1).toObject().value("connection-state").toString(), QStringLiteral("invalid"));
    }

    // After the run the planned filter rules stand at the top in the planned
    // order, wherever an equal rule stood before (it is moved up, not added
    // twice), and the user's own rules follow in their order: the new drop
    // of the internet's input never stands above the old accept of
    // established connections.
    void theFilterRulesStandInThePlannedOrder_data()
    {
        QTest::addColumn<int>("oldAcceptAt");
        QTest::addColumn<int>("ownRules");
        QTest::addColumn<QString>("firstStepSuffix");
        const QString moved = QStringLiteral(" — bereits vorhanden, nach oben verschoben");
        QTest::newRow("at the top") << 0 << 2 << SetupViewModel::skippedSuffix;
        QTest::newRow("below an unrelated rule") << 1 << 1 << moved;
        QTest::newRow("last") << 2 << 2 << moved;
    }
    void theFilterRulesStandInThePlannedOrder()
    {
        QFETCH(int, oldAcceptAt);
        QFETCH(int, ownRules);
        QFETCH(QString, firstStepSuffix);
        QList<QJsonObject> rules{
            QJsonObject{{"chain", "input"}, {"protocol", "tcp"}, {"dst-port", "8291"}, {"action", "accept"}, {"comment", "eigene Regel"}},
            QJsonObject{{"chain", "forward"}, {"src-address", "10.9.0.0/16"}, {"action", "drop"}}};
        rules = rules.mid(0, ownRules);
        rules.insert(oldAcceptAt, QJsonObject{{"chain", "input"}, {"connection-state", "established,related"},
                                              {"action", "accept"}, {"comment", "alt"}, {"bytes", "52000"}});
        scripted->setMenu("/rest/ip/firewall/filter", rules);
        QStringList ids;
        for (const QJsonValue &rule : scripted->menu("/rest/ip/firewall/filter"))
            ids.append(rule.toObject().value(".id").toString());
        const QString oldAccept = ids.takeAt(oldAcceptAt);
        simpleDefaults();
        QList<RouterOSCommand> planned;
        for (const RouterOSCommand &command : model->plannedCommands()) {
            if (command.menuPath() == QLatin1String("/ip firewall filter"))
                planned.append(command);
        }
        QCOMPARE(planned.size(), 7);

        run();
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        const QJsonArray list = scripted->menu("/rest/ip/firewall/filter");
        QCOMPARE(list.size(), planned.size() + ownRules);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QJsonObject rule = list.at(i).toObject();
            QMap<QString, QString> fields;
            for (auto field = rule.begin(); field != rule.end(); ++field)
                fields.insert(field.key(), field.value().toString());
            const RouterOSMenuItem item(rule.value(".id").toString(), fields);
            if (i < planned.size())
                QVERIFY2(FirewallRuleLookup::isSameRule(planned.at(i), item), qPrintable(planned.at(i).cliLine()));
            else
                QCOMPARE(item.id, ids.at(i - planned.size()));
        }
        QCOMPARE(list.first().toObject().value(".id").toString(), oldAccept);
        const qsizetype firstRule = 1 + model->plannedCommands().indexOf(planned.first());
        QCOMPARE(model->progress().doneSteps.at(firstRule), planned.first().summary() + firstStepSuffix);

        // The second run finds every rule at its place.
        run();
        QVERIFY(model->didApplySuccessfully());
        for (const Request &request : writes(https->requests()))
            QVERIFY2(!request.target.startsWith("/rest/ip/firewall"), request.target.constData());
        QCOMPARE(scripted->menu("/rest/ip/firewall/filter"), list);
    }

    // A planned rule is there already when a rule of the list has every
    // field it names at the same value; the list's comment does not count.
    void aPlannedRuleIsSkippedOnlyWhenItsFieldsMatch_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value"); // a null one: the field is missing
        QTest::addColumn<bool>("skipped");
        QTest::newRow("the same rule") << QString() << QString() << true;
        QTest::newRow("another comment") << QStringLiteral("comment") << QStringLiteral("eigene Regel") << true;
        QTest::newRow("another action") << QStringLiteral("action") << QStringLiteral("reject") << false;
        QTest::newRow("no chain") << QStringLiteral("chain") << QString() << false;
    }
    void aPlannedRuleIsSkippedOnlyWhenItsFieldsMatch()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, skipped);
        isolatedLanAndVlan();
        const QList<RouterOSCommand> plan = model->plannedCommands();
        // An isolation rule: it has a comment and a position.
        const auto rule = std::find_if(plan.cbegin(), plan.cend(), [](const RouterOSCommand &command) {
            return command.menuPath() == QLatin1String("/ip firewall filter")
                   && command.arguments().contains(QStringLiteral("comment"))
                   && command.arguments().contains(QStringLiteral("place-before"));
        });
        QVERIFY(rule != plan.cend());
        QJsonObject existing;
        const QMap<QString, QString> &arguments = rule->arguments();
        for (auto argument = arguments.cbegin(); argument != arguments.cend(); ++argument) {
            if (argument.key() != QLatin1String("place-before"))
                existing.insert(argument.key(), argument.value());
        }
        if (!field.isEmpty()) {
            QVERIFY(existing.value(field).toString() != value);
            if (value.isNull())
                existing.remove(field);
            else
                existing.insert(field, value);
        }
        scripted->setMenu("/rest/ip/firewall/filter", {existing});
        run();
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        // The backup's step first, then one per planned command.
        const qsizetype index = 1 + (rule - plan.cbegin());
        QCOMPARE(model->progress().doneSteps.at(index),
                 skipped ? rule->summary() + SetupViewModel::skippedSuffix : rule->summary());
        const qsizetype plannedRules = std::count_if(plan.cbegin(), plan.cend(), [](const RouterOSCommand &command) {
            return command.menuPath() == QLatin1String("/ip firewall filter");
        });
        qsizetype sentRules = 0;
        for (const Request &request : writes(https->requests())) {
            if (request.target == "/rest/ip/firewall/filter")
                ++sentRules;
        }
        QCOMPARE(sentRules, skipped ? plannedRules - 1 : plannedRules);
    }

    void aManualBackupOf600SecondsStandsInFor601Not_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("600 s") << 600 << true;
        QTest::newRow("601 s") << 601 << false;
    }
    void aManualBackupOf600SecondsStandsInFor601Not()
    {
        QFETCH(int, age);
        QFETCH(bool, skipped);
        simpleDefaults();
        service->sessionBackup().noteManualBackup();
        clock.advance(std::chrono::seconds(age));
        run();
        QVERIFY(model->didApplySuccessfully());
        QCOMPARE(model->progress().doneSteps.first(),
                 skipped ? SetupViewModel::backupSkippedStep : SetupViewModel::backupDoneStep);
        QCOMPARE(sshd.commands().contains(exportCommand), !skipped);
        // The excuse is used up.
        QCOMPARE(service->sessionBackup().lastManualBackupDate().has_value(), !skipped);
    }

    void aRefusalStopsTheRunWithTheRoutersText()
    {
        simpleDefaults();
        scripted->setRefusal([](const Request &request) -> std::optional<QByteArray> {
            if (request.method == "PUT" && request.target == "/rest/ip/pool")
                return QByteArray("input does not match any value of ranges");
            return std::nullopt;
        });
        const qint64 generation = service->writeGeneration();
        run();
        QVERIFY(!model->didApplySuccessfully());
        QVERIFY(!model->isApplying());
        const QStringList plan = summaries(model->plannedCommands());
        QCOMPARE(model->progress().failedStep, plan.at(2));
        QCOMPARE(model->progress().completed, 3);
        QCOMPARE(model->progress().doneSteps,
                 (QStringList{SetupViewModel::backupDoneStep, plan.at(0), plan.at(1)}));
        QVERIFY2(model->applyError()->contains(QLatin1String("input does not match any value of ranges")),
                 qPrintable(*model->applyError()));
        // Nothing after the refused command was sent.
        QCOMPARE(writes(https->requests()).size(), 3);
        QCOMPARE(service->activeWriteCount(), 0);
        QCOMPARE(service->writeGeneration(), generation + 1);
    }

    // A refused address counts as done only when the router's list then
    // shows it on its interface; any other refusal stops the run with the
    // router's words.
    void anAddressThatExistsCountsAsDone_data()
    {
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<QString>("interfaceThere"); // null: no such address
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("already there") << QByteArray("already have such address") << QStringLiteral("bridge") << true;
        QTest::newRow("on another interface") << QByteArray("already have such address") << QStringLiteral("ether2") << false;
        QTest::newRow("no such interface") << QByteArray("input does not match any value of interface") << QString() << false;
        QTest::newRow("expected end of command") << QByteArray("expected end of command") << QString() << false;
    }
    void anAddressThatExistsCountsAsDone()
    {
        QFETCH(QByteArray, refusal);
        QFETCH(QString, interfaceThere);
        QFETCH(bool, succeeds);
        simpleDefaults();
        const QList<RouterOSCommand> plan = model->plannedCommands();
        const auto address = std::find_if(plan.cbegin(), plan.cend(), [](const RouterOSCommand &command) {
            return command.menuPath() == QLatin1String("/ip address");
        });
        QVERIFY(address != plan.cend());
        QCOMPARE(address->arguments().value(QStringLiteral("interface")), QStringLiteral("bridge"));
        if (!interfaceThere.isNull())
            scripted->setMenu("/rest/ip/address", {QJsonObject{{"address", address->arguments().value(QStringLiteral("address"))},
                                                               {"interface", interfaceThere}}});
        scripted->setRefusal([refusal](const Request &request) -> std::optional<QByteArray> {
            if (request.method == "PUT" && request.target == "/rest/ip/address")
                return refusal;
            return std::nullopt;
        });
        run();
        QCOMPARE(model->didApplySuccessfully(), succeeds);
        if (succeeds)
            return;
        QCOMPARE(model->progress().failedStep, address->summary());
        QVERIFY2(model->applyError()->contains(QString::fromUtf8(refusal)), qPrintable(*model->applyError()));
        QCOMPARE(writes(https->requests()).last().target, QByteArray("/rest/ip/address"));
    }

    void aFailedBackupSendsNothing()
    {
        simpleDefaults();
        const SSHTestAnswer refused = SSHTestAnswer::output("failure: not enough permissions\r\n", 1);
        sshd.setAnswer(exportCommand, refused);
        sshd.setAnswer(QStringLiteral("/export terse"), refused);
        run();
        sshd.setAnswer(exportCommand, SSHTestAnswer::output("# model = C52iG\r\n"));
        sshd.setAnswer(QStringLiteral("/export terse"), SSHTestAnswer::output("# model = C52iG\r\n"));
        QCOMPARE(model->progress().failedStep, SetupViewModel::backupStep);
        QVERIFY(model->applyError());
        QVERIFY(writes(https->requests()).isEmpty());
        QCOMPARE(service->activeWriteCount(), 0);
    }

    void pppoeIsSentWithItsNameRouteAndDns()
    {
        simpleDefaults();
        WanConfig wan = model->wanConfig();
        wan.mode = WanConnectionMode::pppoe;
        wan.pppoeUsername = QStringLiteral("kunde@dsl");
        wan.pppoePassword = QStringLiteral("geheim");
        model->setWanConfig(wan);
        run();
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        const QList<Request> sent = writes(https->requests());
        QCOMPARE(sent.first().target, QByteArray("/rest/interface/pppoe-client"));
        const QJsonObject dialIn = body(sent.first());
        QCOMPARE(dialIn.value("name").toString(), QStringLiteral("pppoe-out1"));
        QCOMPARE(dialIn.value("add-default-route").toString(), QStringLiteral("yes"));
        QCOMPARE(dialIn.value("use-peer-dns").toString(), QStringLiteral("yes"));
        QCOMPARE(dialIn.value("password").toString(), QStringLiteral("geheim"));
        int wanRules = 0;
        for (const Request &request : sent) {
            const QJsonObject rule = body(request);
            if (request.target == "/rest/ip/firewall/nat") {
                QCOMPARE(rule.value("out-interface").toString(), QStringLiteral("pppoe-out1"));
                ++wanRules;
            }
            if (rule.contains("in-interface")) {
                QCOMPARE(rule.value("in-interface").toString(), QStringLiteral("pppoe-out1"));
                ++wanRules;
            }
        }
        QCOMPARE(wanRules, 4);
        // The password stands in no line the user or a log sees.
        for (const QString &line : model->progress().doneSteps)
            QVERIFY(!line.contains(QLatin1String("geheim")));
        for (const RouterOSCommand &command : model->plannedCommands())
            QVERIFY(!command.displayLine().contains(QLatin1String("geheim")));
    }

    // The lock-out drop lands on the isolated network only, never on the
    // one this program reaches the router through; then the flush.
    void isolationNeverLocksTheProgramOut()
    {
        isolatedLanAndVlan();
        QCOMPARE(model->managementAccess().adminInterfaces, QSet<QString>{"bridge"});
        QCOMPARE(model->totalApplySteps(), model->plannedCommands().size() + 2);

        run();
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));
        QStringList inputDrops;
        for (const Request &request : writes(https->requests())) {
            const QJsonObject rule = body(request);
            if (request.target == "/rest/ip/firewall/filter" && rule.value("chain") == QStringLiteral("input")
                && rule.contains("dst-port"))
                inputDrops << rule.value("in-interface").toString() + QLatin1Char(' ') + rule.value("dst-port").toString();
        }
        QCOMPARE(inputDrops, QStringList{"vlan20 443,22"});
        QCOMPARE(model->progress().doneSteps.last(),
                 QStringLiteral("Bestehende Verbindungen zwischen \"bridge\" und \"vlan20\" trennen…"));
        QVERIFY(sshd.commands().join(QLatin1Char('\n')).contains(
            QStringLiteral("/ip firewall connection remove [find where (src-address in 192.168.88.0/24) and "
                           "(dst-address in 192.168.20.0/24)]")));
    }

    void withUnknownAdminInterfacesNoNetworkIsLockedOut()
    {
        scripted->setMenu("/rest/ip/service", {QJsonObject{{"name", "www-ssl"}, {"port", "443"}}});
        model->setMode(SetupMode::expert);
        model->goNext();
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.isolated = true;
        model->updateLan(lan);
        model->addLan();
        model->setFirewallSectionEnabled(true);
        QVERIFY(waitUntil([this] { return !model->isLoadingFirewallRuleCounts(); }));
        QVERIFY(model->managementAccess().adminInterfaces.isEmpty());
        for (const RouterOSCommand &command : model->plannedCommands())
            QVERIFY2(!command.arguments().contains(QStringLiteral("dst-port")), qPrintable(command.cliLine()));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSetupViewModelApply)
#include "tst_SetupViewModelApply.moc"
