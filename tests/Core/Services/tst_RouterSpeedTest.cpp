#include "Core/Services/CloudflareSpeedTest.h"
#include "Core/Services/RouterSpeedTest.h"
#include "Core/Models/TextLines.h"
#include "support/TestEnvironment.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<qint64>)

using Pairs = QMap<QString, QString>;

// The readers of the router's answers and of the speed-test service's trace.
class TestRouterSpeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyValuesByLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Pairs>("pairs");
        QTest::newRow("last wins, value keeps =") << QStringLiteral("a=1\nb=2=3\na=4") << Pairs{{"a", "4"}, {"b", "2=3"}};
        QTest::newRow("nothing usable") << QStringLiteral("k=\n=v\nplain") << Pairs{};
        QTest::newRow("leading equals") << QStringLiteral("==x=y") << Pairs{{"x", "y"}};
        QTest::newRow("blanks kept") << QStringLiteral("k = v") << Pairs{{"k ", " v"}};
        QTest::newRow("CR LF and other breaks") << QStringLiteral("  a=1\r\nb=2\u2028c=3\u0085d=4\x0b") << Pairs{
            {"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    }

    void keyValuesByLines()
    {
        QFETCH(QString, text);
        QFETCH(Pairs, pairs);
        QCOMPARE(CloudflareSpeedTest::keyValues(text, TextLines::isLineBreak), pairs);
    }

    void keyValuesBySemicolons()
    {
        QCOMPARE(CloudflareSpeedTest::keyValues(QStringLiteral("status=finished;;downloaded=1953;x"),
                                                [](QChar c) { return c == QLatin1Char(';'); }),
                 (Pairs{{"status", "finished"}, {"downloaded", "1953"}}));
    }

    void interfaceFromGateway_data()
    {
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<std::optional<QString>>("interface");
        QTest::newRow("address%interface") << QStringLiteral("192.168.88.1%ether1\n") << std::optional<QString>("ether1");
        QTest::newRow("CR LF and blanks") << QStringLiteral("  10.0.0.1%pppoe-out1\r\n") << std::optional<QString>("pppoe-out1");
        QTest::newRow("last percent") << QStringLiteral("fe80::1%vlan%sfp-sfpplus1") << std::optional<QString>("sfp-sfpplus1");
        QTest::newRow("ends in percent") << QStringLiteral("192.168.1.1%") << std::optional<QString>();
        QTest::newRow("no percent") << QStringLiteral("192.168.1.1") << std::optional<QString>();
        QTest::newRow("blank in name") << QStringLiteral("192.168.1.1%ether 1") << std::optional<QString>();
        QTest::newRow("underscore") << QStringLiteral("192.168.1.1%wan_1") << std::optional<QString>();
        QTest::newRow("command in name") << QStringLiteral("1.1.1.1%e1;/system/reboot") << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
    }

    void interfaceFromGateway()
    {
        QFETCH(QString, gateway);
        QFETCH(std::optional<QString>, interface);
        QCOMPARE(RouterSpeedTest::interface(gateway), interface);
    }

    void linkRate_data()
    {
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<std::optional<double>>("rate");
        const QString head = QStringLiteral("                      name: ether1\r\n                    status: link-ok\r\n"
                                            "          auto-negotiation: done\r\n");
        QTest::newRow("1Gbps") << head + QStringLiteral("                      rate: 1Gbps\r\n       full-duplex: yes\r\n")
                               << std::optional<double>(1000);
        QTest::newRow("2.5Gbps") << head + QStringLiteral("rate: 2.5Gbps") << std::optional<double>(2500);
        QTest::newRow("100Mbps") << QStringLiteral("rate: 100Mbps") << std::optional<double>(100);
        QTest::newRow("unit M") << QStringLiteral("rate: 10M") << std::optional<double>();
        QTest::newRow("no rate line") << head << std::optional<double>();
        QTest::newRow("only the first rate line") << QStringLiteral("rate: unknown\nrate: 1Gbps") << std::optional<double>();
        QTest::newRow("two points") << QStringLiteral("rate: 1.2.5Gbps") << std::optional<double>();
        QTest::newRow("colon last") << QStringLiteral("rate:") << std::optional<double>();
        QTest::newRow("beyond a double") << QStringLiteral("rate: ") + QString(306, QLatin1Char('9')) + QStringLiteral("Gbps")
                                          << std::optional<double>();
        QTest::newRow("not the start") << QStringLiteral("  supported: rate: 1Gbps") << std::optional<double>();
    }

    void linkRate()
    {
        QFETCH(QString, monitor);
        QFETCH(std::optional<double>, rate);
        QCOMPARE(RouterSpeedTest::linkRateMbps(monitor), rate);
    }

    void downloadedBytes_data()
    {
        QTest::addColumn<QString>("fetch");
        QTest::addColumn<std::optional<qint64>>("bytes");
        QTest::newRow("finished") << QStringLiteral("status=finished;downloaded=1953") << std::optional<qint64>(1999872);
        QTest::newRow("router form") << QStringLiteral("downloaded=4883;duration=00:00:02;status=finished;total=4883\r\n")
                                     << std::optional<qint64>(4883 * 1024);
        QTest::newRow("plus sign") << QStringLiteral("status=finished;downloaded=+2") << std::optional<qint64>(2048);
        QTest::newRow("still downloading") << QStringLiteral("status=downloading;downloaded=100") << std::optional<qint64>();
        QTest::newRow("no count") << QStringLiteral("status=finished") << std::optional<qint64>();
        QTest::newRow("not a whole number") << QStringLiteral("status=finished;downloaded=1.5") << std::optional<qint64>();
        QTest::newRow("beyond 64 bits") << QStringLiteral("status=finished;downloaded=9223372036854775807")
                                        << std::optional<qint64>();
        QTest::newRow("negative") << QStringLiteral("status=finished;downloaded=-5") << std::optional<qint64>();
        QTest::newRow("device mode") << QStringLiteral("failure: not allowed by device-mode") << std::optional<qint64>();
    }

    void downloadedBytes()
    {
        QFETCH(QString, fetch);
        QFETCH(std::optional<qint64>, bytes);
        QCOMPARE(RouterSpeedTest::downloadedBytes(fetch), bytes);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterSpeedTest)
#include "tst_RouterSpeedTest.moc"
