#include "Core/Localization/L10n.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/FirewallConfig.h"
#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterPackage.h"
#include "Core/Models/UnknownValue.h"
#include "Core/Localization/PlaceholderTemplate.h"
#include "support/BuiltInTranslations.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <ctime>
#include <functional>
#include <latch>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every combination of the reset options, with and without a script.
QList<FactoryResetOptions> allResetOptions()
{
    QList<FactoryResetOptions> all;
    for (int bits = 0; bits < 128; ++bits) {
        FactoryResetOptions options;
        options.keepUsers = bits & 1;
        options.keepApps = bits & 2;
        options.capsMode = bits & 4;
        options.noDefaults = bits & 8;
        options.skipBackup = bits & 16;
        options.shutdown = bits & 32;
        if (bits & 64)
            options.runAfterReset = u"flash/setup.rsc"_s;
        all << options;
    }
    return all;
}

QString descriptionOf(const std::function<void()> &failing)
{
    try {
        failing();
    } catch (...) {
        return describeError(std::current_exception());
    }
    return {};
}

} // namespace

class TestL10n : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A zone away from UTC, so that showing a date in the user's zone is
        // visible; POSIX rules need no zone database.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    // Runs first: the tables are built by whichever of these threads wins.
    void firstUseFromManyThreads()
    {
        constexpr int threadCount = 8;
        const QStringList texts{u"Abbrechen"_s, u"auf ether1"_s,
                                u"Unerwartete Antwort vom Router: Keine Verbindung zum Router."_s};
        std::latch start(threadCount);
        std::vector<QStringList> results(threadCount);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int index = 0; index < threadCount; ++index) {
            threads.emplace_back(QThread::create([&, index] {
                start.arrive_and_wait();
                for (const QString &text : texts)
                    results[index] << L10n::t(text, u"en"_s) << L10n::t(text, u"pt"_s);
            }));
            threads.back()->start();
        }
        for (const auto &thread : threads)
            QVERIFY(thread->wait(30000));

        QStringList expected;
        for (const QString &text : texts)
            expected << L10n::t(text, u"en"_s) << L10n::t(text, u"pt"_s);
        QCOMPARE(expected.at(0), u"Cancel"_s);
        for (const QStringList &result : results)
            QCOMPARE(result, expected);
    }

    void tellingRows_data()
    {
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("portuguese");
        QTest::newRow("Abbrechen") << u"Abbrechen"_s << u"Cancel"_s << u"Cancelar"_s;
        QTest::newRow("Übersicht") << u"Übersicht"_s << u"Topology"_s << u"Topologia"_s;
        QTest::newRow("Einrichten") << u"Einrichten"_s << u"Setup"_s << u"Configuração"_s;
        QTest::newRow("Firewall") << u"Firewall"_s << u"Firewall"_s << u"Firewall"_s;
        QTest::newRow("Fingerabdruck:") << u"Fingerabdruck:"_s << u"Fingerprint:"_s
                                        << u"Impressão digital:"_s;
        QTest::newRow("Netzwerk-Test") << u"Netzwerk-Test fehlgeschlagen"_s
                                       << u"Network test failed"_s << u"Falha no teste de rede"_s;
    }

    void tellingRows()
    {
        QFETCH(QString, german);
        QFETCH(QString, english);
        QFETCH(QString, portuguese);
        QCOMPARE(L10n::t(german, u"en"_s), english);
        QCOMPARE(L10n::t(german, u"de"_s), german);
        QCOMPARE(L10n::t(german, u"fr"_s), german);
        if (BuiltInTranslations::portuguesePending())
            QSKIP("The Portuguese renderings have not been merged yet.");
        QCOMPARE(L10n::t(german, u"pt"_s), portuguese);
    }

    void unknownTextComesBackUnchanged_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << u"de"_s;
        QTest::newRow("en") << u"en"_s;
        QTest::newRow("pt") << u"pt"_s;
        QTest::newRow("other") << u"xx"_s;
    }

    void unknownTextComesBackUnchanged()
    {
        QFETCH(QString, language);
        for (const QString &text : {u"Kein Schlüssel hier"_s, u"ether1"_s, QString(),
                                    u"Abbrechen "_s, u"abbrechen"_s})
            QCOMPARE(L10n::t(text, language), text);
    }

    void placeholderTemplates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const auto row = [](const char *name, const QString &language, const QString &text,
                            const QString &expected) {
            QTest::newRow(name) << language << text << expected;
        };
        row("value kept", u"en"_s, u"Regel 7 — bereits vorhanden, übersprungen"_s,
            u"Regel 7 — already present, skipped"_s);
        row("value is a summary", u"en"_s,
            u"DHCP-Server dhcp-lan aktivieren — bereits vorhanden, übersprungen"_s,
            u"Enable DHCP server dhcp-lan — already present, skipped"_s);
        row("value is a summary pt", u"pt"_s,
            u"DHCP-Server dhcp-lan aktivieren — bereits vorhanden, übersprungen"_s,
            u"Ativar servidor DHCP dhcp-lan — já existe, ignorado"_s);
        row("moved rule", u"en"_s, u"Bestehende Verbindungen zum Router erlauben — bereits vorhanden, nach oben verschoben"_s,
            u"Allow established connections to the router — already present, moved up"_s);
        row("moved rule pt", u"pt"_s, u"Bestehende Verbindungen zum Router erlauben — bereits vorhanden, nach oben verschoben"_s,
            u"Permitir conexões existentes com o roteador — já existe, movido para cima"_s);
        row("value is a key", u"en"_s,
            u"MAC-Winbox aus isolierten Netzen sperren — bereits vorhanden, übersprungen"_s,
            u"Block MAC Winbox from isolated networks — already present, skipped"_s);
        row("router answer", u"en"_s, u"Unerwartete Antwort vom Router: no such item (4)"_s,
            u"Unexpected response from the router: no such item (4)"_s);
        row("router answer is a key", u"en"_s,
            u"Unerwartete Antwort vom Router: Keine Verbindung zum Router."_s,
            u"Unexpected response from the router: No connection to the router."_s);
        row("auf pt", u"pt"_s, u"auf ether1"_s, u"em ether1"_s);
        row("auf en", u"en"_s, u"auf ether1"_s, u"on ether1"_s);
        row("auf de", u"de"_s, u"auf ether1"_s, u"auf ether1"_s);
        row("singular template", u"en"_s, u"Trägt bereits die IP-Adresse 10.0.0.1/24"_s,
            u"Already has IP address 10.0.0.1/24"_s);
        row("plural is not the singular", u"en"_s,
            u"Trägt bereits die IP-Adressen 10.0.0.1/24, 10.0.1.1/24"_s,
            u"Already has IP addresses 10.0.0.1/24, 10.0.1.1/24"_s);
        row("shortest first value", u"en"_s, u"IP-Adresse 10.0.0.1/24 von ether1 von x entfernen"_s,
            u"Remove IP address 10.0.0.1/24 from ether1 von x"_s);
        row("three values", u"pt"_s, u"Adressbereich 10.0.0.10–10.0.0.20 lan-pool anlegen"_s,
            u"Criar pool de endereços 10.0.0.10–10.0.0.20 lan-pool"_s);
        row("quotes in template", u"en"_s, u"Netzwerk \"Gäste\" von \"LAN\" isolieren"_s,
            u"Isolate network \"Gäste\" from \"LAN\""_s);
        row("parentheses are literal", u"en"_s, u"Bestehende IP-Adresse(n) auf ether2 entfernen"_s,
            u"Remove existing IP address(es) on ether2"_s);
        row("parentheses are no group", u"en"_s, u"Bestehende IP-Adressen auf ether2 entfernen"_s,
            u"Bestehende IP-Adressen auf ether2 entfernen"_s);
        row("dot is literal", u"en"_s, u"Unbekanntes Zertifikat (Fingerabdruck AB:CD)x Bitte bestätigen."_s,
            u"Unbekanntes Zertifikat (Fingerabdruck AB:CD)x Bitte bestätigen."_s);
        row("certificate", u"en"_s, u"Unbekanntes Zertifikat (Fingerabdruck AB:CD). Bitte bestätigen."_s,
            u"Unknown certificate (fingerprint AB:CD). Please confirm."_s);
        row("placeholder in value", u"en"_s, u"IP-Adresse %@ von ether1 entfernen"_s,
            u"Remove IP address %@ from ether1"_s);
        row("placeholders in values", u"pt"_s, u"IP-Adresse a%@b von c%@d entfernen"_s,
            u"Remover endereço IP a%@b de c%@d"_s);
        row("regex characters in value", u"en"_s, u"auf .*(x)+$1\\1[^a]"_s, u"on .*(x)+$1\\1[^a]"_s);
        row("empty value", u"en"_s, u"DHCP-Server  aktivieren"_s, u"DHCP-Server  aktivieren"_s);
        row("missing value", u"en"_s, u"auf "_s, u"auf "_s);
        row("line break in value", u"en"_s, u"auf ether1\nether2"_s, u"auf ether1\nether2"_s);
        row("final line break", u"en"_s, u"auf ether1\n"_s, u"auf ether1\n"_s);
        row("carriage return", u"en"_s, u"auf ether1\r"_s, u"auf ether1\r"_s);
        row("line separator", u"en"_s, u"auf ether1\u2028x"_s, u"auf ether1\u2028x"_s);
        row("leading text", u"en"_s, u"xauf ether1"_s, u"xauf ether1"_s);
        row("time-out", u"en"_s, u"Zeitüberschreitung (30s) — Router antwortet nicht."_s,
            u"Timed out (30s) — the router is not responding."_s);
        row("time-out pt", u"pt"_s, u"Zeitüberschreitung (30s) — Router antwortet nicht."_s,
            u"Tempo esgotado (30s) — o roteador não está respondendo."_s);
        row("invalid word pt", u"pt"_s,
            u"Unerwartete Antwort vom Router: Kein gültiges RouterOS-Wort: \"/IP\""_s,
            u"Resposta inesperada do roteador: Não é uma palavra válida do RouterOS: \"/IP\""_s);
        row("value unknown", u"en"_s, u"Feste IP 192.168.88.20 für unbekannt"_s,
            u"Static IP 192.168.88.20 for unknown"_s);
    }

    void placeholderTemplates()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(L10n::t(text, language), expected);
    }

    // Sentences the program assembles itself reach an English window in English.
    void programSentences_data()
    {
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");

        QTest::newRow("time-out") << RouterOSError::timedOut(std::chrono::seconds(240)).errorDescription()
                                  << u"Timed out (240s) — the router is not responding."_s;
        QTest::newRow("not connected") << RouterOSError::notConnected().errorDescription()
                                       << u"No connection to the router."_s;
        QTest::newRow("login") << RouterOSError::authenticationFailed().errorDescription()
                               << u"Login failed. Please check the credentials."_s;
        QTest::newRow("host key") << RouterOSError::untrustedSSHHostKey(u"AB:CD"_s).errorDescription()
                                  << u"Unknown SSH key (fingerprint AB:CD). Please confirm."_s;
        QTest::newRow("invalid word")
            << descriptionOf([] {
                   RouterOSCommand(u"/IP address"_s, RouterOSCommand::Operation::add(), {}, u"x"_s)
                       .validate();
               })
            << u"Unexpected response from the router: Not a valid RouterOS word: \"/IP address\""_s;
        QTest::newRow("script name")
            << descriptionOf([] {
                   FactoryResetOptions options;
                   options.runAfterReset = u"my script.rsc"_s;
                   options.command();
               })
            << u"Invalid script name: \"my script.rsc\". Allowed are letters, digits, _ . / - and the extension .rsc."_s;
        QTest::newRow("unknown error") << descriptionOf([] { throw 42; }) << u"Unknown error."_s;
        QTest::newRow("unknown value") << unknownValue() << u"unknown"_s;
        QTest::newRow("REST failure")
            << u"REST-Verbindung fehlgeschlagen: Zeitüberschreitung (5s) — Router antwortet nicht."_s
            << u"REST connection failed: Timed out (5s) — the router is not responding."_s;
        QTest::newRow("REST refused") << u"REST-Verbindung fehlgeschlagen: Verbindung abgelehnt."_s
                                      << u"REST connection failed: Connection refused."_s;
        QTest::newRow("SSH refused")
            << u"SSH-Verbindung fehlgeschlagen: Verbindung abgelehnt (192.168.88.1, Port 22)."_s
            << u"SSH connection failed: Connection refused (192.168.88.1, Port 22)."_s;
        QTest::newRow("SSH channel")
            << u"SSH-Verbindung fehlgeschlagen: Der Router hat keinen SSH-Kanal geöffnet (Socket error)."_s
            << u"SSH connection failed: The router did not open an SSH channel (Socket error)."_s;
        QTest::newRow("exit code with output")
            << u"Unerwartete Antwort vom Router: RouterOS meldete Fehler (Exit-Code 1) für \"/ip pool add\": bad command name"_s
            << u"Unexpected response from the router: RouterOS reported an error (exit code 1) for \"/ip pool add\": bad command name"_s;
        QTest::newRow("sftp")
            << u"SFTP: \"hotspot/login.html\" ließ sich nicht schreiben (keine Berechtigung)."_s
            << u"SFTP: \"hotspot/login.html\" could not be written (permission denied)."_s;
        QTest::newRow("REST missing item")
            << u"Unerwartete Antwort vom Router: Kein Eintrag mit name=pool1 unter ip/pool gefunden"_s
            << u"Unexpected response from the router: No entry with name=pool1 found under ip/pool"_s;
    }

    void programSentences()
    {
        QFETCH(QString, german);
        QFETCH(QString, english);
        QCOMPARE(L10n::t(german, u"en"_s), english);
    }

    void fixedProgramTextsAreKeys()
    {
        QStringList texts;
        for (const FactoryResetOptions &options : allResetOptions())
            texts << options.warnings();
        texts << RouterPackage::descriptions().values();
        for (const FirewallConfig::Layer2Menu &menu : FirewallConfig::layer2Menus())
            texts << menu.summary;
        QVERIFY(texts.size() > 30);
        for (const QString &text : texts)
            QVERIFY2(L10n::t(text, u"en"_s) != text, qPrintable(text));
    }

    void textsSpeakOfThisComputerNotOfAMac_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << u"de"_s;
        QTest::newRow("en") << u"en"_s;
        QTest::newRow("pt") << u"pt"_s;
    }

    void textsSpeakOfThisComputerNotOfAMac()
    {
        QFETCH(QString, language);
        static const QRegularExpression mac(u"\\bMacs?\\b|macOS|[Kk]eychain"_s);
        // Only a check for a macOS version names macOS by right.
        const QStringList macOnly{u"Das Terminal braucht macOS 15 oder neuer."_s};
        QStringList texts;
        const TranslationTable table = BuiltInTranslations::table(u"en"_s);
        for (const TranslationTable::Message &message : table.messages())
            texts << message.source;
        for (const PlaceholderTemplate &pattern : PlaceholderTemplate::all())
            texts << QString(pattern.german).replace(PlaceholderTemplate::placeholder, u"127.0.0.1"_s);
        int named = 0;
        for (const QString &text : std::as_const(texts)) {
            if (macOnly.contains(text))
                continue;
            const bool namesAMac = mac.match(text).hasMatch();
            named += namesAMac;
            const QString shown = L10n::t(text, language);
            QVERIFY2(!mac.match(shown).hasMatch(), qPrintable(text + u" -> "_s + shown));
        }
        QVERIFY(named >= 12);
        QCOMPARE(L10n::t(u"Ordner auf dem Mac"_s, u"de"_s), u"Ordner auf diesem Computer"_s);
        QCOMPARE(L10n::t(u"Ordner auf dem Mac"_s, u"en"_s), u"Folder on this computer"_s);
        QCOMPARE(L10n::t(u"Das Passwort konnte nicht im Schlüsselbund gespeichert werden."_s, u"en"_s),
                 u"The password could not be saved in the keyring."_s);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("dateTime");
        QTest::newRow("de") << u"de"_s << u"Freitag, 7. März 2025"_s << u"15:04:05"_s
                            << u"07.03.2025, 15:04:05"_s;
        QTest::newRow("en") << u"en"_s << u"Friday, March 7, 2025"_s << u"3:04:05 PM"_s
                            << u"Mar 7, 2025, 3:04:05 PM"_s;
        QTest::newRow("pt") << u"pt"_s << u"sexta-feira, 7 de março de 2025"_s << u"15:04:05"_s
                            << u"7 de mar. de 2025 15:04:05"_s;
    }

    void dates()
    {
        QFETCH(QString, language);
        QFETCH(QString, day);
        QFETCH(QString, time);
        QFETCH(QString, dateTime);

        // The machine's own locale must not show through.
        const QLocale machine;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(machine); });

        const QDateTime instant(QDate(2025, 3, 7), QTime(14, 4, 5), Qt::UTC);
        QCOMPARE(L10n::day(instant, language), day);
        QCOMPARE(L10n::time(instant, language), time);
        QCOMPARE(L10n::dateTime(instant, language), dateTime);
        QCOMPARE(L10n::dateTime(instant.toLocalTime(), language), dateTime);
    }

    void locales_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("de") << u"de"_s << u"de_DE"_s;
        QTest::newRow("en") << u"en"_s << u"en_US"_s;
        QTest::newRow("pt") << u"pt"_s << u"pt_BR"_s;
        // Shown in German like the texts, not in the C locale.
        QTest::newRow("unknown") << u"fr"_s << u"de_DE"_s;
        QTest::newRow("empty") << QString() << u"de_DE"_s;
    }

    void locales()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QCOMPARE(L10n::locale(language).name(), name);
    }

    void languages()
    {
        const QList<Language> expected{{u"de"_s, u"Deutsch"_s, u"🇩🇪"_s},
                                       {u"en"_s, u"English"_s, u"🇬🇧"_s},
                                       {u"pt"_s, u"Português (Brasil)"_s, u"🇧🇷"_s}};
        QCOMPARE(L10n::languages(), expected);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestL10n)
#include "tst_L10n.moc"
