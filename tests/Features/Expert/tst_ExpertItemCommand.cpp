#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Features/Expert/ExpertItemCommand.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

using Fields = QMap<QString, QString>;

const RouterOSMenuSchema &ipAddress()
{
    return *RouterOSSchemaCatalog::schema(QStringLiteral("/ip address"));
}

RouterOSMenuItem item(const QString &id, const Fields &fields)
{
    return RouterOSMenuItem{id, fields};
}

RouterOSMenuItem newItem()
{
    return RouterOSMenuItem{};
}

// A small menu with every rule the builder applies.
RouterOSMenuSchema testMenu(bool singleton = false)
{
    using Kind = RouterOSFieldSchema::Kind;
    RouterOSMenuSchema schema;
    schema.menuPath = QStringLiteral("/test menu");
    schema.fields = {
        {.key = "name", .label = "Name"},
        {.key = "comment", .label = "Kommentar", .clearable = true},
        {.key = "rate", .label = "Rate", .clearable = false},
        {.key = "enabled", .label = "An", .kind = Kind::plain(Kind::Type::boolean), .defaultValue = "false"},
        {.key = "mode", .label = "Modus", .kind = Kind::enumPick({"a", "b"}), .defaultValue = "a"},
    };
    schema.isSingleton = singleton;
    return schema;
}

QString lineOf(const std::optional<RouterOSCommand> &command)
{
    return command ? command->cliLine() : QStringLiteral("<none>");
}

} // namespace

class TestExpertItemCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newAddress()
    {
        Fields form = ExpertItemCommand::defaultValues(ipAddress());
        form.insert("address", "10.0.0.1/24");
        form.insert("interface", "ether2");
        const auto command = ExpertItemCommand::pending(ipAddress(), newItem(), form, {});
        QVERIFY(command);
        QCOMPARE(command->cliLine(),
                 QStringLiteral("/ip address add address=\"10.0.0.1/24\" disabled=\"no\" interface=\"ether2\""));
        QCOMPARE(command->summary(), QStringLiteral("Neu anlegen unter /ip address"));
        QCOMPARE(command->operation().kind(), RouterOSCommand::Operation::Kind::add);
    }

    void newItemWithoutValuesIsStillAnAdd()
    {
        RouterOSMenuSchema schema = testMenu();
        for (RouterOSFieldSchema &field : schema.fields)
            field.defaultValue.reset();
        const auto command = ExpertItemCommand::pending(schema, newItem(), ExpertItemCommand::defaultValues(schema), {});
        QCOMPARE(lineOf(command), QStringLiteral("/test menu add"));
        QCOMPARE(command->summary(), QStringLiteral("Neu anlegen unter /test menu"));
    }

    void changedCommentOnly()
    {
        const RouterOSMenuItem stored = item("*3", {{"address", "10.0.0.1/24"}, {"interface", "ether2"},
                                                    {"disabled", "false"}, {"comment", "x"}});
        Fields form = ExpertItemCommand::formValues(ipAddress(), stored);
        QList<ExpertExtraField> rows = ExpertItemCommand::extraFields(ipAddress(), stored);
        QCOMPARE(rows.size(), 1);
        QVERIFY(!ExpertItemCommand::pending(ipAddress(), stored, form, rows));
        rows[0].value = "y";
        const auto command = ExpertItemCommand::pending(ipAddress(), stored, form, rows);
        QCOMPARE(lineOf(command), QStringLiteral("/ip address set [find .id=\"*3\"] comment=\"y\""));
        QCOMPARE(command->summary(), QStringLiteral("Ändern unter /ip address"));
    }

    void singletonIsSetWithoutSelector()
    {
        const RouterOSMenuSchema &identity = *RouterOSSchemaCatalog::schema(QStringLiteral("/system identity"));
        const RouterOSMenuItem stored = item("singleton", {{"name", "MikroTik"}});
        Fields form = ExpertItemCommand::formValues(identity, stored);
        form["name"] = "r1";
        QCOMPARE(lineOf(ExpertItemCommand::pending(identity, stored, form, {})),
                 QStringLiteral("/system identity set name=\"r1\""));
        // The same item in a list menu needs its id.
        QVERIFY(ExpertItemCommand::identityProblem(identity, stored) == std::nullopt);
    }

    void diffRules_data()
    {
        QTest::addColumn<Fields>("stored");
        QTest::addColumn<Fields>("form");
        QTest::addColumn<QString>("line");
        const Fields stored{{"name", "a"}, {"comment", "c"}, {"rate", "5"}, {"enabled", "true"}, {"mode", "b"}};
        QTest::newRow("nothing changed") << stored << stored << "<none>";
        QTest::newRow("clearable field cleared")
            << stored << Fields{{"name", "a"}, {"comment", ""}, {"rate", "5"}, {"enabled", "true"}, {"mode", "b"}}
            << "/test menu set [find .id=\"*1\"] comment=\"\"";
        QTest::newRow("field that may not be cleared")
            << stored << Fields{{"name", "a"}, {"comment", "c"}, {"rate", ""}, {"enabled", "true"}, {"mode", "b"}}
            << "<none>";
        QTest::newRow("empty value for a property the router did not report")
            << Fields{{"name", "a"}} << Fields{{"name", "a"}, {"comment", ""}} << "<none>";
        QTest::newRow("switch off") << stored
                                    << Fields{{"name", "a"}, {"comment", "c"}, {"rate", "5"}, {"enabled", "no"}, {"mode", "b"}}
                                    << "/test menu set [find .id=\"*1\"] enabled=\"no\"";
        QTest::newRow("true written as yes") << Fields{{"enabled", "no"}} << Fields{{"enabled", "true"}}
                                             << "/test menu set [find .id=\"*1\"] enabled=\"yes\"";
        QTest::newRow("compared as text") << Fields{{"enabled", "true"}} << Fields{{"enabled", "yes"}}
                                          << "/test menu set [find .id=\"*1\"] enabled=\"yes\"";
        QTest::newRow("picker back to empty") << stored
                                              << Fields{{"name", "a"}, {"comment", "c"}, {"rate", "5"}, {"enabled", "true"}, {"mode", ""}}
                                              << "/test menu set [find .id=\"*1\"] mode=\"\"";
    }
    void diffRules()
    {
        QFETCH(Fields, stored);
        QFETCH(Fields, form);
        QFETCH(QString, line);
        QCOMPARE(lineOf(ExpertItemCommand::pending(testMenu(), item("*1", stored), form, {})), line);
    }

    void newItemDefaults()
    {
        // A bool default "false" goes out as "no"; empty values are left out.
        Fields form = ExpertItemCommand::defaultValues(testMenu());
        QCOMPARE(form, (Fields{{"enabled", "false"}, {"mode", "a"}}));
        form.insert("comment", "");
        QCOMPARE(lineOf(ExpertItemCommand::pending(testMenu(), newItem(), form, {})),
                 QStringLiteral("/test menu add enabled=\"no\" mode=\"a\""));
    }

    void freeRows()
    {
        const RouterOSMenuItem stored = item("*1", {{"name", "a"}, {"mtu", "1500"}});
        const Fields form = ExpertItemCommand::formValues(testMenu(), stored);
        QList<ExpertExtraField> rows{
            ExpertExtraField::make("mtu", "1500"),   // the stored value: not sent
            ExpertExtraField::make("", "lost"),      // no key: not sent
            ExpertExtraField::make("name", "b"),     // overrides the form
            ExpertExtraField::make("arp", "proxy-arp"),
            ExpertExtraField::make("arp", "reply-only"), // the last row of a key wins
            ExpertExtraField::make("enabled", "true"),   // free rows are not converted
            ExpertExtraField::make("note", ""),          // an empty value is sent
        };
        QCOMPARE(lineOf(ExpertItemCommand::pending(testMenu(), stored, form, rows)),
                 QStringLiteral("/test menu set [find .id=\"*1\"] arp=\"reply-only\" enabled=\"true\" name=\"b\" note=\"\""));
    }

    void extraFieldsOfAnItem()
    {
        const RouterOSMenuItem stored = item("*1", {{"name", "a"}, {"zeta", "1"}, {"Alpha", "2"}, {"beta", "3"},
                                                    {"with blank", "4"}, {".about", "x"}});
        QStringList keys;
        for (const ExpertExtraField &row : ExpertItemCommand::extraFields(testMenu(), stored))
            keys << row.key;
        QCOMPARE(keys, (QStringList{".about", "Alpha", "beta", "zeta"}));
        QCOMPARE(ExpertItemCommand::formValues(testMenu(), stored), (Fields{{"name", "a"}}));
        // Every row has an id of its own.
        const auto rows = ExpertItemCommand::extraFields(testMenu(), stored);
        QVERIFY(rows[0].id != rows[1].id);
        QVERIFY(!rows[0].id.isNull());
    }

    void itemsWithoutARealId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("singletonMenu");
        QTest::addColumn<bool>("refused");
        QTest::newRow("router id") << "*3" << false << false;
        QTest::newRow("row of a listing") << "row-4" << false << true;
        QTest::newRow("singleton stand-in in a list") << "singleton" << false << true;
        QTest::newRow("singleton menu") << "singleton" << true << false;
        QTest::newRow("word like a row") << "row-x" << false << false;
    }
    void itemsWithoutARealId()
    {
        QFETCH(QString, id);
        QFETCH(bool, singletonMenu);
        QFETCH(bool, refused);
        const RouterOSMenuSchema schema = testMenu(singletonMenu);
        const RouterOSMenuItem stored = item(id, {{"name", "a"}});
        QCOMPARE(ExpertItemCommand::identityProblem(schema, stored).has_value(), refused);
        Fields form{{"name", "b"}};
        QCOMPARE(ExpertItemCommand::pending(schema, stored, form, {}).has_value(), !refused);
        QVERIFY(!ExpertItemCommand::identityProblem(schema, newItem()));
    }

    void removal()
    {
        const RouterOSCommand command = ExpertItemCommand::removal(ipAddress(), item("*7", {}));
        QCOMPARE(command.cliLine(), QStringLiteral("/ip address remove [find .id=\"*7\"]"));
        QCOMPARE(command.summary(), QStringLiteral("Löschen unter /ip address"));
    }

    void invalidFreeKeys()
    {
        const RouterOSMenuItem stored = item("*1", {{".about", "x"}, {"Weird Key", "1"}});
        const QList<ExpertExtraField> rows{
            ExpertExtraField::make(".about", "x"),     // unchanged: stays as it is
            ExpertExtraField::make("mac-address", "x"),
            ExpertExtraField::make("MTU", "1500"),
            ExpertExtraField::make("a b", "1"),
            ExpertExtraField::make("x]; /system reset-configuration", "1"),
            ExpertExtraField::make("", "1"),
        };
        QCOMPARE(ExpertItemCommand::rowsWithInvalidKeys(stored, rows), (QList<QUuid>{rows[2].id, rows[3].id, rows[4].id}));
    }

    void keyRule_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "mtu" << true;
        QTest::newRow("dash") << "mac-address" << true;
        QTest::newRow("dotted") << "security.passphrase" << true;
        QTest::newRow("digit first") << "802.1x" << true;
        QTest::newRow("dot first") << ".id" << false;
        QTest::newRow("dash first") << "-x" << false;
        QTest::newRow("upper case") << "Name" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("equals") << "a=b" << false;
        QTest::newRow("line break") << "a\nb" << false;
        QTest::newRow("umlaut") << QStringLiteral("grö") << false;
        QTest::newRow("empty") << "" << false;
    }
    void keyRule()
    {
        QFETCH(QString, key);
        QFETCH(bool, valid);
        QCOMPARE(ExpertExtraField::isValidKey(key), valid);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestExpertItemCommand)
#include "tst_ExpertItemCommand.moc"
