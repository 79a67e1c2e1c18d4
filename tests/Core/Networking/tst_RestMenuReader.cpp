#include "Core/Networking/RestMenuReader.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

namespace {

// What the general JSON parser makes of the same text, for the form the
// reader knows: texts and true/false under plain names.
RouterOSMenuItemList parsedByQt(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    QJsonArray objects = document.isObject() ? QJsonArray{document.object()} : document.array();
    RouterOSMenuItemList items;
    for (const QJsonValue &entry : objects) {
        RouterOSMenuItem item;
        const QJsonObject object = entry.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString value = it.value().isBool() ? (it.value().toBool() ? "true" : "false")
                                                      : it.value().toString();
            if (it.key() == QLatin1String(".id"))
                item.id = value;
            else
                item.insert(it.key(), value);
        }
        if (item.id.isEmpty())
            item.id = QStringLiteral("singleton");
        items.append(item);
    }
    return items;
}

QJsonArray slice(const QJsonArray &array, qsizetype from, qsizetype to)
{
    QJsonArray part;
    for (qsizetype i = from; i < to; ++i)
        part.append(array.at(i));
    return part;
}

QByteArray compact(const QJsonArray &array) { return QJsonDocument(array).toJson(QJsonDocument::Compact); }

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

// One item with `names` properties "name-0" ... in that order, each with
// the value "value <n>", and after them `tail`.
QByteArray wideItem(int names, const QByteArray &tail = {})
{
    QByteArray item = "{\".id\":\"*1\"";
    for (int i = 0; i < names; ++i)
        item += ",\"name-" + QByteArray::number(i) + "\":\"value " + QByteArray::number(i) + '"';
    return item + tail + '}';
}

QMap<QString, QString> wideFields(int names)
{
    QMap<QString, QString> fields;
    for (int i = 0; i < names; ++i)
        fields.insert(QStringLiteral("name-") + QString::number(i), QStringLiteral("value ") + QString::number(i));
    return fields;
}

} // namespace

class TestRestMenuReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheUsualForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("list") << q("[{'.id':'*1','name':'ether1','running':'true'},{'.id':'*2','name':'br lan'}]");
        QTest::newRow("empty list") << q(" [ ] ");
        QTest::newRow("one object") << q("{'name':'gw'}");
        QTest::newRow("empty id") << q("[{'.id':'','comment':''}]");
        QTest::newRow("blanks everywhere") << q("\r\n[ {\t'.id' : '*A' ,\n'x':'y' } , { } ]\n");
        QTest::newRow("booleans") << q("[{'dynamic':true,'disabled':false}]");
        QTest::newRow("escapes") << q("[{'comment':'LAN side \\'main\\' = primary\\\\ \\/ \\n\\t\\r\\b\\f'}]");
        QTest::newRow("unicode escapes") << q("[{'name':'K\\u00fcche \\ud83d\\ude00'}]");
        QTest::newRow("raw UTF-8") << QByteArray("[{\"name\":\"Küche – Büro\",\"comment\":\"日本\"}]");
        QTest::newRow("mixed") << QByteArray("[{\"name\":\"Küche\\n2\"}]");
    }

    void readsTheUsualForm()
    {
        QFETCH(QByteArray, json);
        const auto items = RestMenuReader::read(json);
        QVERIFY(items);
        QCOMPARE(*items, parsedByQt(json));
    }

    void escapesAreDecoded()
    {
        const auto items = RestMenuReader::read(q("[{'comment':'a\\'b\\u00e4\\nc'}]"));
        QVERIFY(items);
        QCOMPARE(items->first().value("comment"), QStringLiteral("a\"bä\nc"));
    }

    void leavesEverythingElseToTheParser_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("number") << q("[{'bytes':12}]");
        QTest::newRow("null") << q("[{'x':null}]");
        QTest::newRow("nested") << q("[{'x':{'y':'z'}}]");
        QTest::newRow("list value") << q("[{'x':['y']}]");
        QTest::newRow("text in the list") << q("['a']");
        QTest::newRow("repeated name") << q("[{'x':'1','x':'2'}]");
        QTest::newRow("repeated id") << q("[{'.id':'*1','.id':'*2'}]");
        QTest::newRow("escaped name") << q("[{'\\u0078':'1'}]");
        QTest::newRow("not JSON") << QByteArray("<html>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("trailing comma") << q("[{'x':'1'},]");
        QTest::newRow("missing colon") << q("[{'x' '1'}]");
        QTest::newRow("unterminated") << q("[{'x':'1");
        QTest::newRow("text after the list") << q("[] x");
        QTest::newRow("control character") << QByteArray("[{\"x\":\"a\nb\"}]");
        QTest::newRow("invalid UTF-8") << QByteArray("[{\"x\":\"\xC3\x28\"}]");
        QTest::newRow("lone surrogate") << q("[{'x':'\\ud83d'}]");
        QTest::newRow("unknown escape") << q("[{'x':'\\q'}]");
        QTest::newRow("short unicode escape") << q("[{'x':'\\u00'}]");
        QTest::newRow("truncated word") << q("[{'x':tru}]");
        QTest::newRow("repeated name later") << q("[{'x':'1'},{'x':'2','x':'3'}]");
        QTest::newRow("repeated id later") << q("[{'.id':'*1'},{'.id':'*2','.id':'*3'}]");
        QTest::newRow("control character later") << QByteArray("[{\"x\":\"a\"},{\"x\":\"a\tb\"}]");
        QTest::newRow("invalid UTF-8 later") << QByteArray("[{\"x\":\"a\"},{\"x\":\"\xC3\x28\"}]");
        QTest::newRow("number later") << q("[{'x':'1'},{'x':2}]");
        QTest::newRow("unterminated later") << q("[{'x':'1'},{'x':'2");
    }

    void leavesEverythingElseToTheParser()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!RestMenuReader::read(json));
    }

    // The text fed in pieces of every size, each call's read part dropped
    // as the transport drops it, gives what reading it whole gives.
    void readsPiecesAsTheyCome_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("list") << q("[{'.id':'*1','name':'ether1','running':true},{'.id':'*2','name':'br\\u00e4'},"
                                   "{'comment':'K\\u00fcche'} , {}]");
        QTest::newRow("one object") << q("{'name':'gw','x':false}");
        QTest::newRow("empty list") << q(" [ ] ");
        // Items after the first are read in one go while they keep to the
        // names met before; every way of straying from that.
        QTest::newRow("same names") << q("[{'.id':'*1','a':'x','b':'y'},{'.id':'*2','a':'u','b':'v'},"
                                         "{'.id':'*3','a':'','b':'w'}]");
        QTest::newRow("a name left out") << q("[{'.id':'*1','a':'x','b':'y','c':'z'},{'.id':'*2','a':'u','c':'w'},"
                                              "{'.id':'*3','b':'v'}]");
        QTest::newRow("another order") << q("[{'.id':'*1','a':'x','b':'y'},{'b':'v','a':'u','.id':'*2'}]");
        QTest::newRow("a new name") << q("[{'a':'x'},{'a':'y','b':'z'},{'b':'w','a':'v'}]");
        QTest::newRow("names alike") << q("[{'ab':'x','a':'y'},{'a':'z','ab':'w'},{'abc':'v','a':'u'}]");
        QTest::newRow("a known name, then more") << q("[{'ab':'x'},{'abX:':'}'}]");
        QTest::newRow("long names") << q("[{'a-name-much-longer-than-any-router-would-ever-use':'x'},"
                                         "{'a-name-much-longer-than-any-router-would-ever-use':'y'}]");
        QTest::newRow("long values") << q("[{'a':'x'},{'a':'a value of well over sixteen bytes'},{'a':'1234567'}]");
        QTest::newRow("escape later") << q("[{'a':'x'},{'a':'y\\nz'},{'a':'w'}]");
        QTest::newRow("UTF-8 later") << QByteArray("[{\"a\":\"x\"},{\"a\":\"Küche – Büro\"},{\"a\":\"y\"}]");
        QTest::newRow("boolean later") << q("[{'a':'x'},{'a':true},{'a':'false'}]");
        QTest::newRow("blanks later") << q("[{'a':'x'},{ 'a':'y'},{'a' : 'z'},{'a':'w' }]");
        QTest::newRow("empty id later") << q("[{'.id':'*1','a':'x'},{'.id':'','a':'y'}]");
        QTest::newRow("no id later") << q("[{'.id':'*1','a':'x'},{'a':'y'}]");
        QTest::newRow("empty item later") << q("[{'a':'x'},{},{'a':'y'}]");
    }

    void readsPiecesAsTheyCome()
    {
        QFETCH(QByteArray, json);
        const auto whole = RestMenuReader::read(json);
        QVERIFY(whole);
        QCOMPARE(*whole, parsedByQt(json));
        for (qsizetype piece = 1; piece <= json.size(); ++piece) {
            RestMenuReader reader;
            QByteArray kept;
            for (qsizetype at = 0; at < json.size(); at += piece) {
                kept += json.mid(at, piece);
                const qsizetype read = reader.feed(kept);
                QVERIFY(read >= 0 && read <= kept.size());
                kept.remove(0, read);
            }
            const auto items = reader.finish(kept);
            QVERIFY2(items, qPrintable(QString::number(piece)));
            QCOMPARE(*items, *whole);
        }
    }

    // Items longer than the usual form reads in one go (a script's source,
    // a long comment), before and after ones it reads.
    void longItemsAreReadWhole_data()
    {
        QTest::addColumn<qsizetype>("valueBytes");
        for (const qsizetype bytes : {16 * 1024 - 40, 16 * 1024, 16 * 1024 + 1, 100 * 1000})
            QTest::newRow(qPrintable(QString::number(bytes))) << bytes;
    }
    void longItemsAreReadWhole()
    {
        QFETCH(qsizetype, valueBytes);
        const QByteArray json = "[{\".id\":\"*1\",\"source\":\"x\"},{\".id\":\"*2\",\"source\":\""
                                + QByteArray(valueBytes, 'a') + "\"},{\".id\":\"*3\",\"source\":\"y\"}]";
        const auto whole = RestMenuReader::read(json);
        QVERIFY(whole);
        QCOMPARE(*whole, parsedByQt(json));
        QCOMPARE(whole->at(1).value(QStringLiteral("source")).size(), valueBytes);
        for (const qsizetype piece : {qsizetype(4096), qsizetype(65536)}) {
            RestMenuReader reader;
            QByteArray kept;
            for (qsizetype at = 0; at < json.size(); at += piece) {
                kept += json.mid(at, piece);
                kept.remove(0, reader.feed(kept));
            }
            const auto items = reader.finish(kept);
            QVERIFY(items);
            QCOMPARE(*items, *whole);
        }
    }

    // When a later item is not of the usual form, the items read before it
    // and the text kept after them make up the whole reply again.
    void keptTextContinuesTheArray_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::newRow("number") << q("[{'.id':'*1','a':'x'},{'.id':'*2','a':'y'},{'.id':'*3','bytes':12}]") << true;
        QTest::newRow("repeated name") << q("[{'a':'x'},{'a':'y'} ,{'a':'1','a':'2'},{'a':'z'}]") << true;
        QTest::newRow("trailing comma") << q("[{'a':'x'},{'a':'y'},]") << false;
        QTest::newRow("text after the list") << q("[{'a':'x'},{'a':'y'}] x") << false;
        QTest::newRow("unterminated") << q("[{'a':'x'},{'a':'y'},{'a':'") << false;
    }

    void keptTextContinuesTheArray()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        const QJsonDocument expected = QJsonDocument::fromJson(json);
        QCOMPARE(expected.isArray(), valid);
        for (qsizetype piece = 1; piece <= json.size(); ++piece) {
            RestMenuReader reader;
            QByteArray kept;
            for (qsizetype at = 0; at < json.size(); at += piece) {
                kept += json.mid(at, piece);
                kept.remove(0, reader.feed(kept));
            }
            QVERIFY(!reader.finish(kept));
            if (!reader.dropped()) {
                QCOMPARE(kept, json);
                continue;
            }
            const QJsonDocument rest = QJsonDocument::fromJson("[{}" + kept);
            QCOMPARE(rest.isArray(), valid);
            if (!valid)
                continue;
            const RouterOSMenuItemList read = reader.takeDroppedItems().finish();
            QVERIFY(read.size() >= 1);
            QCOMPARE(read.size() + rest.array().size() - 1, expected.array().size());
            QCOMPARE(read, parsedByQt(compact(slice(expected.array(), 0, read.size()))));
            QCOMPARE(compact(slice(rest.array(), 1, rest.array().size())),
                     compact(slice(expected.array(), read.size(), expected.array().size())));
        }
    }

    // An item with very many names (a name met again among them is left
    // to the general parser), read whole or in pieces, and the usual items
    // around it.
    void aWideItemIsRead_data()
    {
        QTest::addColumn<qsizetype>("piece");
        QTest::newRow("whole") << qsizetype(0);
        QTest::newRow("in pieces") << qsizetype(16 * 1024);
    }
    void aWideItemIsRead()
    {
        QFETCH(qsizetype, piece);
        constexpr int names = 60000;
        const QByteArray json = q("[{'.id':'*0','name-7':'x'},") + wideItem(names) + q(",{'.id':'*2','name-7':'y'}]");
        std::optional<RouterOSMenuItemList> items;
        if (piece == 0) {
            items = RestMenuReader::read(json);
        } else {
            RestMenuReader reader;
            QByteArray kept;
            for (qsizetype at = 0; at < json.size(); at += piece) {
                kept += json.mid(at, piece);
                kept.remove(0, reader.feed(kept, json.size()));
            }
            items = reader.finish(kept);
        }
        QVERIFY(items);
        QCOMPARE(items->size(), 3);
        QCOMPARE(items->at(1).id, QStringLiteral("*1"));
        QCOMPARE(items->at(1).toMap(), wideFields(names));
        QCOMPARE(items->at(0), (RouterOSMenuItem{"*0", {{"name-7", "x"}}}));
        QCOMPARE(items->at(2), (RouterOSMenuItem{"*2", {{"name-7", "y"}}}));

        QVERIFY(!RestMenuReader::read("[" + wideItem(names, ",\"name-59999\":\"again\"") + "]"));
        QVERIFY(!RestMenuReader::read("[" + wideItem(names, ",\".id\":\"*2\"") + "]"));
    }

    void namesAreShared()
    {
        const auto items = RestMenuReader::read(q("[{'name':'a'},{'name':'b'}]"));
        QVERIFY(items && items->size() == 2);
        QVERIFY(items->at(0).keys().first().isSharedWith(items->at(1).keys().first()));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRestMenuReader)
#include "tst_RestMenuReader.moc"
