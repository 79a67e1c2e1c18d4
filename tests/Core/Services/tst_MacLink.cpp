#include "Core/Services/MacLink.h"
#include "Core/Services/SystemLinkProbe.h"
#include "support/NetworkNamespacePair.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

// Stands in for a computer's interfaces.
class FakeLinkProbe : public LinkProbe
{
public:
    std::optional<QString> primary;
    std::optional<Wireless> wifi;
    std::optional<double> speed;

    std::optional<QString> primaryInterface() const override { return primary; }
    std::optional<Wireless> wireless(const QString &) const override { return wifi; }
    std::optional<double> baudRateMbps(const QString &) const override { return speed; }
};

} // namespace

class TestMacLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noPrimaryInterfaceNoLink()
    {
        FakeLinkProbe probe;
        probe.speed = 1000;
        QVERIFY(!MacLink::current(probe));
    }

    void wifiThatIsOn()
    {
        FakeLinkProbe probe;
        probe.primary = QStringLiteral("wlp2s0");
        probe.wifi = LinkProbe::Wireless{true, 866.7};
        QCOMPARE(MacLink::current(probe), std::optional<MacLink::Link>(MacLink::Link{QStringLiteral("WLAN"), 866.7}));
        probe.wifi = LinkProbe::Wireless{true, 0.0};
        QCOMPARE(MacLink::current(probe), std::optional<MacLink::Link>(MacLink::Link{QStringLiteral("WLAN"), {}}));
    }

    void wifiSwitchedOffCountsAsEthernet()
    {
        FakeLinkProbe probe;
        probe.primary = QStringLiteral("wlp2s0");
        probe.wifi = LinkProbe::Wireless{false, {}};
        probe.speed = 100;
        QCOMPARE(MacLink::current(probe), std::optional<MacLink::Link>(MacLink::Link{QStringLiteral("Ethernet"), 100}));
    }

    void ethernetWithoutSpeed()
    {
        FakeLinkProbe probe;
        probe.primary = QStringLiteral("enp3s0");
        QCOMPARE(MacLink::current(probe), std::optional<MacLink::Link>(MacLink::Link{QStringLiteral("Ethernet"), {}}));
    }

    void defaultRouteFromTheKernelTables()
    {
        const QString ipv4 = QStringLiteral(
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
            "wlp2s0\t00000000\t0158A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
            "enp3s0\t00000000\t0158A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
            "enp3s0\t0058A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n");
        QCOMPARE(SystemLinkProbe::defaultRouteInterface(ipv4, {}), std::optional<QString>(QStringLiteral("enp3s0")));

        const QString ipv6 = QStringLiteral(
            "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
            "00000400 00000001 00000000 00000003     eth0\n"
            "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
            "ffffffff 00000001 00000000 00200200       lo\n");
        QCOMPARE(SystemLinkProbe::defaultRouteInterface(QStringLiteral("Iface\tDestination\n"), ipv6),
                 std::optional<QString>(QStringLiteral("eth0")));
        QVERIFY(!SystemLinkProbe::defaultRouteInterface({}, {}));
    }

    // The system probe inside a network namespace whose default route goes
    // over a veth end: a wired link at the veth's line speed.
    void systemProbeSeesTheVethLink()
    {
        NetworkNamespacePair namespaces;
        if (!namespaces.create())
            QSKIP(qPrintable(namespaces.error()));
        QByteArray expected;
        QVERIFY(namespaces.exec(0, QStringLiteral("cat"), {QStringLiteral("/sys/class/net/veth0/speed")}, 10000, &expected));

        std::optional<QString> primary;
        std::optional<MacLink::Link> link;
        QVERIFY(namespaces.runWithOwnSysfs(0, [&] {
            primary = MacLink::primaryInterface();
            link = MacLink::current();
        }));
        QCOMPARE(primary, std::optional<QString>(QStringLiteral("veth0")));
        QVERIFY(link);
        QCOMPARE(link->description, QStringLiteral("Ethernet"));
        QCOMPARE(link->mbps, std::optional<double>(expected.trimmed().toDouble()));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestMacLink)
#include "tst_MacLink.moc"
