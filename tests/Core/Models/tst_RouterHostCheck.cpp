#include "Core/Localization/L10n.h"
#include "Core/Models/RouterHostCheck.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Problem = RouterHostCheck::Problem;
Q_DECLARE_METATYPE(RouterHostCheck::Problem)

class TestRouterHostCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void problems_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("IPv4") << "192.168.88.1" << Problem::none;
        QTest::newRow("blanks around") << "  192.168.88.1 " << Problem::none;
        QTest::newRow("host name") << "router.lan" << Problem::none;
        QTest::newRow("test environment") << "testumgebung.invalid" << Problem::none;
        QTest::newRow("one label") << "mikrotik" << Problem::none;
        QTest::newRow("trailing dot") << "router.example.com." << Problem::none;
        QTest::newRow("international name") << "büro-router.example" << Problem::none;
        QTest::newRow("IPv6") << "fe80::1" << Problem::none;
        QTest::newRow("IPv6 loopback") << "::1" << Problem::none;
        QTest::newRow("empty") << "" << Problem::none;
        QTest::newRow("IPv4 with port") << "127.0.0.1:9" << Problem::hasPort;
        QTest::newRow("name with port") << "router.lan:8443" << Problem::hasPort;
        QTest::newRow("IPv6 in brackets with port") << "[::1]:22" << Problem::hasPort;
        QTest::newRow("https address") << "https://192.168.88.1/" << Problem::webAddress;
        QTest::newRow("http address") << "http://router.lan" << Problem::webAddress;
        QTest::newRow("octet too large") << "192.168.88.300" << Problem::notAnAddress;
        QTest::newRow("three octets") << "192.168.88" << Problem::notAnAddress;
        QTest::newRow("blank inside") << "192.168 .88.1" << Problem::notAnAddress;
        QTest::newRow("with prefix") << "192.168.88.1/24" << Problem::notAnAddress;
        QTest::newRow("label starts with a hyphen") << "-router.lan" << Problem::notAnAddress;
        QTest::newRow("empty label") << "router..lan" << Problem::notAnAddress;
        QTest::newRow("empty port") << "router.lan:" << Problem::notAnAddress;
        QTest::newRow("IPv6 in brackets") << "[::1]" << Problem::notAnAddress;
        QTest::newRow("user in front") << "admin@192.168.88.1" << Problem::notAnAddress;
        QTest::newRow("label of 64 characters") << QString(64, u'a') + QStringLiteral(".lan") << Problem::notAnAddress;
    }

    void problems()
    {
        QFETCH(QString, host);
        QFETCH(Problem, problem);
        QCOMPARE(RouterHostCheck::problemOf(host), problem);
        QCOMPARE(RouterHostCheck::messageFor(host).has_value(), problem != Problem::none);
    }

    void everyProblemIsExplainedInEveryLanguage()
    {
        for (const Problem problem : {Problem::hasPort, Problem::webAddress, Problem::notAnAddress}) {
            const std::optional<QString> message = RouterHostCheck::message(problem);
            QVERIFY(message);
            QVERIFY(!message->contains(QLatin1String("()")));
            for (const char *language : {"en", "pt"})
                QVERIFY2(L10n::t(*message, QString::fromLatin1(language)) != *message, qPrintable(*message));
        }
        QVERIFY(!RouterHostCheck::message(Problem::none));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterHostCheck)
#include "tst_RouterHostCheck.moc"
