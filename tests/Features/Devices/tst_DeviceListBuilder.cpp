// Merging the router's tables into devices, their order, and the port groups.

#include "Features/Devices/DeviceListBuilder.h"
#include "support/AnalysisTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Fields = QMap<QString, QString>;
using FieldLists = QList<QMap<QString, QString>>;
using Tables = DeviceListBuilder::Tables;

Q_DECLARE_METATYPE(FieldLists)

namespace {

const Fields bridgeInterface{{"name", "bridge"}, {"type", "bridge"}};

Fields lease(const QString &address, const QString &mac, const QString &server = QStringLiteral("defconf"))
{
    return Fields{{"address", address}, {"mac-address", mac}, {"server", server}};
}

Fields arp(const QString &address, const QString &mac, const QString &interface, const QString &status)
{
    Fields fields{{"address", address}, {"mac-address", mac}, {"interface", interface}};
    if (!status.isEmpty())
        fields.insert(QStringLiteral("status"), status);
    return fields;
}

LanDevice deviceOn(const QString &address, const std::optional<QString> &port, const QString &id = {})
{
    LanDevice device;
    device.id = id.isEmpty() ? address : id;
    device.ipAddress = address;
    device.resolvedPort = port;
    return device;
}

QStringList idsOf(const QList<LanDevice> &devices)
{
    QStringList ids;
    for (const LanDevice &device : devices)
        ids.append(device.id);
    return ids;
}

QStringList groupTitles(const QList<DevicePortGroup> &groups)
{
    QStringList titles;
    for (const DevicePortGroup &group : groups)
        titles.append(group.title + QLatin1Char('(') + QStringList(idsOf(group.devices)).join(u',') + QLatin1Char(')'));
    return titles;
}

RouterOSMenuItemList portsOfType(const QStringList &namesAndTypes)
{
    FieldLists fields;
    for (const QString &entry : namesAndTypes)
        fields.append({{"name", entry.section(u':', 0, 0)}, {"type", entry.section(u':', 1)}});
    return menuItems(fields);
}

} // namespace

class TestDeviceListBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLeaseDeviceCarriesTheLeaseAsTheRouterWroteIt()
    {
        Tables tables;
        // Rows without an address or MAC give no device but keep their place.
        tables.leases = menuItems({{{"mac-address", "00:00:00:00:00:01"}},
                                   {{"address", "192.168.88.2"}},
                                   {},
                                   {{"address", "192.168.88.20"},
                                    {"mac-address", "AA:BB:CC:DD:EE:01"},
                                    {"host-name", "Drucker"},
                                    {"server", "defconf"},
                                    {"comment", "Büro"},
                                    {"Zeta", "z"}}});
        tables.staticMacAddresses = {QStringLiteral("aa:bb:cc:dd:ee:01")};
        const QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
        QCOMPARE(devices.size(), 1);
        const LanDevice &device = devices.first();
        QCOMPARE(device.id, QStringLiteral("lease-3-aa:bb:cc:dd:ee:01"));
        QCOMPARE(device.macAddress, QStringLiteral("AA:BB:CC:DD:EE:01"));
        QCOMPARE(device.ipAddress, QStringLiteral("192.168.88.20"));
        QCOMPARE(device.hostName, std::optional<QString>(QStringLiteral("Drucker")));
        QVERIFY(device.isStatic);
        QVERIFY(device.hasLease);
        QCOMPARE(device.leaseID, std::optional<QString>(QStringLiteral("*4")));
        QCOMPARE(device.dhcpServerName, std::optional<QString>(QStringLiteral("defconf")));
        QCOMPARE(device.comment, std::optional<QString>(QStringLiteral("Büro")));
        // The id first, then the fields in code-point order of their keys.
        const QList<LanDevice::RawField> expected{{".id", "*4"},
                                                  {"Zeta", "z"},
                                                  {"address", "192.168.88.20"},
                                                  {"comment", "Büro"},
                                                  {"host-name", "Drucker"},
                                                  {"mac-address", "AA:BB:CC:DD:EE:01"},
                                                  {"server", "defconf"}};
        QCOMPARE(device.rawFields, expected);
    }

    void devicesDifferingOnlyInRawFieldOrderAreNotEqual()
    {
        LanDevice first = deviceOn(QStringLiteral("10.0.0.1"), std::nullopt);
        first.rawFields = {{"a", "1"}, {"b", "2"}};
        LanDevice second = first;
        QCOMPARE(first, second);
        second.rawFields = {{"b", "2"}, {"a", "1"}};
        QVERIFY(!(first == second));
    }

    void theArpChoicePrefersReachableRowsThenPorts_data()
    {
        QTest::addColumn<FieldLists>("arpRows");
        QTest::addColumn<std::optional<QString>>("resolvedPort");
        QTest::addColumn<std::optional<QString>>("networkHint");
        const QString mac = QStringLiteral("02:00:00:00:00:01");
        QTest::newRow("a port beats the bridge") << FieldLists{arp("10.0.0.5", mac, "bridge", "stale"),
                                                                arp("10.0.0.5", mac, "ether3", "")}
                                                 << std::optional<QString>("ether3") << std::optional<QString>();
        QTest::newRow("the bridge never replaces a port") << FieldLists{arp("10.0.0.5", mac, "ether3", ""),
                                                                         arp("10.0.0.5", mac, "bridge", "stale")}
                                                          << std::optional<QString>("ether3") << std::optional<QString>();
        QTest::newRow("reachable on the bridge wins, first") << FieldLists{arp("10.0.0.5", mac, "bridge", "reachable"),
                                                                            arp("10.0.0.5", mac, "ether3", "stale")}
                                                             << std::optional<QString>() << std::optional<QString>("bridge");
        QTest::newRow("reachable on the bridge wins, second") << FieldLists{arp("10.0.0.5", mac, "ether3", "stale"),
                                                                             arp("10.0.0.5", mac, "bridge", "reachable")}
                                                              << std::optional<QString>() << std::optional<QString>("bridge");
        QTest::newRow("two ports: the first stays") << FieldLists{arp("10.0.0.5", mac, "ether3", "stale"),
                                                                   arp("10.0.0.5", mac, "ether4", "")}
                                                    << std::optional<QString>("ether3") << std::optional<QString>();
        QTest::newRow("a row without interface takes no part") << FieldLists{{{"address", "10.0.0.5"}, {"mac-address", mac}},
                                                                              arp("10.0.0.5", mac, "bridge", "stale")}
                                                               << std::optional<QString>() << std::optional<QString>("bridge");
    }

    void theArpChoicePrefersReachableRowsThenPorts()
    {
        QFETCH(FieldLists, arpRows);
        QFETCH(std::optional<QString>, resolvedPort);
        QFETCH(std::optional<QString>, networkHint);
        Tables tables;
        tables.interfaces = menuItems({bridgeInterface, {{"name", "ether3"}, {"type", "ether"}}});
        // The lease's server serves ether5: the ARP rule decides first.
        tables.dhcpServers = menuItems({{{"name", "dhcp1"}, {"interface", "ether5"}}});
        tables.leases = menuItems({lease("10.0.0.5", "02:00:00:00:00:01", "dhcp1")});
        tables.arpEntries = menuItems(arpRows);
        const QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first().resolvedPort, resolvedPort);
        QCOMPARE(devices.first().networkHint, networkHint);
    }

    void thePortComesFromBridgeHostsThenArpThenTheServer_data()
    {
        QTest::addColumn<FieldLists>("bridgeHosts");
        QTest::addColumn<FieldLists>("arpRows");
        QTest::addColumn<QString>("serverInterface");
        QTest::addColumn<std::optional<QString>>("resolvedPort");
        QTest::addColumn<std::optional<QString>>("networkHint");
        const QString mac = QStringLiteral("02:00:00:00:00:07");
        QTest::newRow("bridge host over everything")
            << FieldLists{{{"mac-address", mac}, {"on-interface", "ether2"}}}
            << FieldLists{arp("10.0.0.7", mac, "ether9", "reachable")} << QStringLiteral("ether5")
            << std::optional<QString>("ether2") << std::optional<QString>();
        QTest::newRow("the last bridge host row of a MAC")
            << FieldLists{{{"mac-address", mac}, {"on-interface", "ether2"}}, {{"mac-address", mac}, {"on-interface", "ether4"}}}
            << FieldLists{} << QStringLiteral("ether5") << std::optional<QString>("ether4") << std::optional<QString>();
        QTest::newRow("a bridge named by the host table stays a port")
            << FieldLists{{{"mac-address", mac}, {"on-interface", "bridge"}}} << FieldLists{} << QStringLiteral("ether5")
            << std::optional<QString>("bridge") << std::optional<QString>();
        QTest::newRow("the server's port") << FieldLists{} << FieldLists{} << QStringLiteral("ether5")
                                           << std::optional<QString>("ether5") << std::optional<QString>();
        QTest::newRow("the server's bridge") << FieldLists{} << FieldLists{} << QStringLiteral("bridge")
                                             << std::optional<QString>() << std::optional<QString>("bridge");
        QTest::newRow("an ARP bridge ends the search")
            << FieldLists{} << FieldLists{arp("10.0.0.7", mac, "bridge", "reachable")} << QStringLiteral("ether5")
            << std::optional<QString>() << std::optional<QString>("bridge");
        QTest::newRow("nothing known") << FieldLists{} << FieldLists{} << QString() << std::optional<QString>()
                                       << std::optional<QString>();
    }

    void thePortComesFromBridgeHostsThenArpThenTheServer()
    {
        QFETCH(FieldLists, bridgeHosts);
        QFETCH(FieldLists, arpRows);
        QFETCH(QString, serverInterface);
        QFETCH(std::optional<QString>, resolvedPort);
        QFETCH(std::optional<QString>, networkHint);
        Tables tables;
        tables.interfaces = menuItems({bridgeInterface});
        if (!serverInterface.isEmpty())
            tables.dhcpServers = menuItems({{{"name", "dhcp1"}, {"interface", serverInterface}}});
        // Upper case in the lease, lower case elsewhere: the same device.
        tables.leases = menuItems({lease("10.0.0.7", QStringLiteral("02:00:00:00:00:07").toUpper(), "dhcp1")});
        tables.bridgeHosts = menuItems(bridgeHosts);
        tables.arpEntries = menuItems(arpRows);
        const QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first().resolvedPort, resolvedPort);
        QCOMPARE(devices.first().networkHint, networkHint);
    }

    void arpRowsAddOnlyMacsWithoutALease()
    {
        Tables tables;
        tables.interfaces = menuItems({bridgeInterface});
        tables.bridgeHosts = menuItems({{{"mac-address", "02:00:00:00:00:0b"}, {"on-interface", "ether4"}}});
        // The first lease has no address: its MAC may come from the ARP table.
        tables.leases = menuItems({{{"mac-address", "02:00:00:00:00:0a"}}, lease("10.0.0.11", "02:00:00:00:00:0C")});
        tables.arpEntries = menuItems({arp("10.0.0.10", "02:00:00:00:00:0A", "bridge", "stale"),
                                       arp("10.0.0.12", "02:00:00:00:00:0c", "bridge", "reachable"),
                                       arp("10.0.0.13", "02:00:00:00:00:0B", "bridge", "failed"),
                                       arp("10.0.0.14", "02:00:00:00:00:0b", "bridge", "reachable"),
                                       arp("10.0.0.15", "", "bridge", ""),
                                       arp("10.0.0.16", "", "bridge", ""),
                                       {{"address", "10.0.0.17"}}});
        const QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
        QCOMPARE(idsOf(devices), QStringList({"arp-0-02:00:00:00:00:0a", "lease-1-02:00:00:00:00:0c",
                                              "arp-2-02:00:00:00:00:0b", "arp-4-"}));
        const LanDevice &arpOnly = devices.at(2);
        QCOMPARE(arpOnly.ipAddress, QStringLiteral("10.0.0.13"));
        QCOMPARE(arpOnly.macAddress, QStringLiteral("02:00:00:00:00:0B"));
        QCOMPARE(arpOnly.resolvedPort, std::optional<QString>("ether4"));
        QVERIFY(!arpOnly.hasLease);
        QVERIFY(!arpOnly.isStatic);
        QVERIFY(!arpOnly.leaseID && !arpOnly.hostName && !arpOnly.dhcpServerName && !arpOnly.comment);
        QCOMPARE(arpOnly.rawFields.first().first, QStringLiteral("address"));
        QCOMPARE(devices.at(3).macAddress, QString());
        QCOMPARE(devices.first().networkHint, std::optional<QString>("bridge"));
    }

    void arpRowsOnTheUplinkAreNoDevices()
    {
        Tables tables;
        tables.wanInterfaces = {QStringLiteral("ether1")};
        tables.leases = menuItems({lease("192.168.88.30", "02:00:00:00:00:30")});
        tables.arpEntries = menuItems({arp("10.0.0.1", "02:00:00:00:00:99", "ether1", "reachable"),
                                       arp("192.168.88.30", "02:00:00:00:00:30", "ether1", "reachable"),
                                       arp("192.168.88.30", "02:00:00:00:00:30", "ether3", "stale")});
        const QList<LanDevice> devices = DeviceListBuilder::buildDevices(tables);
        QCOMPARE(idsOf(devices), QStringList({"lease-0-02:00:00:00:00:30"}));
        QCOMPARE(devices.first().resolvedPort, std::optional<QString>("ether3"));
    }

    void devicesAreInAddressOrderLeasesFirst()
    {
        Tables tables;
        tables.leases = menuItems({lease("10.0.0.20", "02:00:00:00:00:01"), lease("10.0.0.3", "02:00:00:00:00:02"),
                                   lease("192.168.88.9", "02:00:00:00:00:05"),
                                   lease("192.168.88.10", "02:00:00:00:00:06")});
        tables.arpEntries = menuItems({arp("10.0.0.3", "02:00:00:00:00:03", "ether2", ""),
                                       arp("fe80::1", "02:00:00:00:00:04", "ether2", "")});
        QCOMPARE(idsOf(DeviceListBuilder::buildDevices(tables)),
                 QStringList({"arp-1-02:00:00:00:00:04", "lease-1-02:00:00:00:00:02", "arp-0-02:00:00:00:00:03",
                              "lease-0-02:00:00:00:00:01", "lease-2-02:00:00:00:00:05", "lease-3-02:00:00:00:00:06"}));
    }

    void twoLeasesOfOneMacAreTwoDevices()
    {
        Tables tables;
        tables.leases = menuItems({lease("10.0.0.2", "02:00:00:00:00:01"), lease("10.0.0.1", "02:00:00:00:00:01")});
        QCOMPARE(idsOf(DeviceListBuilder::buildDevices(tables)),
                 QStringList({"lease-1-02:00:00:00:00:01", "lease-0-02:00:00:00:00:01"}));
    }

    void ipSortKeyReadsTheDecimalPieces_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QList<qint64>>("key");
        QTest::newRow("IPv4") << "192.168.88.10" << QList<qint64>{192, 168, 88, 10};
        QTest::newRow("a piece that is no number") << "10.0.0.x" << QList<qint64>{10, 0, 0};
        QTest::newRow("IPv6") << "fe80::1" << QList<qint64>{};
        QTest::newRow("empty") << "" << QList<qint64>{};
        QTest::newRow("signs and empty pieces") << "+1..-2." << QList<qint64>{1, -2};
        QTest::newRow("beyond 64 bits") << "9223372036854775808.9223372036854775807.-9223372036854775808"
                                        << QList<qint64>{std::numeric_limits<qint64>::max(),
                                                         std::numeric_limits<qint64>::min()};
        QTest::newRow("a sign alone") << "-.5" << QList<qint64>{5};
    }

    void ipSortKeyReadsTheDecimalPieces()
    {
        QFETCH(QString, address);
        QFETCH(QList<qint64>, key);
        QCOMPARE(DeviceListBuilder::ipSortKey(address), key);
    }

    void ipOrderComparesPositionByPosition()
    {
        using Key = QList<qint64>;
        QVERIFY(DeviceListBuilder::isIPLess(Key{192, 168, 88, 9}, Key{192, 168, 88, 10}));
        QVERIFY(DeviceListBuilder::isIPLess(Key{10, 0, 0}, Key{10, 0, 0, 1}));
        QVERIFY(!DeviceListBuilder::isIPLess(Key{10, 0, 0, 1}, Key{10, 0, 0}));
        QVERIFY(!DeviceListBuilder::isIPLess(Key{10, 0, 0, 1}, Key{10, 0, 0, 1}));
        QVERIFY(DeviceListBuilder::isIPLess(Key{}, Key{0}));
    }

    void naturalPortOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("less");
        QTest::addColumn<bool>("greater");
        QTest::newRow("numbers as numbers") << "ether2" << "ether10" << true << false;
        QTest::newRow("combo before ether") << "combo1" << "ether1" << true << false;
        QTest::newRow("ether before sfp") << "ether1" << "sfp1" << true << false;
        QTest::newRow("sfp before sfp-sfpplus") << "sfp1" << "sfp-sfpplus1" << true << false;
        QTest::newRow("sfp-sfpplus before wlan") << "sfp-sfpplus1" << "wlan1" << true << false;
        QTest::newRow("no number is 0") << "ether" << "ether1" << true << false;
        QTest::newRow("a name ending in letters") << "ether2" << "ether1-gateway" << true << false;
        QTest::newRow("leading zeros are equal") << "ether01" << "ether1" << false << false;
        QTest::newRow("upper case first") << "Wlan1" << "ether1" << true << false;
        QTest::newRow("other numerals count as 0") << QString::fromUtf8("port\u0663") << "port1" << true << false;
        QTest::newRow("too large for 64 bits is 0") << "ether99999999999999999999" << "ether1" << true << false;
    }

    void naturalPortOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, less);
        QFETCH(bool, greater);
        QCOMPARE(DeviceListBuilder::naturalPortOrder(first, second), less);
        QCOMPARE(DeviceListBuilder::naturalPortOrder(second, first), greater);
    }

    void codePointOrderPutsSupplementaryCharactersLast()
    {
        // U+FF21 is one UTF-16 unit above the surrogates, U+1F600 is two below it.
        QVERIFY(DeviceListBuilder::isCodePointLess(QString::fromUtf8("\uFF21"), QString::fromUtf8("\U0001F600")));
        QVERIFY(!DeviceListBuilder::isCodePointLess(QString::fromUtf8("\U0001F600"), QString::fromUtf8("\uFF21")));
        QVERIFY(DeviceListBuilder::isCodePointLess(QStringLiteral("B"), QStringLiteral("a")));
    }

    void portGroupsFollowThePhysicalPorts()
    {
        const RouterOSMenuItemList interfaces =
            portsOfType({"ether10:ether", "ether2:ether", "ether1:ether", "wlan1:wlan", "sfp1:sfp", "bridge:bridge",
                         "vlan20:vlan", "combo1:combo", "lte1:lte", "wifi1:wifi", "sfp-sfpplus1:sfp-sfpplus",
                         "sfp28-1:sfp28", "wireless1:wireless", "ether2:ether"});
        const QList<LanDevice> devices{deviceOn("192.168.88.3", "ether2"),   deviceOn("192.168.88.4", "vlan2"),
                                       deviceOn("192.168.88.5", "vlan20"),  deviceOn("192.168.88.6", std::nullopt),
                                       deviceOn("192.168.88.7", "vlan10"),  deviceOn("192.168.88.20", "ether2"),
                                       deviceOn("192.168.88.8", "ether99")};
        const QList<DevicePortGroup> groups = DeviceListBuilder::buildPortGroups(devices, interfaces);
        QCOMPARE(groupTitles(groups),
                 QStringList({"combo1()", "ether1()", "ether2(192.168.88.3,192.168.88.20)", "ether10()", "sfp1()",
                              "sfp-sfpplus1()", "sfp28-1()", "wifi1()", "wireless1()", "wlan1()", "ether99(192.168.88.8)",
                              "vlan10(192.168.88.7)", "vlan2(192.168.88.4)", "vlan20(192.168.88.5)",
                              "Unbekannter Port(192.168.88.6)"}));
        QCOMPARE(groups.last().id, QStringLiteral("unbekannt"));
        QCOMPARE(groups.at(2).id, QStringLiteral("ether2"));
    }

    void portsWithoutDevicesStillGetTheirGroups()
    {
        const QList<DevicePortGroup> groups = DeviceListBuilder::buildPortGroups(
            {}, portsOfType({"ether1:ether", "ether2:ether", "ether3:ether", "ether4:ether", "ether5:ether"}));
        QCOMPARE(groupTitles(groups), QStringList({"ether1()", "ether2()", "ether3()", "ether4()", "ether5()"}));
    }

    void aDeviceBehindABridgeOnlyIsOfUnknownPort()
    {
        LanDevice behindBridge = deviceOn("192.168.88.40", std::nullopt);
        behindBridge.networkHint = QStringLiteral("bridge");
        const QList<DevicePortGroup> groups =
            DeviceListBuilder::buildPortGroups({behindBridge}, portsOfType({"ether1:ether", "bridge:bridge"}));
        QCOMPARE(groupTitles(groups), QStringList({"ether1()", "Unbekannter Port(192.168.88.40)"}));
    }

    void interfacesWithoutNameOrTypeAreNoPorts()
    {
        const RouterOSMenuItemList interfaces = menuItems({{{"type", "ether"}}, {{"name", "ether7"}}});
        QVERIFY(DeviceListBuilder::buildPortGroups({}, interfaces).isEmpty());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestDeviceListBuilder)
#include "tst_DeviceListBuilder.moc"
