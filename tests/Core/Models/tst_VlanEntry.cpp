#include "Core/Models/VlanEntry.h"
#include "support/CommandTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

VlanEntry guests()
{
    VlanEntry vlan;
    vlan.name = QStringLiteral("Gäste");
    vlan.vlanID = 20;
    vlan.parentInterface = QStringLiteral("bridge");
    vlan.routerAddress = QStringLiteral("192.168.20.1/24");
    vlan.networkAddress = QStringLiteral("192.168.20.0/24");
    vlan.poolRangeStart = QStringLiteral("192.168.20.10");
    vlan.poolRangeEnd = QStringLiteral("192.168.20.254");
    return vlan;
}

} // namespace

class TestVlanEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theVlanInterfaceComesBeforeItsNetwork()
    {
        const QList<RouterOSCommand> commands = guests().buildCommands();
        QCOMPARE(commands.size(), 8);
        QCOMPARE(commands.first().cliLine(),
                 QStringLiteral("/interface vlan add interface=\"bridge\" name=\"vlan20\" vlan-id=\"20\""));
        QCOMPARE(commands.first().summary(), QStringLiteral("VLAN \"Gäste\" (ID 20) auf bridge anlegen"));
        QCOMPARE(commands.at(1).cliLine(), QStringLiteral("/interface bridge port remove [find interface=\"vlan20\"]"));
        QCOMPARE(commands.at(2).summary(), QStringLiteral("IP-Adresse 192.168.20.1/24 für VLAN \"Gäste\" setzen"));
        QCOMPARE(commands.at(4).arguments().value(QStringLiteral("name")), QStringLiteral("dhcp_vlan20"));
        QCOMPARE(commands.last().cliLine(),
                 QStringLiteral("/interface list member add interface=\"vlan20\" list=\"LAN\""));
        QCOMPARE(guests().interfaceName(), QStringLiteral("vlan20"));
    }

    void poolHints_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("fine") << "192.168.20.10" << false;
        QTest::newRow("octet above 255") << "192.168.20.256" << true;
        QTest::newRow("three pieces") << "192.168.20" << true;
        QTest::newRow("five pieces") << "192.168.20.1.5" << true;
        QTest::newRow("empty piece") << "192.168..1" << true;
        QTest::newRow("trailing blank") << "192.168.20.1 " << true;
    }
    void poolHints()
    {
        QFETCH(QString, pool);
        QFETCH(bool, invalid);
        VlanEntry vlan = guests();
        vlan.poolRangeStart = pool;
        vlan.poolRangeEnd = pool;
        QCOMPARE(vlan.hasInvalidPoolRangeStart(), invalid);
        QCOMPARE(vlan.hasInvalidPoolRangeEnd(), invalid);
        QCOMPARE(vlan.isComplete(), !invalid && !pool.isEmpty());
    }

    void completenessNeedsNameAndPrefixes()
    {
        QVERIFY(guests().isComplete());
        VlanEntry vlan = guests();
        vlan.name.clear();
        QVERIFY(!vlan.isComplete());
        vlan = guests();
        vlan.routerAddress = QStringLiteral("192.168.20.1");
        QVERIFY(!vlan.isComplete());
        vlan = guests();
        vlan.parentInterface.clear();
        QVERIFY(vlan.isComplete());
    }

    void entriesDifferingOnlyInIdentityAreNotEqual()
    {
        const VlanEntry one = guests();
        VlanEntry other = guests();
        QVERIFY(one != other);
        other.id = one.id;
        QCOMPARE(one, other);
    }

    void summariesAreTranslated()
    {
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            QCOMPARE(untranslatedSummaries(guests().buildCommands(), language), QStringList());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestVlanEntry)
#include "tst_VlanEntry.moc"
