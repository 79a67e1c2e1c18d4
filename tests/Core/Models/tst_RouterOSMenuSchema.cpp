#include "Core/Models/RouterOSFieldSchema.h"
#include "Core/Models/RouterOSMenuCategory.h"
#include "Core/Models/RouterOSMenuSchema.h"
#include "support/TestEnvironment.h"

#include <QSet>
#include <QTest>

#include <functional>

using Kind = RouterOSFieldSchema::Kind;

class TestRouterOSMenuSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoriesInOrder()
    {
        QStringList names;
        for (const RouterOSMenuCategory &category : RouterOSMenuCategory::allCases())
            names << category.rawValue();
        QCOMPARE(names, (QStringList{
                            "WLAN / CAPsMAN",
                            "Interfaces (Bridge, VLAN, VPN-Tunnel...)",
                            "VPN-Server/Clients",
                            "IP-Adressierung & Dienste",
                            "Firewall: Filter-Regeln",
                            "Firewall: NAT (Portweiterleitung etc.)",
                            "Firewall: Mangle (Markierung/QoS-Vorbereitung)",
                            "Firewall: Raw (vor Connection-Tracking)",
                            "Firewall: Adress-Listen",
                            "Routing",
                            "System",
                            "Queues / Bandbreiten-Steuerung",
                            "Werkzeuge & Überwachung",
                            "User Manager (RADIUS)",
                            "IoT (MQTT, Modbus, LoRa, Bluetooth)",
                        }));
        QCOMPARE(RouterOSMenuCategory(RouterOSMenuCategory::vpn).id(), QStringLiteral("VPN-Server/Clients"));
    }

    void categoryFromRawValue()
    {
        QCOMPARE(RouterOSMenuCategory::fromRawValue(QStringLiteral("System")), RouterOSMenuCategory::system);
        QCOMPARE(RouterOSMenuCategory::fromRawValue(QStringLiteral("Werkzeuge & Überwachung")),
                 RouterOSMenuCategory::tools);
        QVERIFY(!RouterOSMenuCategory::fromRawValue(QStringLiteral("system")));
        QVERIFY(!RouterOSMenuCategory::fromRawValue(QStringLiteral("System ")));
        // An ellipsis character is not the three full stops of the name.
        QVERIFY(!RouterOSMenuCategory::fromRawValue(QStringLiteral("Interfaces (Bridge, VLAN, VPN-Tunnel…)")));
        for (const RouterOSMenuCategory &category : RouterOSMenuCategory::allCases())
            QCOMPARE(RouterOSMenuCategory::fromRawValue(category.rawValue()), category);
    }

    void firewallCategories()
    {
        QList<RouterOSMenuCategory> firewall;
        for (const RouterOSMenuCategory &category : RouterOSMenuCategory::allCases()) {
            if (category.isFirewall())
                firewall << category;
        }
        QCOMPARE(firewall, (QList<RouterOSMenuCategory>{
                               RouterOSMenuCategory::firewallFilter, RouterOSMenuCategory::firewallNat,
                               RouterOSMenuCategory::firewallMangle, RouterOSMenuCategory::firewallRaw,
                               RouterOSMenuCategory::firewallAddressLists}));
        QVERIFY(!RouterOSMenuCategory(RouterOSMenuCategory::routing).isFirewall());
        QVERIFY(!RouterOSMenuCategory(RouterOSMenuCategory::queues).isFirewall());
    }

    void categoryHashIsTheNameHash()
    {
        const RouterOSMenuCategory category = RouterOSMenuCategory::iot;
        QCOMPARE(qHash(category, 3), qHash(category.rawValue(), 3));
        QCOMPARE(QSet<RouterOSMenuCategory>({category, RouterOSMenuCategory::iot}).size(), 1);
    }

    void kindsCompareByCaseAndPayload()
    {
        QCOMPARE(Kind::enumPick({"a", "b"}), Kind::enumPick({"a", "b"}));
        QVERIFY(Kind::enumPick({"a", "b"}) != Kind::enumPick({"b", "a"}));
        QVERIFY(Kind::enumPick({}) != Kind::plain(Kind::Type::text));
        QCOMPARE(Kind::menuItemPick("/ip pool", "name"), Kind::menuItemPick("/ip pool", "name"));
        QVERIFY(Kind::menuItemPick("/ip pool", "name") != Kind::menuItemPick("/ip pool", "ranges"));
        QVERIFY(Kind::menuItemPick("/ip pool", "name") != Kind::menuItemPick("/ppp profile", "name"));
        QVERIFY(Kind::plain(Kind::Type::text) != Kind::plain(Kind::Type::integer));
        QCOMPARE(Kind::menuItemPick("/ip pool", "name").menuPath(), QStringLiteral("/ip pool"));
        QCOMPARE(Kind::menuItemPick("/ip pool", "name").valueField(), QStringLiteral("name"));
        QCOMPARE(Kind::enumPick({"wpa-psk,wpa2-psk"}).options(), QStringList{"wpa-psk,wpa2-psk"});
    }

    void kindNames()
    {
        const QList<std::pair<Kind, QString>> kinds = {
            {Kind::enumPick({}), "enumPick"},
            {Kind::menuItemPick({}, {}), "menuItemPick"},
            {Kind::plain(Kind::Type::text), "text"},
            {Kind::plain(Kind::Type::boolean), "bool"},
            {Kind::plain(Kind::Type::integer), "int"},
            {Kind::plain(Kind::Type::interfacePick), "interfacePick"},
            {Kind::plain(Kind::Type::duration), "duration"},
            {Kind::plain(Kind::Type::dataVolume), "dataVolume"},
        };
        for (const auto &[kind, name] : kinds)
            QCOMPARE(kind.name(), name);
    }

    void fieldsCompareAllSevenParts()
    {
        const RouterOSFieldSchema field{"vlan-id", "VLAN-ID", Kind::plain(Kind::Type::integer),
                                        "Eindeutige Kennung", std::nullopt, true, true};
        QCOMPARE(field.id(), QStringLiteral("vlan-id"));
        RouterOSFieldSchema other = field;
        QCOMPARE(other, field);
        other.clearable = false;
        QVERIFY(other != field);
        other = field;
        other.defaultValue = QString();
        QVERIFY2(other != field, "an empty default is not a missing one");
    }

    void schemasCompareAllTwelveParts_data()
    {
        QTest::addColumn<std::function<void(RouterOSMenuSchema &)>>("change");
        using Change = std::function<void(RouterOSMenuSchema &)>;
        QTest::newRow("list columns") << Change([](RouterOSMenuSchema &s) { s.listColumns = {"name"}; });
        QTest::newRow("column order") << Change([](RouterOSMenuSchema &s) { s.listColumns = {"vlan-id", "name"}; });
        QTest::newRow("singleton") << Change([](RouterOSMenuSchema &s) { s.isSingleton = true; });
        QTest::newRow("SSH writes") << Change([](RouterOSMenuSchema &s) { s.writesRequireSSH = true; });
        QTest::newRow("fixed list") << Change([](RouterOSMenuSchema &s) { s.isFixedList = true; });
        QTest::newRow("read-only list") << Change([](RouterOSMenuSchema &s) { s.isReadOnlyList = true; });
        QTest::newRow("empty warning") << Change([](RouterOSMenuSchema &s) { s.warning = QString(); });
        QTest::newRow("category") << Change([](RouterOSMenuSchema &s) { s.category = RouterOSMenuCategory::vpn; });
        QTest::newRow("a field's help") << Change([](RouterOSMenuSchema &s) { s.fields[0].help = "x"; });
    }
    void schemasCompareAllTwelveParts()
    {
        QFETCH(std::function<void(RouterOSMenuSchema &)>, change);
        RouterOSMenuSchema schema{
            .menuPath = "/interface vlan",
            .category = RouterOSMenuCategory::interfaces,
            .displayName = "VLAN-Interfaces",
            .summary = "Virtuelle Sub-Interfaces",
            .explanation = "",
            .warning = std::nullopt,
            .fields = {{"name", "Name", Kind::plain(Kind::Type::text), "Frei wählbar", std::nullopt, true, true}},
            .listColumns = {"name", "vlan-id"},
        };
        QCOMPARE(schema.id(), QStringLiteral("/interface vlan"));
        RouterOSMenuSchema copy = schema;
        QCOMPARE(copy, schema);
        change(copy);
        QVERIFY(copy != schema);
    }

    void anyPathMakesAFieldlessSchema()
    {
        const RouterOSMenuSchema schema{.menuPath = "/system package update"};
        QCOMPARE(schema.category, RouterOSMenuCategory::system);
        QVERIFY(schema.fields.isEmpty());
        QVERIFY(schema.listColumns.isEmpty());
        QVERIFY(!schema.isSingleton && !schema.writesRequireSSH && !schema.isFixedList && !schema.isReadOnlyList);
        QVERIFY(!schema.warning);
    }

    void genericAccessUsesTheSummaryWithoutAnExplanation()
    {
        const auto withoutExplanation = RouterOSMenuSchema::genericAccess(
            "/iot lora", RouterOSMenuCategory::iot, "LoRa", "Funk-Sensoren", std::nullopt, "Braucht eine Karte");
        QCOMPARE(withoutExplanation.explanation, QStringLiteral("Funk-Sensoren"));
        QCOMPARE(withoutExplanation.warning, QStringLiteral("Braucht eine Karte"));
        QVERIFY(withoutExplanation.fields.isEmpty() && withoutExplanation.listColumns.isEmpty());
        QVERIFY(!withoutExplanation.isSingleton && !withoutExplanation.isFixedList);

        const auto withEmptyExplanation = RouterOSMenuSchema::genericAccess(
            "/x", RouterOSMenuCategory::tools, "X", "Kurz", QString());
        QCOMPARE(withEmptyExplanation.explanation, QString());
        QVERIFY(!withEmptyExplanation.warning);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSMenuSchema)
#include "tst_RouterOSMenuSchema.moc"
