#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/PlatformError.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

const QString W1 = QStringLiteral("Ohne Standardkonfiguration hat der Router danach keine IP-Adresse und keinen DHCP-Server. Die App erreicht ihn nicht mehr über das Netzwerk, nur noch per Kabel und MAC-Winbox.");
const QString W2 = QStringLiteral("Ohne Standardkonfiguration und ohne Benutzer behalten ist der Router danach leer: keine IP-Adresse, kein DHCP-Server, Benutzer admin ohne Passwort. Erreichbar nur noch per Kabel und MAC-Winbox.");
const QString W3 = QStringLiteral("Mit Skript blieben Benutzer und Passwort im Test erhalten (RouterOS 7.24.5). Wer sicher gehen will, schaltet \"Benutzer behalten\" ein.");
const QString W4 = QStringLiteral("Das Skript ersetzt die Standardkonfiguration (\"Ohne Standardkonfiguration\" wird dabei ignoriert). Enthält es einen Fehler, bricht RouterOS es an dieser Stelle ab.");
const QString W5 = QStringLiteral("Benutzer und Passwörter werden zurückgesetzt: admin mit dem Werkspasswort (leer oder vom Aufkleber am Gerät).");
const QString W6 = QStringLiteral("Im CAPs-Modus wird das WLAN von einem CAPsMAN-Controller im Netzwerk verwaltet; ohne Controller bleibt es aus.");
const QString W7 = QStringLiteral("Der Router schaltet sich nach dem Zurücksetzen aus und startet erst wieder, wenn der Strom kurz getrennt wird.");
const QString W8 = QStringLiteral("RouterOS legt vorher keine eigene Sicherung auf dem Router an (die Sicherung der App auf dem Mac gibt es trotzdem).");
const QString W9 = QStringLiteral("Der Router erzeugt einen neuen SSH-Schlüssel. Beim nächsten Verbinden meldet die App \"SSH-Schlüssel geändert\"; das ist dann zu erwarten.");

} // namespace

class TestFactoryResetOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshRecord()
    {
        const FactoryResetOptions options;
        QCOMPARE(options.command(), QStringLiteral("/system reset-configuration no-defaults=no skip-backup=no"));
        QCOMPARE(options.warnings(), (QStringList{W5, W9}));
    }

    void noDefaultsKeepUsers()
    {
        FactoryResetOptions options;
        options.noDefaults = true;
        options.keepUsers = true;
        QCOMPARE(options.command(),
                 QStringLiteral("/system reset-configuration no-defaults=yes skip-backup=no keep-users=yes"));
        QCOMPARE(options.warnings(), (QStringList{W1, W9}));
        options.keepUsers = false;
        QCOMPARE(options.warnings(), (QStringList{W2, W9}));
    }

    void everythingOn()
    {
        FactoryResetOptions options{true, true, true, true, true, true, QStringLiteral("flash/setup.rsc")};
        QCOMPARE(options.command(),
                 QStringLiteral("/system reset-configuration no-defaults=yes skip-backup=yes keep-users=yes "
                                "keep-apps=yes caps-mode=yes shutdown=yes run-after-reset=\"flash/setup.rsc\""));
        QCOMPARE(options.warnings(), (QStringList{W4, W6, W7, W8, W9}));
    }

    void scriptWithoutKeepUsers()
    {
        FactoryResetOptions options;
        options.noDefaults = true;
        options.runAfterReset = QStringLiteral("a.rsc");
        QCOMPARE(options.warnings(), (QStringList{W3, W4, W9}));
    }

    void keepUsersAloneAndKeepApps()
    {
        FactoryResetOptions options;
        options.keepUsers = true;
        QCOMPARE(options.warnings(), QStringList{W9});
        options.keepApps = true;
        QCOMPARE(options.warnings(), QStringList{W9});
        QVERIFY(options.command().endsWith(QLatin1String("keep-users=yes keep-apps=yes")));
    }

    void invalidScriptRefusesCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dot dot") << "flash/../x.rsc";
        QTest::newRow("blank") << "my script.rsc";
        QTest::newRow("capital ending") << "x.RSC";
        QTest::newRow("quote") << "x\".rsc";
        QTest::newRow("line break") << "x.rsc\n";
    }
    void invalidScriptRefusesCommand()
    {
        QFETCH(QString, name);
        FactoryResetOptions options;
        options.runAfterReset = name;
        QVERIFY_THROWS_EXCEPTION(PlatformError, options.command());
        // The warnings still describe the chosen script.
        QCOMPARE(options.warnings(), (QStringList{W3, W4, W9}));
    }

    void scriptNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one character") << "a.rsc" << true;
        QTest::newRow("ending alone") << ".rsc" << false;
        QTest::newRow("120 characters") << QString(120, QLatin1Char('a')) + ".rsc" << true;
        QTest::newRow("121 characters") << QString(121, QLatin1Char('a')) + ".rsc" << false;
        QTest::newRow("in a folder") << "flash/scripts/x-1_2.rsc" << true;
        QTest::newRow("dot dot") << "a..b.rsc" << false;
        QTest::newRow("non-ASCII") << QString::fromUtf8("ä.rsc") << false;
        QTest::newRow("backslash") << "a\\b.rsc" << false;
        QTest::newRow("other ending") << "a.txt" << false;
    }
    void scriptNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(FactoryResetOptions::isValidScriptName(name), valid);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestFactoryResetOptions)
#include "tst_FactoryResetOptions.moc"
