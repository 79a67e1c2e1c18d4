#include "Core/Services/SpeedTestStore.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <clocale>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

SpeedTestResult make(int number, const std::optional<QString> &host = QStringLiteral("192.168.88.1"))
{
    SpeedTestResult result;
    result.id = QUuid::createUuid();
    result.date = QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC).addSecs(number);
    result.routerHost = host;
    result.server = QStringLiteral("FRA, DE");
    result.pingMs = number;
    result.downloadMbps = 100 + number;
    result.uploadMbps = 20;
    return result;
}

QJsonArray storedArray()
{
    return QJsonDocument::fromJson(QSettings().value(QLatin1String(SpeedTestStore::historyKey)).toByteArray()).array();
}

// Outside the test class: moc 6.4 loses a class whose body holds raw strings.
QByteArray entryWithoutServer()
{
    return R"({"id":"5D1F2C4E-7A3B-4C2D-9E8F-0A1B2C3D4E5F","date":1,"pingMs":1,"jitterMs":0,)"
           R"("downloadMbps":2,"uploadMbps":3})";
}

QByteArray newerHistory()
{
    return R"({"version":2,"entries":[{"id":"5D1F2C4E-7A3B-4C2D-9E8F-0A1B2C3D4E5F","downloadMbps":2}]})";
}

QString expectedCsv()
{
    return QStringLiteral(
        "date,router,server,ping_ms,jitter_ms,download_mbps,upload_mbps,router_download_mbps,wan_port_mbps,"
        "mac_link,mac_link_mbps,plan_download_mbps,plan_upload_mbps\n"
        "2026-03-14T09:30:05Z,hAP ax3,FRA  DE,12.3,1.5,250.4,40.2,310.0,1000.0,WLAN,866.7,300.0,50.0\n"
        "2026-03-14T00:00:59Z,A B,Cloudflare,0.1,0.0,99.9,1000.0,,,,,,\n"
        "2026-03-13T23:59:00Z,,Cloudflare,8.0,0.2,50.0,10.0,,,,,,\n");
}

} // namespace

class TestSpeedTestStore : public QObject
{
    Q_OBJECT

