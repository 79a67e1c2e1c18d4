#include "Core/Models/WifiNetworkConfig.h"
#include "support/CommandTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Problem = WifiNetworkConfig::PasswordProblem;

Q_DECLARE_METATYPE(WifiNetworkConfig::PasswordProblem)

namespace {

WifiNetworkConfig radio(bool enabled, const QString &ssid = QStringLiteral("Zuhause"),
                        const QString &password = QStringLiteral("sehr-geheim"))
{
    return WifiNetworkConfig{QStringLiteral("wlan1"), enabled, ssid, password};
}

} // namespace

class TestWifiNetworkConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRadioLeftOffGivesNothing()
    {
        const WifiNetworkConfig off = radio(false, QString(40, QLatin1Char('x')), QStringLiteral("kurz"));
        QVERIFY(off.buildCommands().isEmpty());
        QVERIFY(!off.hasInvalidSSID());
        QVERIFY(!off.hasInvalidInput());
    }

    void theProfileComesBeforeTheRadio()
    {
        const QList<RouterOSCommand> commands = radio(true).buildCommands();
        QCOMPARE(cliLines(commands),
                 (QStringList{"/interface wireless security-profiles add authentication-types=\"wpa2-psk\" "
                              "mode=\"dynamic-keys\" name=\"sec_wlan1\" wpa2-pre-shared-key=\"sehr-geheim\"",
                              "/interface wireless set [find name=\"wlan1\"] disabled=\"no\" "
                              "security-profile=\"sec_wlan1\" ssid=\"Zuhause\""}));
        QCOMPARE(summaries(commands), (QStringList{QStringLiteral("WLAN-Sicherheitsprofil für \"Zuhause\" anlegen (WPA2)"),
                                                   QStringLiteral("WLAN \"Zuhause\" auf wlan1 aktivieren")}));
    }

    void theSsidIsCountedInBytes_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("32 ascii") << QString(32, QLatin1Char('a')) << false;
        QTest::newRow("33 ascii") << QString(33, QLatin1Char('a')) << true;
        QTest::newRow("16 two-byte letters") << QString(16, QChar(0xE4)) << false;
        QTest::newRow("17 two-byte letters") << QString(17, QChar(0xE4)) << true;
    }
    void theSsidIsCountedInBytes()
    {
        QFETCH(QString, ssid);
        QFETCH(bool, invalid);
        QCOMPARE(radio(true, ssid).hasInvalidSSID(), invalid);
    }

    // WPA2 takes 8 to 63 printable ASCII characters or a 64-digit hex key;
    // anything else the radio refuses, or hashes to another key than the
    // devices that type it.
    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("empty") << "" << Problem::none;
        QTest::newRow("7") << QString(7, QLatin1Char('a')) << Problem::length;
        QTest::newRow("8") << QString(8, QLatin1Char('a')) << Problem::none;
        QTest::newRow("63") << QString(63, QLatin1Char('a')) << Problem::none;
        QTest::newRow("64 not hex") << QString(64, QLatin1Char('x')) << Problem::length;
        QTest::newRow("64 hex") << QString(64, QLatin1Char('f')) << Problem::none;
        QTest::newRow("65 hex") << QString(65, QLatin1Char('f')) << Problem::length;
        QTest::newRow("blanks and punctuation") << "a b!c~d{e}" << Problem::none;
        QTest::newRow("umlaut") << QStringLiteral("Passwörter123") << Problem::characters;
        QTest::newRow("tab") << "abcdefgh\t" << Problem::characters;
        QTest::newRow("short umlaut") << QStringLiteral("ä") << Problem::characters;
    }
    void passwordRule()
    {
        QFETCH(QString, password);
        QFETCH(Problem, problem);
        QCOMPARE(radio(true, QStringLiteral("Zuhause"), password).passwordProblem(), problem);
    }

    void anEnabledRadioNeedsNameAndKey_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("fine") << "Zuhause" << "sehr-geheim" << false;
        QTest::newRow("empty name") << "" << "sehr-geheim" << true;
        QTest::newRow("long name") << QString(33, QLatin1Char('a')) << "sehr-geheim" << true;
        QTest::newRow("empty password") << "Zuhause" << "" << true;
        QTest::newRow("short password") << "Zuhause" << "1234567" << true;
    }
    void anEnabledRadioNeedsNameAndKey()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(bool, invalid);
        QCOMPARE(radio(true, ssid, password).hasInvalidInput(), invalid);
        QVERIFY(!radio(false, ssid, password).hasInvalidInput());
    }

    void summariesAreTranslated()
    {
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            QCOMPARE(untranslatedSummaries(radio(true).buildCommands(), language), QStringList());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestWifiNetworkConfig)
#include "tst_WifiNetworkConfig.moc"
