#include "Core/Localization/TranslationTable.h"
#include "support/BuiltInTranslations.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

const char *const loadTableVariable = "KESTRUNE_TEST_LOAD_TRANSLATION_TABLE";

// Started again by stopsTheProgramOnADuplicateKey: load the table named in the
// environment the way the program loads its own, before any test runs.
[[maybe_unused]] const bool loadsTableOnly = [] {
    const QString path = qEnvironmentVariable(loadTableVariable);
    if (path.isEmpty())
        return false;
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore); // the abort is expected
    TranslationTable::fromResource(path);
    std::_Exit(0);
}();

QByteArray linguistFile(const QByteArray &contexts)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                             "<TS version=\"2.1\" language=\"en_GB\" sourcelanguage=\"de_DE\">\n")
           + contexts + QByteArrayLiteral("</TS>\n");
}

QByteArray context(const QByteArray &name, const QByteArray &messages)
{
    return "<context>\n<name>" + name + "</name>\n" + messages + "</context>\n";
}

QByteArray message(const QByteArray &source, const QByteArray &translation,
                   const QByteArray &type = {})
{
    const QByteArray typeAttribute = type.isEmpty() ? QByteArray() : " type=\"" + type + '"';
    return "<message>\n<source>" + source + "</source>\n<translation" + typeAttribute + '>'
           + translation + "</translation>\n</message>\n";
}

// Blanks and line breaks at either end, which fragment keys carry.
QString leadingEdge(const QString &text)
{
    static const QRegularExpression edge(QStringLiteral("\\A[ \\n]*"));
    return edge.match(text).captured();
}

QString trailingEdge(const QString &text)
{
    static const QRegularExpression edge(QStringLiteral("[ \\n]*\\z"));
    return edge.match(text).captured();
}

QStringList sourcesOf(const TranslationTable &table)
{
    QStringList sources;
    for (const TranslationTable::Message &entry : table.messages())
        sources << entry.source;
    return sources;
}

} // namespace

class TestTranslationTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsLinguistFiles_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("sources");

        const QByteArray ja = message("Ja", "Yes");
        QTest::newRow("two messages")
            << linguistFile(context("Kestrune", ja + message("Nein", "No"))) << QString()
            << QStringList{u"Ja"_s, u"Nein"_s};
        QTest::newRow("duplicate in one context")
            << linguistFile(context("Kestrune", ja + message("Nein", "No") + ja))
            << u"duplicate source text \"Ja\""_s << QStringList();
        QTest::newRow("duplicate across contexts")
            << linguistFile(context("Kestrune", ja) + context("Other", message("Ja", "Yeah")))
            << u"duplicate source text \"Ja\""_s << QStringList();
        QTest::newRow("duplicate without any rendering")
            << linguistFile(context("Kestrune", message("Ja", "", "unfinished")
                                                    + message("Ja", "", "unfinished")))
            << u"duplicate source text \"Ja\""_s << QStringList();
        QTest::newRow("retired entries are no duplicates")
            << linguistFile(context("Kestrune", ja + message("Ja", "Old", "obsolete")
                                                    + message("Ja", "Gone", "vanished")))
            << QString() << QStringList{u"Ja"_s};
        QTest::newRow("broken XML")
            << QByteArray("<TS><context><message><source>Ja</sourc></message>") << u"line"_s
            << QStringList();
        QTest::newRow("not a Linguist file")
            << QByteArray("<?xml version=\"1.0\"?><html/>") << u"not a Qt Linguist file"_s
            << QStringList();
        QTest::newRow("message without source")
            << linguistFile(context("Kestrune", "<message><translation>Yes</translation></message>"))
            << u"message without source"_s << QStringList();
    }

    void readsLinguistFiles()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        QFETCH(QStringList, sources);

        QString reported = u"untouched"_s;
        const TranslationTable table = TranslationTable::fromLinguist(xml, &reported);
        if (error.isEmpty()) {
            QCOMPARE(reported, QString());
        } else {
            QVERIFY2(reported.contains(error), qPrintable(reported));
        }
        QCOMPARE(sourcesOf(table), sources);
    }

    void keepsTextsExactly()
    {
        const QByteArray xml = linguistFile(context(
            "Kestrune",
            message("\n\nBefehl:", "\n\nCommand:")
                + message(" gebunden — &quot;Aktionen&quot; &amp; &lt;mehr&gt;", " bound — \"Actions\"")
                + message("Entwurf", "Draft", "unfinished") + message("Leer", "", "unfinished")));
        QString error;
        const TranslationTable table = TranslationTable::fromLinguist(xml, &error);
        QCOMPARE(error, QString());

        QCOMPARE(*table.find(u"\n\nBefehl:"_s), u"\n\nCommand:"_s);
        QCOMPARE(*table.find(u" gebunden — \"Aktionen\" & <mehr>"_s), u" bound — \"Actions\""_s);
        QCOMPARE(*table.find(u"Entwurf"_s), u"Draft"_s); // a draft still beats German
        QCOMPARE(table.find(u"Leer"_s), nullptr);
        QCOMPARE(table.find(u"Befehl:"_s), nullptr);
        QCOMPARE(table.messages().at(2).finished, false);
        QCOMPARE(table.messages().at(0).finished, true);
    }

    void stopsTheProgramOnADuplicateKey()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"duplicate.ts"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(linguistFile(context("Kestrune", message("Ja", "Yes") + message("Ja", "Yes"))));
        file.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(loadTableVariable), path);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(child.readAllStandardError().contains("duplicate source text \"Ja\""));
    }

    void builtInTablesHaveNoDuplicateKeys_data() { languages(); }

    void builtInTablesHaveNoDuplicateKeys()
    {
        QFETCH(QString, language);
        QString error;
        const TranslationTable table = BuiltInTranslations::table(language, &error);
        QCOMPARE(error, QString());
        QVERIFY(table.messages().size() >= 1409);
    }

    // The Portuguese table keeps the German keys of the English one, in order,
    // even while its renderings are still being written.
    void portugueseKeysAreEnglishKeys()
    {
        const QStringList english = sourcesOf(BuiltInTranslations::table(u"en"_s));
        const QStringList portuguese = sourcesOf(BuiltInTranslations::table(u"pt"_s));
        QCOMPARE(english.mid(0, portuguese.size()), portuguese);
    }

    void everyKeyIsTranslated_data() { languages(); }

    void everyKeyIsTranslated()
    {
        QFETCH(QString, language);
        if (language == u"pt" && BuiltInTranslations::portuguesePending())
            QSKIP("The Portuguese renderings have not been merged yet.");

        const TranslationTable table = BuiltInTranslations::table(language);
        if (language == u"pt")
            QCOMPARE(sourcesOf(table), sourcesOf(BuiltInTranslations::table(u"en"_s)));
        for (const TranslationTable::Message &entry : table.messages()) {
            QVERIFY2(entry.finished && !entry.translation.isEmpty(),
                     qPrintable(u"not translated: "_s + entry.source));
        }
    }

    void renderingsKeepTheEdgesOfFragments_data() { languages(); }

    void renderingsKeepTheEdgesOfFragments()
    {
        QFETCH(QString, language);
        const TranslationTable table = BuiltInTranslations::table(language);
        for (const TranslationTable::Message &entry : table.messages()) {
            if (entry.translation.isEmpty())
                continue;
            QVERIFY2(leadingEdge(entry.translation) == leadingEdge(entry.source)
                         && trailingEdge(entry.translation) == trailingEdge(entry.source),
                     qPrintable(entry.source));
        }
    }

private:
    static void languages()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << u"en"_s;
        QTest::newRow("pt") << u"pt"_s;
    }
};

KESTRUNE_TEST_MAIN_CORE(TestTranslationTable)
#include "tst_TranslationTable.moc"
