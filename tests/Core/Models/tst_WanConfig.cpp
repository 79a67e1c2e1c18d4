#include "Core/Models/WanConfig.h"
#include "support/CommandTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

WanConfig wan(WanConnectionMode mode)
{
    WanConfig config;
    config.mode = mode;
    return config;
}

} // namespace

class TestWanConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAsDhcpClientOnEther1()
    {
        const WanConfig config;
        QCOMPARE(config.interfaceName, QStringLiteral("ether1"));
        QCOMPARE(config.mode, WanConnectionMode::dhcpClient);
        QVERIFY(config.staticAddress.isEmpty() && config.staticGateway.isEmpty());
        QVERIFY(config.pppoeUsername.isEmpty() && config.pppoePassword.isEmpty());
    }

    void modesHaveRawValuesAndTitles()
    {
        QCOMPARE(WanConnectionModes::all(), (QList<WanConnectionMode>{WanConnectionMode::dhcpClient,
                                                                      WanConnectionMode::staticIP,
                                                                      WanConnectionMode::pppoe}));
        for (const WanConnectionMode mode : WanConnectionModes::all())
            QCOMPARE(WanConnectionModes::fromRawValue(WanConnectionModes::rawValue(mode)), mode);
        QCOMPARE(WanConnectionModes::fromRawValue(QStringLiteral("PPPoE")), std::nullopt);
        QCOMPARE(WanConnectionModes::title(WanConnectionMode::pppoe), QStringLiteral("PPPoE (DSL-Zugangsdaten)"));
    }

    void dhcpClientIsOneAdd()
    {
        const QList<RouterOSCommand> commands = WanConfig().buildCommands();
        QCOMPARE(cliLines(commands),
                 QStringList{QStringLiteral("/ip dhcp-client add disabled=\"no\" interface=\"ether1\"")});
        QCOMPARE(summaries(commands),
                 QStringList{QStringLiteral("Internetadresse auf ether1 automatisch beziehen (DHCP-Client)")});
    }

    void staticAddressWithAndWithoutGateway()
    {
        WanConfig config = wan(WanConnectionMode::staticIP);
        config.staticAddress = QStringLiteral("203.0.113.5/24");
        QCOMPARE(cliLines(config.buildCommands()),
                 QStringList{QStringLiteral("/ip address add address=\"203.0.113.5/24\" interface=\"ether1\"")});
        config.staticGateway = QStringLiteral("203.0.113.1");
        QCOMPARE(cliLines(config.buildCommands()),
                 (QStringList{QStringLiteral("/ip address add address=\"203.0.113.5/24\" interface=\"ether1\""),
                              QStringLiteral("/ip route add gateway=\"203.0.113.1\"")}));
        QCOMPARE(summaries(config.buildCommands()),
                 (QStringList{QStringLiteral("Statische IP-Adresse 203.0.113.5/24 auf ether1 setzen"),
                              QStringLiteral("Standard-Route über 203.0.113.1 einrichten")}));
    }

    void aBlankGatewayCountsAsSetAndInvalid()
    {
        WanConfig config = wan(WanConnectionMode::staticIP);
        config.staticAddress = QStringLiteral("203.0.113.5/24");
        config.staticGateway = QStringLiteral(" ");
        QCOMPARE(config.buildCommands().size(), 2);
        QVERIFY(config.hasInvalidStaticGateway());
        QVERIFY(config.hasInvalidInput());
    }

    // The client gets a name the firewall can point at, the default route
    // and the provider's DNS; without them the dial-in carries no traffic.
    void pppoeDialsInWithRouteAndDns()
    {
        WanConfig config = wan(WanConnectionMode::pppoe);
        config.pppoeUsername = QStringLiteral("kunde@anbieter");
        config.pppoePassword = QStringLiteral("geheim\"$");
        const QList<RouterOSCommand> commands = config.buildCommands();
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.first().menuPath(), QStringLiteral("/interface pppoe-client"));
        QCOMPARE(commands.first().arguments(),
                 (QMap<QString, QString>{{"name", "pppoe-out1"},
                                         {"interface", "ether1"},
                                         {"user", "kunde@anbieter"},
                                         {"password", "geheim\"$"},
                                         {"add-default-route", "yes"},
                                         {"use-peer-dns", "yes"},
                                         {"disabled", "no"}}));
        QVERIFY(!commands.first().summary().contains(QLatin1String("geheim")));
        QCOMPARE(commands.first().summary(),
                 QStringLiteral("PPPoE-Internetverbindung auf ether1 mit Zugangsdaten deines Anbieters einrichten"));
        QCOMPARE(config.internetInterfaceName(), QStringLiteral("pppoe-out1"));
        QCOMPARE(wan(WanConnectionMode::staticIP).internetInterfaceName(), QStringLiteral("ether1"));
    }

    void emptyCredentialsAreSentEmpty()
    {
        const QList<RouterOSCommand> commands = wan(WanConnectionMode::pppoe).buildCommands();
        QCOMPARE(commands.first().arguments().value(QStringLiteral("user"), QStringLiteral("missing")), QString());
        QCOMPARE(commands.first().arguments().value(QStringLiteral("password"), QStringLiteral("missing")), QString());
    }

    void aGatewayOutsideTheSubnetOnlyWarns_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("outside");
        QTest::newRow("inside") << "203.0.113.5/24" << "203.0.113.1" << false;
        QTest::newRow("outside") << "203.0.113.5/24" << "198.51.100.1" << true;
        QTest::newRow("inside a /30") << "100.64.0.2/30" << "100.64.0.1" << false;
        QTest::newRow("outside a /30") << "100.64.0.2/30" << "100.64.0.5" << true;
        QTest::newRow("no gateway") << "203.0.113.5/24" << "" << false;
        QTest::newRow("gateway invalid: its own hint") << "203.0.113.5/24" << "198.51.100" << false;
        QTest::newRow("address without prefix") << "203.0.113.5" << "198.51.100.1" << false;
    }

    void aGatewayOutsideTheSubnetOnlyWarns()
    {
        QFETCH(QString, address);
        QFETCH(QString, gateway);
        QFETCH(bool, outside);
        WanConfig config = wan(WanConnectionMode::staticIP);
        config.staticAddress = address;
        config.staticGateway = gateway;
        QCOMPARE(config.staticGatewayOutsideSubnet(), outside);
        if (outside)
            QVERIFY(!config.hasInvalidInput());
    }

    void invalidInputLooksOnlyAtStaticMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("invalidGateway");
        QTest::addColumn<bool>("invalidInput");
        const int dhcp = int(WanConnectionMode::dhcpClient);
        const int fixed = int(WanConnectionMode::staticIP);
        const int pppoe = int(WanConnectionMode::pppoe);
        QTest::newRow("static, all empty") << fixed << "" << "" << false << false;
        QTest::newRow("static, no prefix") << fixed << "203.0.113.5" << "" << false << true;
        QTest::newRow("static, fine") << fixed << "203.0.113.5/24" << "203.0.113.1" << false << false;
        QTest::newRow("static, leading zeros") << fixed << "203.0.113.5/24" << "192.168.001.010" << false << false;
        QTest::newRow("static, three parts") << fixed << "203.0.113.5/24" << "192.168.1" << true << true;
        QTest::newRow("static, 256") << fixed << "203.0.113.5/24" << "192.168.1.256" << true << true;
        QTest::newRow("pppoe, leftover address") << pppoe << "nonsense" << "" << false << false;
        QTest::newRow("dhcp, leftover gateway") << dhcp << "" << "x" << true << false;
    }
    void invalidInputLooksOnlyAtStaticMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, address);
        QFETCH(QString, gateway);
        QFETCH(bool, invalidGateway);
        QFETCH(bool, invalidInput);
        WanConfig config = wan(WanConnectionMode(mode));
        config.staticAddress = address;
        config.staticGateway = gateway;
        QCOMPARE(config.hasInvalidStaticGateway(), invalidGateway);
        QCOMPARE(config.hasInvalidInput(), invalidInput);
    }

    void equalityComparesThePassword()
    {
        WanConfig one;
        WanConfig other;
        QCOMPARE(one, other);
        other.pppoePassword = QStringLiteral("x");
        QVERIFY(one != other);
    }

    void summariesAreTranslated()
    {
        for (const WanConnectionMode mode : WanConnectionModes::all()) {
            WanConfig config = wan(mode);
            config.staticAddress = QStringLiteral("203.0.113.5/24");
            config.staticGateway = QStringLiteral("203.0.113.1");
            for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
                QCOMPARE(untranslatedSummaries(config.buildCommands(), language), QStringList());
        }
    }
};

KESTRUNE_TEST_MAIN_CORE(TestWanConfig)
#include "tst_WanConfig.moc"
