#include "Features/Expert/MQTTPublishForm.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestMQTTPublishForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewLine()
    {
        MQTTPublishForm form{.broker = "home", .topic = "haus/licht", .message = "an", .qos = "1", .retain = true};
        QCOMPARE(form.command().cliLine(),
                 QStringLiteral("/iot mqtt publish broker=\"home\" message=\"an\" qos=\"1\" retain=\"yes\" topic=\"haus/licht\""));
        QVERIFY(form.canSend());
    }

    void valuesAreEscapedAndStayOneLine_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("rendered");
        QTest::newRow("quote") << "sag \"hi\"" << "message=\"sag \\\"hi\\\"\"";
        QTest::newRow("backslash") << "a\\b" << "message=\"a\\\\b\"";
        QTest::newRow("dollar") << "$(x)" << "message=\"\\$(x)\"";
        QTest::newRow("line break") << "an\n/system reboot" << "message=\"an\\n/system reboot\"";
        QTest::newRow("carriage return") << "an\r\n" << "message=\"an\\r\\n\"";
        QTest::newRow("empty") << "" << "message=\"\"";
    }
    void valuesAreEscapedAndStayOneLine()
    {
        QFETCH(QString, message);
        QFETCH(QString, rendered);
        MQTTPublishForm form{.broker = "home", .topic = "t", .message = message};
        const QString line = form.command().cliLine();
        QVERIFY2(line.contains(rendered), qPrintable(line));
        QVERIFY(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
        QCOMPARE(form.command().displayLine(), line);
    }

    void needsBrokerAndTopic()
    {
        QVERIFY(!MQTTPublishForm{.broker = "home"}.canSend());
        QVERIFY(!MQTTPublishForm{.topic = "t"}.canSend());
        const MQTTPublishForm empty;
        QCOMPARE(empty.arguments().value("retain"), QStringLiteral("no"));
        QCOMPARE(empty.arguments().value("qos"), QStringLiteral("0"));
        QCOMPARE(empty.arguments().size(), 5);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestMQTTPublishForm)
#include "tst_MQTTPublishForm.moc"
