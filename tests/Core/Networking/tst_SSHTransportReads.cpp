#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SSHError.h"
#include "Core/Networking/SSHTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace std::chrono_literals;
using Fields = QMap<QString, QString>;

namespace {

struct Reply
{
    QString command;
    QByteArray output;
    int exitCode = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<Reply>)
Q_DECLARE_METATYPE(RouterOSMenuItemList)

class TestSSHTransportReads : public QObject, SSHTransportFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        KESTRUNE_START_SSHD(m_server);
        m_transport = connectedTransport(m_server);
    }

    void cleanupTestCase() { closeTransport(); }

    void init() { resetServer(); }

    void menuWithIdsIsReadWithOneCommand()
    {
        m_server.setAnswer("/ip address print without-paging terse show-ids",
                            SSHTestAnswer::output(
                                "*1     address=192.168.88.1/24 network=192.168.88.0 interface=bridge lan "
                                "comment=LAN side \"main\" = primary\r\n"
                                "*80000004 XD address=10.0.0.1/8 network=10.0.0.0 interface=ether1\r\n"));
        const RouterOSMenuItemList items = awaitValue(m_transport->fetchMenuItems("/ip address"));
        QCOMPARE(m_server.commands(), QStringList{"/ip address print without-paging terse show-ids"});
        QCOMPARE(items, (RouterOSMenuItemList{
                            {"*1", Fields{{"address", "192.168.88.1/24"},
                                          {"network", "192.168.88.0"},
                                          {"interface", "bridge lan"},
                                          {"comment", "LAN side \"main\" = primary"}}},
                            {"*80000004", Fields{{"address", "10.0.0.1/8"},
                                                 {"network", "10.0.0.0"},
                                                 {"interface", "ether1"},
                                                 {"disabled", "yes"},
                                                 {"dynamic", "yes"}}}}));
    }

    void menuFallbacks_data()
    {
        QTest::addColumn<QList<Reply>>("replies");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<RouterOSMenuItemList>("items");

        const QString a = QStringLiteral("/ip route print without-paging terse show-ids");
        const QString b = QStringLiteral("/ip route print without-paging terse");
        const QString ids = QStringLiteral(":put [/ip route find]");
        const QString c = QStringLiteral("/ip route print without-paging");
        const QByteArray rows = " 0  A S dst-address=0.0.0.0/0 gateway=10.0.0.1\r\n"
                                " 1 ADC dst-address=192.168.88.0/24 gateway=bridge\r\n";

        QTest::newRow("show-ids refused: ids from find")
            << QList<Reply>{{a, "expected end of command (line 1 column 37)\r\n", 1}, {b, rows}, {ids, "*1;*80000002\r\n"}}
            << QStringList{a, b, ids}
            << RouterOSMenuItemList{{"*1", Fields{{"dst-address", "0.0.0.0/0"}, {"gateway", "10.0.0.1"}}},
                                       {"*80000002", Fields{{"dst-address", "192.168.88.0/24"},
                                                            {"gateway", "bridge"},
                                                            {"dynamic", "yes"}}}};
        QTest::newRow("fewer ids than items")
            << QList<Reply>{{a, "bad parameter\r\n", 1}, {b, rows}, {ids, "*1\r\n"}}
            << QStringList{a, b, ids}
            << RouterOSMenuItemList{{"*1", Fields{{"dst-address", "0.0.0.0/0"}, {"gateway", "10.0.0.1"}}},
                                       {"row-1", Fields{{"dst-address", "192.168.88.0/24"},
                                                        {"gateway", "bridge"},
                                                        {"dynamic", "yes"}}}};
        // RouterOS 7 prints a set yes/no property of the menu as a bare word.
        const QByteArray route = "*80000003  As dst-address=10.98.0.0/16 routing-table=main blackhole immediate-gw= "
                                 "comment=old route disabled\r\n";
        const Fields blackhole{{"dst-address", "10.98.0.0/16"},
                               {"routing-table", "main"},
                               {"blackhole", "yes"},
                               {"immediate-gw", ""},
                               {"comment", "old route disabled"}};
        QTest::newRow("bare yes/no word, with ids")
            << QList<Reply>{{a, route}} << QStringList{a}
            << RouterOSMenuItemList{{"*80000003", blackhole}};
        QTest::newRow("bare yes/no word, ids from find")
            << QList<Reply>{{a, "bad parameter\r\n", 1}, {b, route}, {ids, "*80000003\r\n"}}
            << QStringList{a, b, ids}
            << RouterOSMenuItemList{{"*80000003", blackhole}};
        QTest::newRow("terse refused in both forms: one item")
            << QList<Reply>{{a, "expected end of command\r\n", 1}, {b, "expected end of command\r\n", 1},
                            {c, "        mode: home\r\n    scheduler: no\r\n  at: 12:30:00\r\n"}}
            << QStringList{a, b, c}
            << RouterOSMenuItemList{{"singleton", Fields{{"mode", "home"}, {"scheduler", "no"}, {"at", "12:30:00"}}}};
        QTest::newRow("terse refused in the output")
            << QList<Reply>{{a, "bad parameter terse\r\n"}, {b, "bad parameter terse\r\n"}, {c, "enabled: yes\r\n"}}
            << QStringList{a, b, c}
            << RouterOSMenuItemList{{"singleton", Fields{{"enabled", "yes"}}}};
    }
    void menuFallbacks()
    {
        QFETCH(QList<Reply>, replies);
        QFETCH(QStringList, commands);
        QFETCH(RouterOSMenuItemList, items);
        for (const Reply &reply : replies)
            m_server.setAnswer(reply.command, SSHTestAnswer::output(reply.output, reply.exitCode));
        QCOMPARE(awaitValue(m_transport->fetchMenuItems("/ip route")), items);
        QCOMPARE(m_server.commands(), commands);
    }

    void menuReadStopsAtOtherFailures()
    {
        const QString a = QStringLiteral("/ip pool print without-paging terse show-ids");
        const QString b = QStringLiteral("/ip pool print without-paging terse");
        m_server.setAnswer(a, SSHTestAnswer::output("", 1));
        m_server.setAnswer(b, SSHTestAnswer::output("no such item\r\n", 1));
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->fetchMenuItems("/ip pool")));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(
                             QStringLiteral("RouterOS meldete Fehler (Exit-Code 1) für \"%1\": no such item").arg(b)));
        QCOMPARE(m_server.commands(), (QStringList{a, b}));
    }

    void menuReadTimeoutIsNotRetried()
    {
        ManualClock clock;
        auto transport = connectedTransport(m_server, clock);
        m_server.clearLogs();
        const QString a = QStringLiteral("/interface wifi print without-paging terse show-ids");
        m_server.setAnswer(a, SSHTestAnswer().waitForGate("wifi"));
        auto outcome = startInBackground(transport->fetchMenuItems("/interface wifi"));
        QVERIFY(waitUntil([&] { return m_server.commands().contains(a); }));
        QVERIFY(advanceUntil(clock, 30s, [&outcome] { return outcome->done; }, 2));
        const auto error = exceptionAs<RouterOSError>(outcome->error);
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::transportUnavailable(
                             QStringLiteral("Zeitüberschreitung (30s) — Router antwortet nicht.")));
        m_server.openGate("wifi");
        QCOMPARE(m_server.commands(), QStringList{a});
        awaitValue(transport->disconnect());
    }

    void menuPathThatIsNoPlainWordIsNotSent()
    {
        const auto error = exceptionAs<RouterOSError>(
            awaitFailure(m_transport->fetchMenuItems("/ip address; /system reboot")));
        QVERIFY(error && error->kind() == RouterOSError::Kind::invalidResponse);
        QCOMPARE(m_server.commands(), QStringList());
    }

    void deviceInfoAndInterfaces()
    {
        m_server.setAnswer("/system resource print without-paging",
                            SSHTestAnswer::output("                   uptime: 3d21:09:59\r\n"
                                                  "                  version: 7.24.5 (stable)\r\n"
                                                  "               board-name: hAP ax^2\r\n"));
        m_server.setAnswer("/interface print without-paging terse",
                            SSHTestAnswer::output(" 0  R  name=ether1 type=ether mac-address=48:A9:8A:00:00:01\r\n"
                                                  " 1  X  name=wifi 2 type=wifi\r\n"));
        QCOMPARE(awaitValue(m_transport->fetchDeviceInfo()),
                 (RouterDeviceInfo{"hAP ax^2", "7.24.5 (stable)", "unbekannt", "3d21:09:59"}));
        QCOMPARE(awaitValue(m_transport->fetchInterfaces()),
                 (QList<NetworkInterface>{{"ether1", "ether", true, false, QStringLiteral("48:A9:8A:00:00:01")},
                                          {"wifi 2", "wifi", false, true, std::nullopt}}));
    }

    void firewallCounts_data()
    {
        QTest::addColumn<QByteArray>("filter");
        QTest::addColumn<QByteArray>("nat");
        QTest::addColumn<bool>("readable");
        QTest::newRow("numbers") << QByteArray("12\r\n") << QByteArray("0\n") << true;
        QTest::newRow("not a number") << QByteArray("12\r\n") << QByteArray("syntax error\r\n") << false;
        QTest::newRow("nothing") << QByteArray("") << QByteArray("3") << false;
    }
    void firewallCounts()
    {
        QFETCH(QByteArray, filter);
        QFETCH(QByteArray, nat);
        QFETCH(bool, readable);
        m_server.setAnswer("/ip firewall filter print count-only", SSHTestAnswer::output(filter));
        m_server.setAnswer("/ip firewall nat print count-only", SSHTestAnswer::output(nat));
        auto task = m_transport->fetchFirewallRuleCounts();
        if (readable) {
            QCOMPARE(awaitValue(std::move(task)), (FirewallRuleCounts{12, 0}));
            return;
        }
        // Never "0 rules" for an answer that is no count.
        const auto error = exceptionAs<RouterOSError>(awaitFailure(std::move(task)));
        QVERIFY(error && error->kind() == RouterOSError::Kind::invalidResponse);
    }

    void fieldValues()
    {
        const QString script = QStringLiteral(
            ":foreach i in=[/interface bridge port find disabled=yes] do={:put [/interface bridge port get $i interface]}");
        m_server.setAnswer(script, SSHTestAnswer::output("ether2\r\n  ether3 \r\n\r\nether2\r\n"));
        QCOMPARE(awaitValue(m_transport->fetchFieldValues("/interface bridge port", "disabled", "yes", "interface")),
                 (QSet<QString>{"ether2", "ether3"}));

        // Other values are quoted and escaped, a line break included.
        QCOMPARE(awaitValue(m_transport->fetchFieldValues("/ip dhcp-server lease", "comment",
                                                          "a \"b\" $c \\d\ne", "address")),
                 QSet<QString>());
        QCOMPARE(m_server.commands().last(),
                 QStringLiteral(":foreach i in=[/ip dhcp-server lease find comment=\"a \\\"b\\\" \\$c \\\\d\\ne\"] "
                                "do={:put [/ip dhcp-server lease get $i address]}"));
    }

    void diagnosticCommandKeepsItsOutput()
    {
        m_server.setAnswer("/ping 10.9.9.9 count=1",
                            SSHTestAnswer::output("  SEQ HOST      SIZE TTL TIME  STATUS\r\n    0 10.9.9.9                 timeout\r\n", 1));
        m_server.setAnswer("/ping nowhere count=1", SSHTestAnswer::output("", 1));
        QCOMPARE(awaitValue(m_transport->runDiagnosticCommand("/ping 10.9.9.9 count=1")),
                 QStringLiteral("  SEQ HOST      SIZE TTL TIME  STATUS\r\n    0 10.9.9.9                 timeout\r\n"));
        const auto error = exceptionAs<RouterOSError>(awaitFailure(m_transport->runDiagnosticCommand("/ping nowhere count=1")));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(
                             QStringLiteral("RouterOS meldete Fehler (Exit-Code 1) für \"/ping nowhere count=1\"")));
    }

    // Output past the limit ends the read with a clear error; the session
    // goes on serving the next command.
    void outputPastTheLimitFails()
    {
        const QString listing = QStringLiteral("/ip address print without-paging terse show-ids");
        m_server.setAnswer(listing, SSHTestAnswer().filler(RouterOSTransport::maximumReplyBytes + 1));
        const auto error = exceptionAs<SSHError>(awaitFailure(m_transport->fetchMenuItems("/ip address")));
        QVERIFY(error);
        QCOMPARE(error->kind(), SSHError::Kind::requestFailed);
        QCOMPARE(error->errorDescription(), RouterOSTransport::replyTooLargeText());
        QCOMPARE(m_server.commands(), QStringList{listing});

        m_server.setAnswer("/system resource print without-paging", SSHTestAnswer::output("version: 7.16\r\n"));
        QCOMPARE(awaitValue(m_transport->fetchDeviceInfo()).routerOSVersion, QStringLiteral("7.16"));
    }

    void exportFallsBackWithoutSecrets()
    {
        m_server.setAnswer("/export terse show-sensitive", SSHTestAnswer::output("expected end of command\r\n", 1));
        m_server.setAnswer("/export terse", SSHTestAnswer::output("# 2024-01-01 by RouterOS 6.49\r\n/ip address add address=192.168.88.1/24\r\n"));
        QCOMPARE(awaitValue(m_transport->exportConfiguration()),
                 QByteArray("# 2024-01-01 by RouterOS 6.49\r\n/ip address add address=192.168.88.1/24\r\n"));
        QCOMPARE(m_server.commands(), (QStringList{"/export terse show-sensitive", "/export terse"}));
    }

    void theExportIsValidUtf8()
    {
        // As a backup file keeps it: malformed bytes become U+FFFD, a split
        // character stays whole.
        m_server.setAnswer("/export terse show-sensitive",
                           SSHTestAnswer().out("# K\xf6ln\r\n/system identity set name=Gr\xc3").out("\xbc\xc3\x9f" "e\r\n"));
        QCOMPARE(awaitValue(m_transport->exportConfiguration()),
                 QByteArray("# K\xef\xbf\xbdln\r\n/system identity set name=Gr\xc3\xbc\xc3\x9f" "e\r\n"));
    }

    void exportHasItsOwnLimit()
    {
        ManualClock clock;
        auto transport = connectedTransport(m_server, clock);
        m_server.setAnswer("/export terse show-sensitive", SSHTestAnswer().waitForGate("export"));
        auto outcome = startInBackground(transport->exportConfiguration());
        QVERIFY(waitUntil([this] { return m_server.commands().contains("/export terse show-sensitive"); }));
        QVERIFY(waitUntil([&clock] { return clock.pendingSleepCount() == 1; }));
        clock.advance(239s);
        QVERIFY(advanceUntil(clock, 1s, [&outcome] { return outcome->done; }, 2));
        const auto error = exceptionAs<RouterOSError>(outcome->error);
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::transportUnavailable(
                             QStringLiteral("Zeitüberschreitung (240s) — Router antwortet nicht.")));
        m_server.openGate("export");
        awaitValue(transport->disconnect());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSSHTransportReads)
#include "tst_SSHTransportReads.moc"
