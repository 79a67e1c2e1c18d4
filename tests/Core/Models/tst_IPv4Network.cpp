#include "Core/Models/IPv4Network.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)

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
};

KESTRUNE_TEST_MAIN_CORE(TestIPv4Network)
#include "tst_IPv4Network.moc"
