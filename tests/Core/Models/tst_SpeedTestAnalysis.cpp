#include "Core/Models/SpeedTestAnalysis.h"
#include "support/TestEnvironment.h"

#include <QTest>

Q_DECLARE_METATYPE(SpeedTestResult)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<SpeedTestAnalysis::Limit>)

namespace {

using Limit = SpeedTestAnalysis::Limit;
using Tone = SpeedTestAnalysis::Bar::Tone;

SpeedTestResult result(double download, std::optional<double> plan = {}, std::optional<double> wanPort = {},
                       std::optional<double> macLink = {}, std::optional<double> router = {})
{
    SpeedTestResult value;
    value.downloadMbps = download;
    value.planDownloadMbps = plan;
    value.wanPortMbps = wanPort;
    value.macLinkMbps = macLink;
    value.routerDownloadMbps = router;
    if (macLink)
        value.macLink = QStringLiteral("WLAN");
    return value;
}

} // namespace

class TestSpeedTestAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void limitRawValues()
    {
        QCOMPARE(SpeedTestAnalysis::rawValue(Limit::wanPort), QStringLiteral("Internet-Port des Routers"));
        QCOMPARE(SpeedTestAnalysis::limit(QStringLiteral("Tarif")), std::optional<Limit>(Limit::plan));
        QCOMPARE(SpeedTestAnalysis::limit(QStringLiteral("Netzwerkanschluss des Macs")),
                 std::optional<Limit>(Limit::macLink));
        QVERIFY(!SpeedTestAnalysis::limit(QStringLiteral("tarif")));
    }

    void smallestCeilingWins_data()
    {
        QTest::addColumn<SpeedTestResult>("input");
        QTest::addColumn<std::optional<double>>("possible");
        QTest::addColumn<std::optional<Limit>>("limit");
        QTest::addColumn<std::optional<double>>("share");

        QTest::newRow("no ceiling") << result(80) << std::optional<double>() << std::optional<Limit>()
                                    << std::optional<double>();
        QTest::newRow("all zero") << result(80, 0, 0, 0) << std::optional<double>() << std::optional<Limit>()
                                  << std::optional<double>();
        QTest::newRow("plan smallest") << result(87.4, 100, 1000, 866.7) << std::optional<double>(100)
                                       << std::optional<Limit>(Limit::plan) << std::optional<double>(0.874);
        QTest::newRow("equal plan and port") << result(50, 100, 100) << std::optional<double>(100)
                                             << std::optional<Limit>(Limit::plan) << std::optional<double>(0.5);
        QTest::newRow("equal port and link") << result(500, {}, 1000, 1000) << std::optional<double>(1000)
                                             << std::optional<Limit>(Limit::wanPort) << std::optional<double>(0.5);
        QTest::newRow("link smallest") << result(200, 500, 1000, 400) << std::optional<double>(400)
                                       << std::optional<Limit>(Limit::macLink) << std::optional<double>(0.5);
        QTest::newRow("above the plan") << result(120, 100) << std::optional<double>(100)
                                        << std::optional<Limit>(Limit::plan) << std::optional<double>(1.2);
    }

    void smallestCeilingWins()
    {
        QFETCH(SpeedTestResult, input);
        QFETCH(std::optional<double>, possible);
        QFETCH(std::optional<Limit>, limit);
        QFETCH(std::optional<double>, share);
        const SpeedTestAnalysis analysis(input);
        QCOMPARE(analysis.possibleMbps(), possible);
        QCOMPARE(analysis.limit(), limit);
        QCOMPARE(analysis.share().has_value(), share.has_value());
        if (share)
            QVERIFY(qFuzzyCompare(*analysis.share(), *share));
    }

    void macPathSlowerAboveOnePointThree()
    {
        QVERIFY(!SpeedTestAnalysis(result(100, {}, {}, {}, 130)).macPathSlower());
        QVERIFY(SpeedTestAnalysis(result(100, {}, {}, {}, 130.1)).macPathSlower());
        QVERIFY(!SpeedTestAnalysis(result(100)).macPathSlower());
    }

    void verdict_data()
    {
        QTest::addColumn<SpeedTestResult>("input");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");

        QTest::newRow("the example") << result(87.4, 100, 1000, 866.7) << QStringLiteral("de")
                                     << QStringLiteral("Du bekommst 87 % von möglichen 100 Mbit/s. Begrenzung: Tarif.");
        QTest::newRow("the example with the router")
            << result(87.4, 100, 1000, 866.7, 250) << QStringLiteral("de")
            << QStringLiteral("Du bekommst 87 % von möglichen 100 Mbit/s. Begrenzung: Tarif. Der Router selbst misst "
                              "deutlich mehr als dieser Computer: Die Strecke zwischen Router und Computer (oft das WLAN) "
                              "bremst.");
        QTest::newRow("no ceiling") << result(50) << QStringLiteral("de")
                                    << QStringLiteral("Trag deinen Tarif ein, dann zeigt der Vergleich, wie viel davon ankommt.");
        QTest::newRow("half rounds away from zero") << result(87.5, 100) << QStringLiteral("de")
                                                    << QStringLiteral("Du bekommst 88 % von möglichen 100 Mbit/s. Begrenzung: Tarif.");
        QTest::newRow("port slower than the plan")
            << result(90, 250, 99.5) << QStringLiteral("de")
            << QStringLiteral("Du bekommst 90 % von möglichen 99.5 Mbit/s. Begrenzung: Internet-Port des Routers. "
                              "Der Internet-Port des Routers ist langsamer als dein Tarif; mehr kommt über diesen "
                              "Router nicht an.");
        QTest::newRow("port limit without a plan") << result(500, {}, 1000) << QStringLiteral("de")
                                                   << QStringLiteral("Du bekommst 50 % von möglichen 1000 Mbit/s. "
                                                                     "Begrenzung: Internet-Port des Routers.");
        QTest::newRow("above the plan") << result(120, 100) << QStringLiteral("de")
                                        << QStringLiteral("Du bekommst 120 % von möglichen 100 Mbit/s. Begrenzung: Tarif.");
    }

    void verdict()
    {
        QFETCH(SpeedTestResult, input);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(SpeedTestAnalysis::verdict(input, language), text);
    }

    void verdictInEnglishKeepsTheNumbers()
    {
        const QString text = SpeedTestAnalysis::verdict(result(87.4, 100), QStringLiteral("en"));
        QVERIFY2(text.contains(QStringLiteral(" 87 % ")) && text.contains(QStringLiteral(" 100 Mbit/s.")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Begrenzung")), qPrintable(text));
    }

    void comparisonBars()
    {
        SpeedTestResult full = result(87.4, 0, 1000, 866.7, 250);
        full.wanInterface = QStringLiteral("ether1");
        const QList<SpeedTestAnalysis::Bar> bars = SpeedTestAnalysis::comparisonBars(full, QStringLiteral("de"));
        const QList<SpeedTestAnalysis::Bar> expected{
            {QStringLiteral("Tarif"), 0, Tone::grey},
            {QStringLiteral("Internet-Port des Routers (ether1)"), 1000, Tone::grey},
            {QStringLiteral("Netzwerkanschluss dieses Computers (WLAN)"), 866.7, Tone::grey},
            {QStringLiteral("Gemessen am Router"), 250, Tone::teal},
            {QStringLiteral("Gemessen an diesem Computer"), 87.4, Tone::blue},
        };
        QCOMPARE(bars, expected);

        SpeedTestResult bare = result(40, {}, 100);
        const QList<SpeedTestAnalysis::Bar> few = SpeedTestAnalysis::comparisonBars(bare, QStringLiteral("de"));
        QCOMPARE(few.size(), 2);
        QCOMPARE(few.first().title, QStringLiteral("Internet-Port des Routers"));
        QCOMPARE(few.last().title, QStringLiteral("Gemessen an diesem Computer"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSpeedTestAnalysis)
#include "tst_SpeedTestAnalysis.moc"
