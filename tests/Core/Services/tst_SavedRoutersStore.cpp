#include "Core/Services/SavedRoutersStore.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTest>

namespace {

const QDateTime start(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

QByteArray stored() { return QSettings().value(SavedRoutersStore::key).toByteArray(); }

QJsonArray storedArray() { return QJsonDocument::fromJson(stored()).array(); }

void storeJson(const QByteArray &json) { QSettings().setValue(SavedRoutersStore::key, QByteArray(json).replace('\'', '"')); }

QStringList names(const QList<SavedRouter> &routers)
{
    QStringList result;
    for (const SavedRouter &router : routers)
        result << router.name;
    return result;
}

} // namespace

class TestSavedRoutersStore : public QObject
{
    Q_OBJECT

    int ticks = 0;
    // Each connection one second after the one before.
    SavedRoutersStore store() { return SavedRoutersStore([this] { return start.addSecs(++ticks); }); }

    QList<SavedRouter> connect(const QString &name, const std::optional<QString> &serial,
                               const QString &host = QStringLiteral("192.168.88.1"))
    {
        return store().recordSuccessfulConnection(host, QStringLiteral("admin"), name, serial);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        ticks = 0;
    }

    void emptyAtFirst() { QVERIFY(store().load().isEmpty()); }

    void sameSerialKeepsOneRecordAndMovesItUp()
    {
        connect("A", QStringLiteral("S1"));
        connect("B", QStringLiteral("S2"), QStringLiteral("10.0.0.1"));
        QCOMPARE(names(store().load()), (QStringList{"B", "A"}));
        const auto routers = connect("ignored", QStringLiteral("S1"));
        QCOMPARE(names(routers), (QStringList{"A", "B"}));
        QCOMPARE(routers[0].lastConnectedAt, start.addSecs(3));
        // The stored order stays oldest first.
        QCOMPARE(storedArray().at(0).toObject().value("name").toString(), QStringLiteral("A"));
    }

    void otherSerialGetsItsOwnRecord()
    {
        connect("A", QStringLiteral("S1"));
        const auto routers = connect("B", QStringLiteral("S2"));
        QCOMPARE(routers.size(), 2);
        QCOMPARE(routers[0].serialNumber, std::optional<QString>("S2"));
        QCOMPARE(routers[1].serialNumber, std::optional<QString>("S1"));
    }

    void recordWithoutSerialAdoptsIt()
    {
        connect("A", std::nullopt);
        const auto routers = connect("B", QStringLiteral("S1"));
        QCOMPARE(names(routers), (QStringList{"A"}));
        QCOMPARE(routers[0].serialNumber, std::optional<QString>("S1"));
    }

    void emptySerialCountsAsSerial()
    {
        connect("A", QStringLiteral(""));
        const auto routers = connect("B", QStringLiteral(""));
        QCOMPARE(names(routers), (QStringList{"A"}));
        QCOMPARE(routers[0].serialNumber, std::optional<QString>(""));
    }

    void twoWithoutSerialThenAThird()
    {
        storeJson("[{'id':'00000000-0000-0000-0000-000000000001','host':'192.168.88.1','username':'admin','name':'A','lastConnectedAt':10},"
              "{'id':'00000000-0000-0000-0000-000000000002','host':'192.168.88.1','username':'admin','name':'B','lastConnectedAt':10}]");
        const auto routers = connect("C", std::nullopt);
        QCOMPARE(names(routers), (QStringList{"C", "A", "B"}));
    }

    void serialRecordAndConnectionWithoutSerial()
    {
        connect("A", QStringLiteral("S1"));
        const auto routers = connect("B", std::nullopt);
        QCOMPARE(names(routers), (QStringList{"B", "A"}));
        QVERIFY(!routers[0].serialNumber);
    }

    void loginComparesExactly()
    {
        connect("A", std::nullopt);
        const auto routers = store().recordSuccessfulConnection("192.168.88.1", "Admin", "B", std::nullopt);
        QCOMPARE(routers.size(), 2);
    }

    void equalTimesKeepStoredOrder()
    {
        storeJson("[{'id':'00000000-0000-0000-0000-000000000001','host':'h','username':'u','name':'first','lastConnectedAt':5},"
              "{'id':'00000000-0000-0000-0000-000000000002','host':'h','username':'u','name':'newest','lastConnectedAt':9},"
              "{'id':'00000000-0000-0000-0000-000000000003','host':'h','username':'u','name':'second','lastConnectedAt':5}]");
        QCOMPARE(names(store().load()), (QStringList{"newest", "first", "second"}));
    }

    void renameAndLocation()
    {
        const QUuid id = connect("A", std::nullopt).first().id;
        QCOMPARE(store().rename(id, "Büro").first().name, QStringLiteral("Büro"));
        QCOMPARE(store().updateLocation(id, "2. Stock").first().location, QStringLiteral("2. Stock"));
        QCOMPARE(store().load().first().name, QStringLiteral("Büro"));
    }

    void unknownIdWritesNothing()
    {
        connect("A", std::nullopt);
        const QByteArray before = stored();
        QCOMPARE(names(store().rename(QUuid::createUuid(), "X")), (QStringList{"A"}));
        QCOMPARE(names(store().updateLocation(QUuid::createUuid(), "X")), (QStringList{"A"}));
        QCOMPARE(stored(), before);
    }

    void removeDropsTheRecord()
    {
        const QUuid id = connect("A", std::nullopt).first().id;
        connect("B", QStringLiteral("S"), QStringLiteral("10.0.0.1"));
        QCOMPARE(names(store().remove(id)), (QStringList{"B"}));
        QCOMPARE(names(store().load()), (QStringList{"B"}));
    }

    // One entry this version cannot read is left out, and kept as it was.
    void unreadableEntryIsSkippedAndKept()
    {
        storeJson("[{'id':'00000000-0000-0000-0000-000000000001','host':'h','username':'u','name':'good','lastConnectedAt':5},"
              "{'id':'00000000-0000-0000-0000-000000000002','host':'h','username':'u','name':'no date','future':1},"
              "'not an object',"
              "{'id':'00000000-0000-0000-0000-000000000003','host':'h','username':'u','name':'no location','lastConnectedAt':4}]");
        const auto loaded = store().load();
        QCOMPARE(names(loaded), (QStringList{"good", "no location"}));
        QCOMPARE(loaded[1].location, QString());

        const auto routers = store().rename(loaded[0].id, "renamed");
        QCOMPARE(names(routers), (QStringList{"renamed", "no location"}));
        const QJsonArray array = storedArray();
        QCOMPARE(array.size(), 4);
        QCOMPARE(array[1].toObject().value("name").toString(), QStringLiteral("no date"));
        QCOMPARE(array[1].toObject().value("future").toInt(), 1);
        QCOMPARE(array[2].toString(), QStringLiteral("not an object"));

        connect("new", std::nullopt);
        QCOMPARE(storedArray().size(), 5);
        store().remove(loaded[1].id);
        QCOMPARE(storedArray().size(), 4);
        QCOMPARE(storedArray()[1].toObject().value("name").toString(), QStringLiteral("no date"));
    }

    void storedValueThatIsNoListReadsEmpty()
    {
        storeJson("this is not JSON");
        QVERIFY(store().load().isEmpty());
        QCOMPARE(names(connect("A", std::nullopt)), (QStringList{"A"}));
        QCOMPARE(storedArray().size(), 1);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSavedRoutersStore)
#include "tst_SavedRoutersStore.moc"