    SpeedTestStore m_store;

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
    }

    void addPutsTheNewestFirst()
    {
        const SpeedTestResult first = make(1);
        const SpeedTestResult second = make(2);
        m_store.add(first);
        m_store.add(second);
        QCOMPARE(m_store.history(), (QList<SpeedTestResult>{second, first}));
    }

    void keepsTwoHundred()
    {
        QList<SpeedTestResult> added;
        for (int i = 0; i < 201; ++i) {
            added.prepend(make(i));
            m_store.add(added.first());
        }
        const QList<SpeedTestResult> history = m_store.history();
        QCOMPARE(history.size(), 200);
        QCOMPARE(history.first(), added.first());
        QCOMPARE(history.last(), added.at(199));
        // The first one added, the oldest, is gone.
        QVERIFY(std::none_of(history.cbegin(), history.cend(), [](const SpeedTestResult &r) { return r.pingMs == 0; }));
    }

    void anUnreadableEntryIsSkippedAndKept()
    {
        m_store.add(make(1));
        QJsonArray stored = storedArray();
        stored.append(QJsonDocument::fromJson(entryWithoutServer()).object());
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), QJsonDocument(stored).toJson());

        QCOMPARE(m_store.history().size(), 1);
        m_store.add(make(2));
        QCOMPARE(m_store.history().size(), 2);
        // The entry this version cannot read is still there, in its place.
        const QJsonArray after = storedArray();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.at(2).toObject(), QJsonDocument::fromJson(entryWithoutServer()).object());
    }

    void anEntryWithoutHostReadsWithoutHost()
    {
        m_store.add(make(1, std::nullopt));
        QVERIFY(!m_store.history().first().routerHost);
    }

    // A history this version cannot read at all reads as empty; the next
    // result starts a new one, and the old value is kept, unchanged, beside it.
    void anUnreadableHistoryReadsEmptyAndIsKeptAside_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("not JSON") << QVariant(QByteArray("not json"));
        QTest::newRow("a newer version's object") << QVariant(newerHistory());
        QTest::newRow("a number") << QVariant(42);
        QTest::newRow("a list") << QVariant(QVariantList{1, 2});
    }
    void anUnreadableHistoryReadsEmptyAndIsKeptAside()
    {
        QFETCH(QVariant, stored);
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), stored);
        QVERIFY(m_store.history().isEmpty());
        QCOMPARE(m_store.add(make(1)), SpeedTestStore::Outcome::unreadableHistoryKeptAside);
        QCOMPARE(m_store.history().size(), 1);
        QCOMPARE(QSettings().value(QLatin1String(SpeedTestStore::unreadableHistoryKey)), stored);
        // Said once: the history is readable again.
        QCOMPARE(m_store.add(make(2)), SpeedTestStore::Outcome::nothingElse);
        QCOMPARE(m_store.history().size(), 2);
        QCOMPARE(QSettings().value(QLatin1String(SpeedTestStore::unreadableHistoryKey)), stored);
    }

    void aSecondUnreadableHistoryDoesNotReplaceTheFirst()
    {
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), newerHistory());
        QCOMPARE(m_store.add(make(1)), SpeedTestStore::Outcome::unreadableHistoryKeptAside);
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), QByteArray("{\"version\":3}"));
        m_store.clearHistory();
        const QString aside = QLatin1String(SpeedTestStore::unreadableHistoryKey);
        QCOMPARE(QSettings().value(aside), QVariant(newerHistory()));
        QCOMPARE(QSettings().value(aside + QStringLiteral("2")), QVariant(QByteArray("{\"version\":3}")));
        QVERIFY(!QSettings().contains(QLatin1String(SpeedTestStore::historyKey)));
    }

    void aReadableHistoryIsNotKeptAside()
    {
        m_store.add(make(1));
        QCOMPARE(m_store.add(make(2)), SpeedTestStore::Outcome::nothingElse);
        m_store.clearHistory();
        QVERIFY(!QSettings().contains(QLatin1String(SpeedTestStore::unreadableHistoryKey)));
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), QByteArray());
        QCOMPARE(m_store.add(make(3)), SpeedTestStore::Outcome::nothingElse);
        QVERIFY(!QSettings().contains(QLatin1String(SpeedTestStore::unreadableHistoryKey)));
    }

    void removingARoutersHistoryLeavesAnUnreadableOneAlone()
    {
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), newerHistory());
        m_store.removeHistory(QStringLiteral("192.168.88.1"));
        QCOMPARE(QSettings().value(QLatin1String(SpeedTestStore::historyKey)), QVariant(newerHistory()));
    }

    void aResultThatCannotBeStoredLeavesTheHistoryAlone()
    {
        m_store.add(make(1));
        SpeedTestResult infinite = make(2);
        infinite.planDownloadMbps = std::numeric_limits<double>::infinity();
        m_store.add(infinite);
        QCOMPARE(m_store.history().size(), 1);
        QCOMPARE(m_store.history().first().pingMs, 1.0);
    }

    void clearRemovesEveryRouter()
    {
        m_store.add(make(1));
        m_store.add(make(2, QStringLiteral("10.0.0.1")));
        m_store.clearHistory();
        QVERIFY(m_store.history().isEmpty());
        QVERIFY(!QSettings().contains(QLatin1String(SpeedTestStore::historyKey)));
    }

    void removeHistoryKeepsTheOtherRouters()
    {
        m_store.add(make(1));
        m_store.add(make(2, QStringLiteral("10.0.0.1")));
        m_store.add(make(3, std::nullopt));
        m_store.add(make(4));
        m_store.removeHistory(QStringLiteral("192.168.88.1"));
        QList<double> left;
        for (const SpeedTestResult &result : m_store.history())
            left.append(result.pingMs);
        QCOMPARE(left, (QList<double>{3, 2}));
        m_store.removeHistory(QString());
        QCOMPARE(m_store.history().size(), 1);
        QCOMPARE(m_store.history().first().routerHost, std::optional<QString>(QStringLiteral("10.0.0.1")));
    }

    void plans_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<std::optional<double>>("down");
        QTest::addColumn<std::optional<double>>("up");
        QTest::newRow("zero and 250") << QVariant(QVariantList{0, 250}) << std::optional<double>()
                                      << std::optional<double>(250);
        QTest::newRow("one value") << QVariant(QVariantList{100}) << std::optional<double>(100) << std::optional<double>();
        QTest::newRow("more values") << QVariant(QVariantList{100.5, 20, 7}) << std::optional<double>(100.5)
                                     << std::optional<double>(20);
        QTest::newRow("texts") << QVariant(QVariantList{QStringLiteral("100"), 20}) << std::optional<double>()
                               << std::optional<double>();
        QTest::newRow("negative") << QVariant(QVariantList{-5, 20}) << std::optional<double>() << std::optional<double>(20);
    }

    void plans()
    {
        QFETCH(QVariant, stored);
        QFETCH(std::optional<double>, down);
        QFETCH(std::optional<double>, up);
        QSettings().setValue(QLatin1String(SpeedTestStore::plansKey), QVariantMap{{QStringLiteral("r"), stored}});
        QCOMPARE(m_store.plan(QStringLiteral("r")), (SpeedTestStore::Plan{down, up}));
        QCOMPARE(m_store.plan(QStringLiteral("never set")), SpeedTestStore::Plan());
    }

    void setPlanStoresZeroForAbsent()
    {
        m_store.setPlan(std::nullopt, std::nullopt, QStringLiteral("192.168.88.1"));
        const QVariantMap stored = QSettings().value(QLatin1String(SpeedTestStore::plansKey)).toMap();
        QCOMPARE(stored.value(QStringLiteral("192.168.88.1")).toList(), (QVariantList{0.0, 0.0}));
        QCOMPARE(m_store.plan(QStringLiteral("192.168.88.1")), SpeedTestStore::Plan());

        m_store.setPlan(250, 40, QString());
        QCOMPARE(m_store.plan(QString()), (SpeedTestStore::Plan{250, 40}));
    }

    void setPlanKeepsTheOtherRouters()
    {
        QSettings().setValue(QLatin1String(SpeedTestStore::plansKey),
                             QVariantMap{{QStringLiteral("a"), QVariantList{100, 10}},
                                         {QStringLiteral("b"), QStringLiteral("damaged")}});
        m_store.setPlan(50, 5, QStringLiteral("c"));
        QCOMPARE(m_store.plan(QStringLiteral("a")), (SpeedTestStore::Plan{100, 10}));
        QCOMPARE(m_store.plan(QStringLiteral("c")), (SpeedTestStore::Plan{50, 5}));
        const QVariantMap stored = QSettings().value(QLatin1String(SpeedTestStore::plansKey)).toMap();
        QCOMPARE(stored.value(QStringLiteral("b")).toString(), QStringLiteral("damaged"));
    }

    void csvOfNothingIsTheHeader()
    {
        QCOMPARE(SpeedTestStore::csv({}),
                 QStringLiteral("date,router,server,ping_ms,jitter_ms,download_mbps,upload_mbps,router_download_mbps,"
                                "wan_port_mbps,mac_link,mac_link_mbps,plan_download_mbps,plan_upload_mbps\n"));
    }

    void csvComesOutByteForByte()
    {
        // A decimal comma in the C library's locale changes nothing.
        const char *previous = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray saved = previous ? QByteArray(previous) : QByteArray("C");
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German));

        SpeedTestResult full;
        full.date = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5, 900), Qt::UTC);
        full.routerHost = QStringLiteral("192.168.88.1");
        full.routerName = QStringLiteral("hAP ax3");
        full.server = QStringLiteral("FRA, DE");
        full.pingMs = 12.34;
        full.jitterMs = 1.5;
        full.downloadMbps = 250.4;
        full.uploadMbps = 40.25;
        full.routerDownloadMbps = 310;
        full.wanPortMbps = 1000;
        full.wanInterface = QStringLiteral("ether1");
        full.macLink = QStringLiteral("WLAN");
        full.macLinkMbps = 866.7;
        full.planDownloadMbps = 300;
        full.planUploadMbps = 50;

        SpeedTestResult comma;
        comma.date = QDateTime(QDate(2026, 3, 14), QTime(1, 0, 59), Qt::OffsetFromUTC, 3600);
        comma.routerHost = QStringLiteral("10.0.0.1");
        comma.routerName = QStringLiteral("A,B");
        comma.server = QStringLiteral("Cloudflare");
        comma.pingMs = 0.05;
        comma.downloadMbps = 99.94;
        comma.uploadMbps = 1000;

        SpeedTestResult bare;
        bare.date = QDateTime(QDate(2026, 3, 13), QTime(23, 59), Qt::UTC);
        bare.server = QStringLiteral("Cloudflare");
        bare.pingMs = 8;
        bare.jitterMs = 0.25;
        bare.downloadMbps = 50;
        bare.uploadMbps = 10;

        const QString csv = SpeedTestStore::csv({full, comma, bare});
        std::setlocale(LC_NUMERIC, saved.constData());
        QLocale::setDefault(QLocale::c());
        QCOMPARE(csv, expectedCsv());
    }

    void csvCellsFromOutsideCannotBecomeFormulas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cell");
        QTest::newRow("formula") << QStringLiteral("=HYPERLINK(1)") << QStringLiteral("'=HYPERLINK(1)");
        QTest::newRow("plus") << QStringLiteral("+1") << QStringLiteral("'+1");
        QTest::newRow("minus") << QStringLiteral("-1") << QStringLiteral("'-1");
        QTest::newRow("at") << QStringLiteral("@cmd") << QStringLiteral("'@cmd");
        QTest::newRow("quote") << QStringLiteral("my \"main\" router") << QStringLiteral("\"my \"\"main\"\" router\"");
        QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        QTest::newRow("plain") << QStringLiteral("hAP lite") << QStringLiteral("hAP lite");
    }

    void csvCellsFromOutsideCannotBecomeFormulas()
    {
        QFETCH(QString, name);
        QFETCH(QString, cell);
        SpeedTestResult result = make(1);
        result.routerName = name;
        const QString line = SpeedTestStore::csv({result}).section(QLatin1Char('\n'), 1);
        QVERIFY2(line.startsWith(QStringLiteral("2026-03-14T09:00:01Z,") + cell + QStringLiteral(",FRA  DE,")),
                 qPrintable(line));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSpeedTestStore)
#include "tst_SpeedTestStore.moc"
