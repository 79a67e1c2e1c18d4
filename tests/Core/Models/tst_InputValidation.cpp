#include "Core/Models/InputValidation.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestInputValidation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ipv4_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "192.168.88.1" << true;
        QTest::newRow("zeros") << "0.0.0.0" << true;
        QTest::newRow("highest") << "255.255.255.255" << true;
        QTest::newRow("leading zeros") << "01.002.003.004" << true;
        QTest::newRow("octet above 255") << "256.1.1.1" << false;
        QTest::newRow("three parts") << "1.2.3" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("empty part") << "1..3.4" << false;
        QTest::newRow("four digits") << "1234.1.1.1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing blank") << "1.2.3.4 " << false;
        QTest::newRow("sign") << "+1.2.3.4" << false;
        QTest::newRow("arabic-indic digit") << QStringLiteral("1.2.3.\u0664") << false;
        QTest::newRow("fullwidth digit") << QStringLiteral("1.2.3.\uFF14") << false;
        QTest::newRow("with prefix") << "1.2.3.4/24" << false;
    }
    void ipv4()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(InputValidation::isIPv4(text), valid);
    }

    void ipv4WithPrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("network") << "192.168.88.0/24" << true;
        QTest::newRow("host bits set") << "192.168.88.1/24" << true;
        QTest::newRow("/32") << "10.0.0.0/32" << true;
        QTest::newRow("/1") << "10.0.0.0/1" << true;
        QTest::newRow("leading zero prefix") << "10.0.0.0/08" << true;
        QTest::newRow("/0") << "10.0.0.0/0" << false;
        QTest::newRow("/33") << "10.0.0.0/33" << false;
        QTest::newRow("three-digit prefix") << "10.0.0.0/008" << false;
        QTest::newRow("empty prefix") << "10.0.0.0/" << false;
        QTest::newRow("two slashes") << "10.0.0.0/24/1" << false;
        QTest::newRow("no slash") << "203.0.113.5" << false;
        QTest::newRow("blank before slash") << "10.0.0.0 /24" << false;
        QTest::newRow("bad address") << "10.0.0.256/24" << false;
        QTest::newRow("trailing newline") << "10.0.0.0/24\n" << false;
    }
    void ipv4WithPrefix()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(InputValidation::isIPv4WithPrefix(text), valid);
    }

    void dnsServerList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks") << " \t " << true;
        QTest::newRow("one") << "192.168.88.1" << true;
        QTest::newRow("two with blank") << "192.168.88.1, 1.1.1.1" << true;
        QTest::newRow("blanks around") << "  192.168.88.1 ,1.1.1.1\t" << true;
        QTest::newRow("trailing comma") << "192.168.88.1," << false;
        QTest::newRow("empty middle") << "1.1.1.1,,8.8.8.8" << false;
        QTest::newRow("trailing dot") << "192.168.88.1." << false;
        QTest::newRow("leading dot") << ".192.168.88.1" << false;
        QTest::newRow("ipv6") << "2001:db8::1" << true;
        QTest::newRow("hex word") << "cafe" << true;
        QTest::newRow("other letter") << "dns.google" << false;
        QTest::newRow("line break is not a blank") << "1.1.1.1\n" << false;
    }
    void dnsServerList()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(InputValidation::isDnsServerList(text), valid);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestInputValidation)
#include "tst_InputValidation.moc"
