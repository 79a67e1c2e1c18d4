#include "Core/Networking/SimulatedRouterFactoryConfiguration.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Fields = QMap<QString, QString>;
using Menus = SimulatedRouterFactoryConfiguration::Menus;

namespace {

QString hexId(int number) { return QStringLiteral("*") + QString::number(number, 16).toUpper(); }

} // namespace

class TestSimulatedRouterFactoryConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every menu in build order with its item count: the ids follow from it.
    void menu_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstId");
        const QList<std::pair<const char *, int>> menus{
            {"/system identity", 1},
            {"/system routerboard", 1},
            {"/system package update", 1},
            {"/system clock", 1},
            {"/interface", 7},
            {"/interface bridge", 1},
            {"/interface bridge port", 5},
            {"/interface bridge host", 3},
            {"/interface wireless", 1},
            {"/interface wireless security-profiles", 1},
            {"/interface list", 2},
            {"/interface list member", 2},
            {"/ip address", 1},
            {"/ip dhcp-client", 1},
            {"/ip pool", 1},
            {"/ip dhcp-server", 1},
            {"/ip dhcp-server network", 1},
            {"/ip dhcp-server lease", 3},
            {"/ip arp", 3},
            {"/ip dns", 1},
            {"/ip dns static", 1},
            {"/ip route", 1},
            {"/ip firewall filter", 8},
            {"/ip firewall nat", 1},
            {"/ip service", 8},
            {"/user", 1},
        };
        int nextId = 1;
        for (const auto &[path, count] : menus) {
            QTest::newRow(path) << QString::fromLatin1(path) << count << nextId;
            nextId += count;
        }
    }
    void menu()
    {
        QFETCH(QString, path);
        QFETCH(int, count);
        QFETCH(int, firstId);
        const RouterOSMenuItemList items = SimulatedRouterFactoryConfiguration::menus().value(path);
        QCOMPARE(items.size(), count);
        for (int index = 0; index < count; ++index)
            QCOMPARE(items.at(index).id, hexId(firstId + index));
    }

    void totals()
    {
        const Menus menus = SimulatedRouterFactoryConfiguration::menus();
        QCOMPARE(menus.size(), 26);
        qsizetype items = 0;
        for (const RouterOSMenuItemList &list : menus)
            items += list.size();
        QCOMPARE(items, 58);
        QCOMPARE(menus.value("/user").constFirst().id, QStringLiteral("*3A"));
        QVERIFY(!menus.contains("/system resource"));
        QCOMPARE(SimulatedRouterFactoryConfiguration::menus(), menus);
    }

    void everyItemSaysWhetherItIsDisabled()
    {
        QStringList disabled;
        const Menus menus = SimulatedRouterFactoryConfiguration::menus();
        for (auto it = menus.cbegin(); it != menus.cend(); ++it) {
            for (const RouterOSMenuItem &item : it.value()) {
                const QString value = item.value("disabled");
                QVERIFY2(value == "false" || value == "true", qPrintable(it.key() + " " + item.id));
                if (value == "true")
                    disabled << it.key() + ":" + item.value("name");
            }
        }
        QCOMPARE(disabled, (QStringList{"/ip service:telnet", "/ip service:ftp", "/ip service:api",
                                        "/ip service:api-ssl"}));
    }

    void interfaces()
    {
        const RouterOSMenuItemList items = SimulatedRouterFactoryConfiguration::menus().value("/interface");
        QCOMPARE(items.at(0).toMap(), (Fields{{"name", "ether1"},
                                             {"type", "ether"},
                                             {"mac-address", "48:A9:8A:00:00:01"},
                                             {"running", "true"},
                                             {"mtu", "1500"},
                                             {"disabled", "false"}}));
        QStringList rows;
        for (const RouterOSMenuItem &item : items)
            rows << item.value("name") + " " + item.value("type") + " " + item.value("mac-address") + " "
                        + item.value("running");
        QCOMPARE(rows, (QStringList{"ether1 ether 48:A9:8A:00:00:01 true",
                                    "ether2 ether 48:A9:8A:00:00:02 true",
                                    "ether3 ether 48:A9:8A:00:00:03 true",
                                    "ether4 ether 48:A9:8A:00:00:04 false",
                                    "pwr-line1 ether 48:A9:8A:00:00:06 false",
                                    "wlan1 wlan 48:A9:8A:00:00:05 true",
                                    "bridge bridge 48:A9:8A:00:00:02 true"}));
    }

    void singleItems()
    {
        const Menus menus = SimulatedRouterFactoryConfiguration::menus();
        QCOMPARE(menus.value("/ip dns").constFirst().toMap(),
                 (Fields{{"servers", ""}, {"allow-remote-requests", "true"}, {"cache-size", "2048KiB"},
                         {"disabled", "false"}}));
        QCOMPARE(menus.value("/system routerboard").constFirst().value("serial-number"),
                 SimulatedRouterFactoryConfiguration::serialNumber());
        QCOMPARE(menus.value("/ip firewall filter").last().toMap(),
                 (Fields{{"chain", "forward"},
                         {"action", "drop"},
                         {"connection-state", "new"},
                         {"connection-nat-state", "!dstnat"},
                         {"in-interface-list", "WAN"},
                         {"comment", "defconf: drop all from WAN not DSTNATed"},
                         {"disabled", "false"}}));
        QCOMPARE(menus.value("/ip dhcp-server lease").at(2).toMap(),
                 (Fields{{"server", "defconf"},
                         {"status", "bound"},
                         {"address", "192.168.88.20"},
                         {"mac-address", "00:80:77:31:5D:03"},
                         {"host-name", "Drucker"},
                         {"dynamic", "false"},
                         {"disabled", "false"}}));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSimulatedRouterFactoryConfiguration)
#include "tst_SimulatedRouterFactoryConfiguration.moc"
