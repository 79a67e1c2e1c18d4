#include "Core/Models/RouterOSSchemaCatalog.h"
#include "support/TestEnvironment.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <future>
#include <vector>

namespace {

using Kind = RouterOSFieldSchema::Kind;

QStringList paths(const QList<RouterOSMenuSchema> &schemas)
{
    QStringList result;
    for (const RouterOSMenuSchema &schema : schemas)
        result << schema.menuPath;
    return result;
}

QStringList pathsWhere(bool (*test)(const RouterOSMenuSchema &))
{
    QStringList result;
    for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
        if (test(schema))
            result << schema.menuPath;
    }
    return result;
}

const RouterOSFieldSchema *findField(const QString &menuPath, const QString &key)
{
    const RouterOSMenuSchema *schema = RouterOSSchemaCatalog::schema(menuPath);
    if (!schema)
        return nullptr;
    for (const RouterOSFieldSchema &field : schema->fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

} // namespace

class TestRouterOSSchemaCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first, while nothing has built the catalogue yet.
    void concurrentFirstUseBuildsOneCatalogue()
    {
        std::promise<void> start;
        std::shared_future<void> go = start.get_future().share();
        std::vector<std::future<const QList<RouterOSMenuSchema> *>> readers;
        for (int i = 0; i < 8; ++i) {
            readers.push_back(std::async(std::launch::async, [go] {
                go.wait();
                return &RouterOSSchemaCatalog::all();
            }));
        }
        start.set_value();
        const QList<RouterOSMenuSchema> *first = readers.front().get();
        QCOMPARE(first->size(), 77);
        for (size_t i = 1; i < readers.size(); ++i)
            QCOMPARE(readers[i].get(), first);
    }

    void holdsTheCountedMenusAndFields()
    {
        const QList<RouterOSMenuSchema> &all = RouterOSSchemaCatalog::all();
        QCOMPARE(all.size(), 77);
        QMap<QString, int> byKind;
        int fields = 0;
        int required = 0;
        int notClearable = 0;
        for (const RouterOSMenuSchema &schema : all) {
            for (const RouterOSFieldSchema &field : schema.fields) {
                ++fields;
                ++byKind[field.kind.name()];
                required += field.required;
                notClearable += !field.clearable;
            }
        }
        QCOMPARE(fields, 317);
        QCOMPARE(byKind, (QMap<QString, int>{{"text", 171}, {"bool", 54}, {"enumPick", 29},
                                              {"menuItemPick", 17}, {"int", 17}, {"interfacePick", 14},
                                              {"duration", 11}, {"dataVolume", 4}}));
        QCOMPARE(required, 84);
        QCOMPARE(notClearable, 24);
    }

    void allInCatalogueOrderWithFieldCounts()
    {
        const QStringList expected = {
        "/ip firewall filter", "/ip firewall nat", "/ip firewall mangle",
        "/ip firewall raw", "/ip firewall address-list", "/interface",
        "/interface bridge", "/interface bridge port", "/interface vlan",
        "/interface wireguard", "/interface wireguard peers", "/interface pppoe-client",
        "/interface bonding", "/ip address", "/ip pool",
        "/ip dhcp-server", "/ip dhcp-server network", "/ip dhcp-client",
        "/ip dns", "/ip service", "/ip hotspot",
        "/ip hotspot profile", "/ip hotspot user profile", "/ip hotspot user",
        "/ip hotspot active", "/ip hotspot walled-garden", "/ip hotspot walled-garden ip",
        "/ip route", "/routing ospf instance", "/routing bgp connection",
        "/ppp secret", "/ppp profile", "/interface l2tp-server server",
        "/interface ovpn-server server", "/interface wireless", "/interface wireless security-profiles",
        "/interface wifi", "/caps-man manager", "/queue simple",
        "/queue tree", "/system identity", "/system clock",
        "/system routerboard mode-button", "/tr069-client", "/system ntp client",
        "/system ntp client servers", "/system logging", "/system scheduler",
        "/system script", "/user", "/tool netwatch",
        "/tool e-mail", "/system gps", "/system ups",
        "/openflow", "/tool netinstall", "/tool calea",
        "/dude", "/dude device", "/dude service",
        "/user-manager", "/user-manager router", "/user-manager user",
        "/user-manager user group", "/user-manager profile", "/user-manager limitation",
        "/user-manager profile-limitation", "/user-manager user-profile", "/radius",
        "/user-manager session", "/iot mqtt brokers", "/iot mqtt subscriptions",
        "/iot mqtt subscriptions recv", "/iot modbus", "/iot modbus security-rules",
        "/iot lora", "/iot bluetooth",
        };
        const QList<int> fieldCounts = {
        14, 12, 13, 9, 4, 3, 3, 3, 4, 4, 6, 5, 3,
        3, 2, 5, 3, 4, 2, 4, 7, 7, 6, 9, 0, 7,
        7, 6, 0, 0, 7, 4, 0, 0, 4, 4, 5, 0, 5,
        5, 1, 1, 3, 12, 2, 3, 0, 5, 2, 4, 5, 5,
        4, 7, 0, 0, 0, 2, 0, 0, 4, 6, 7, 0, 5,
        9, 6, 2, 7, 0, 14, 4, 0, 4, 4, 0, 0,
        };
        const QList<RouterOSMenuSchema> &all = RouterOSSchemaCatalog::all();
        QCOMPARE(paths(all), expected);
        QList<int> counts;
        for (const RouterOSMenuSchema &schema : all)
            counts << int(schema.fields.size());
        QCOMPARE(counts, fieldCounts);
    }

    void pathsAndKeysAreUnique()
    {
        QSet<QString> seenPaths;
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
            QVERIFY2(!seenPaths.contains(schema.menuPath), qPrintable(schema.menuPath));
            seenPaths << schema.menuPath;
            QSet<QString> keys;
            for (const RouterOSFieldSchema &field : schema.fields) {
                QVERIFY2(!keys.contains(field.key), qPrintable(schema.menuPath + " " + field.key));
                keys << field.key;
            }
        }
    }

    void schemasByCategory_data()
    {
        QTest::addColumn<RouterOSMenuCategory>("category");
        QTest::addColumn<QStringList>("expected");
        using C = RouterOSMenuCategory;
        QTest::newRow("wireless") << C(C::wireless) << QStringList{
            "/interface wireless", "/interface wireless security-profiles", "/interface wifi", "/caps-man manager"};
        QTest::newRow("interfaces") << C(C::interfaces) << QStringList{
            "/interface", "/interface bridge", "/interface bridge port", "/interface vlan",
            "/interface wireguard", "/interface wireguard peers", "/interface pppoe-client",
            "/interface bonding", "/openflow"};
        QTest::newRow("vpn") << C(C::vpn) << QStringList{
            "/ppp secret", "/ppp profile", "/interface l2tp-server server", "/interface ovpn-server server"};
        QTest::newRow("ipAddressing") << C(C::ipAddressing) << QStringList{
            "/ip address", "/ip pool", "/ip dhcp-server", "/ip dhcp-server network", "/ip dhcp-client",
            "/ip dns", "/ip service", "/ip hotspot", "/ip hotspot profile", "/ip hotspot user profile",
            "/ip hotspot user", "/ip hotspot active", "/ip hotspot walled-garden",
            "/ip hotspot walled-garden ip"};
        QTest::newRow("firewallFilter") << C(C::firewallFilter) << QStringList{"/ip firewall filter"};
        QTest::newRow("firewallNat") << C(C::firewallNat) << QStringList{"/ip firewall nat"};
        QTest::newRow("firewallMangle") << C(C::firewallMangle) << QStringList{"/ip firewall mangle"};
        QTest::newRow("firewallRaw") << C(C::firewallRaw) << QStringList{"/ip firewall raw"};
        QTest::newRow("firewallAddressLists") << C(C::firewallAddressLists)
                                              << QStringList{"/ip firewall address-list"};
        QTest::newRow("routing") << C(C::routing) << QStringList{
            "/ip route", "/routing ospf instance", "/routing bgp connection"};
        QTest::newRow("system") << C(C::system) << QStringList{
            "/system identity", "/system clock", "/system routerboard mode-button", "/tr069-client",
            "/system ntp client", "/system ntp client servers", "/system logging", "/system scheduler",
            "/system script", "/user", "/system gps", "/system ups"};
        QTest::newRow("queues") << C(C::queues) << QStringList{"/queue simple", "/queue tree"};
        QTest::newRow("tools") << C(C::tools) << QStringList{
            "/tool netwatch", "/tool e-mail", "/tool netinstall", "/tool calea", "/dude", "/dude device",
            "/dude service"};
        QTest::newRow("userManager") << C(C::userManager) << QStringList{
            "/user-manager", "/user-manager router", "/user-manager user", "/user-manager user group",
            "/user-manager profile", "/user-manager limitation", "/user-manager profile-limitation",
            "/user-manager user-profile", "/radius", "/user-manager session"};
        QTest::newRow("iot") << C(C::iot) << QStringList{
            "/iot mqtt brokers", "/iot mqtt subscriptions", "/iot mqtt subscriptions recv", "/iot modbus",
            "/iot modbus security-rules", "/iot lora", "/iot bluetooth"};
    }
    void schemasByCategory()
    {
        QFETCH(RouterOSMenuCategory, category);
        QFETCH(QStringList, expected);
        const QList<RouterOSMenuSchema> schemas = RouterOSSchemaCatalog::schemas(category);
        QCOMPARE(paths(schemas), expected);
        for (const RouterOSMenuSchema &schema : schemas)
            QCOMPARE(schema, *RouterOSSchemaCatalog::schema(schema.menuPath));
    }

    void shapes()
    {
        QCOMPARE(pathsWhere([](const RouterOSMenuSchema &s) { return s.isSingleton; }),
                 (QStringList{"/ip dns", "/system identity", "/system clock", "/system routerboard mode-button",
                              "/tr069-client", "/system ntp client", "/tool e-mail", "/system gps", "/dude",
                              "/user-manager", "/iot modbus"}));
        QCOMPARE(pathsWhere([](const RouterOSMenuSchema &s) { return s.isFixedList; }),
                 (QStringList{"/ip service", "/dude device", "/dude service", "/user-manager session",
                              "/iot mqtt subscriptions recv"}));
        QCOMPARE(pathsWhere([](const RouterOSMenuSchema &s) { return s.isReadOnlyList; }),
                 (QStringList{"/ip hotspot active", "/dude device", "/dude service", "/user-manager session",
                              "/iot mqtt subscriptions recv"}));
        QCOMPARE(pathsWhere([](const RouterOSMenuSchema &s) { return s.writesRequireSSH; }),
                 QStringList{"/system routerboard mode-button"});
    }

    void genericAccessMenus()
    {
        QCOMPARE(pathsWhere([](const RouterOSMenuSchema &s) { return s.fields.isEmpty(); }),
                 (QStringList{"/ip hotspot active", "/routing ospf instance", "/routing bgp connection",
                              "/interface l2tp-server server", "/interface ovpn-server server",
                              "/caps-man manager", "/system logging", "/openflow", "/tool netinstall",
                              "/tool calea", "/dude device", "/dude service", "/user-manager user group",
                              "/user-manager session", "/iot mqtt subscriptions recv", "/iot lora",
                              "/iot bluetooth"}));
        for (const QString path : {"/iot lora", "/iot bluetooth"}) {
            const RouterOSMenuSchema *schema = RouterOSSchemaCatalog::schema(path);
            QVERIFY(!schema->summary.isEmpty());
            QCOMPARE(schema->explanation, schema->summary);
        }
        for (const QString path : {"/openflow", "/tool netinstall", "/tool calea", "/routing ospf instance"})
            QVERIFY2(RouterOSSchemaCatalog::schema(path)->warning, qPrintable(path));
        QVERIFY(!RouterOSSchemaCatalog::schema("/routing bgp connection")->warning);
    }

    void lookupByMenuPath()
    {
        const RouterOSMenuSchema *active = RouterOSSchemaCatalog::schema("/ip hotspot active");
        QVERIFY(active);
        QVERIFY(active->isReadOnlyList);
        QVERIFY(!active->isFixedList);
        QVERIFY(active->fields.isEmpty());
        QCOMPARE(active->listColumns,
                 (QStringList{"user", "address", "mac-address", "uptime", "session-time-left"}));
        QCOMPARE(RouterOSSchemaCatalog::schema("/ip route")->category, RouterOSMenuCategory::routing);
        QVERIFY(!RouterOSSchemaCatalog::schema("/certificate"));
        QVERIFY(!RouterOSSchemaCatalog::schema("/ip hotspot active "));
        QVERIFY(!RouterOSSchemaCatalog::schema("ip hotspot active"));
        QVERIFY(!RouterOSSchemaCatalog::schema("/IP route"));
        QVERIFY(!RouterOSSchemaCatalog::schema(""));
    }

    void picksNameCatalogueMenus()
    {
        QStringList exceptions;
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
            for (const RouterOSFieldSchema &field : schema.fields) {
                if (field.kind.type() != Kind::Type::menuItemPick)
                    continue;
                QVERIFY(!field.kind.menuPath().isEmpty());
                const bool inCatalogue = RouterOSSchemaCatalog::schema(field.kind.menuPath()) != nullptr;
                if (!inCatalogue || field.kind.valueField() != QLatin1String("name"))
                    exceptions << schema.menuPath + " " + field.key + " -> " + field.kind.menuPath() + " "
                                      + field.kind.valueField();
            }
        }
        QCOMPARE(exceptions, (QStringList{
                                 "/ip firewall filter src-address-list -> /ip firewall address-list list",
                                 "/ip firewall filter dst-address-list -> /ip firewall address-list list",
                                 "/iot mqtt brokers certificate -> /certificate name"}));
    }

    void columnsNameFieldsExceptRouterReportedOnes()
    {
        QStringList reported;
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
            QSet<QString> keys;
            for (const RouterOSFieldSchema &field : schema.fields)
                keys << field.key;
            for (const QString &column : schema.listColumns) {
                if (!keys.contains(column))
                    reported << schema.menuPath + " " + column;
            }
        }
        QCOMPARE(reported, (QStringList{
                               "/ip hotspot active user", "/ip hotspot active address",
                               "/ip hotspot active mac-address", "/ip hotspot active uptime",
                               "/ip hotspot active session-time-left", "/tr069-client status",
                               "/tr069-client last-session-error", "/dude status",
                               "/user-manager user-profile state", "/user-manager user-profile end-time",
                               "/user-manager session user", "/user-manager session active",
                               "/user-manager session uptime", "/user-manager session download",
                               "/user-manager session upload", "/user-manager session user-address",
                               "/iot mqtt brokers connected", "/iot mqtt subscriptions recv broker",
                               "/iot mqtt subscriptions recv topic", "/iot mqtt subscriptions recv data",
                               "/iot mqtt subscriptions recv time"}));
    }

    void recurringFieldsAndSwitchDefaults()
    {
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
            for (const RouterOSFieldSchema &field : schema.fields) {
                const QString where = schema.menuPath + " " + field.key;
                if (field.key == QLatin1String("comment")) {
                    QCOMPARE(field.label, QStringLiteral("Kommentar"));
                    QCOMPARE(field.kind.type(), Kind::Type::text);
                    QVERIFY2(!field.required && field.clearable, qPrintable(where));
                }
                if (field.key == QLatin1String("disabled")) {
                    QCOMPARE(field.label, QStringLiteral("Deaktiviert"));
                    QCOMPARE(field.kind.type(), Kind::Type::boolean);
                    QCOMPARE(field.defaultValue,
                             QString(schema.menuPath == QLatin1String("/iot modbus") ? "yes" : "no"));
                }
                if (field.kind.type() == Kind::Type::boolean && where != QLatin1String("/iot mqtt brokers will-retain"))
                    QVERIFY2(field.defaultValue == "yes" || field.defaultValue == "no", qPrintable(where));
                QVERIFY2(!(field.required && !field.clearable), qPrintable(where));
            }
        }
        const RouterOSFieldSchema *willRetain = findField("/iot mqtt brokers", "will-retain");
        QVERIFY(willRetain);
        QCOMPARE(willRetain->kind.type(), Kind::Type::boolean);
        QVERIFY(!willRetain->defaultValue);
        QVERIFY(!willRetain->clearable);
    }

    void notClearableFields()
    {
        QStringList fields;
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
            for (const RouterOSFieldSchema &field : schema.fields) {
                if (!field.clearable)
                    fields << schema.menuPath + " " + field.key;
            }
        }
        QCOMPARE(fields, (QStringList{
                             "/system routerboard mode-button hold-time",
                             "/system gps port", "/system gps coordinate-format",
                             "/system ups offline-time", "/system ups min-runtime", "/system ups alarm-setting",
                             "/dude data-directory",
                             "/user-manager user shared-users",
                             "/user-manager profile validity", "/user-manager profile starts-when",
                             "/user-manager limitation transfer-limit", "/user-manager limitation download-limit",
                             "/user-manager limitation upload-limit", "/user-manager limitation uptime-limit",
                             "/user-manager limitation rate-limit-rx", "/user-manager limitation rate-limit-tx",
                             "/user-manager limitation reset-counters-interval",
                             "/user-manager profile-limitation from-time", "/user-manager profile-limitation till-time",
                             "/user-manager profile-limitation weekdays",
                             "/iot mqtt brokers will-qos", "/iot mqtt brokers will-retain",
                             "/iot mqtt subscriptions qos",
                             "/iot modbus timeout"}));
    }

    void fieldFacts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("defaultValue"); // "-" for none
        QTest::addColumn<bool>("required");
        QTest::newRow("filter chain is free text") << "/ip firewall filter" << "chain" << "text" << "forward" << true;
        QTest::newRow("NAT chain") << "/ip firewall nat" << "chain" << "enumPick" << "srcnat" << true;
        QTest::newRow("NAT action") << "/ip firewall nat" << "action" << "enumPick" << "masquerade" << true;
        QTest::newRow("mangle chain") << "/ip firewall mangle" << "chain" << "enumPick" << "forward" << true;
        QTest::newRow("mangle action") << "/ip firewall mangle" << "action" << "enumPick" << "mark-connection" << true;
        QTest::newRow("raw chain") << "/ip firewall raw" << "chain" << "enumPick" << "prerouting" << true;
        QTest::newRow("raw action") << "/ip firewall raw" << "action" << "enumPick" << "accept" << true;
        QTest::newRow("address-list timeout") << "/ip firewall address-list" << "timeout" << "duration" << "-" << false;
        QTest::newRow("bridge named freely") << "/interface bridge port" << "bridge" << "text" << "-" << true;
        QTest::newRow("bridge port") << "/interface bridge port" << "interface" << "interfacePick" << "-" << true;
        QTest::newRow("WireGuard port") << "/interface wireguard" << "listen-port" << "int" << "51820" << false;
        QTest::newRow("bonding mode") << "/interface bonding" << "mode" << "enumPick" << "-" << false;
        QTest::newRow("hotspot profile") << "/ip hotspot" << "profile" << "menuItemPick" << "default" << false;
        QTest::newRow("hotspot idle timeout") << "/ip hotspot" << "idle-timeout" << "text" << "5m" << false;
        QTest::newRow("addresses per MAC") << "/ip hotspot" << "addresses-per-mac" << "int" << "2" << false;
        QTest::newRow("login by") << "/ip hotspot profile" << "login-by" << "text" << "cookie,http-chap" << false;
        QTest::newRow("cookie lifetime") << "/ip hotspot profile" << "http-cookie-lifetime" << "duration" << "3d" << false;
        QTest::newRow("HTML folder") << "/ip hotspot profile" << "html-directory" << "text" << "hotspot" << false;
        QTest::newRow("shared users") << "/ip hotspot user profile" << "shared-users" << "int" << "1" << false;
        QTest::newRow("user profile idle") << "/ip hotspot user profile" << "idle-timeout" << "text" << "none" << false;
        QTest::newRow("session timeout") << "/ip hotspot user profile" << "session-timeout" << "duration" << "-" << false;
        QTest::newRow("hotspot user server") << "/ip hotspot user" << "server" << "text" << "all" << false;
        QTest::newRow("hotspot volume") << "/ip hotspot user" << "limit-bytes-total" << "dataVolume" << "-" << false;
        QTest::newRow("walled garden host") << "/ip hotspot walled-garden" << "dst-host" << "text" << "-" << true;
        QTest::newRow("PPP service") << "/ppp secret" << "service" << "enumPick" << "any" << false;
        QTest::newRow("clock zone") << "/system clock" << "time-zone-name" << "text" << "-" << false;
        QTest::newRow("inform interval") << "/tr069-client" << "periodic-inform-interval" << "duration" << "1d" << false;
        QTest::newRow("request port") << "/tr069-client" << "connection-request-port" << "int" << "7547" << false;
        QTest::newRow("client certificate") << "/tr069-client" << "client-certificate" << "text" << "none" << false;
        QTest::newRow("check certificate") << "/tr069-client" << "check-certificate" << "bool" << "yes" << false;
        QTest::newRow("netwatch interval") << "/tool netwatch" << "interval" << "duration" << "10s" << false;
        QTest::newRow("netwatch script is text") << "/tool netwatch" << "up-script" << "text" << "-" << false;
        QTest::newRow("mail server") << "/tool e-mail" << "address" << "text" << "-" << true;
        QTest::newRow("UPS offline time") << "/system ups" << "offline-time" << "duration" << "0s" << false;
        QTest::newRow("GPS format") << "/system gps" << "coordinate-format" << "enumPick" << "ddmm" << false;
        QTest::newRow("Dude folder") << "/dude" << "data-directory" << "text" << "dude" << false;
        QTest::newRow("user group") << "/user-manager user" << "group" << "menuItemPick" << "default" << false;
        QTest::newRow("UM shared users") << "/user-manager user" << "shared-users" << "text" << "1" << false;
        QTest::newRow("transfer limit") << "/user-manager limitation" << "transfer-limit" << "dataVolume" << "-" << false;
        QTest::newRow("from time") << "/user-manager profile-limitation" << "from-time" << "text" << "00:00:00" << false;
        QTest::newRow("till time") << "/user-manager profile-limitation" << "till-time" << "text" << "23:59:59" << false;
        QTest::newRow("broker port") << "/iot mqtt brokers" << "port" << "int" << "1883" << false;
        QTest::newRow("keep alive") << "/iot mqtt brokers" << "keep-alive" << "int" << "60" << false;
        QTest::newRow("subscription QoS") << "/iot mqtt subscriptions" << "qos" << "enumPick" << "0" << false;
        QTest::newRow("Modbus off") << "/iot modbus" << "disabled" << "bool" << "yes" << false;
        QTest::newRow("Modbus port") << "/iot modbus" << "tcp-port" << "int" << "502" << false;
        QTest::newRow("Modbus timeout") << "/iot modbus" << "timeout" << "text" << "1000ms" << false;
        QTest::newRow("Modbus rules off") << "/iot modbus" << "disable-security-rules" << "bool" << "yes" << false;
    }
    void fieldFacts()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, kind);
        QFETCH(QString, defaultValue);
        QFETCH(bool, required);
        const RouterOSFieldSchema *field = findField(path, key);
        QVERIFY(field);
        QCOMPARE(field->kind.name(), kind);
        QCOMPARE(field->defaultValue.value_or("-"), defaultValue);
        QCOMPARE(field->required, required);
    }

    void choicesInOrder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("filter action") << "/ip firewall filter" << "action" << QStringList{
            "accept", "drop", "reject", "log", "jump", "return", "add-src-to-address-list",
            "add-dst-to-address-list", "fasttrack-connection", "passthrough"};
        QTest::newRow("mangle chain") << "/ip firewall mangle" << "chain" << QStringList{
            "prerouting", "input", "forward", "output", "postrouting"};
        QTest::newRow("services") << "/ip service" << "name" << QStringList{
            "www", "www-ssl", "ssh", "api", "api-ssl", "winbox", "ftp", "telnet"};
        QTest::newRow("legacy Wi-Fi security") << "/interface wireless security-profiles" << "authentication-types"
                                               << QStringList{"wpa-psk", "wpa2-psk", "wpa-psk,wpa2-psk", "wpa-eap", "wpa2-eap"};
        QTest::newRow("Wi-Fi security") << "/interface wifi" << "security.authentication-types"
                                        << QStringList{"wpa2-psk", "wpa3-psk", "wpa2-psk,wpa3-psk"};
        QTest::newRow("counter reset") << "/user-manager limitation" << "reset-counters-interval" << QStringList{
            "disabled", "hourly", "daily", "weekly", "monthly"};
        QTest::newRow("last will QoS") << "/iot mqtt brokers" << "will-qos" << QStringList{"0", "1", "2"};
    }
    void choicesInOrder()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QStringList, options);
        const RouterOSFieldSchema *field = findField(path, key);
        QVERIFY(field);
        QCOMPARE(field->kind, Kind::enumPick(options));
    }

    void textsWithoutContent()
    {
        const RouterOSMenuSchema *clock = RouterOSSchemaCatalog::schema("/system clock");
        QVERIFY(clock->summary.isEmpty() && clock->explanation.isEmpty() && !clock->warning);
        QCOMPARE(pathsWhere([](const RouterOSMenuSchema &s) { return s.explanation.isEmpty(); }),
                 (QStringList{"/interface bonding", "/ip pool", "/ip dhcp-client", "/ip dns", "/ppp profile",
                              "/system identity", "/system clock", "/system scheduler", "/system script", "/user",
                              "/tool netwatch"}));
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
            QVERIFY2(!schema.displayName.isEmpty(), qPrintable(schema.menuPath));
            QVERIFY2(!schema.warning || !schema.warning->isEmpty(), qPrintable(schema.menuPath));
            for (const RouterOSFieldSchema &field : schema.fields)
                QVERIFY2(!field.label.isEmpty() && !field.help.isEmpty(), qPrintable(schema.menuPath + " " + field.key));
        }
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSSchemaCatalog)
#include "tst_RouterOSSchemaCatalog.moc"
