#include "Features/Shared/Glossary/GlossaryTerm.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>

class TestGlossaryTerm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsAllTermsInOrder()
    {
        const QList<GlossaryTerm> &terms = GlossaryTerm::allCases();
        QCOMPARE(terms.size(), 49);
        QCOMPARE(terms.first(), GlossaryTerm(GlossaryTerm::wan));
        QCOMPARE(terms.last(), GlossaryTerm(GlossaryTerm::hotspot));

        QSet<QString> rawValues;
        for (const GlossaryTerm &term : terms)
            rawValues.insert(term.rawValue());
        QCOMPARE(rawValues.size(), 49);
    }

    void everyFieldIsFilled_data()
    {
        QTest::addColumn<int>("index");
        const QList<GlossaryTerm> &terms = GlossaryTerm::allCases();
        for (int i = 0; i < terms.size(); ++i)
            QTest::newRow(qPrintable(terms.at(i).rawValue())) << i;
    }

    void everyFieldIsFilled()
    {
        QFETCH(int, index);
        const GlossaryTerm::Entry entry = GlossaryTerm::allCases().at(index).entry();
        QVERIFY(!entry.titleDE.trimmed().isEmpty());
        QVERIFY(!entry.titleEN.trimmed().isEmpty());
        QVERIFY(!entry.titlePT.trimmed().isEmpty());
        QVERIFY(!entry.textDE.trimmed().isEmpty());
        QVERIFY(!entry.textEN.trimmed().isEmpty());
        QVERIFY(!entry.textPT.trimmed().isEmpty());
        // One language's text standing in for another is a copy-paste slip.
        QVERIFY(entry.textDE != entry.textEN);
        QVERIFY(entry.textDE != entry.textPT);
        QVERIFY(entry.textEN != entry.textPT);
    }

    void keepsTheQuotedTexts()
    {
        const GlossaryTerm::Entry wan = GlossaryTerm(GlossaryTerm::wan).entry();
        QVERIFY(wan.textDE.startsWith(QStringLiteral("WAN (\"Wide Area Network\") ist die Seite")));
        QVERIFY(wan.textEN.endsWith(QStringLiteral("WAN is the front door to the outside.")));

        const GlossaryTerm::Entry reset = GlossaryTerm(GlossaryTerm::factoryReset).entry();
        QVERIFY(reset.textDE.contains(QStringLiteral("mit dem Benutzer \"admin\" erreichbar")));

        const GlossaryTerm::Entry prefix = GlossaryTerm(GlossaryTerm::prefix).entry();
        QCOMPARE(prefix.titleDE, QStringLiteral("Schreibweise \"/24\""));
        QCOMPARE(prefix.titleEN, QStringLiteral("The \"/24\" notation"));
        QCOMPARE(prefix.titlePT, QStringLiteral("A notação \"/24\""));
    }

    void rawValueRoundTrip()
    {
        for (const GlossaryTerm &term : GlossaryTerm::allCases()) {
            const std::optional<GlossaryTerm> back = GlossaryTerm::fromRawValue(term.rawValue());
            QVERIFY2(back.has_value(), qPrintable(term.rawValue()));
            QCOMPARE(*back, term);
            QCOMPARE(term.id(), term.rawValue());
        }
    }

    void unknownRawValueGivesNoTerm_data()
    {
        QTest::addColumn<QString>("rawValue");
        QTest::newRow("upper case") << QStringLiteral("WAN");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank after") << QStringLiteral("wan ");
        QTest::newRow("title, not case") << QStringLiteral("Firewall");
        QTest::newRow("other word") << QStringLiteral("router");
    }

    void unknownRawValueGivesNoTerm()
    {
        QFETCH(QString, rawValue);
        QVERIFY(!GlossaryTerm::fromRawValue(rawValue).has_value());
    }

    void languageChoosesFields_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expectedLanguage");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("de");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("en");
        QTest::newRow("pt") << QStringLiteral("pt") << QStringLiteral("pt");
        QTest::newRow("fr falls back to German") << QStringLiteral("fr") << QStringLiteral("de");
        QTest::newRow("empty falls back to German") << QString() << QStringLiteral("de");
        QTest::newRow("EN is not en") << QStringLiteral("EN") << QStringLiteral("de");
    }

    void languageChoosesFields()
    {
        QFETCH(QString, language);
        QFETCH(QString, expectedLanguage);
        for (const GlossaryTerm &term : GlossaryTerm::allCases()) {
            const GlossaryTerm::Entry e = term.entry();
            const QString title = expectedLanguage == QLatin1String("en")   ? e.titleEN
                                  : expectedLanguage == QLatin1String("pt") ? e.titlePT
                                                                            : e.titleDE;
            const QString text = expectedLanguage == QLatin1String("en")   ? e.textEN
                                 : expectedLanguage == QLatin1String("pt") ? e.textPT
                                                                           : e.textDE;
            QCOMPARE(term.title(language), title);
            QCOMPARE(term.text(language), text);
        }
    }
};

KESTRUNE_TEST_MAIN_CORE(TestGlossaryTerm)
#include "tst_GlossaryTerm.moc"
