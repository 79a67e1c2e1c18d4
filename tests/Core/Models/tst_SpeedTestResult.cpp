#include "Core/Models/SpeedTestResult.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QTest>

namespace {

SpeedTestResult fullResult()
{
    SpeedTestResult result;
    result.id = QUuid::fromString(QStringLiteral("5D1F2C4E-7A3B-4C2D-9E8F-0A1B2C3D4E5F"));
    result.date = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5, 250), Qt::UTC);
    result.routerHost = QStringLiteral("192.168.88.1");
    result.routerName = QStringLiteral("hAP ax3");
    result.server = QStringLiteral("FRA, DE");
    result.pingMs = 12.34;
    result.jitterMs = 1.5;
    result.downloadMbps = 250.4;
    result.uploadMbps = 40.25;
    result.routerDownloadMbps = 310;
    result.wanPortMbps = 1000;
    result.wanInterface = QStringLiteral("ether1");
    result.macLink = QStringLiteral("WLAN");
    result.macLinkMbps = 866.7;
    result.planDownloadMbps = 300;
    result.planUploadMbps = 50;
    return result;
}

QJsonObject parse(const char *json) { return QJsonDocument::fromJson(json).object(); }

// Raw strings stay outside the test class: moc 6.4 loses the class otherwise.
const char *withNullHost()
{
    return R"({"id":"5d1f2c4e-7a3b-4c2d-9e8f-0a1b2c3d4e5f","date":0,"server":"Cloudflare",)"
           R"("pingMs":1,"jitterMs":0,"downloadMbps":2,"uploadMbps":3,"routerHost":null,"extra":[1]})";
}

QByteArray requiredValues()
{
    return R"("id":"5D1F2C4E-7A3B-4C2D-9E8F-0A1B2C3D4E5F","date":1,"pingMs":1,"jitterMs":0,)"
           R"("downloadMbps":2,"uploadMbps":3)";
}

QList<std::pair<const char *, QByteArray>> faultyEntries()
{
    const QByteArray base = requiredValues();
    return {
        {"no server", "{" + base + "}"},
        {"server a number", "{" + base + R"(,"server":5})"},
        {"ping a text", R"({"id":"5D1F2C4E-7A3B-4C2D-9E8F-0A1B2C3D4E5F","date":1,"server":"x","pingMs":"1",)"
                        R"("jitterMs":0,"downloadMbps":2,"uploadMbps":3})"},
        {"router host a number", "{" + base + R"(,"server":"x","routerHost":7})"},
        {"id not a uuid", R"({"id":"nope","date":1,"server":"x","pingMs":1,"jitterMs":0,"downloadMbps":2,)"
                          R"("uploadMbps":3})"},
        {"date a text", R"({"id":"5D1F2C4E-7A3B-4C2D-9E8F-0A1B2C3D4E5F","date":"1","server":"x","pingMs":1,)"
                        R"("jitterMs":0,"downloadMbps":2,"uploadMbps":3})"},
    };
}

} // namespace

class TestSpeedTestResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jsonFormHasTheStoredKeys()
    {
        const QJsonObject object = *fullResult().toJson();
        QCOMPARE(object.value(QLatin1String("id")).toString(), QStringLiteral("5D1F2C4E-7A3B-4C2D-9E8F-0A1B2C3D4E5F"));
        // 2026-03-14 09:30:05.25 UTC in seconds since 2001-01-01.
        QCOMPARE(object.value(QLatin1String("date")).toDouble(), 795173405.25);
        QCOMPARE(object.keys().size(), 16);
    }

    void absentValuesAreLeftOut()
    {
        SpeedTestResult result = fullResult();
        result.routerHost.reset();
        result.routerDownloadMbps.reset();
        result.macLink.reset();
        const QJsonObject object = *result.toJson();
        QVERIFY(!object.contains(QLatin1String("routerHost")));
        QVERIFY(!object.contains(QLatin1String("routerDownloadMbps")));
        QVERIFY(!object.contains(QLatin1String("macLink")));
        QCOMPARE(object.keys().size(), 13);
    }

    void roundTrips_data()
    {
        QTest::addColumn<bool>("withOptionals");
        QTest::newRow("every value") << true;
        QTest::newRow("required values only") << false;
    }

    void roundTrips()
    {
        QFETCH(bool, withOptionals);
        SpeedTestResult result = fullResult();
        if (!withOptionals) {
            result.routerHost.reset();
            result.routerName.reset();
            result.routerDownloadMbps.reset();
            result.wanPortMbps.reset();
            result.wanInterface.reset();
            result.macLink.reset();
            result.macLinkMbps.reset();
            result.planDownloadMbps.reset();
            result.planUploadMbps.reset();
        }
        const QByteArray text = QJsonDocument(*result.toJson()).toJson(QJsonDocument::Compact);
        const std::optional<SpeedTestResult> read = SpeedTestResult::fromJson(QJsonDocument::fromJson(text).object());
        QVERIFY(read);
        QCOMPARE(*read, result);
    }

    void readsNullAsAbsentAndIgnoresUnknownKeys()
    {
        const std::optional<SpeedTestResult> read = SpeedTestResult::fromJson(parse(withNullHost()));
        QVERIFY(read);
        QVERIFY(!read->routerHost);
        QCOMPARE(read->date, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
    }

    void refusesMissingOrWrongValues_data()
    {
        QTest::addColumn<QByteArray>("json");
        for (const auto &[name, json] : faultyEntries())
            QTest::newRow(name) << json;
    }

    void refusesMissingOrWrongValues()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!SpeedTestResult::fromJson(QJsonDocument::fromJson(json).object()));
    }

    void aResultWithAnInfiniteValueHasNoStoredForm()
    {
        SpeedTestResult result = fullResult();
        result.planDownloadMbps = std::numeric_limits<double>::infinity();
        QVERIFY(!result.toJson());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSpeedTestResult)
#include "tst_SpeedTestResult.moc"
