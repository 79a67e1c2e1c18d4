#include "Features/Expert/ExpertItemListModel.h"
#include "support/ModelChangeLog.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Fields = QMap<QString, QString>;

namespace {

RouterOSMenuSchema addresses()
{
    RouterOSMenuSchema schema;
    schema.menuPath = QStringLiteral("/ip address");
    schema.listColumns = {QStringLiteral("address")};
    return schema;
}

RouterOSMenuItem address(const QString &id, const QString &value, const Fields &more = {})
{
    Fields fields = more;
    fields.insert(QStringLiteral("address"), value);
    return RouterOSMenuItem(id, fields);
}

// The items as a router lists them: read anew, in storage of their own.
RouterOSMenuItemList listOf(const QList<RouterOSMenuItem> &items) { return RouterOSMenuItemList(items); }

QStringList ids(const ExpertItemListModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row).data(ExpertItemListModel::itemIdRole).toString();
    return result;
}

} // namespace

class TestExpertItemListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updatesInPart_data()
    {
        QTest::addColumn<RouterOSMenuItemList>("after");
        QTest::addColumn<QStringList>("told");
        const RouterOSMenuItem a = address("*1", "10.0.0.1/24");
        const RouterOSMenuItem b = address("*2", "10.0.1.1/24");
        const RouterOSMenuItem c = address("*3", "10.0.2.1/24");
        QTest::newRow("read again, unchanged") << listOf({a, b, c}) << QStringList();
        QTest::newRow("one edited") << listOf({a, address("*2", "10.0.9.1/24"), c}) << QStringList{"changed 1-1"};
        QTest::newRow("one disabled")
            << listOf({a, b, address("*3", "10.0.2.1/24", {{"disabled", "true"}})}) << QStringList{"changed 2-2"};
        QTest::newRow("one added") << listOf({a, b, c, address("*4", "10.0.3.1/24")}) << QStringList{"inserted 3-3"};
        QTest::newRow("one added in between")
            << listOf({a, address("*9", "10.0.3.1/24"), b, c}) << QStringList{"inserted 1-1"};
        QTest::newRow("one removed") << listOf({a, c}) << QStringList{"removed 1-1"};
        QTest::newRow("the last removed") << listOf({a, b}) << QStringList{"removed 2-2"};
        QTest::newRow("all removed") << RouterOSMenuItemList() << QStringList{"removed 0-2"};
        QTest::newRow("another router's list")
            << listOf({address("*A", "192.168.0.1/24"), address("*B", "192.168.1.1/24")}) << QStringList{"reset"};
    }

    void updatesInPart()
    {
        QFETCH(RouterOSMenuItemList, after);
        QFETCH(QStringList, told);
        ExpertItemListModel model(addresses());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems(listOf({address("*1", "10.0.0.1/24"), address("*2", "10.0.1.1/24"), address("*3", "10.0.2.1/24")}));
        const ModelChangeLog log(&model);
        QSignalSpy updated(&model, &ExpertItemListModel::itemsUpdated);
        // While a change is told, rows read as they then are: the rows
        // inserted are the new items, the rows about to go the old ones.
        QStringList inserted;
        QStringList leaving;
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                inserted << model.itemAt(row).id;
        });
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                leaving << model.itemAt(row).id;
        });
        const QStringList before = ids(model);
        model.setItems(after);

        QCOMPARE(log.lines(), told);
        QCOMPARE(updated.size(), told.isEmpty() || told == QStringList{"reset"} ? 0 : 1);
        QStringList expected;
        for (const RouterOSMenuItem &item : after)
            expected << item.id;
        QCOMPARE(ids(model), expected);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.itemAt(row), after.at(row));
        for (const QString &id : std::as_const(inserted))
            QVERIFY(expected.contains(id) && !before.contains(id));
        for (const QString &id : std::as_const(leaving))
            QVERIFY(before.contains(id) && !expected.contains(id));
    }

    void firstFillResets()
    {
        ExpertItemListModel model(addresses());
        const ModelChangeLog log(&model);
        model.setItems(listOf({address("*1", "10.0.0.1/24")}));
        QCOMPARE(log.lines(), QStringList{"reset"});
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("address=10.0.0.1/24"));
    }

    // 50,000 items read again with one of them edited: one changed row.
    void longListEditedOnce()
    {
        QList<RouterOSMenuItem> items;
        for (int i = 0; i < 50000; ++i)
            items << address(QStringLiteral("*%1").arg(i, 0, 16), QStringLiteral("10.%1.%2.0/24").arg(i / 256).arg(i % 256));
        ExpertItemListModel model(addresses());
        model.setItems(listOf(items));
        const ModelChangeLog log(&model);
        items[31337] = address(items.at(31337).id, QStringLiteral("172.16.0.1/12"));
        model.setItems(listOf(items));
        QCOMPARE(log.lines(), QStringList{"changed 31337-31337"});
        QCOMPARE(model.index(31337).data().toString(), QStringLiteral("address=172.16.0.1/12"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestExpertItemListModel)
#include "tst_ExpertItemListModel.moc"
