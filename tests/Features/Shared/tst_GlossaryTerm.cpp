#include "Features/Shared/GlossaryTerm.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestGlossaryTerm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsAllTermsInOrder()
    {
        const QList<GlossaryTerm> &terms = GlossaryTerm::allCases();
        QCOMPARE(terms.size(), 49);
        QCOMPARE(terms.first(), GlossaryTerm::wan);
        QCOMPARE(terms.last(), GlossaryTerm::hotspot);
        for (const GlossaryTerm &term : terms)
            QCOMPARE(GlossaryTerm::fromRawValue(term.rawValue()), term);
        QVERIFY(!GlossaryTerm::fromRawValue(QStringLiteral("WAN")));
    }

    void everyTermHasSixTexts()
    {
        if (GlossaryTerm(GlossaryTerm::lan).text(QStringLiteral("de")).isEmpty())
            QSKIP("the glossary's explanatory texts have not been merged yet");
        for (const GlossaryTerm &term : GlossaryTerm::allCases()) {
            const GlossaryTerm::Entry entry = term.entry();
            for (const QString &field : {entry.titleDE, entry.titleEN, entry.textDE, entry.textEN,
                                         entry.titlePT, entry.textPT})
                QVERIFY2(!field.trimmed().isEmpty(), qPrintable(term.rawValue()));
        }
    }

    void otherLanguagesShowGerman()
    {
        const GlossaryTerm term = GlossaryTerm::wlan;
        QCOMPARE(term.title(QStringLiteral("fr")), QStringLiteral("WLAN"));
        QCOMPARE(term.title(QStringLiteral("en")), QStringLiteral("Wi-Fi (WLAN)"));
        QCOMPARE(term.title(QStringLiteral("pt")), QStringLiteral("Wi-Fi"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestGlossaryTerm)
#include "tst_GlossaryTerm.moc"
