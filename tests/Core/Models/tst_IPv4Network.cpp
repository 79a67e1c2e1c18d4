#include "Core/Models/IPv4Network.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestIPv4Network : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void networkOfAnAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QString>>("network");
        const auto net = [](const char *text) { return std::optional<QString>(QString::fromLatin1(text)); };
        QTest::newRow("router of a /24") << "192.168.88.1/24" << net("192.168.88.0/24");
        QTest::newRow("already the network") << "192.168.88.0/24" << net("192.168.88.0/24");
        QTest::newRow("bits across octets") << "10.20.200.9/19" << net("10.20.192.0/19");
        QTest::newRow("/8") << "10.1.2.3/8" << net("10.0.0.0/8");
        QTest::newRow("/1 keeps the top bit") << "200.1.2.3/1" << net("128.0.0.0/1");
        QTest::newRow("/32 is the address") << "172.16.5.77/32" << net("172.16.5.77/32");
        QTest::newRow("leading zeros read as numbers") << "010.001.002.003/16" << net("10.1.0.0/16");
        QTest::newRow("no prefix") << "192.168.88.1" << std::optional<QString>();
        QTest::newRow("prefix 0") << "192.168.88.1/0" << std::optional<QString>();
        QTest::newRow("prefix 33") << "192.168.88.1/33" << std::optional<QString>();
        QTest::newRow("octet above 255") << "192.168.300.1/24" << std::optional<QString>();
        QTest::newRow("IPv6") << "fd00::1/64" << std::optional<QString>();
        QTest::newRow("empty") << "" << std::optional<QString>();
    }

    void networkOfAnAddress()
    {
        QFETCH(QString, address);
        QFETCH(std::optional<QString>, network);
        QCOMPARE(IPv4Network::of(address), network);
    }

    void addressInNetwork_data()
    {
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("host");
        QTest::addColumn<std::optional<bool>>("inside");
        const std::optional<bool> yes(true);
        const std::optional<bool> no(false);
        QTest::newRow("pool start in /24") << "192.168.88.0/24" << "192.168.88.10" << yes;
        QTest::newRow("broadcast still inside") << "192.168.88.0/24" << "192.168.88.255" << yes;
        QTest::newRow("next network") << "192.168.88.0/24" << "192.168.89.10" << no;
        QTest::newRow("network given with host bits") << "192.168.88.1/24" << "192.168.88.200" << yes;
        QTest::newRow("router address with its prefix") << "192.168.88.0/24" << "192.168.88.1/24" << yes;
        QTest::newRow("router address of another network") << "192.168.88.0/24" << "192.168.30.1/24" << no;
        QTest::newRow("/19 across octets") << "10.20.192.0/19" << "10.20.223.254" << yes;
        QTest::newRow("/19 just past") << "10.20.192.0/19" << "10.20.224.1" << no;
        QTest::newRow("/32 only itself") << "172.16.5.77/32" << "172.16.5.77" << yes;
        QTest::newRow("/32 its neighbour") << "172.16.5.77/32" << "172.16.5.78" << no;
        QTest::newRow("/1") << "128.0.0.0/1" << "200.1.2.3" << yes;
        QTest::newRow("network without prefix") << "192.168.88.0" << "192.168.88.10" << std::optional<bool>();
        QTest::newRow("empty network") << "" << "192.168.88.10" << std::optional<bool>();
        QTest::newRow("bad host") << "192.168.88.0/24" << "192.168.88.300" << std::optional<bool>();
        QTest::newRow("host with bad prefix") << "192.168.88.0/24" << "192.168.88.1/40" << std::optional<bool>();
        QTest::newRow("empty host") << "192.168.88.0/24" << "" << std::optional<bool>();
    }

    void addressInNetwork()
    {
        QFETCH(QString, network);
        QFETCH(QString, host);
        QFETCH(std::optional<bool>, inside);
        QCOMPARE(IPv4Network::contains(network, host), inside);
    }

    void addressValuesOrderAddresses()
    {
        QCOMPARE(IPv4Network::value(QStringLiteral("0.0.1.2")), std::optional<quint32>(258));
        QVERIFY(*IPv4Network::value(QStringLiteral("192.168.88.9")) < *IPv4Network::value(QStringLiteral("192.168.88.10")));
        QVERIFY(*IPv4Network::value(QStringLiteral("10.0.0.255")) < *IPv4Network::value(QStringLiteral("10.0.1.0")));
        QCOMPARE(IPv4Network::value(QStringLiteral("192.168.88.10/24")), IPv4Network::value(QStringLiteral("192.168.88.10")));
        QVERIFY(!IPv4Network::value(QStringLiteral("192.168.88")));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestIPv4Network)
#include "tst_IPv4Network.moc"
