#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuItemListBuilder.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <algorithm>

namespace {

using Fields = QMap<QString, QString>;

RouterOSMenuItemList threeItems()
{
    return RouterOSMenuItemList{RouterOSMenuItem{"*1", {{"name", "ether1"}, {"comment", "Küche – Büro 日本"}}},
                                RouterOSMenuItem{"*2", {}},
                                RouterOSMenuItem{"*3", {{"name", ""}, {"mtu", "1500"}}}};
}

} // namespace

class TestRouterOSMenuItemList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsReadBackWhatTheyHold()
    {
        const RouterOSMenuItemList items = threeItems();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).id, QStringLiteral("*1"));
        QCOMPARE(items.id(2), QStringLiteral("*3"));
        QCOMPARE(items[0].value("comment"), QStringLiteral("Küche – Büro 日本"));
        QCOMPARE(items[0].toMap(), (Fields{{"name", "ether1"}, {"comment", "Küche – Büro 日本"}}));
        QCOMPARE(items[1].fieldCount(), 0);
        // An empty value is there; a missing one takes the fallback.
        QVERIFY(items[2].contains("name"));
        QCOMPARE(items[2].value("name", "x"), QString());
        QCOMPARE(items[2].value("comment", "x"), QStringLiteral("x"));
        QCOMPARE(items[2].field("name"), std::optional<QString>(QString()));
        QVERIFY(!items[2].field("comment"));
        QCOMPARE(items.value(3), RouterOSMenuItem());
    }

    void keysAndValuesComeInKeyOrder()
    {
        RouterOSMenuItemListBuilder builder;
        builder.startItem();
        builder.setId(QStringView(u"*A"));
        builder.add(builder.key(QStringView(u"name")), QStringView(u"b"));
        builder.add(builder.key(QStringView(u"comment")), QStringView(u"c"));
        builder.add(builder.key(QStringView(u"address")), QStringView(u"a"));
        const RouterOSMenuItem item = builder.finish().first();
        QCOMPARE(item.keys(), (QStringList{"address", "comment", "name"}));
        QCOMPARE(item.values(), (QStringList{"a", "c", "b"}));
        // Both at once, behind what the list held.
        QList<QPair<QString, QString>> fields{{".id", "*A"}};
        item.appendFieldsTo(fields);
        QCOMPARE(fields, (QList<QPair<QString, QString>>{{".id", "*A"}, {"address", "a"}, {"comment", "c"}, {"name", "b"}}));
    }

    // Equality is by id and fields, whatever order the router sent them in.
    void equalityIgnoresTheOrderOfFields()
    {
        RouterOSMenuItemListBuilder builder;
        builder.startItem();
        builder.add(builder.key(QStringView(u"b")), QStringView(u"2"));
        builder.add(builder.key(QStringView(u"a")), QStringView(u"1"));
        builder.setId(QStringView(u"*1"));
        const RouterOSMenuItem built = builder.finish().first();
        QCOMPARE(built, (RouterOSMenuItem{"*1", {{"a", "1"}, {"b", "2"}}}));
        QVERIFY(built != (RouterOSMenuItem{"*1", {{"a", "1"}, {"b", "3"}}}));
        QVERIFY(built != (RouterOSMenuItem{"*1", {{"a", "1"}}}));
        QVERIFY(built != (RouterOSMenuItem{"*2", {{"a", "1"}, {"b", "2"}}}));
        QVERIFY(threeItems() == threeItems());
        QVERIFY(threeItems() != RouterOSMenuItemList{threeItems().at(0)});
    }

    void aNameGivenAgainReplacesItsValue()
    {
        RouterOSMenuItemListBuilder builder;
        builder.startItem();
        const int name = builder.key(QStringView(u"name"));
        const int type = builder.key(QStringView(u"type"));
        builder.add(name, QStringView(u"first"));
        builder.add(type, QStringView(u"ether"));
        builder.add(name, QStringView(u"second, longer"));
        builder.setId(QStringView(u"*1"));
        builder.setId(QStringView(u"*2"));
        builder.startItem();
        builder.add(name, QStringView(u"next"));
        const RouterOSMenuItemList items = builder.finish();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0], (RouterOSMenuItem{"*2", {{"name", "second, longer"}, {"type", "ether"}}}));
        QCOMPARE(items[1].toMap(), (Fields{{"name", "next"}}));
        QVERIFY(!builder.hasId());
    }

    void aDroppedItemLeavesNothing()
    {
        RouterOSMenuItemListBuilder builder;
        builder.startItem();
        builder.add(builder.key(QStringView(u"name")), QStringView(u"kept"));
        builder.startItem();
        builder.add(builder.key(QStringView(u"name")), QStringView(u"dropped"));
        builder.dropItem();
        const RouterOSMenuItemList items = builder.finish();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].toMap(), (Fields{{"name", "kept"}}));
        QVERIFY(builder.finish().isEmpty());
    }

    // Copies share the storage until one of them changes.
    void copiesAreIndependent()
    {
        RouterOSMenuItemList original = threeItems();
        const RouterOSMenuItemList copy = original;
        RouterOSMenuItem item = original.at(0);
        original.append(RouterOSMenuItem{"*4", {{"name", "new"}}});
        item.insert("name", "changed");
        item.id = "*9";
        QCOMPARE(copy, threeItems());
        QCOMPARE(original.size(), 4);
        QCOMPARE(original.at(0), threeItems().at(0));
        QCOMPARE(original.last().value("name"), QStringLiteral("new"));
        QCOMPARE(item.value("name"), QStringLiteral("changed"));
        QCOMPARE(item.value("comment"), threeItems().at(0).value("comment"));

        original.replace(1, item);
        original.removeAt(0);
        QCOMPARE(original.size(), 3);
        QCOMPARE(original.at(0), item);
        QCOMPARE(original.at(1), threeItems().at(2));
        item.remove("comment");
        QCOMPARE(item.keys(), QStringList{"name"});
        QCOMPARE(original.at(0).keys(), (QStringList{"comment", "name"}));
    }

    void listsWorkWithAlgorithmsAndRangeFor()
    {
        const RouterOSMenuItemList items = threeItems();
        QStringList ids;
        for (const RouterOSMenuItem &item : items)
            ids << item.id;
        QCOMPARE(ids, (QStringList{"*1", "*2", "*3"}));
        const auto found = std::find_if(items.begin(), items.end(),
                                        [](const RouterOSMenuItem &item) { return item.contains("mtu"); });
        QCOMPARE(found.index(), 2);
        QCOMPARE((*found).id, QStringLiteral("*3"));
        QCOMPARE(std::count_if(items.begin(), items.end(),
                               [](const RouterOSMenuItem &item) { return item.contains("name"); }),
                 2);
        QCOMPARE(items.end() - items.begin(), 3);
        QCOMPARE(RouterOSMenuItemList(items.toList()), items);
    }

    void anyFieldIn_data()
    {
        QTest::addColumn<RouterOSMenuItemList>("items");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("found");
        const RouterOSMenuItemList flags{RouterOSMenuItem{"*1", {{"invalid", "false"}, {"name", "a"}}},
                                         RouterOSMenuItem{"*2", {{"name", "b"}}},
                                         RouterOSMenuItem{"*3", {{"disabled", "yes"}, {"invalid", "no"}}}};
        QTest::newRow("one item has it") << flags << "disabled" << true;
        QTest::newRow("none reads a value asked for") << flags << "invalid" << false;
        QTest::newRow("no item has the field") << flags << "dynamic" << false;
        QTest::newRow("the id is no field") << flags << ".id" << false;
        QTest::newRow("names compare exactly") << flags << "Disabled" << false;
        QTest::newRow("empty list") << RouterOSMenuItemList() << "disabled" << false;
        // Past 32 names the list looks names up in its index.
        Fields many;
        for (int i = 0; i < 40; ++i)
            many.insert(QStringLiteral("f%1").arg(i), QStringLiteral("x"));
        Fields last = many;
        last.insert(QStringLiteral("f39"), QStringLiteral("true"));
        QTest::newRow("many names")
            << RouterOSMenuItemList{RouterOSMenuItem{"*1", many}, RouterOSMenuItem{"*2", last}} << "f39" << true;
        QTest::newRow("many names, none set")
            << RouterOSMenuItemList{RouterOSMenuItem{"*1", many}} << "f39" << false;
    }

    // Whether a field reads one of some values on any item, asked of the
    // packed list without making its items.
    void anyFieldIn()
    {
        QFETCH(RouterOSMenuItemList, items);
        QFETCH(QString, field);
        QFETCH(bool, found);
        QCOMPARE(items.anyFieldIn(field, {QByteArrayView("yes"), QByteArrayView("true")}), found);
        const bool byItems = std::any_of(items.begin(), items.end(), [&field](const RouterOSMenuItem &item) {
            const QString value = item.value(field);
            return item.contains(field) && (value == QLatin1String("yes") || value == QLatin1String("true"));
        });
        QCOMPARE(byItems, found);
    }

    void fieldContains_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseIgnored");
        QTest::addColumn<bool>("found");
        QTest::newRow("ascii, case ignored") << QByteArray("tele/Sensor-42/state") << "SENSOR-42/" << true << true;
        QTest::newRow("ascii, case kept") << QByteArray("tele/Sensor-42/state") << "SENSOR-42/" << false << false;
        QTest::newRow("ascii, not there") << QByteArray("tele/sensor-4/state") << "sensor-42" << true << false;
        QTest::newRow("ascii, the whole value") << QByteArray("an") << "AN" << true << true;
        QTest::newRow("empty value") << QByteArray() << "a" << true << false;
        QTest::newRow("umlauts, case ignored") << QString("Küche/Temperatur").toUtf8() << "KÜCHE/" << true << true;
        QTest::newRow("umlauts, case kept") << QString("Küche/Temperatur").toUtf8() << "KÜCHE/" << false << false;
        QTest::newRow("an umlaut asked of plain text") << QByteArray("Kuche") << "Kü" << true << false;
        QTest::newRow("plain text asked of umlauts") << QString("Küche").toUtf8() << "KUCHE" << true << false;
        QTest::newRow("the Kelvin sign folds to k") << QByteArray("kelvin") << QString(QChar(0x212A)) << true << true;
        QTest::newRow("beyond the Basic Plane")
            << QString("a \U0001F321 b").toUtf8() << QString("\U0001F321 B") << true << true;
        QTest::newRow("longer than the buffer on the stack")
            << (QString("ä").repeated(400) + "Ende").toUtf8() << "äENDE" << true << true;
        QTest::newRow("broken UTF-8 reads as a replacement character")
            << QByteArray("ab\xff" "cd") << QStringLiteral("b\uFFFDc") << false << true;
    }

    // Whether a value holds a text, asked of the packed list without
    // making the item: the same answer as the value's QString gives.
    void fieldContains()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, text);
        QFETCH(bool, caseIgnored);
        QFETCH(bool, found);
        const Qt::CaseSensitivity sensitivity = caseIgnored ? Qt::CaseInsensitive : Qt::CaseSensitive;
        RouterOSMenuItemListBuilder builder;
        // Behind another item, so that the value lies inside the buffer.
        builder.startItem();
        builder.setId(QStringView(u"*1"));
        builder.add(builder.key(QStringView(u"data")), QStringView(u"\u00e4 other"));
        builder.startItem();
        builder.setId(QStringView(u"*2"));
        builder.add(builder.key(QStringView(u"topic")), QByteArrayView("x"));
        builder.add(builder.key(QStringView(u"data")), QByteArrayView(utf8));
        const RouterOSMenuItemList items = builder.finish();
        QCOMPARE(items.fieldContains(1, u"data", text, sensitivity), found);
        QCOMPARE(items.at(1).value("data").contains(text, sensitivity), found);
        // Not in another field, nor in an item without the field.
        QVERIFY(!items.fieldContains(1, u"topic", text, sensitivity));
        QVERIFY(!items.fieldContains(0, u"topic", text, sensitivity));
    }

    // An item with very many properties: every value is found again and
    // replaced in place of the old one, and no call looks at more than a few
    // dozen of the item's entries (a search through the whole item made
    // reading one of 60,000 names take seconds).
    void aWideItemIsBuiltInLinearWork_data()
    {
        QTest::addColumn<int>("names");
        QTest::newRow("narrow") << 40;
        QTest::newRow("wide") << 60000;
    }
    void aWideItemIsBuiltInLinearWork()
    {
        QFETCH(int, names);
        RouterOSMenuItemListBuilder builder;
        builder.startItem();
        builder.add(builder.key(QStringView(u"dropped")), QStringView(u"x"));
        builder.dropItem();
        builder.startItem();
        QList<int> keys;
        qint64 calls = 0;
        for (int i = 0; i < names; ++i) {
            keys.append(builder.key(QLatin1StringView(QByteArray("name-") + QByteArray::number(i))));
            QVERIFY(!builder.contains(keys.last()));
            QVERIFY(builder.add(keys.last(), QStringView(u"first")));
            calls += 2;
        }
        QVERIFY(builder.setId(QStringView(u"*1")));
        // Replaced from the last to the first, then every third again, the
        // id among them.
        for (int i = names - 1; i >= 0; --i) {
            QVERIFY(builder.contains(keys[i]));
            QVERIFY(builder.add(keys[i], QString(QStringLiteral("second ") + QString::number(i))));
            calls += 2;
        }
        QVERIFY(builder.setId(QStringView(u"*2")));
        for (int i = 0; i < names; i += 3) {
            QVERIFY(builder.add(keys[i], QString(QStringLiteral("third ") + QString::number(i))));
            ++calls;
        }
        QVERIFY(builder.hasId());
        calls += 3;
        QVERIFY(builder.searchedEntries() <= 64 * calls);

        builder.startItem();
        QVERIFY(!builder.contains(keys.last()));
        builder.add(keys.last(), QStringView(u"next"));
        const RouterOSMenuItemList items = builder.finish();
        QCOMPARE(items.size(), 2);
        const RouterOSMenuItem wide = items[0];
        QCOMPARE(wide.id, QStringLiteral("*2"));
        Fields expected;
        for (int i = 0; i < names; ++i)
            expected.insert(QStringLiteral("name-") + QString::number(i),
                            (i % 3 == 0 ? QStringLiteral("third ") : QStringLiteral("second ")) + QString::number(i));
        QCOMPARE(wide.keys().size(), qsizetype(names));
        QCOMPARE(wide.toMap(), expected);
        QCOMPARE(items[1], (RouterOSMenuItem{QString(), {{QStringLiteral("name-") + QString::number(names - 1), "next"}}}));
    }

    // Names beyond the key table's size are refused, not mixed up.
    void theKeyTableHasALimit()
    {
        RouterOSMenuItemListBuilder builder;
        builder.startItem();
        int last = -1;
        for (int i = 0; i < 0xFFFF; ++i)
            last = builder.key(QLatin1StringView(QByteArray("k") + QByteArray::number(i)));
        QCOMPARE(last, 0xFFFE);
        QCOMPARE(builder.key(QStringView(u"one-too-many")), -1);
        QCOMPARE(builder.key(QStringView(u"k17")), 17);
        QCOMPARE(builder.key(QLatin1StringView("k40000")), 40000);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSMenuItemList)
#include "tst_RouterOSMenuItemList.moc"
