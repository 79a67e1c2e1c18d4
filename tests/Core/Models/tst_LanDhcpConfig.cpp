#include "Core/Models/LanDhcpConfig.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

LanDhcpConfig lan(const QString &router, const QString &network, const QString &start, const QString &end)
{
    LanDhcpConfig config;
    config.routerAddress = router;
    config.networkAddress = network;
    config.poolRangeStart = start;
    config.poolRangeEnd = end;
    return config;
}

} // namespace

class TestLanDhcpConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Addresses that pass their own test but cannot work together keep
    // the network from being complete; each is named by its own check.
    void addressesMustFitTheNetwork_data()
    {
        QTest::addColumn<QString>("router");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("routerOutside");
        QTest::addColumn<bool>("startOutside");
        QTest::addColumn<bool>("endOutside");
        QTest::addColumn<bool>("endsBeforeStart");
        QTest::addColumn<bool>("complete");
        QTest::newRow("fits") << "192.168.88.1/24" << "192.168.88.0/24" << "192.168.88.10" << "192.168.88.254"
                              << false << false << false << false << true;
        QTest::newRow("one address pool") << "192.168.88.1/24" << "192.168.88.0/24" << "192.168.88.10"
                                          << "192.168.88.10" << false << false << false << false << true;
        QTest::newRow("router in another network") << "192.168.30.1/24" << "192.168.88.0/24" << "192.168.88.10"
                                                   << "192.168.88.254" << true << false << false << false << false;
        QTest::newRow("pool start outside") << "192.168.88.1/24" << "192.168.88.0/24" << "192.168.89.10"
                                            << "192.168.88.254" << false << true << false << true << false;
        QTest::newRow("pool end outside") << "192.168.88.1/24" << "192.168.88.0/24" << "192.168.88.10"
                                          << "192.168.89.20" << false << false << true << false << false;
        QTest::newRow("pool ends before it starts") << "192.168.88.1/24" << "192.168.88.0/24" << "192.168.88.200"
                                                    << "192.168.88.10" << false << false << false << true << false;
        QTest::newRow("last octet compared as a number") << "192.168.88.1/24" << "192.168.88.0/24" << "192.168.88.9"
                                                         << "192.168.88.10" << false << false << false << false << true;
        QTest::newRow("network still empty") << "192.168.30.1/24" << "" << "192.168.89.10" << "192.168.88.2" << false
                                             << false << false << true << false;
        QTest::newRow("invalid fields are their own hints") << "192.168.30.1" << "192.168.88.0/24" << "192.168.88.300"
                                                            << "x" << false << false << false << false << false;
    }

    void addressesMustFitTheNetwork()
    {
        QFETCH(QString, router);
        QFETCH(QString, network);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, routerOutside);
        QFETCH(bool, startOutside);
        QFETCH(bool, endOutside);
        QFETCH(bool, endsBeforeStart);
        QFETCH(bool, complete);
        const LanDhcpConfig config = lan(router, network, start, end);
        QCOMPARE(config.routerAddressOutsideNetwork(), routerOutside);
        QCOMPARE(config.poolRangeStartOutsideNetwork(), startOutside);
        QCOMPARE(config.poolRangeEndOutsideNetwork(), endOutside);
        QCOMPARE(config.poolRangeEndsBeforeStart(), endsBeforeStart);
        QCOMPARE(config.isComplete(), complete);
        if (routerOutside || startOutside || endOutside || endsBeforeStart)
            QVERIFY(config.hasInvalidInput());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestLanDhcpConfig)
#include "tst_LanDhcpConfig.moc"
