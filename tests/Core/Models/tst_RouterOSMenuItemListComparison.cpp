#include "Core/Models/RouterOSMenuItemListBuilder.h"
#include "Core/Models/RouterOSMenuItemListComparison.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

using Field = QPair<QString, QString>;

// A list as a decoder builds it, each item's fields (".id" the id) in the
// order given.
RouterOSMenuItemList built(const QList<QList<Field>> &items)
{
    RouterOSMenuItemListBuilder builder;
    for (const QList<Field> &fields : items) {
        builder.startItem();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields.at(i).first == QLatin1String(".id"))
                builder.setId(QStringView(fields.at(i).second));
            else
                builder.add(builder.key(QStringView(fields.at(i).first)), QStringView(fields.at(i).second));
        }
    }
    return builder.finish();
}

} // namespace

class TestRouterOSMenuItemListComparison : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void items_data()
    {
        QTest::addColumn<QList<Field>>("before");
        QTest::addColumn<QList<Field>>("after");
        QTest::addColumn<bool>("sameId");
        QTest::addColumn<bool>("sameItem");
        const QList<Field> item{{".id", "*1"}, {"name", "lan"}, {"address", "10.0.0.1/24"}};
        QTest::newRow("read twice") << item << item << true << true;
        QTest::newRow("a value changed")
            << item << QList<Field>{{".id", "*1"}, {"name", "lan"}, {"address", "10.0.0.2/24"}} << true << false;
        QTest::newRow("a value of another length")
            << item << QList<Field>{{".id", "*1"}, {"name", "lan2"}, {"address", "10.0.0.1/24"}} << true << false;
        QTest::newRow("values swapped between fields")
            << QList<Field>{{".id", "*1"}, {"a", "xy"}, {"b", "z"}} << QList<Field>{{".id", "*1"}, {"a", "x"}, {"b", "yz"}}
            << true << false;
        QTest::newRow("fields in another order")
            << item << QList<Field>{{"address", "10.0.0.1/24"}, {".id", "*1"}, {"name", "lan"}} << true << true;
        QTest::newRow("a field more") << item << (item + QList<Field>{{"comment", ""}}) << true << false;
        QTest::newRow("another field of the same value")
            << item << QList<Field>{{".id", "*1"}, {"comment", "lan"}, {"address", "10.0.0.1/24"}} << true << false;
        QTest::newRow("another id")
            << item << QList<Field>{{".id", "*2"}, {"name", "lan"}, {"address", "10.0.0.1/24"}} << false << false;
        QTest::newRow("no fields") << QList<Field>{{".id", "*1"}} << QList<Field>{{".id", "*1"}} << true << true;
    }

    void items()
    {
        QFETCH(QList<Field>, before);
        QFETCH(QList<Field>, after);
        QFETCH(bool, sameId);
        QFETCH(bool, sameItem);
        // Behind other items, so that keys and texts lie elsewhere in each.
        const RouterOSMenuItemList a = built({{{".id", "*0"}, {"x", "1"}}, before});
        const RouterOSMenuItemList b = built({{{".id", "*9"}, {"y", "2"}, {"z", "3"}}, after});
        const RouterOSMenuItemListComparison comparison(a, b);
        QCOMPARE(comparison.sameId(1, 1), sameId);
        QCOMPARE(comparison.sameItem(1, 1), sameItem);
        QCOMPARE(comparison.sameItem(1, 1), a.at(1) == b.at(1));
        QVERIFY(!comparison.listsEqual());
    }

    void wholeLists()
    {
        const QList<QList<Field>> items{{{".id", "*1"}, {"name", "a"}}, {{".id", "*2"}, {"name", "b"}}};
        const RouterOSMenuItemList list = built(items);
        QVERIFY(RouterOSMenuItemListComparison(list, list).listsEqual());
        QVERIFY(RouterOSMenuItemListComparison(list, built(items)).listsEqual());
        QVERIFY(RouterOSMenuItemListComparison(RouterOSMenuItemList(), RouterOSMenuItemList()).listsEqual());
        QVERIFY(!RouterOSMenuItemListComparison(list, RouterOSMenuItemList()).listsEqual());
        QVERIFY(!RouterOSMenuItemListComparison(list, built({items.at(0)})).listsEqual());
        QVERIFY(!RouterOSMenuItemListComparison(
                     list, built({{{".id", "*1"}, {"name", "a"}}, {{".id", "*2"}, {"name", "c"}}}))
                     .listsEqual());
        // The same items with their keys met in another order.
        const RouterOSMenuItemList reordered =
            built({{{".id", "*1"}, {"x", ""}}, {{".id", "*2"}, {"name", "a"}}});
        const RouterOSMenuItemList plain = built({{{".id", "*1"}, {"name", "a"}}, {{".id", "*2"}, {"x", ""}}});
        const RouterOSMenuItemListComparison swapped(plain, reordered);
        QVERIFY(!swapped.listsEqual());
        QVERIFY(swapped.sameId(0, 0) && !swapped.sameItem(0, 0));
        QVERIFY(!swapped.sameId(0, 1));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSMenuItemListComparison)
#include "tst_RouterOSMenuItemListComparison.moc"
