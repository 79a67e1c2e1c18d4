#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/SimulatedRouter.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace std::chrono_literals;
using Fields = QMap<QString, QString>;
using Menus = SimulatedRouterState::Menus;
using Operation = RouterOSCommand::Operation;

Q_DECLARE_METATYPE(Operation)

namespace {

// A refusal fails the test (QCoro::waitFor would wait forever for it).
template<typename T>
T await(QCoro::Task<T> task)
{
    return awaitValue(std::move(task));
}

RouterOSCommand command(const QString &path, const Operation &operation, const Fields &arguments = {})
{
    return RouterOSCommand(path, operation, arguments, QStringLiteral("Test"));
}

void add(SimulatedRouter &router, const QString &path, const Fields &arguments)
{
    await(router.apply(command(path, Operation::add(), arguments)));
}

// What the router holds under every factory menu path.
Menus snapshot(SimulatedRouter &router)
{
    Menus menus;
    for (const QString &path : SimulatedRouter::factoryMenus().keys())
        menus.insert(path, await(router.fetchMenuItems(path)));
    return menus;
}

QStringList ids(const RouterOSMenuItemList &items)
{
    QStringList result;
    for (const RouterOSMenuItem &item : items)
        result << item.id;
    return result;
}

QList<Fields> fieldLists(const RouterOSMenuItemList &items)
{
    QList<Fields> result;
    for (const RouterOSMenuItem &item : items)
        result << item.toMap();
    return result;
}

QString hexId(int number) { return QStringLiteral("*") + QString::number(number, 16).toUpper(); }

std::optional<RouterOSError> routerError(std::exception_ptr failure)
{
    return exceptionAs<RouterOSError>(failure);
}

} // namespace

class TestSimulatedRouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshRouterHoldsTheFactoryConfiguration()
    {
        SimulatedRouter router;
        const Menus factory = SimulatedRouter::factoryMenus();
        QCOMPARE(factory.size(), 26);
        QCOMPARE(snapshot(router), factory);
        QCOMPARE(ids(await(router.fetchMenuItems("/interface"))),
                 (QStringList{"*5", "*6", "*7", "*8", "*9", "*A", "*B"}));
        QVERIFY(await(router.fetchMenuItems("/ip ipsec peer")).isEmpty());
    }

    void systemResourceAndUptime()
    {
        ManualClock clock;
        SimulatedRouter router(clock);
        QCOMPARE(await(router.fetchDeviceInfo()),
                 (RouterDeviceInfo{"hAP lite", "7.24.5 (stable)", "smips", "0h0m"}));
        clock.advance(75min + 59s);
        QCOMPARE(await(router.fetchDeviceInfo()).uptime, QStringLiteral("1h15m"));

        const RouterOSMenuItemList resource = await(router.fetchMenuItems("/system resource"));
        QCOMPARE(resource.size(), 1);
        QCOMPARE(resource.constFirst().id, QStringLiteral("*0"));
        QCOMPARE(resource.constFirst().toMap(), (Fields{{"uptime", "1h15m"},
                                                       {"version", "7.24.5 (stable)"},
                                                       {"board-name", "hAP lite"},
                                                       {"architecture-name", "smips"},
                                                       {"cpu-load", "3"},
                                                       {"free-memory", "12.1MiB"}}));
    }

    void reads()
    {
        SimulatedRouter router;
        const QList<NetworkInterface> interfaces = await(router.fetchInterfaces());
        QCOMPARE(interfaces.size(), 7);
        QCOMPARE(interfaces.at(0), (NetworkInterface{"ether1", "ether", true, false, QStringLiteral("48:A9:8A:00:00:01")}));
        QCOMPARE(interfaces.at(3), (NetworkInterface{"ether4", "ether", false, false, QStringLiteral("48:A9:8A:00:00:04")}));
        QCOMPARE(await(router.fetchFirewallRuleCounts()), (FirewallRuleCounts{8, 1}));
    }

    void fieldValues_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("whereField");
        QTest::addColumn<QString>("whereValue");
        QTest::addColumn<QString>("returnField");
        QTest::addColumn<QSet<QString>>("expected");
        QTest::newRow("ether ports") << "/interface" << "type" << "ether" << "name"
                                     << QSet<QString>{"ether1", "ether2", "ether3", "ether4", "pwr-line1"};
        QTest::newRow("yes equals true") << "/ip service" << "disabled" << "YES" << "name"
                                         << QSet<QString>{"telnet", "ftp", "api", "api-ssl"};
        QTest::newRow("no equals false") << "/interface" << "running" << "no" << "name"
                                         << QSet<QString>{"ether4", "pwr-line1"};
        QTest::newRow("exact text otherwise") << "/interface" << "type" << "Ether" << "name" << QSet<QString>{};
        QTest::newRow("items without the return field skipped")
            << "/ip service" << "disabled" << "false" << "certificate" << QSet<QString>{"kornfeldwalz"};
        QTest::newRow("missing where field is no match")
            << "/ip service" << "certificate" << "false" << "name" << QSet<QString>{};
        QTest::newRow("unknown menu") << "/ip ipsec peer" << "name" << "x" << "name" << QSet<QString>{};
    }
    void fieldValues()
    {
        QFETCH(QString, path);
        QFETCH(QString, whereField);
        QFETCH(QString, whereValue);
        QFETCH(QString, returnField);
        QFETCH(QSet<QString>, expected);
        SimulatedRouter router;
        QCOMPARE(await(router.fetchFieldValues(path, whereField, whereValue, returnField)), expected);
    }

    void addsGetIdsFrom65On()
    {
        SimulatedRouter router;
        add(router, "/ip address", {{"address", "10.1.1.1/24"}, {"interface", "ether2"}});
        add(router, "/ip pool", {{"name", "guest"}, {"ranges", "10.1.1.10-10.1.1.20"}});
        QCOMPARE(await(router.fetchMenuItems("/ip address")).last().id, QStringLiteral("*65"));
        QCOMPARE(await(router.fetchMenuItems("/ip pool")).last().id, QStringLiteral("*66"));

        await(router.uploadScript("two.rsc", "/ip pool\nadd name=a\nadd name=b\n"));
        await(router.applyRestoreScript("two.rsc"));
        QCOMPARE(ids(await(router.fetchMenuItems("/ip pool"))), (QStringList{"*67", "*68"}));
    }

    void addDropsPlaceBeforeAndAppends()
    {
        SimulatedRouter router;
        add(router, "/ip firewall filter", {{"place-before", "*29"}, {"chain", "input"}});
        const RouterOSMenuItemList rules = await(router.fetchMenuItems("/ip firewall filter"));
        QCOMPARE(rules.size(), 9);
        QCOMPARE(rules.constFirst().id, QStringLiteral("*29"));
        QCOMPARE(rules.last().toMap(), (Fields{{"chain", "input"}, {"disabled", "false"}}));

        add(router, "/ip firewall filter", {{"chain", "input"}, {"disabled", "true"}});
        QCOMPARE(await(router.fetchMenuItems("/ip firewall filter")).last().value("disabled"),
                 QStringLiteral("true"));
    }

    // "move" takes the items of "numbers" before the one of "destination",
    // to the end without one; an id the menu does not hold changes nothing.
    void moveTakesItemsBeforeTheDestination()
    {
        SimulatedRouter router;
        const QString filter = QStringLiteral("/ip firewall filter");
        const Operation move = Operation::run("move");
        QStringList expected = ids(await(router.fetchMenuItems(filter)));
        QVERIFY(expected.size() >= 4);
        const RouterOSMenuItem last = await(router.fetchMenuItems(filter)).last();
        await(router.apply(command(filter, move, {{"numbers", expected.last()}, {"destination", expected.at(1)}})));
        expected.move(expected.size() - 1, 1);
        QCOMPARE(ids(await(router.fetchMenuItems(filter))), expected);
        QCOMPARE(await(router.fetchMenuItems(filter)).at(1), last);

        await(router.apply(command(filter, move, {{"numbers", expected.at(0) + QLatin1Char(',') + expected.at(2)}})));
        expected = QStringList{expected.at(1)} + expected.mid(3) + QStringList{expected.at(0), expected.at(2)};
        QCOMPARE(ids(await(router.fetchMenuItems(filter))), expected);

        const Menus before = snapshot(router);
        for (const Fields &arguments : {Fields{{"numbers", "*FFFF"}, {"destination", expected.at(0)}},
                                        Fields{{"numbers", expected.at(1)}, {"destination", "*FFFF"}},
                                        Fields{{"numbers", expected.at(1)}, {"destination", expected.at(1)}}}) {
            const std::optional<RouterOSError> error = routerError(awaitFailure(router.apply(command(filter, move, arguments))));
            QVERIFY(error);
            QCOMPARE(*error, RouterOSError::invalidResponse("no such item"));
        }
        QCOMPARE(snapshot(router), before);
    }

    void addCreatesAMenu()
    {
        SimulatedRouter router;
        add(router, "/interface vlan", {{"name", "vlan20"}, {"vlan-id", "20"}, {"interface", "ether2"}});
        QCOMPARE(await(router.fetchMenuItems("/interface vlan")),
                 (RouterOSMenuItemList{{"*65",
                                        {{"name", "vlan20"}, {"vlan-id", "20"}, {"interface", "ether2"}, {"disabled", "false"}}}}));
    }

    void setChangesTheMatchedItem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("matchField");
        QTest::addColumn<QString>("matchValue");
        QTest::addColumn<int>("index");
        QTest::newRow("menu without items") << "/system identity" << "" << "" << 0;
        QTest::newRow("by id") << "/system routerboard" << ".id" << "*2" << 0;
        QTest::newRow("by field, first match") << "/interface list member" << "comment" << "defconf" << 0;
        QTest::newRow("by field") << "/ip service" << "name" << "www-ssl" << 4;
    }
    void setChangesTheMatchedItem()
    {
        QFETCH(QString, path);
        QFETCH(QString, matchField);
        QFETCH(QString, matchValue);
        QFETCH(int, index);
        SimulatedRouter router;
        QList<RouterOSMenuItem> expected = await(router.fetchMenuItems(path)).toList();
        expected[index].insert("name", "Neu");
        expected[index].insert("comment", "geändert");

        await(router.apply(command(path, Operation::set(matchField, matchValue),
                                   {{"name", "Neu"}, {"comment", "geändert"}})));
        QCOMPARE(await(router.fetchMenuItems(path)), RouterOSMenuItemList(expected));
    }

    // Lookups that find nothing fail with "no such item" and change nothing.
    void failedLookups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Operation>("operation");
        QTest::newRow("set, unknown name") << "/ip service" << Operation::set("name", "gopher");
        QTest::newRow("set, empty menu") << "/ip ipsec peer" << Operation::set("", "");
        QTest::newRow("set, field missing") << "/ip pool" << Operation::set("comment", "");
        QTest::newRow("set, id is no field") << "/ip pool" << Operation::set("id", "*1D");
        QTest::newRow("set, slashes are another menu") << "/ip/pool" << Operation::set(".id", "*1D");
        QTest::newRow("set, case counts") << "/ip pool" << Operation::set("name", "Default-DHCP");
        QTest::newRow("remove") << "/ip address" << Operation::remove("interface", "ether5");
        QTest::newRow("action") << "/ip dhcp-server lease" << Operation::action("make-static", ".id", "*99");
    }
    void failedLookups()
    {
        QFETCH(QString, path);
        QFETCH(Operation, operation);
        SimulatedRouter router;
        const std::optional<RouterOSError> error =
            routerError(awaitFailure(router.apply(command(path, operation, {{"name", "x"}}))));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse("no such item"));
        QCOMPARE(snapshot(router), SimulatedRouter::factoryMenus());
        QVERIFY(await(router.fetchMenuItems(path)) == SimulatedRouter::factoryMenus().value(path));
    }

    void refusesWhatATransportRefuses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<Fields>("arguments");
        QTest::newRow("menu word") << "/ip pool; /system reset-configuration" << Operation::add() << Fields{};
        QTest::newRow("key") << "/ip pool" << Operation::add() << Fields{{"name=x ranges", "1"}};
        QTest::newRow("match field") << "/ip pool" << Operation::remove("name]", "x") << Fields{};
        QTest::newRow("run name") << "/system" << Operation::run("reboot;") << Fields{};
    }
    void refusesWhatATransportRefuses()
    {
        QFETCH(QString, path);
        QFETCH(Operation, operation);
        QFETCH(Fields, arguments);
        SimulatedRouter router;
        const std::optional<RouterOSError> error =
            routerError(awaitFailure(router.apply(command(path, operation, arguments))));
        QVERIFY(error);
        QCOMPARE(error->kind(), RouterOSError::Kind::invalidResponse);
        QVERIFY(error->payload().startsWith("Kein gültiges RouterOS-Wort"));
        QCOMPARE(snapshot(router), SimulatedRouter::factoryMenus());
        add(router, "/ip pool", {{"name", "x"}, {"ranges", "10.9.9.9"}});
        QCOMPARE(await(router.fetchMenuItems("/ip pool")).last().id, QStringLiteral("*65"));
    }

    // What RouterOS refuses to add, with its text; nothing changes.
    void refusesAddsAsRouterOSDoes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Fields>("arguments");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("address already on the interface")
            << "/ip address" << Fields{{"address", "192.168.88.1/24"}, {"interface", "bridge"}}
            << "failure: already have such address";
        QTest::newRow("the same address with another prefix")
            << "/ip address" << Fields{{"address", "192.168.88.1/16"}, {"interface", "bridge"}}
            << "failure: already have such address";
        QTest::newRow("a second DHCP server on one interface")
            << "/ip dhcp-server" << Fields{{"name", "dhcp_bridge"}, {"interface", "bridge"}, {"address-pool", "default-dhcp"}}
            << "failure: dhcp-server on this interface already exists";
        QTest::newRow("a DHCP network that exists")
            << "/ip dhcp-server network" << Fields{{"address", "192.168.88.0/24"}, {"gateway", "192.168.88.1"}}
            << "failure: already have such network";
        QTest::newRow("a second DHCP client on one interface")
            << "/ip dhcp-client" << Fields{{"interface", "ether1"}} << "failure: dhcp-client on this interface already exists";
        QTest::newRow("a pool name that exists")
            << "/ip pool" << Fields{{"name", "default-dhcp"}, {"ranges", "10.0.0.10-10.0.0.20"}}
            << "failure: already have such name";
        QTest::newRow("an interface name that exists")
            << "/interface vlan" << Fields{{"name", "ether2"}, {"vlan-id", "5"}, {"interface", "ether3"}}
            << "failure: already have interface with such name";
        QTest::newRow("a port already in a bridge")
            << "/interface bridge port" << Fields{{"bridge", "bridge"}, {"interface", "ether3"}}
            << "failure: device already added as bridge port";
        QTest::newRow("a list member that exists")
            << "/interface list member" << Fields{{"list", "LAN"}, {"interface", "bridge"}} << "failure: already have such entry";
        QTest::newRow("every field empty")
            << "/ip address" << Fields{{"disabled", "no"}} << "missing value(s) of argument(s) address, interface";
        QTest::newRow("one field missing")
            << "/ip address" << Fields{{"address", "10.0.0.1/24"}, {"interface", ""}}
            << "missing value(s) of argument(s) interface";
        QTest::newRow("a VLAN without id and port")
            << "/interface vlan" << Fields{{"name", "vlan30"}} << "missing value(s) of argument(s) vlan-id, interface";
        QTest::newRow("no address")
            << "/ip address" << Fields{{"address", "192.168.89.300/24 ä"}, {"interface", "bridge"}}
            << "invalid value for argument address";
        QTest::newRow("a prefix too long")
            << "/ip address" << Fields{{"address", "10.0.0.1/33"}, {"interface", "ether3"}}
            << "invalid value for argument address";
        QTest::newRow("a range that ends in nothing")
            << "/ip pool" << Fields{{"name", "x"}, {"ranges", "10.0.0.1-10.0.0"}} << "invalid value for argument ranges";
        QTest::newRow("a DNS server that is a name")
            << "/ip dhcp-server network" << Fields{{"address", "10.9.0.0/24"}, {"dns-server", "10.9.0.1,dns.lan"}}
            << "invalid value for argument dns-server";
        QTest::newRow("a menu of a package not installed")
            << "/user-manager user" << Fields{{"name", "gast"}} << "no such command prefix";
    }
    void refusesAddsAsRouterOSDoes()
    {
        QFETCH(QString, path);
        QFETCH(Fields, arguments);
        QFETCH(QString, refusal);
        SimulatedRouter router;
        const std::optional<RouterOSError> error = routerError(awaitFailure(router.apply(command(path, Operation::add(), arguments))));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse(refusal));
        QCOMPARE(snapshot(router), SimulatedRouter::factoryMenus());
        QVERIFY(awaitFailure(router.fetchMenuItems("/user-manager user")));
        // Ids are not used up by a refusal.
        add(router, "/ip pool", {{"name", "guest"}, {"ranges", "10.5.0.0/24"}});
        QCOMPARE(await(router.fetchMenuItems("/ip pool")).last().id, QStringLiteral("*65"));
    }

    // What RouterOS takes: the same address on another port, values
    // RouterOS fills in itself, every form of an address field.
    void acceptsWhatRouterOSTakes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Fields>("arguments");
        QTest::newRow("the same address on another port")
            << "/ip address" << Fields{{"address", "192.168.88.1/24"}, {"interface", "ether3"}};
        QTest::newRow("an address alone") << "/ip address" << Fields{{"address", "10.0.0.1"}, {"interface", "ether3"}};
        QTest::newRow("a route without destination") << "/ip route" << Fields{{"gateway", "10.0.0.1"}};
        QTest::newRow("the default route") << "/ip route" << Fields{{"dst-address", "0.0.0.0/0"}, {"gateway", "10.0.0.1"}};
        QTest::newRow("a filter rule without action") << "/ip firewall filter" << Fields{{"chain", "input"}};
        QTest::newRow("ranges of every form")
            << "/ip pool" << Fields{{"name", "p"}, {"ranges", "10.0.0.10-10.0.0.20,10.1.0.0/24,10.2.0.1"}};
        QTest::newRow("a network without gateway, DNS servers empty")
            << "/ip dhcp-server network" << Fields{{"address", "10.9.0.0/24"}, {"dns-server", ""}};
        QTest::newRow("a server for relayed requests beside the port's own")
            << "/ip dhcp-server" << Fields{{"name", "relayed"}, {"interface", "bridge"}, {"relay", "10.0.0.1"}};
        QTest::newRow("a menu the catalogue does not know") << "/ip ipsec peer" << Fields{{"name", "x"}};
    }
    void acceptsWhatRouterOSTakes()
    {
        QFETCH(QString, path);
        QFETCH(Fields, arguments);
        SimulatedRouter router;
        const qsizetype before = await(router.fetchMenuItems(path)).size();
        add(router, path, arguments);
        QCOMPARE(await(router.fetchMenuItems(path)).size(), before + 1);
    }

    // A set is checked like an add, against the other items.
    void refusesSetsAsRouterOSDoes()
    {
        SimulatedRouter router;
        add(router, "/ip address", {{"address", "10.0.0.1/24"}, {"interface", "ether3"}});
        const Menus before = snapshot(router);
        const auto refusal = [&router](const Operation &operation, const Fields &arguments) {
            return routerError(awaitFailure(router.apply(command("/ip address", operation, arguments))));
        };
        QCOMPARE(refusal(Operation::set(".id", "*65"), {{"address", "192.168.88.1/24"}, {"interface", "bridge"}}),
                 RouterOSError::invalidResponse("failure: already have such address"));
        QCOMPARE(refusal(Operation::set(".id", "*65"), {{"address", "10.0.0.300/24"}}),
                 RouterOSError::invalidResponse("invalid value for argument address"));
        QCOMPARE(snapshot(router), before);
        // Its own values are no conflict.
        await(router.apply(command("/ip address", Operation::set(".id", "*65"),
                                   {{"address", "10.0.0.1/24"}, {"comment", "Gäste"}})));
        await(router.apply(command("/ip dhcp-server", Operation::set("interface", "bridge"),
                                   {{"interface", "bridge"}, {"name", "dhcp_bridge"}})));
        QCOMPARE(await(router.fetchMenuItems("/ip dhcp-server")).constFirst().value("name"), QStringLiteral("dhcp_bridge"));
    }

    // A VLAN (like every interface made in its own menu) is also an interface.
    void aVlanIsAnInterface()
    {
        SimulatedRouter router;
        add(router, "/interface vlan", {{"name", "vlan20"}, {"vlan-id", "20"}, {"interface", "ether2"}});
        RouterOSMenuItemList interfaces = await(router.fetchMenuItems("/interface"));
        QCOMPARE(interfaces.size(), 8);
        QCOMPARE(interfaces.last(), (RouterOSMenuItem{"*66",
                                                      {{"name", "vlan20"},
                                                       {"type", "vlan"},
                                                       {"mac-address", "48:A9:8A:00:00:02"},
                                                       {"running", "true"},
                                                       {"disabled", "false"},
                                                       {"mtu", "1500"}}}));
        QCOMPARE(await(router.fetchInterfaces()).last(),
                 (NetworkInterface{"vlan20", "vlan", true, false, QStringLiteral("48:A9:8A:00:00:02")}));

        await(router.apply(command("/interface vlan", Operation::set("name", "vlan20"), {{"disabled", "yes"}})));
        QCOMPARE(await(router.fetchMenuItems("/interface")).last().value("disabled"), QStringLiteral("true"));
        await(router.apply(command("/interface vlan", Operation::set("name", "vlan20"), {{"name", "gast"}})));
        interfaces = await(router.fetchMenuItems("/interface"));
        QCOMPARE(interfaces.size(), 8);
        QCOMPARE(interfaces.last().value("name"), QStringLiteral("gast"));
        QCOMPARE(interfaces.last().value("disabled"), QStringLiteral("true"));

        await(router.apply(command("/interface vlan", Operation::remove("name", "gast"))));
        QCOMPARE(await(router.fetchMenuItems("/interface")), SimulatedRouter::factoryMenus().value("/interface"));
        // The bridge of the factory configuration is one such interface too.
        await(router.apply(command("/interface bridge", Operation::remove("name", "bridge"))));
        QCOMPARE(await(router.fetchMenuItems("/interface")).size(), 6);
    }

    // The menus served are those of the installed packages.
    void menusFollowThePackages()
    {
        SimulatedRouter router;
        QVERIFY(await(router.fetchMenuItems("/ip hotspot profile")).isEmpty());
        QVERIFY(await(router.fetchMenuItems("/iot mqtt brokers")).isEmpty());
        add(router, "/iot mqtt brokers", {{"name", "home"}, {"address", "10.0.0.5"}});
        const RouterOSError missing = RouterOSError::invalidResponse("no such command prefix");
        QCOMPARE(routerError(awaitFailure(router.fetchMenuItems("/tr069-client"))), missing);
        QCOMPARE(routerError(awaitFailure(router.fetchFieldValues("/tr069-client", "name", "x", "name"))), missing);

        await(router.runPackageAction(RouterPackageAction::enable, "tr069-client"));
        await(router.runPackageAction(RouterPackageAction::uninstall, "iot"));
        await(router.applyPackageChanges());
        QVERIFY(await(router.fetchMenuItems("/tr069-client")).isEmpty());
        QCOMPARE(routerError(awaitFailure(router.fetchMenuItems("/iot mqtt brokers"))), missing);
        QCOMPARE(routerError(awaitFailure(router.apply(command("/iot mqtt", Operation::run("publish"),
                                                                {{"broker", "home"}, {"topic", "t"}, {"message", "m"}})))),
                 missing);
    }

    void removeTakesTheFirstMatchOnly()
    {
        SimulatedRouter router;
        await(router.apply(command("/interface bridge port", Operation::remove("comment", "defconf"))));
        QCOMPARE(ids(await(router.fetchMenuItems("/interface bridge port"))),
                 (QStringList{"*E", "*F", "*10", "*11"}));
    }

    void actions()
    {
        SimulatedRouter router;
        const QString leases = QStringLiteral("/ip dhcp-server lease");
        QVERIFY(!await(router.fetchFieldValues(leases, "dynamic", "no", "mac-address")).contains("3C:22:FB:4A:10:01"));

        await(router.apply(command(leases, Operation::action("make-static", "mac-address", "3C:22:FB:4A:10:01"))));
        QCOMPARE(await(router.fetchMenuItems(leases)).constFirst().value("dynamic"), QStringLiteral("false"));
        QCOMPARE(await(router.fetchFieldValues(leases, "dynamic", "no", "mac-address")),
                 (QSet<QString>{"3C:22:FB:4A:10:01", "00:80:77:31:5D:03"}));

        const Menus before = snapshot(router);
        await(router.apply(command(leases, Operation::action("check-status", ".id", "*21"))));
        await(router.apply(command("/system", Operation::run("reboot"))));
        await(router.apply(command("/ip ipsec peer", Operation::run("flush"), {{"name", "x"}})));
        QCOMPARE(snapshot(router), before);
        QVERIFY(await(router.fetchMenuItems("/ip ipsec peer")).isEmpty());
    }

    void exportHeaderAndOrder()
    {
        SimulatedRouter router;
        const QString text = QString::fromUtf8(await(router.exportConfiguration()));
        QVERIFY(text.endsWith("\n"));
        QVERIFY(!text.endsWith("\n\n"));
        const QStringList lines = text.chopped(1).split('\n');
        QVERIFY2(QRegularExpression("\\A# \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\+0000 by RouterOS 7\\.24\\.5\\z")
                     .match(lines.at(0))
                     .hasMatch(),
                 qPrintable(lines.at(0)));
        QCOMPARE(lines.mid(1, 4), (QStringList{"# software id = TEST-ENV", "#", "# model = RB941-2nD",
                                               "# serial number = TESTENV00001"}));

        QStringList menuLines;
        for (const QString &line : lines.mid(5)) {
            if (!line.startsWith("add "))
                menuLines << line;
        }
        QStringList expected = SimulatedRouter::factoryMenus().keys();
        expected.removeAll("/interface");
        expected.removeAll("/system routerboard");
        expected.removeAll("/system package update");
        QCOMPARE(menuLines, expected); // ascending, without the read-only menus
        QCOMPARE(lines.size(), 5 + 23 + 58 - 9);

        const qsizetype dns = lines.indexOf("/ip dns");
        QCOMPARE(lines.at(dns + 1),
                 QStringLiteral("add allow-remote-requests=\"true\" cache-size=\"2048KiB\" disabled=\"false\" servers=\"\""));
        QCOMPARE(lines.at(dns + 2), QStringLiteral("/ip dns static"));
    }

    void exportQuotesAsCommandsDo()
    {
        SimulatedRouter router;
        const QString comment = QStringLiteral("Büro \"Nord\" $net\\x\nzweite Zeile");
        add(router, "/ip pool", {{"name", "guest"}, {"ranges", "10.5.0.0/24"}, {"comment", comment}});
        await(router.apply(command("/ip dhcp-server lease", Operation::remove(".id", "*20"))));
        await(router.apply(command("/ip dhcp-server lease", Operation::remove(".id", "*21"))));
        await(router.apply(command("/ip dhcp-server lease", Operation::remove(".id", "*22"))));
        const QStringList lines = QString::fromUtf8(await(router.exportConfiguration())).split('\n');
        QVERIFY(lines.contains("add comment=" + RouterOSCommand::quoted(comment)
                               + " disabled=\"false\" name=\"guest\" ranges=\"10.5.0.0/24\""));
        QVERIFY(!lines.contains("/ip dhcp-server lease")); // an emptied menu is left out
    }

    void restoringAnExportGivesBackEveryMenu()
    {
        SimulatedRouter router;
        const QString tricky = QStringLiteral("a  b \"c\" name=d $e \\f\tg\nh");
        add(router, "/ip firewall filter", {{"chain", "forward"}, {"comment", tricky}});
        add(router, "/interface vlan", {{"name", "vlan20"}, {"vlan-id", "20"}, {"interface", "bridge"}});
        await(router.apply(command("/system identity", Operation::set("", ""), {{"name", "Büro"}})));
        const Menus before = snapshot(router);
        const RouterOSMenuItemList vlansBefore = await(router.fetchMenuItems("/interface vlan"));

        await(router.uploadScript("kestrune-restore.rsc", QString::fromUtf8(await(router.exportConfiguration()))));
        await(router.applyRestoreScript("kestrune-restore.rsc"));

        const Menus after = snapshot(router);
        QSet<QString> newIds;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const RouterOSMenuItemList restored = after.value(it.key());
            if (SimulatedRouterState::readOnlyMenus().contains(it.key())) {
                QCOMPARE(restored, it.value());
                continue;
            }
            QCOMPARE(fieldLists(restored), fieldLists(it.value()));
            for (const RouterOSMenuItem &item : restored)
                newIds.insert(item.id);
        }
        const RouterOSMenuItemList vlans = await(router.fetchMenuItems("/interface vlan"));
        QCOMPARE(fieldLists(vlans), fieldLists(vlansBefore));
        newIds.insert(vlans.constFirst().id);

        // 58 factory items without the 9 read-only ones, one added rule, one VLAN;
        // numbered on from the three additions (the VLAN's row under
        // "/interface" is one; that menu is kept, so the row stays).
        QSet<QString> expectedIds;
        for (int number = 0x68; number < 0x68 + 51; ++number)
            expectedIds.insert(hexId(number));
        QCOMPARE(newIds, expectedIds);
    }

    void restoreRules()
    {
        SimulatedRouter router;
        await(router.applyRestoreScript("never-uploaded.rsc"));
        QCOMPARE(snapshot(router), SimulatedRouter::factoryMenus());

        await(router.uploadScript("r.rsc", "/ip pool\nadd name=first\n"));
        await(router.uploadScript("r.rsc", "add name=before-any-menu\r\n"
                                           "# comment\r\n"
                                           "/ip pool\r\n"
                                           "set [find name=x] ranges=1\r\n"
                                           "  add name=indented\r\n"
                                           "add name=\"second\" ranges=10.0.0.1-10.0.0.9\r\n"
                                           "\r\n"
                                           "/file remove [find name=\"r.rsc\"]\r\n"
                                           "add name=still-pool\r\n"
                                           "/ip address\r\n"));
        await(router.applyRestoreScript("r.rsc"));

        Menus expected;
        for (const QString &path : SimulatedRouterState::readOnlyMenus())
            expected.insert(path, SimulatedRouter::factoryMenus().value(path));
        // The script makes no bridge, so the bridge is no interface any more.
        RouterOSMenuItemList ports = expected.value("/interface");
        QCOMPARE(ports.last().value("name"), QStringLiteral("bridge"));
        ports.removeAt(ports.size() - 1);
        expected.insert("/interface", ports);
        expected.insert("/ip pool", {{"*65", {{"name", "second"}, {"ranges", "10.0.0.1-10.0.0.9"}}},
                                     {"*66", {{"name", "still-pool"}}}});
        Menus after = snapshot(router);
        after.removeIf([](Menus::iterator menu) { return menu.value().isEmpty(); });
        QCOMPARE(after, expected);

        // The script is consumed: a second restore changes nothing.
        add(router, "/ip address", {{"address", "10.0.0.1/24"}, {"interface", "ether3"}});
        const Menus beforeSecond = snapshot(router);
        await(router.applyRestoreScript("r.rsc"));
        QCOMPARE(snapshot(router), beforeSecond);
    }

    void factoryResetKeepsIdsScriptsAndPackages()
    {
        SimulatedRouter router;
        add(router, "/ip pool", {{"name", "guest"}, {"ranges", "10.5.0.0/24"}});
        await(router.apply(command("/ip service", Operation::remove("name", "www"))));
        await(router.uploadScript("keep.rsc", "/ip pool\nadd name=kept\n"));
        await(router.runPackageAction(RouterPackageAction::uninstall, "wireless"));

        FactoryResetOptions options;
        options.keepUsers = true;
        options.noDefaults = true;
        await(router.resetToFactoryDefaults(options));
        QCOMPARE(snapshot(router), SimulatedRouter::factoryMenus());
        QCOMPARE(await(router.fetchPackages()).packages.constFirst().scheduled,
                 QStringLiteral("scheduled for uninstall"));

        add(router, "/ip pool", {{"name", "again"}, {"ranges", "10.6.0.0/24"}});
        QCOMPARE(await(router.fetchMenuItems("/ip pool")).last().id, QStringLiteral("*66"));
        await(router.applyRestoreScript("keep.rsc"));
        QCOMPARE(ids(await(router.fetchMenuItems("/ip pool"))), QStringList{"*67"});
    }

    void diagnostics_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ping") << "/ping 192.168.88.20 count=4"
                              << "  0 192.168.88.20  56  64 1ms\n"
                                 "  1 192.168.88.20  56  64 2ms\n"
                                 "  2 192.168.88.20  56  64 3ms\n"
                                 "  3 192.168.88.20  56  64 4ms\n"
                                 "    sent=4 received=4 packet-loss=0% min-rtt=1ms avg-rtt=2ms max-rtt=4ms";
        QTest::newRow("ping without target") << "/ping"
                                             << "  0   56  64 1ms\n  1   56  64 2ms\n  2   56  64 3ms\n"
                                                "  3   56  64 4ms\n"
                                                "    sent=4 received=4 packet-loss=0% min-rtt=1ms avg-rtt=2ms max-rtt=4ms";
        QTest::newRow("traceroute answers for its address")
            << "/tool traceroute 192.168.88.20 count=1 duration=10"
            << "# ADDRESS        LOSS  SENT  LAST  AVG  BEST  WORST\n1 192.168.88.20  0%  1  1ms  1  1  1";
        QTest::newRow("traceroute without target")
            << "/tool traceroute" << "# ADDRESS        LOSS  SENT  LAST  AVG  BEST  WORST\n1   0%  1  1ms  1  1  1";
        QTest::newRow("lookup of a lease's host name")
            << ":local n \"MacBook\"; :put ($n . \": \" . [:resolve $n])" << "MacBook.lan: 192.168.88.253";
        QTest::newRow("first lease whose name occurs") << ":put [:resolve Drucker-iPhone]"
                                                        << "iPhone.lan: 192.168.88.252";
        QTest::newRow("unknown name") << ":put [:resolve nas]" << "failure: dns name does not exist";
    }
    void diagnostics()
    {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        SimulatedRouter router;
        // A lease without a host name answers no lookup.
        add(router, "/ip dhcp-server lease", {{"address", "192.168.88.99"}, {"mac-address", "02:00:00:00:00:99"}});
        QCOMPARE(await(router.runDiagnosticCommand(command)), expected);
    }

    void packages()
    {
        SimulatedRouter router;
        const RouterPackageList initial = await(router.fetchPackages());
        QCOMPARE(initial.freeSpaceBytes, std::optional<qint64>(3100000));
        QCOMPARE(initial.packages,
                 (QList<RouterPackage>{{"wireless", false, false, "", 675942, "7.24.5"},
                                       {"routeros", false, false, "", 7235174, "7.24.5"},
                                       {"hotspot", false, false, "", 135270, "7.24.5"},
                                       {"iot", false, false, "", 393216, "7.24.5"},
                                       {"tr069-client", true, true, "", 122982, ""}}));

        await(router.runPackageAction(RouterPackageAction::enable, "tr069-client"));
        await(router.runPackageAction(RouterPackageAction::disable, "tr069-client")); // offered: cleared
        QCOMPARE(await(router.fetchPackages()).packages.at(4).scheduled, QString());
        await(router.runPackageAction(RouterPackageAction::enable, "tr069-client"));
        await(router.runPackageAction(RouterPackageAction::uninstall, "wireless"));
        await(router.runPackageAction(RouterPackageAction::disable, "routeros")); // installed: unchanged
        await(router.runPackageAction(RouterPackageAction::enable, "hotspot"));   // installed: nothing to do
        QCOMPARE(await(router.fetchPackages()).packages.at(4).scheduled,
                 QStringLiteral("Use \"apply-changes\" to proceed with install"));
        QCOMPARE(await(router.fetchPackages()).packages.at(2).scheduled, QString());

        await(router.applyPackageChanges());
        QCOMPARE(await(router.fetchPackages()).packages,
                 (QList<RouterPackage>{{"wireless", true, true, "", 675942, ""},
                                       {"routeros", false, false, "", 7235174, "7.24.5"},
                                       {"hotspot", false, false, "", 135270, "7.24.5"},
                                       {"iot", false, false, "", 393216, "7.24.5"},
                                       {"tr069-client", false, false, "", 122982, "7.24.5"}}));

        await(router.runPackageAction(RouterPackageAction::uninstall, "routeros"));
        await(router.runPackageAction(RouterPackageAction::enable, "routeros")); // installed: cleared
        await(router.applyPackageChanges());
        QCOMPARE(await(router.fetchPackages()).packages.at(1).version, QStringLiteral("7.24.5"));
    }

    void unknownPackage_data()
    {
        QTest::addColumn<RouterPackageAction>("action");
        QTest::addColumn<QString>("word");
        QTest::newRow("enable") << RouterPackageAction::enable << "enable";
        QTest::newRow("disable") << RouterPackageAction::disable << "disable";
        QTest::newRow("uninstall") << RouterPackageAction::uninstall << "uninstall";
    }
    void unknownPackage()
    {
        QFETCH(RouterPackageAction, action);
        QFETCH(QString, word);
        SimulatedRouter router;
        const std::optional<RouterOSError> error =
            routerError(awaitFailure(router.runPackageAction(action, "Hotspot")));
        QVERIFY(error);
        QCOMPARE(*error, RouterOSError::invalidResponse("no such item (/system/package/" + word + "; line 1)"));
        QCOMPARE(await(router.fetchPackages()).packages, await(SimulatedRouter().fetchPackages()).packages);
    }

    void shellOperationsWithoutEffect()
    {
        SimulatedRouter router;
        QCOMPARE(router.kind(), RouterOSTransportKind::rest);
        await(router.disconnect());
        await(router.connect());
        await(router.connect());
        await(router.disconnect());
        await(router.disconnect());
        await(router.flushConnections("192.168.88.0/24", "192.168.20.0/24"));
        await(router.reboot());
        await(router.checkForPackageUpdates());
        await(router.installPackageUpdate());
        QVERIFY(!await(router.hasFlashDirectory()));
        QCOMPARE(await(router.uploadFiles({{"login.html", "<html/>"}, {"img/logo.png", "png"}}, "hotspot-kestrune")),
                 QStringLiteral("hotspot-kestrune"));
        bool called = false;
        QVERIFY(!await(router.requestDeviceModeChange("hotspot=yes", [&called](QString) { called = true; })));
        QVERIFY(!called);
        QCOMPARE(await(router.upgradeRouterboardFirmware()),
                 QStringLiteral("Firmware is already up to date (Testumgebung)."));
        QCOMPARE(snapshot(router), SimulatedRouter::factoryMenus());
    }

    void portScan()
    {
        const auto scan = SimulatedRouter::portScan();
        QCOMPARE(scan.size(), 19);
        QStringList open;
        for (qsizetype index = 0; index < scan.size(); ++index) {
            QCOMPARE(scan.at(index).first, PortScanTable::commonPorts().at(index));
            if (scan.at(index).second == PortScanTable::PortStatus::open)
                open << QString::number(scan.at(index).first.port);
            else
                QCOMPARE(scan.at(index).second, PortScanTable::PortStatus::closed);
        }
        QCOMPARE(open, (QStringList{"80", "443"}));
    }

    void sharedRouter()
    {
        QCOMPARE(QString(SimulatedRouter::reservedHost), QStringLiteral("testumgebung.invalid"));
        const std::shared_ptr<RouterOSShell> shell = SimulatedRouter::shared();
        const std::shared_ptr<RouterOSTransport> transport = SimulatedRouter::shared();
        QVERIFY(shell.get() == SimulatedRouter::shared().get());
        QVERIFY(transport.get() == SimulatedRouter::shared().get());

        // What one holder changes, the other sees; resetAll starts over.
        await(shell->apply(command("/ip pool", Operation::add(), {{"name", "guest"}, {"ranges", "10.5.0.0/24"}})));
        await(shell->uploadScript("s.rsc", "/ip pool\nadd name=x\n"));
        QCOMPARE(await(transport->fetchMenuItems("/ip pool")).size(), 2);
        SimulatedRouter::shared()->resetAll();
        await(shell->applyRestoreScript("s.rsc"));
        QCOMPARE(snapshot(*SimulatedRouter::shared()), SimulatedRouter::factoryMenus());
        await(shell->apply(command("/ip pool", Operation::add(), {{"name", "guest"}, {"ranges", "10.5.0.0/24"}})));
        QCOMPARE(await(transport->fetchMenuItems("/ip pool")).last().id, QStringLiteral("*65"));
        SimulatedRouter::shared()->resetAll();
    }

    // Threads adding and reading at once: every read shows whole items, and no
    // addition is lost or numbered twice.
    void concurrentAddsAndReads()
    {
        SimulatedRouter router;
        const QString menu = QStringLiteral("/ip firewall filter");
        constexpr int writerCount = 4;
        constexpr int addsPerWriter = 100;
        std::atomic<int> faults{0};
        std::atomic<bool> writing{true};

        QList<QThread *> writers;
        for (int writer = 0; writer < writerCount; ++writer) {
            writers << QThread::create([&, writer] {
                try {
                    for (int n = 0; n < addsPerWriter; ++n) {
                        const QString comment = QStringLiteral("w%1-%2").arg(writer).arg(n);
                        QCoro::waitFor(router.apply(command(menu, Operation::add(),
                                                            {{"chain", "forward"}, {"comment", comment}})));
                        bool seen = false;
                        for (const RouterOSMenuItem &item : QCoro::waitFor(router.fetchMenuItems(menu)))
                            seen = seen || item.value("comment") == comment;
                        if (!seen)
                            ++faults;
                    }
                } catch (...) {
                    ++faults;
                }
            });
        }
        QThread *reader = QThread::create([&] {
            qsizetype lastCount = 0;
            while (writing) {
                const RouterOSMenuItemList items = QCoro::waitFor(router.fetchMenuItems(menu));
                const qint64 counted = QCoro::waitFor(router.fetchFirewallRuleCounts()).filterRuleCount;
                QSet<QString> seenIds;
                for (const RouterOSMenuItem &item : items) {
                    const bool added = item.value("comment").startsWith('w');
                    if (!item.contains("chain") || !item.contains("disabled")
                        || (added && item.fieldCount() != 3))
                        ++faults;
                    if (seenIds.contains(item.id))
                        ++faults;
                    seenIds.insert(item.id);
                }
                if (items.size() < lastCount || counted < items.size())
                    ++faults;
                lastCount = items.size();
            }
        });

        reader->start();
        for (QThread *thread : writers)
            thread->start();
        for (QThread *thread : writers)
            QVERIFY(thread->wait(60000));
        writing = false;
        QVERIFY(reader->wait(60000));
        qDeleteAll(writers);
        delete reader;

        QCOMPARE(faults.load(), 0);
        const RouterOSMenuItemList items = await(router.fetchMenuItems(menu));
        QCOMPARE(items.size(), 8 + writerCount * addsPerWriter);
        QSet<QString> addedIds;
        QSet<QString> comments;
        for (qsizetype index = 8; index < items.size(); ++index) {
            const RouterOSMenuItem item = items.at(index);
            addedIds.insert(item.id);
            comments.insert(item.value("comment"));
        }
        QSet<QString> expectedIds;
        for (int number = 0x65; number < 0x65 + writerCount * addsPerWriter; ++number)
            expectedIds.insert(hexId(number));
        QCOMPARE(addedIds, expectedIds);
        QCOMPARE(comments.size(), writerCount * addsPerWriter);
    }

    // A restore replaces the configuration in one step: readers on other
    // threads never see it half done.
    void restoreIsWholeForOtherThreads()
    {
        SimulatedRouter router;
        const QString script = QString::fromUtf8(await(router.exportConfiguration()));
        std::atomic<int> faults{0};
        std::atomic<bool> restoring{true};

        QThread *restorer = QThread::create([&] {
            for (int round = 0; round < 200; ++round) {
                QCoro::waitFor(router.uploadScript("r.rsc", script));
                QCoro::waitFor(router.applyRestoreScript("r.rsc"));
            }
        });
        QThread *reader = QThread::create([&] {
            while (restoring) {
                if (QCoro::waitFor(router.fetchMenuItems("/ip service")).size() != 8)
                    ++faults;
                if (QCoro::waitFor(router.fetchFirewallRuleCounts()) != (FirewallRuleCounts{8, 1}))
                    ++faults;
                if (QCoro::waitFor(router.fetchInterfaces()).size() != 7)
                    ++faults;
            }
        });
        reader->start();
        restorer->start();
        QVERIFY(restorer->wait(60000));
        restoring = false;
        QVERIFY(reader->wait(60000));
        delete restorer;
        delete reader;

        QCOMPARE(faults.load(), 0);
        QCOMPARE(fieldLists(await(router.fetchMenuItems("/ip service"))),
                 fieldLists(SimulatedRouter::factoryMenus().value("/ip service")));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSimulatedRouter)
#include "tst_SimulatedRouter.moc"
