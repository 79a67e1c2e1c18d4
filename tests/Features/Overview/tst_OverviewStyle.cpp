#include "Features/Overview/OverviewStyle.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTest>

class TestOverviewStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconOfEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("ether") << "ether" << "cable.connector";
        QTest::newRow("vlan") << "vlan" << "square.stack.3d.up";
        QTest::newRow("bridge") << "bridge" << "point.3.connected.trianglepath.dotted";
        QTest::newRow("wlan") << "wlan" << "wifi";
        QTest::newRow("wireless") << "wireless" << "wifi";
        QTest::newRow("wifi") << "wifi" << "wifi";
        QTest::newRow("wireguard") << "wireguard" << "lock.shield";
        QTest::newRow("wg") << "wg" << "lock.shield";
        QTest::newRow("wireguard-peer") << "wireguard-peer" << "person.crop.circle.badge.checkmark";
        QTest::newRow("address") << "address" << "number";
        QTest::newRow("pool") << "pool" << "tray.full";
        QTest::newRow("dhcp-server") << "dhcp-server" << "server.rack";
        QTest::newRow("dhcp-network") << "dhcp-network" << "network";
        QTest::newRow("dhcp-client") << "dhcp-client" << "arrow.down.circle";
        QTest::newRow("route") << "route" << "signpost.right.and.left";
        QTest::newRow("filter") << "filter" << "shield.lefthalf.filled";
        QTest::newRow("nat") << "nat" << "arrow.left.arrow.right";
        QTest::newRow("address-list") << "address-list" << "list.bullet.rectangle";
        // Whole words, as written: anything else is unknown.
        QTest::newRow("unbekannt") << "unbekannt" << "questionmark.circle";
        QTest::newRow("empty") << "" << "questionmark.circle";
        QTest::newRow("capital") << "Ether" << "questionmark.circle";
        QTest::newRow("blank") << "ether " << "questionmark.circle";
        QTest::newRow("other type") << "pppoe-out" << "questionmark.circle";
    }

    void iconOfEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, symbol);
        QCOMPARE(OverviewStyle::icon(kind), symbol);
        // Every symbol has a drawing of its own.
        QVERIFY2(QFile::exists(SymbolIcon::fallbackPath(symbol)), qPrintable(symbol));
    }
};

KESTRUNE_TEST_MAIN(TestOverviewStyle)
#include "tst_OverviewStyle.moc"
