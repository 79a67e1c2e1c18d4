#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Features/Expert/ExpertItemRows.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

using Fields = QMap<QString, QString>;

RouterOSMenuSchema menu(const QStringList &columns = {})
{
    RouterOSMenuSchema schema;
    schema.menuPath = QStringLiteral("/test");
    schema.listColumns = columns;
    return schema;
}

} // namespace

class TestExpertItemRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowLabels_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("label");
        QTest::newRow("one of two columns") << QStringList{"name", "address"} << Fields{{"name", "lan"}} << "name=lan";
        QTest::newRow("both columns")
            << QStringList{"name", "address"} << Fields{{"address", "10.0.0.1/24"}, {"name", "lan"}}
            << QStringLiteral("name=lan  \u00b7  address=10.0.0.1/24");
        QTest::newRow("no column present") << QStringList{"name"} << Fields{{"x", "1"}} << "*9";
        QTest::newRow("no columns: every field sorted")
            << QStringList() << Fields{{"b", "2"}, {"a", "1"}} << QStringLiteral("a=1  \u00b7  b=2");
        QTest::newRow("empty value") << QStringList{"comment"} << Fields{{"comment", ""}} << "comment=";
        QTest::newRow("router text verbatim") << QStringList{"comment"} << Fields{{"comment", "<b>LAN</b> \"main\""}}
                                              << "comment=<b>LAN</b> \"main\"";
    }
    void rowLabels()
    {
        QFETCH(QStringList, columns);
        QFETCH(Fields, fields);
        QFETCH(QString, label);
        QCOMPARE(ExpertItemRows::rowLabel(menu(columns), RouterOSMenuItem{QStringLiteral("*9"), fields}), label);
    }

    // A secret field never shows its value in a row (nor in the tooltip and
    // the removal question, which show the row's label); an empty one stays
    // empty, and other fields stay verbatim.
    void secretsMasked_data()
    {
        QTest::addColumn<QString>("menuPath");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("label");
        QTest::newRow("l2tp client password")
            << "/interface l2tp-client" << Fields{{"name", "x"}, {"password", "TopSecret-123"}}
            << QStringLiteral("name=x  \u00b7  password=********");
        QTest::newRow("ipsec identity secret")
            << "/ip ipsec identity" << Fields{{"peer", "office"}, {"secret", "s3cr3t"}}
            << QStringLiteral("peer=office  \u00b7  secret=********");
        QTest::newRow("wifi security passphrase")
            << "/interface wifi security" << Fields{{"name", "home"}, {"passphrase", "Haus-WLAN-2024"}}
            << QStringLiteral("name=home  \u00b7  passphrase=********");
        QTest::newRow("pre-shared key")
            << "/interface wireguard peers" << Fields{{"preshared-key", "abc="}}
            << QStringLiteral("preshared-key=********");
        QTest::newRow("empty secret stays empty")
            << "/interface l2tp-client" << Fields{{"name", "x"}, {"password", ""}}
            << QStringLiteral("name=x  \u00b7  password=");
        QTest::newRow("not a secret")
            << "/interface l2tp-client" << Fields{{"comment", "password=abc"}}
            << QStringLiteral("comment=password=abc");
    }
    void secretsMasked()
    {
        QFETCH(QString, menuPath);
        QFETCH(Fields, fields);
        QFETCH(QString, label);
        const RouterOSMenuSchema *known = RouterOSSchemaCatalog::schema(menuPath);
        RouterOSMenuSchema schema = known ? *known : menu();
        // As a menu without list columns shows every field, and as one that
        // names the secret among its columns.
        schema.listColumns.clear();
        QCOMPARE(ExpertItemRows::rowLabel(schema, RouterOSMenuItem{QStringLiteral("*9"), fields}), label);
        schema.listColumns = fields.keys();
        QCOMPARE(ExpertItemRows::rowLabel(schema, RouterOSMenuItem{QStringLiteral("*9"), fields}), label);
    }

    void flags_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("set");
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("Yes") << "Yes" << false;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("missing") << QString() << false;
    }
    void flags()
    {
        QFETCH(QString, value);
        QFETCH(bool, set);
        Fields fields;
        if (!value.isNull())
            fields.insert("dynamic", value);
        const RouterOSMenuItem item{QStringLiteral("*1"), fields};
        QCOMPARE(ExpertItemRows::isSet(item, "dynamic"), set);
        QCOMPARE(ExpertItemRows::offersRemoval(menu(), item), !set);
    }

    void actionsByMenuKind()
    {
        const RouterOSMenuItem item{QStringLiteral("*1"), {}};
        RouterOSMenuSchema list = menu();
        QVERIFY(ExpertItemRows::offersNewItem(list) && ExpertItemRows::opensForm(list)
                && ExpertItemRows::offersRemoval(list, item));
        RouterOSMenuSchema singleton = menu();
        singleton.isSingleton = true;
        QVERIFY(!ExpertItemRows::offersNewItem(singleton) && ExpertItemRows::opensForm(singleton)
                && !ExpertItemRows::offersRemoval(singleton, item));
        RouterOSMenuSchema fixed = menu();
        fixed.isFixedList = true;
        QVERIFY(!ExpertItemRows::offersNewItem(fixed) && ExpertItemRows::opensForm(fixed)
                && !ExpertItemRows::offersRemoval(fixed, item));
        RouterOSMenuSchema readOnly = menu();
        readOnly.isReadOnlyList = true;
        QVERIFY(!ExpertItemRows::offersNewItem(readOnly) && !ExpertItemRows::opensForm(readOnly)
                && ExpertItemRows::offersRemoval(readOnly, item));
        const RouterOSMenuItem defaultItem{QStringLiteral("*1"), {{"default", "true"}}};
        QVERIFY(!ExpertItemRows::offersRemoval(list, defaultItem));
    }

    void brokers()
    {
        const RouterOSMenuItemList items{{"*1", {{"name", "home"}}}, {"*2", {{"address", "x"}}}, {"*3", {{"name", "office"}}}};
        QCOMPARE(ExpertItemRows::brokerNames(items), (QStringList{"home", "office"}));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestExpertItemRows)
#include "tst_ExpertItemRows.moc"
