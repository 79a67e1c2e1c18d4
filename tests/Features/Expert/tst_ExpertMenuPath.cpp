#include "Features/Expert/ExpertMenuPath.h"
#include "support/TestEnvironment.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)

class TestExpertMenuPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalized_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("path");
        using Path = std::optional<QString>;
        QTest::newRow("command-line form") << "/ip firewall filter" << Path("/ip firewall filter");
        QTest::newRow("blanks around") << " \t/interface wireguard \t" << Path("/interface wireguard");
        QTest::newRow("slashes") << "/ip/firewall/filter" << Path("/ip firewall filter");
        QTest::newRow("doubled separators") << "/routing  ospf//instance/" << Path("/routing ospf instance");
        QTest::newRow("digits and dashes") << "/ip dhcp-server option6" << Path("/ip dhcp-server option6");
        QTest::newRow("without leading slash") << "ip address" << Path();
        QTest::newRow("slash only") << "/" << Path();
        QTest::newRow("blanks only") << "   " << Path();
        QTest::newRow("upper case") << "/IP address" << Path();
        QTest::newRow("command after it") << "/ip address; /system reset-configuration" << Path();
        QTest::newRow("find clause") << "/ip address [find]" << Path();
        QTest::newRow("line break") << "/ip\naddress" << Path();
        QTest::newRow("line break at the end") << "/ip address\n" << Path();
        QTest::newRow("umlaut") << QStringLiteral("/ip adresse-ü") << Path();
        QTest::newRow("equals") << "/ip address print where a=b" << Path();
    }
    void normalized()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, path);
        QCOMPARE(ExpertMenuPath::normalized(typed), path);
    }

    void customSchema()
    {
        const RouterOSMenuSchema schema = ExpertMenuPath::customSchema(QStringLiteral("/interface wireguard"));
        QCOMPARE(schema.menuPath, QStringLiteral("/interface wireguard"));
        QCOMPARE(schema.displayName, QStringLiteral("/interface wireguard"));
        QCOMPARE(schema.category, RouterOSMenuCategory(RouterOSMenuCategory::system));
        QCOMPARE(schema.summary, QStringLiteral("Eigener Menüpfad — generischer Zugriff ohne kuratierte Felder."));
        QVERIFY(schema.fields.isEmpty());
        QVERIFY(schema.listColumns.isEmpty());
        QVERIFY(!schema.warning);
        QVERIFY(!schema.isSingleton && !schema.writesRequireSSH && !schema.isFixedList && !schema.isReadOnlyList);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestExpertMenuPath)
#include "tst_ExpertMenuPath.moc"
