#include "Core/Localization/PlaceholderPattern.h"
#include "Core/Localization/PlaceholderTemplate.h"
#include "Core/Localization/TranslationCatalog.h"
#include "support/TestEnvironment.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TranslationTable tableOf(const QList<std::pair<QByteArray, QByteArray>> &rows)
{
    QByteArray xml = "<TS version=\"2.1\"><context><name>Kestrune</name>";
    for (const auto &[source, translation] : rows) {
        const QByteArray type = translation.isEmpty() ? " type=\"unfinished\"" : "";
        xml += "<message><source>" + source + "</source><translation" + type + '>' + translation
               + "</translation></message>";
    }
    xml += "</context></TS>";
    QString error;
    TranslationTable table = TranslationTable::fromLinguist(xml, &error);
    if (!error.isEmpty())
        qFatal("fixture table: %s", qPrintable(error));
    return table;
}

QList<PlaceholderPattern> allPatterns()
{
    QList<PlaceholderPattern> patterns;
    for (const PlaceholderTemplate &row : PlaceholderTemplate::all())
        patterns.append(PlaceholderPattern(row));
    return patterns;
}

// English knows every key; Portuguese lacks one and has one still empty.
TranslationCatalog fixtureCatalog()
{
    return TranslationCatalog(tableOf({{"Ja", "Yes"},
                                       {"nur englisch", "English only"},
                                       {"noch leer", "still empty in pt"},
                                       {"auf Ja", "on yes (own entry)"}}),
                              tableOf({{"Ja", "Sim"}, {"noch leer", ""}}), allPatterns());
}

} // namespace

class TestTranslationCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("en entry") << u"en"_s << u"Ja"_s << u"Yes"_s;
        QTest::newRow("pt entry") << u"pt"_s << u"Ja"_s << u"Sim"_s;
        QTest::newRow("de is the source") << u"de"_s << u"Ja"_s << u"Ja"_s;
        QTest::newRow("unknown code") << u"fr"_s << u"Ja"_s << u"Ja"_s;
        QTest::newRow("empty code") << QString() << u"Ja"_s << u"Ja"_s;
        QTest::newRow("codes are exact") << u"EN"_s << u"Ja"_s << u"Ja"_s;
        QTest::newRow("unknown text en") << u"en"_s << u"Gibt es nicht"_s << u"Gibt es nicht"_s;
        QTest::newRow("unknown text pt") << u"pt"_s << u"Gibt es nicht"_s << u"Gibt es nicht"_s;
        QTest::newRow("pt falls back to en") << u"pt"_s << u"nur englisch"_s << u"English only"_s;
        QTest::newRow("empty pt rendering falls back")
            << u"pt"_s << u"noch leer"_s << u"still empty in pt"_s;
        QTest::newRow("en entry before template") << u"en"_s << u"auf Ja"_s << u"on yes (own entry)"_s;
        QTest::newRow("pt template before en entry") << u"pt"_s << u"auf Ja"_s << u"em Sim"_s;
        QTest::newRow("pt value known only in en")
            << u"pt"_s << u"auf nur englisch"_s << u"em English only"_s;
        QTest::newRow("pt value with an en entry")
            << u"pt"_s << u"Unerwartete Antwort vom Router: auf Ja"_s
            << u"Resposta inesperada do roteador: on yes (own entry)"_s;
        QTest::newRow("nested templates")
            << u"pt"_s << u"Unerwartete Antwort vom Router: Feste IP 10.0.0.2 für Ja"_s
            << u"Resposta inesperada do roteador: IP estático 10.0.0.2 para Sim"_s;
    }

    void lookupOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(fixtureCatalog().translate(text, language), expected);
    }

    // Repeated template openings nest one value in the next: bounded in
    // depth and length, the rest stays as it came.
    void fillingIsBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto repeated = [](const QString &piece, qsizetype times) { return piece.repeated(times); };
        QTest::newRow("five levels")
            << repeated(u"auf "_s, 5) + u"x"_s << repeated(u"on "_s, 5) + u"x"_s;
        QTest::newRow("deeper levels stay")
            << repeated(u"auf "_s, 8) + u"x"_s << repeated(u"on "_s, 5) + repeated(u"auf "_s, 3) + u"x"_s;
        const QString atLimit = u"Unerwartete Antwort vom Router: "_s;
        const QString longest = atLimit + QString(TranslationCatalog::maximumMatchedLength - atLimit.size(), u'a');
        QTest::newRow("longest matched text")
            << longest << u"Unexpected response from the router: "_s + longest.mid(atLimit.size());
        QTest::newRow("one character longer stays") << longest + u'a' << longest + u'a';
        const QString huge = repeated(u"auf "_s, 16384) + u"x"_s;
        QTest::newRow("64 KB of openings") << huge << huge;
        const QString manyValues = repeated(u"Kein Eintrag mit a= unter "_s, 2500) + u"b gefunden"_s;
        QTest::newRow("64 KB for three values") << manyValues << manyValues;
        const QString nearMiss = u"Kein Eintrag mit "_s + repeated(u"a= unter "_s, 450) + u"b gefundeX"_s;
        QTest::newRow("4 KB that nearly fits three values") << nearMiss << nearMiss;
    }
    void fillingIsBounded()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(fixtureCatalog().translate(text, u"en"_s), expected);
    }

    // Placeholders without a value stay as they are.
    void renderKeepsPlaceholdersWithoutValues()
    {
        const PlaceholderPattern pattern(PlaceholderTemplate::standard().at(12));
        QCOMPARE(pattern.render(PlaceholderPattern::Target::english, {u"10.0.0.1/24"_s}),
                 u"Remove IP address 10.0.0.1/24 from %@"_s);
        QCOMPARE(pattern.render(PlaceholderPattern::Target::portuguese, {}),
                 u"Remover endereço IP %@ de %@"_s);
    }

    void templateTable()
    {
        const QList<PlaceholderTemplate> &standard = PlaceholderTemplate::standard();
        QCOMPARE(standard.size(), 46);
        QCOMPARE(standard.first().german, u"%@ — bereits vorhanden, übersprungen"_s);
        QCOMPARE(standard.last().german,
                 u"Unbekannter SSH-Schlüssel (Fingerabdruck %@). Bitte bestätigen."_s);
        QCOMPARE(PlaceholderTemplate::all().mid(0, 46), standard);
        QCOMPARE(PlaceholderTemplate::all().size(), 46 + PlaceholderTemplate::additions().size());

        QSet<QString> seen;
        for (const PlaceholderTemplate &row : PlaceholderTemplate::all()) {
            const qsizetype count = row.german.count(PlaceholderTemplate::placeholder);
            QVERIFY2(count >= 1 && count <= 3, qPrintable(row.german));
            QCOMPARE(row.english.count(PlaceholderTemplate::placeholder), count);
            QCOMPARE(row.portuguese.count(PlaceholderTemplate::placeholder), count);
            QVERIFY2(!seen.contains(row.german), qPrintable(row.german));
            seen.insert(row.german);
        }
    }
};

KESTRUNE_TEST_MAIN_CORE(TestTranslationCatalog)
#include "tst_TranslationCatalog.moc"
