#include "Features/Expert/ExpertItemFilterModel.h"
#include "Features/Expert/ExpertItemListModel.h"
#include "Features/Expert/ExpertItemRows.h"
#include "support/ModelChangeLog.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QTest>

using Fields = QMap<QString, QString>;

namespace {

RouterOSMenuSchema received()
{
    RouterOSMenuSchema schema;
    schema.menuPath = QString(ExpertItemRows::receivedMenuPath);
    return schema;
}

RouterOSMenuItem message(const QString &topic, const QString &data, const QString &id = QStringLiteral("*1"))
{
    Fields fields{{"data", data}};
    if (!topic.isNull())
        fields.insert("topic", topic);
    return RouterOSMenuItem{id, fields};
}

// The positions of the items shown, in the order shown.
QList<qsizetype> shownPositions(const ExpertItemFilterModel &shown)
{
    QList<qsizetype> positions;
    for (int row = 0; row < shown.rowCount(); ++row)
        positions << shown.mapToSource(shown.index(row)).row();
    return positions;
}

QList<qsizetype> filtered(const RouterOSMenuItemList &items, const QString &filter)
{
    ExpertItemListModel model(received());
    model.setItems(items);
    ExpertItemFilterModel shown(&model);
    shown.setReceivedFilter(filter);
    return shownPositions(shown);
}

RouterOSMenuItemList messages(int first, int end)
{
    RouterOSMenuItemList items;
    for (int i = first; i < end; ++i)
        items << message(QStringLiteral("t/%1").arg(i), QString(), QStringLiteral("*%1").arg(i));
    return items;
}

QStringList shownIds(const ExpertItemFilterModel &shown)
{
    QStringList ids;
    for (int row = 0; row < shown.rowCount(); ++row)
        ids << shown.itemAt(row).id;
    return ids;
}

QStringList idsOf(int first, int end)
{
    QStringList ids;
    for (int i = first; i < end; ++i)
        ids << QStringLiteral("*%1").arg(i);
    return ids;
}

} // namespace

class TestExpertItemFilterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void receivedFilter()
    {
        const RouterOSMenuItemList items{message("tele/sensor/state", "21.5"), message("haus/licht", "an"),
                                         message(QString(), "TELE data"), message("x", "nothing")};
        QCOMPARE(filtered(items, "TELE/"), (QList<qsizetype>{0}));
        QCOMPARE(filtered(items, " \t "), (QList<qsizetype>{0, 1, 2, 3}));
        QCOMPARE(filtered(items, "tele"), (QList<qsizetype>{0, 2}));
        QCOMPARE(filtered(items, "AN"), (QList<qsizetype>{1}));
    }

    void newestHundred()
    {
        RouterOSMenuItemList items;
        for (int i = 0; i < 250; ++i)
            items << message(QStringLiteral("t/%1").arg(i), QString());
        ExpertItemListModel model(received());
        model.setItems(items);
        ExpertItemFilterModel shown(&model);
        const QList<qsizetype> positions = shownPositions(shown);
        QCOMPARE(positions.size(), 100);
        QCOMPARE(positions.first(), qsizetype(150));
        QCOMPARE(positions.last(), qsizetype(249));
        QCOMPARE(shown.matchingCount(), qsizetype(250));

        RouterOSMenuItemList hundred;
        for (int i = 0; i < 100; ++i)
            hundred << items.at(i);
        QList<qsizetype> all;
        for (qsizetype i = 0; i < 100; ++i)
            all << i;
        QCOMPARE(filtered(hundred, QString()), all);
    }

    // Read again after the router dropped its oldest messages and took new
    // ones: the newest 100 move in part, without a reset.
    void newMessagesMoveTheNewestInPart()
    {
        ExpertItemListModel model(received());
        model.setItems(messages(0, 250));
        ExpertItemFilterModel shown(&model);
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(shownIds(shown), idsOf(150, 250));
        ModelChangeLog log(&shown);
        model.setItems(messages(20, 270));
        QCOMPARE(shownIds(shown), idsOf(170, 270));
        QCOMPARE(shown.matchingCount(), qsizetype(250));
        QVERIFY(!log.lines().isEmpty());
        QVERIFY2(!log.lines().contains("reset") && !log.lines().contains("layout"), qPrintable(log.lines().join(", ")));

        // Fewer than 100 match: older ones come back as newer ones go.
        shown.setReceivedFilter(QStringLiteral("t/2"));
        QCOMPARE(shownIds(shown), (QStringList{"*20", "*21", "*22", "*23", "*24", "*25", "*26", "*27", "*28", "*29"}
                                   + idsOf(200, 270)));
        QCOMPARE(shown.matchingCount(), qsizetype(80));
        log.clear();
        model.setItems(messages(25, 270));
        QCOMPARE(shownIds(shown), (QStringList{"*25", "*26", "*27", "*28", "*29"} + idsOf(200, 270)));
        QCOMPARE(log.lines(), QStringList{"removed 0-4"});
    }

    void filterChangesInPart()
    {
        ExpertItemListModel model(received());
        model.setItems(messages(0, 250));
        ExpertItemFilterModel shown(&model);
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const ModelChangeLog log(&shown);
        shown.setReceivedFilter(QStringLiteral("t/24"));
        QCOMPARE(shownIds(shown), (QStringList{"*24", "*240", "*241", "*242", "*243", "*244", "*245", "*246", "*247",
                                               "*248", "*249"}));
        QVERIFY(!log.lines().contains("reset"));
        shown.setReceivedFilter(QString());
        QCOMPARE(shownIds(shown), idsOf(150, 250));
    }

    // Topics and data beyond ASCII match with their case ignored; messages
    // the router changed in place are filtered by what they hold now.
    void editedMessagesAreFilteredAnew()
    {
        ExpertItemListModel model(received());
        model.setItems(RouterOSMenuItemList{message("küche/licht", "an", "*1"), message("bad/licht", "aus", "*2"),
                                            message("flur", "{\"gruß\":\"Grüezi\"}", "*3")});
        ExpertItemFilterModel shown(&model);
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        shown.setReceivedFilter(QStringLiteral("GRÜEZI"));
        QCOMPARE(shownIds(shown), QStringList{"*3"});
        shown.setReceivedFilter(QStringLiteral("KÜCHE/"));
        QCOMPARE(shownIds(shown), QStringList{"*1"});

        const ModelChangeLog log(&shown);
        model.setItems(RouterOSMenuItemList{message("bad/licht", "an", "*1"), message("Küche/heizung", "21", "*2"),
                                            message("flur", "{}", "*3")});
        QCOMPARE(shownIds(shown), QStringList{"*2"});
        QCOMPARE(shown.matchingCount(), qsizetype(1));
        QVERIFY2(!log.lines().contains("reset"), qPrintable(log.lines().join(", ")));
        model.setItems(RouterOSMenuItemList{message("bad/licht", "an", "*1"), message("Küche/heizung", "21", "*2"),
                                            message("küche/flur", "{}", "*3")});
        QCOMPARE(shownIds(shown), (QStringList{"*2", "*3"}));
    }

    // Any other menu shows every item and passes its changes on in part.
    void otherMenusShowEveryItem()
    {
        RouterOSMenuSchema pools;
        pools.menuPath = QStringLiteral("/ip pool");
        ExpertItemListModel model(pools);
        ExpertItemFilterModel shown(&model);
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        RouterOSMenuItemList items;
        for (int i = 0; i < 300; ++i)
            items << RouterOSMenuItem(QStringLiteral("*%1").arg(i), {{"name", QStringLiteral("pool%1").arg(i)}});
        model.setItems(items);
        QCOMPARE(shown.rowCount(), 300);
        QCOMPARE(shown.matchingCount(), qsizetype(300));
        shown.setReceivedFilter(QStringLiteral("pool1"));
        QCOMPARE(shown.rowCount(), 300);

        const ModelChangeLog log(&shown);
        RouterOSMenuItemList edited;
        for (int i = 0; i < 300; ++i) {
            if (i != 7)
                edited << items.at(i);
        }
        model.setItems(edited);
        QCOMPARE(log.lines(), QStringList{"removed 7-7"});
        QCOMPARE(shown.itemAt(7).id, QStringLiteral("*8"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestExpertItemFilterModel)
#include "tst_ExpertItemFilterModel.moc"
