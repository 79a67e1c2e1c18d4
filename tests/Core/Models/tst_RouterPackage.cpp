#include "Core/Models/RouterPackage.h"
#include "Core/Models/RouterPackageAction.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestRouterPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesWholeLine()
    {
        const auto package = RouterPackage::parse(QStringLiteral("routeros;false;false;;12345;7.15"));
        QVERIFY(package);
        QCOMPARE(*package, (RouterPackage{"routeros", false, false, "", 12345, "7.15"}));
    }

    void trimsBlanksAndTabs()
    {
        const auto package = RouterPackage::parse(QStringLiteral(" wifi-qcom ;\ttrue ; false;scheduled for install ; 42\t;7.16 "));
        QVERIFY(package);
        QCOMPARE(*package, (RouterPackage{"wifi-qcom", true, false, "scheduled for install", 42, "7.16"}));
    }

    void rejectsLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("five fields") << "routeros;false;false;;1";
        QTest::newRow("seven fields") << "routeros;false;false;;1;7.15;x";
        QTest::newRow("empty name") << ";false;false;;1;7.15";
        QTest::newRow("upper case") << "RouterOS;false;false;;1;7.15";
        QTest::newRow("blank in name") << "router os;false;false;;1;7.15";
        QTest::newRow("dot in name") << "router.os;false;false;;1;7.15";
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("rüter;false;false;;1;7.15");
        QTest::newRow("heading") << "Flags: X - disabled";
        QTest::newRow("empty") << "";
    }
    void rejectsLines()
    {
        QFETCH(QString, line);
        QVERIFY(!RouterPackage::parse(line));
    }

    void fieldValues_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("available");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("true") << "true" << "100" << true << qint64(100);
        QTest::newRow("yes is false") << "yes" << "+100" << false << qint64(100);
        QTest::newRow("capital True") << "True" << "-5" << false << qint64(-5);
        QTest::newRow("letter in size") << "true" << "12a" << true << qint64(0);
        QTest::newRow("overflow") << "true" << "9223372036854775808" << true << qint64(0);
        QTest::newRow("largest") << "true" << "9223372036854775807" << true << qint64(9223372036854775807);
        QTest::newRow("double sign") << "true" << "+-5" << true << qint64(0);
        QTest::newRow("empty size") << "true" << "" << true << qint64(0);
        QTest::newRow("lone sign") << "true" << "+" << true << qint64(0);
    }
    void fieldValues()
    {
        QFETCH(QString, flag);
        QFETCH(QString, size);
        QFETCH(bool, available);
        QFETCH(qint64, bytes);
        const auto package = RouterPackage::parse("iot;" + flag + ";" + flag + ";;" + size + ";1");
        QVERIFY(package);
        QCOMPARE(package->isAvailable, available);
        QCOMPARE(package->isDisabled, available);
        QCOMPARE(package->sizeBytes, bytes);
    }

    void parseListSkipsNoiseAndLineEndings()
    {
        const QString lf = QStringLiteral("routeros;false;false;;1;7\n\nwifi-qcom;false;false;;2;7\nfailure: x\n");
        QString crlf = lf;
        crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        const QList<RouterPackage> packages = RouterPackage::parseList(lf);
        QCOMPARE(packages.size(), 2);
        QCOMPARE(packages.at(1).name, QStringLiteral("wifi-qcom"));
        QCOMPARE(RouterPackage::parseList(crlf), packages);
        const QString otherBreaks = QString::fromUtf8("routeros;false;false;;1;7\u2028wifi-qcom;false;false;;2;7\x0b");
        QCOMPARE(RouterPackage::parseList(otherBreaks), packages);
    }

    void scheduledForInstall_data()
    {
        QTest::addColumn<QString>("scheduled");
        QTest::addColumn<bool>("expected");
        QTest::newRow("install") << "scheduled for install" << true;
        QTest::newRow("uninstall") << "scheduled for uninstall" << false;
        QTest::newRow("empty") << "" << false;
    }
    void scheduledForInstall()
    {
        QFETCH(QString, scheduled);
        QFETCH(bool, expected);
        RouterPackage package;
        package.scheduled = scheduled;
        QCOMPARE(package.isScheduledForInstall(), expected);
    }

    void requiredPackage_data()
    {
        QTest::addColumn<QString>("menuPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("menu itself") << "/ip hotspot" << "hotspot";
        QTest::newRow("submenu") << "/ip hotspot user" << "hotspot";
        QTest::newRow("walled garden") << "/ip hotspot walled-garden" << "hotspot";
        QTest::newRow("same letters, no blank") << "/ip hotspotx" << "";
        QTest::newRow("unrelated") << "/ip firewall filter" << "";
        QTest::newRow("iot") << "/iot mqtt brokers" << "iot";
    }
    void requiredPackage()
    {
        QFETCH(QString, menuPath);
        QFETCH(QString, expected);
        QCOMPARE(RouterPackage::requiredPackage(menuPath).value_or(QString()), expected);
    }

    void tables()
    {
        QCOMPARE(RouterPackage::descriptions().size(), 22);
        QCOMPARE(RouterPackage::menuPackages().size(), 10);
    }

    void actions()
    {
        QCOMPARE(rawValue(RouterPackageAction::uninstall), QStringLiteral("uninstall"));
        QCOMPARE(routerPackageAction("enable"), std::optional(RouterPackageAction::enable));
        QVERIFY(!routerPackageAction("Enable"));
        QVERIFY(!routerPackageAction("remove"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterPackage)
#include "tst_RouterPackage.moc"
