#include "Core/Models/RouterOSSchemaCatalog.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// Every German text of the catalogue must be a key of the translation tables,
// character for character, or it would show untranslated.
class TestRouterOSSchemaCatalogTexts : public QObject
{
    Q_OBJECT

private:
    QSet<QString> m_keys;

private Q_SLOTS:
    void initTestCase()
    {
        const QString sourceDir = qEnvironmentVariable("KESTRUNE_SOURCE_DIR");
        QVERIFY2(!sourceDir.isEmpty(), "KESTRUNE_SOURCE_DIR names the source tree (ctest sets it)");
        QFile file(sourceDir + "/resources/translations/kestrune_en.ts");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
                m_keys << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(m_keys.size() > 1000);
    }

    void everyCatalogueTextIsAKey()
    {
        QStringList missing;
        const auto check = [&](const QString &where, const QString &text) {
            if (!text.isEmpty() && !m_keys.contains(text))
                missing << where + ": " + text;
        };
        for (const RouterOSMenuCategory &category : RouterOSMenuCategory::allCases())
            check(QStringLiteral("category"), category.rawValue());
        for (const RouterOSMenuSchema &schema : RouterOSSchemaCatalog::all()) {
            check(schema.menuPath + " title", schema.displayName);
            check(schema.menuPath + " summary", schema.summary);
            check(schema.menuPath + " explanation", schema.explanation);
            check(schema.menuPath + " warning", schema.warning.value_or(QString()));
            for (const RouterOSFieldSchema &field : schema.fields) {
                check(schema.menuPath + " " + field.key + " label", field.label);
                check(schema.menuPath + " " + field.key + " help", field.help);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterOSSchemaCatalogTexts)
#include "tst_RouterOSSchemaCatalogTexts.moc"
