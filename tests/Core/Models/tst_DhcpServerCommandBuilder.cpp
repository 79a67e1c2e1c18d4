#include "Core/Localization/L10n.h"
#include "Core/Models/DhcpServerCommandBuilder.h"
#include "Core/Models/LanDhcpConfig.h"
#include "support/CommandTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

QList<RouterOSCommand> build(const QString &interfaceName, const QString &routerAddress = QStringLiteral("192.168.88.1/24"),
                             qint64 leaseHours = 24, const QString &dns = QStringLiteral("192.168.88.1"))
{
    return DhcpServerCommandBuilder::buildCommands(interfaceName, routerAddress, QStringLiteral("192.168.88.0/24"),
                                                   QStringLiteral("192.168.88.10"), QStringLiteral("192.168.88.254"),
                                                   leaseHours, dns, QStringLiteral("auf ") + interfaceName);
}

LanDhcpConfig filledLan()
{
    LanDhcpConfig lan;
    lan.routerAddress = QStringLiteral("192.168.88.1/24");
    lan.networkAddress = QStringLiteral("192.168.88.0/24");
    lan.poolRangeStart = QStringLiteral("192.168.88.10");
    lan.poolRangeEnd = QStringLiteral("192.168.88.254");
    return lan;
}

} // namespace

class TestDhcpServerCommandBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aBridgeGetsSixCommands()
    {
        const QList<RouterOSCommand> commands = build(QStringLiteral("bridge"));
        QCOMPARE(cliLines(commands),
                 (QStringList{
                     "/ip address add address=\"192.168.88.1/24\" interface=\"bridge\"",
                     "/ip pool add name=\"dhcp_pool_bridge\" ranges=\"192.168.88.10-192.168.88.254\"",
                     "/ip dhcp-server add address-pool=\"dhcp_pool_bridge\" disabled=\"no\" interface=\"bridge\" "
                     "lease-time=\"24h\" name=\"dhcp_bridge\"",
                     "/ip dhcp-server network add address=\"192.168.88.0/24\" dns-server=\"192.168.88.1\" "
                     "gateway=\"192.168.88.1\"",
                     "/interface list add name=\"LAN\"",
                     "/interface list member add interface=\"bridge\" list=\"LAN\"",
                 }));
        QCOMPARE(summaries(commands),
                 (QStringList{
                     "IP-Adresse 192.168.88.1/24 auf bridge setzen",
                     QStringLiteral("Adressbereich 192.168.88.10\u2013192.168.88.254 auf bridge anlegen"),
                     "DHCP-Server auf bridge aktivieren",
                     "DHCP-Netzwerk 192.168.88.0/24 auf bridge konfigurieren",
                     "Interface-Liste \"LAN\" sicherstellen",
                     QStringLiteral("bridge der Interface-Liste \"LAN\" hinzufügen auf bridge"),
                 }));
    }

    void anyOtherInterfaceIsFirstTakenOutOfItsBridge_data()
    {
        QTest::addColumn<QString>("interfaceName");
        QTest::newRow("port") << "ether3";
        QTest::newRow("capital bridge") << "Bridge";
        QTest::newRow("vlan") << "vlan20";
    }
    void anyOtherInterfaceIsFirstTakenOutOfItsBridge()
    {
        QFETCH(QString, interfaceName);
        const QList<RouterOSCommand> commands = build(interfaceName);
        QCOMPARE(commands.size(), 7);
        QCOMPARE(commands.first().cliLine(),
                 QStringLiteral("/interface bridge port remove [find interface=\"%1\"]").arg(interfaceName));
        QCOMPARE(commands.first().summary(), interfaceName + QStringLiteral(" aus evtl. bestehender Bridge lösen"));
    }

    void theGatewayIsTheRouterAddressWithoutPrefix_data()
    {
        QTest::addColumn<QString>("routerAddress");
        QTest::addColumn<QString>("gateway");
        QTest::newRow("with prefix") << "192.168.88.1/24" << "192.168.88.1";
        QTest::newRow("without prefix") << "192.168.88.1" << "192.168.88.1";
    }
    void theGatewayIsTheRouterAddressWithoutPrefix()
    {
        QFETCH(QString, routerAddress);
        QFETCH(QString, gateway);
        QCOMPARE(build(QStringLiteral("bridge"), routerAddress).at(3).arguments().value(QStringLiteral("gateway")), gateway);
    }

    void leaseTimeIsInHours_data()
    {
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<QString>("argument");
        QTest::newRow("1") << qint64(1) << "1h";
        QTest::newRow("a year") << qint64(8760) << "8760h";
        QTest::newRow("five years") << qint64(43800) << "43800h";
    }
    void leaseTimeIsInHours()
    {
        QFETCH(qint64, hours);
        QFETCH(QString, argument);
        QCOMPARE(build(QStringLiteral("bridge"), QStringLiteral("192.168.88.1/24"), hours)
                     .at(2).arguments().value(QStringLiteral("lease-time")),
                 argument);
    }

    // The router takes a list without blanks; what the user typed with a
    // blank after the comma must not become part of a server's address.
    void dnsServersAreSentAsTrimmedPieces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks") << "  " << "";
        QTest::newRow("one") << "192.168.88.1" << "192.168.88.1";
        QTest::newRow("blank after comma") << "192.168.88.1, 1.1.1.1" << "192.168.88.1,1.1.1.1";
        QTest::newRow("blanks and tabs") << " 192.168.88.1 ,\t1.1.1.1 " << "192.168.88.1,1.1.1.1";
    }
    void dnsServersAreSentAsTrimmedPieces()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        const QMap<QString, QString> arguments
            = build(QStringLiteral("bridge"), QStringLiteral("192.168.88.1/24"), 24, typed).at(3).arguments();
        QVERIFY(arguments.contains(QStringLiteral("dns-server")));
        QCOMPARE(arguments.value(QStringLiteral("dns-server")), sent);
    }

    void lanFieldChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<bool>("complete");
        QTest::newRow("filled") << "" << "" << false << true;
        QTest::newRow("router without prefix") << "routerAddress" << "192.168.88.1" << true << false;
        QTest::newRow("router empty") << "routerAddress" << "" << false << false;
        QTest::newRow("network without prefix") << "networkAddress" << "192.168.88.0" << true << false;
        QTest::newRow("pool start bad") << "poolRangeStart" << "192.168.88.300" << true << false;
        QTest::newRow("pool end bad") << "poolRangeEnd" << "192.168.88" << true << false;
        QTest::newRow("dns ending in dot") << "dnsServers" << "192.168.88.1." << true << false;
        QTest::newRow("dns ending in comma") << "dnsServers" << "192.168.88.1," << true << false;
        QTest::newRow("dns two") << "dnsServers" << "192.168.88.1, 1.1.1.1" << false << true;
        QTest::newRow("no interface") << "interfaceName" << "" << false << false;
    }
    void lanFieldChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, invalid);
        QFETCH(bool, complete);
        LanDhcpConfig lan = filledLan();
        if (field == QLatin1String("routerAddress")) lan.routerAddress = value;
        if (field == QLatin1String("networkAddress")) lan.networkAddress = value;
        if (field == QLatin1String("poolRangeStart")) lan.poolRangeStart = value;
        if (field == QLatin1String("poolRangeEnd")) lan.poolRangeEnd = value;
        if (field == QLatin1String("dnsServers")) lan.dnsServers = value;
        if (field == QLatin1String("interfaceName")) lan.interfaceName = value;
        QCOMPARE(lan.hasInvalidInput(), invalid);
        QCOMPARE(lan.isComplete(), complete);
        QCOMPARE(lan.hasInvalidPoolRangeStart(), field == QLatin1String("poolRangeStart"));
        QCOMPARE(lan.hasInvalidPoolRangeEnd(), field == QLatin1String("poolRangeEnd"));
    }

    void anEmptyLanIsNotInvalid()
    {
        const LanDhcpConfig lan;
        QVERIFY(!lan.hasInvalidInput());
        QVERIFY(!lan.isComplete());
        QCOMPARE(lan.interfaceName, QStringLiteral("bridge"));
        QCOMPARE(lan.leaseTimeHours, 24);
    }

    void lansWithTheSameAnswersDifferByIdentity()
    {
        const LanDhcpConfig one = filledLan();
        LanDhcpConfig other = filledLan();
        QVERIFY(one.id != other.id);
        QVERIFY(one != other);
        other.id = one.id;
        QCOMPARE(one, other);
    }

    void summariesAreTranslated()
    {
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            QCOMPARE(untranslatedSummaries(build(QStringLiteral("ether3")), language), QStringList());
        QCOMPARE(L10n::t(build(QStringLiteral("ether3")).last().summary(), QStringLiteral("en")),
                 QStringLiteral("Add ether3 to interface list \"LAN\" on ether3"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestDhcpServerCommandBuilder)
#include "tst_DhcpServerCommandBuilder.moc"
