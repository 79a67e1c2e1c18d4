#include "Core/Models/RouterOSDuration.h"
#include "support/TestEnvironment.h"

#include <QTest>

Q_DECLARE_METATYPE(RouterOSDuration)

namespace {

const QString unreadable = QStringLiteral("Ungültig. Erwartet: eine Zeitspanne wie 1d2h30m10s oder eine Zahl von Sekunden, z.B. 90.");
const QString negative = QStringLiteral("Ungültig. Eine Zeitspanne kann nicht negativ sein.");
const QString twice = QStringLiteral("Ungültig. Jede Einheit (d, h, m, s) darf nur einmal vorkommen.");
const QString tooLarge = QStringLiteral("Ungültig. Die Zeitspanne ist zu groß.");

RouterOSDuration parts(qint64 days, qint64 hours, qint64 minutes, qint64 seconds)
{
    return RouterOSDuration{days, hours, minutes, seconds};
}

} // namespace

class TestRouterOSDuration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RouterOSDuration>("duration");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty") << "" << parts(0, 0, 0, 0) << "";
        QTest::newRow("blanks only") << " \t " << parts(0, 0, 0, 0) << "";
        QTest::newRow("seconds") << "10s" << parts(0, 0, 0, 10) << "";
        QTest::newRow("minutes") << "5m" << parts(0, 0, 5, 0) << "";
        QTest::newRow("hours") << "12h" << parts(0, 12, 0, 0) << "";
        QTest::newRow("days") << "1d" << parts(1, 0, 0, 0) << "";
        QTest::newRow("all four") << "1d2h3m4s" << parts(1, 2, 3, 4) << "";
        QTest::newRow("any order") << "2h1d" << parts(1, 2, 0, 0) << "";
        QTest::newRow("blanks around") << "\t1d " << parts(1, 0, 0, 0) << "";
        QTest::newRow("beyond a step range") << "400d" << parts(400, 0, 0, 0) << "";
        QTest::newRow("number of seconds") << "90" << parts(0, 0, 1, 30) << "";
        QTest::newRow("one hour of seconds") << "3600" << parts(0, 1, 0, 0) << "";
        QTest::newRow("a bit of each") << "90061" << parts(1, 1, 1, 1) << "";
        QTest::newRow("plus sign") << "+90" << parts(0, 0, 1, 30) << "";
        QTest::newRow("zero") << "0" << parts(0, 0, 0, 0) << "";
        QTest::newRow("largest seconds") << "9223372036854775807"
                                         << parts(106751991167300, 15, 30, 7) << "";
        // What the four parts cannot hold is refused, never read in part.
        QTest::newRow("negative seconds") << "-90" << parts(0, 0, 0, 0) << negative;
        QTest::newRow("unit twice") << "1h1h" << parts(0, 0, 0, 0) << twice;
        // Weeks and the clock form hold the same span in the four parts.
        QTest::newRow("weeks") << "1w2d" << parts(9, 0, 0, 0) << "";
        QTest::newRow("weeks and days") << "1w3d" << parts(10, 0, 0, 0) << "";
        QTest::newRow("weeks alone") << "2w" << parts(14, 0, 0, 0) << "";
        QTest::newRow("weeks then hours") << "1w2d3h4m5s" << parts(9, 3, 4, 5) << "";
        QTest::newRow("clock form") << "00:10:00" << parts(0, 0, 10, 0) << "";
        QTest::newRow("days and clock") << "1d 00:10:00" << parts(1, 0, 10, 0) << "";
        QTest::newRow("days and clock, no blank") << "1d00:10:05" << parts(1, 0, 10, 5) << "";
        QTest::newRow("weeks, days and clock") << "1w2d03:04:05" << parts(9, 3, 4, 5) << "";
        QTest::newRow("long clock") << "36:00:00" << parts(0, 36, 0, 0) << "";
        QTest::newRow("clock minutes past 59") << "00:60:00" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("clock seconds past 59") << "00:00:75" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("clock with fraction") << "00:00:01.5" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("clock after hours") << "1h 00:10:00" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("two blanks before the clock") << "1d  00:10:00" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("weeks twice") << "1w1w" << parts(0, 0, 0, 0) << twice;
        QTest::newRow("weeks past 64 bits") << "1317624576693539402w" << parts(0, 0, 0, 0) << tooLarge;
        QTest::newRow("weeks and days past 64 bits") << "1317624576693539401w7d" << parts(0, 0, 0, 0) << tooLarge;
        QTest::newRow("milliseconds") << "1000ms" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("blank inside") << "1d 2h" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("upper case unit") << "1D" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("sign before a piece") << "-1d" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("word") << "nie" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("line break") << "1d\n" << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("non-ASCII digit") << QStringLiteral("٣s") << parts(0, 0, 0, 0) << unreadable;
        QTest::newRow("seconds past 64 bits") << "9223372036854775808" << parts(0, 0, 0, 0) << tooLarge;
        QTest::newRow("piece past 64 bits") << "1d99999999999999999999h" << parts(0, 0, 0, 0) << tooLarge;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(RouterOSDuration, duration);
        QFETCH(QString, refusal);
        const Checked<RouterOSDuration> result = RouterOSDuration::parse(text);
        QCOMPARE(result.refusal(), refusal);
        QCOMPARE(result.isAccepted(), refusal.isEmpty());
        if (result.isAccepted())
            QCOMPARE(result.value(), duration);
    }

    void written_data()
    {
        QTest::addColumn<RouterOSDuration>("duration");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("zero minutes left out") << parts(1, 2, 0, 30) << "1d2h30s" << "";
        QTest::newRow("minutes only") << parts(0, 0, 10, 0) << "10m" << "";
        QTest::newRow("no time") << parts(0, 0, 0, 0) << "" << "";
        QTest::newRow("beyond a step range") << parts(0, 30, 90, 0) << "30h90m" << "";
        QTest::newRow("negative part") << parts(0, 0, 5, -30) << "" << negative;
    }
    void written()
    {
        QFETCH(RouterOSDuration, duration);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        const Checked<QString> result = duration.text();
        QCOMPARE(result.refusal(), refusal);
        QCOMPARE(result.isAccepted(), refusal.isEmpty());
        if (result.isAccepted())
            QCOMPARE(result.value(), text);
    }

    void readsBackWhatItWrites()
    {
        const auto read = RouterOSDuration::parse(QStringLiteral("1d2h3m4s"));
        QVERIFY(read.isAccepted());
        QCOMPARE(read.value().text().value(), QStringLiteral("1d2h3m4s"));
        const auto seconds = RouterOSDuration::parse(QStringLiteral("90"));
        QCOMPARE(seconds.value().text().value(), QStringLiteral("1m30s"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSDuration)
#include "tst_RouterOSDuration.moc"
