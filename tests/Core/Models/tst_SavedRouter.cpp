#include "Core/Models/SavedRouter.h"
#include "Core/Models/SavedRouterStatus.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QTest>

namespace {

QJsonObject object(const char *json) { return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object(); }

SavedRouter sample()
{
    SavedRouter router;
    router.id = QUuid::fromString(QStringLiteral("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b"));
    router.host = QStringLiteral("192.168.88.1");
    router.username = QStringLiteral("admin");
    router.name = QStringLiteral("hAP ax²");
    router.location = QStringLiteral("Keller");
    router.lastConnectedAt = QDateTime(QDate(2001, 1, 2), QTime(0, 0, 1, 500), Qt::UTC);
    router.serialNumber = QStringLiteral("HE10A1B2C3D");
    return router;
}

} // namespace

class TestSavedRouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedForm()
    {
        const QJsonObject json = sample().toJson();
        QCOMPARE(json.value("id").toString(), QStringLiteral("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B"));
        QCOMPARE(json.value("lastConnectedAt").toDouble(), 86401.5);
        QCOMPARE(json.value("serialNumber").toString(), QStringLiteral("HE10A1B2C3D"));
        QCOMPARE(json.value("name").toString(), QStringLiteral("hAP ax²"));
        QCOMPARE(json.keys().size(), 7);
        QCOMPARE(SavedRouter::fromJson(json), std::optional<SavedRouter>(sample()));

        SavedRouter withoutSerial = sample();
        withoutSerial.serialNumber.reset();
        QVERIFY(!withoutSerial.toJson().contains("serialNumber"));
        QCOMPARE(SavedRouter::fromJson(withoutSerial.toJson()), std::optional<SavedRouter>(withoutSerial));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("hasSerial");

        const QByteArray base = "'id':'6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B','host':'h','username':'u','name':'n'";
        QTest::newRow("complete") << "{" + base + ",'location':'Flur','lastConnectedAt':0,'serialNumber':'S'}" << true << QString("Flur") << true;
        QTest::newRow("no location") << "{" + base + ",'lastConnectedAt':1.25}" << true << QString("") << false;
        QTest::newRow("serial null") << "{" + base + ",'lastConnectedAt':1,'serialNumber':null}" << true << QString("") << false;
        QTest::newRow("other members ignored") << "{" + base + ",'lastConnectedAt':1,'colour':'red'}" << true << QString("") << false;
        QTest::newRow("lower-case id") << QByteArray("{'id':'6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b','host':'h','username':'u','name':'n','lastConnectedAt':1}") << true << QString("") << false;
        QTest::newRow("no lastConnectedAt") << "{" + base + "}" << false << QString("") << false;
        QTest::newRow("date as text") << "{" + base + ",'lastConnectedAt':'yesterday'}" << false << QString("") << false;
        QTest::newRow("no name") << QByteArray("{'id':'6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B','host':'h','username':'u','lastConnectedAt':1}") << false << QString("") << false;
        QTest::newRow("id not a UUID") << QByteArray("{'id':'router-1','host':'h','username':'u','name':'n','lastConnectedAt':1}") << false << QString("") << false;
        QTest::newRow("serial a number") << "{" + base + ",'lastConnectedAt':1,'serialNumber':42}" << false << QString("") << false;
        QTest::newRow("location a number") << "{" + base + ",'lastConnectedAt':1,'location':3}" << false << QString("") << false;
    }

    void reading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(QString, location);
        QFETCH(bool, hasSerial);
        const auto router = SavedRouter::fromJson(object(json.constData()));
        QCOMPARE(router.has_value(), readable);
        if (router) {
            QCOMPARE(router->location, location);
            QCOMPARE(router->serialNumber.has_value(), hasSerial);
        }
    }

    void status_data()
    {
        QTest::addColumn<QString>("recordSerial"); // "-" for none
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("connectedHost");
        QTest::addColumn<QString>("reportedSerial"); // "-" for none
        QTest::addColumn<bool>("reconnecting");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("status");

        const int none = int(SavedRouterStatus::none), selected = int(SavedRouterStatus::selected),
                  connected = int(SavedRouterStatus::connected),
                  reconnecting = int(SavedRouterStatus::reconnecting);
        QTest::newRow("same serial") << QString("A") << true << QString("192.168.88.1") << QString("A") << false << false << connected;
        QTest::newRow("reconnecting") << QString("A") << true << QString("192.168.88.1") << QString("A") << true << true << reconnecting;
        QTest::newRow("router says unbekannt") << QString("A") << true << QString("192.168.88.1") << QString("unbekannt") << false << false << connected;
        QTest::newRow("router reports none") << QString("A") << true << QString("192.168.88.1") << QString("-") << false << false << connected;
        QTest::newRow("record without serial") << QString("-") << true << QString("192.168.88.1") << QString("B") << false << false << connected;
        QTest::newRow("empty record serial") << QString("") << true << QString("192.168.88.1") << QString("B") << false << false << connected;
        QTest::newRow("other serial, selected") << QString("A") << true << QString("192.168.88.1") << QString("B") << false << true << selected;
        QTest::newRow("other serial") << QString("A") << true << QString("192.168.88.1") << QString("B") << false << false << none;
        QTest::newRow("other host") << QString("A") << true << QString("192.168.88.2") << QString("A") << false << false << none;
        QTest::newRow("not connected, selected") << QString("A") << false << QString("192.168.88.1") << QString("A") << false << true << selected;
    }

    void status()
    {
        QFETCH(QString, recordSerial);
        QFETCH(bool, connected);
        QFETCH(QString, connectedHost);
        QFETCH(QString, reportedSerial);
        QFETCH(bool, reconnecting);
        QFETCH(bool, selected);
        QFETCH(int, status);
        const auto optional = [](const QString &text) {
            return text == QLatin1String("-") ? std::nullopt : std::optional<QString>(text);
        };
        SavedRouter router = sample();
        router.serialNumber = optional(recordSerial);
        std::optional<ConnectedRouter> connection;
        if (connected)
            connection = ConnectedRouter{connectedHost, QStringLiteral("admin"), optional(reportedSerial), reconnecting};
        QCOMPARE(int(savedRouterStatus(router, selected, connection)), status);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSavedRouter)
#include "tst_SavedRouter.moc"
