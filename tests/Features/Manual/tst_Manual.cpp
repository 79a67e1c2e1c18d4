#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Manual/ManualPage.h"
#include "Features/Manual/ManualView.h"
#include "Features/Shared/Widgets/WindowOpener.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

class TestManual : public QObject
{
    Q_OBJECT

    static QString pages()
    {
        return qEnvironmentVariable("KESTRUNE_SOURCE_DIR") + QStringLiteral("/tests/Features/Manual/pages");
    }

    // A folder holding only the named test pages.
    static std::unique_ptr<QTemporaryDir> folderWith(const QStringList &names)
    {
        auto dir = std::make_unique<QTemporaryDir>();
        for (const QString &name : names)
            QFile::copy(pages() + QLatin1Char('/') + name, dir->filePath(name));
        return dir;
    }

    static void setLanguage(const QString &code)
    {
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), code);
    }

private Q_SLOTS:
    void init() { setLanguage(QStringLiteral("de")); }

    void schemaAnchors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("several words") << "/ip firewall filter" << "schema-ip-firewall-filter";
        QTest::newRow("slashes at both ends") << "//interface bridge/" << "schema-interface-bridge";
        QTest::newRow("one word") << "/system" << "schema-system";
    }

    void schemaAnchors()
    {
        QFETCH(QString, path);
        QFETCH(QString, anchor);
        QCOMPARE(ManualNavigator::schemaAnchor(path), anchor);
    }

    void goClearsFirstThenSetsOnTheNextTurn()
    {
        ManualNavigator navigator;
        QList<std::optional<QString>> seen;
        connect(&navigator, &ManualNavigator::pendingAnchorChanged, this,
                [&] { seen.append(navigator.pendingAnchor()); });
        navigator.go(QStringLiteral("tab-backup"));
        QCOMPARE(seen, (QList<std::optional<QString>>{std::nullopt}));
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), std::optional<QString>(QStringLiteral("tab-backup")));
    }

    void pagesFallBack_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        const QStringList both{QStringLiteral("Manual.html"), QStringLiteral("Manual_en.html")};
        QTest::newRow("German page") << both << "de" << "Manual.html";
        QTest::newRow("English page") << both << "en" << "Manual_en.html";
        QTest::newRow("Portuguese falls back to English") << both << "pt" << "Manual_en.html";
        QTest::newRow("then to German") << QStringList{QStringLiteral("Manual.html")} << "pt" << "Manual.html";
        QTest::newRow("none at all") << QStringList{} << "en" << "";
    }

    void pagesFallBack()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        const auto dir = folderWith(present);
        const std::optional<QString> path = ManualPage::pathFor(language, dir->path());
        QCOMPARE(path ? QFileInfo(*path).fileName() : QString(), expected);
    }

    void viewLoadsOncePerLanguageAndFallsBack()
    {
        setLanguage(QStringLiteral("pt"));
        ManualNavigator navigator;
        ManualView view(&navigator, pages());
        QCOMPARE(view.loadedLanguage(), std::optional<QString>(QStringLiteral("pt")));
        QVERIFY(view.browser()->toPlainText().contains(QStringLiteral("This small page")));
        QCOMPARE(view.loadCount(), 1);
        navigator.go(QStringLiteral("tab-connect"));
        QTRY_VERIFY(navigator.pendingAnchor().has_value());
        QCOMPARE(view.loadCount(), 1);

        setLanguage(QStringLiteral("de"));
        QCOMPARE(view.loadCount(), 2);
        QVERIFY(view.browser()->toPlainText().contains(QStringLiteral("Diese kleine Seite")));
    }

    void missingPagesLeaveTheViewEmpty()
    {
        const auto dir = folderWith({});
        ManualNavigator navigator;
        ManualView view(&navigator, dir->path());
        QVERIFY(!view.loadedLanguage());
        QVERIFY(view.browser()->toPlainText().isEmpty());
        QCOMPARE(view.minimumSize(), QSize(640, 480));
    }

    void helpButtonOpensTheManualAtItsSection()
    {
        setLanguage(QStringLiteral("en"));
        ManualNavigator navigator;
        ManualView view(&navigator, pages());
        view.resize(700, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QScrollBar *scroll = view.browser()->verticalScrollBar();
        QCOMPARE(scroll->value(), 0);

        ManualHelpButton button(QStringLiteral("tab-backup"), &navigator);
        QCOMPARE(button.toolTip(), L10n::t(QStringLiteral("Hilfe zu diesem Bereich im Handbuch öffnen"), QStringLiteral("en")));
        QSignalSpy opened(&WindowOpener::instance(), &WindowOpener::openRequested);
        button.click();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("manual"));
        QTRY_VERIFY(scroll->value() > 0);
        const int atSection = scroll->value();

        // Scrolled away and asked again, the page comes back to the section.
        scroll->setValue(0);
        button.click();
        QTRY_COMPARE(scroll->value(), atSection);
        QVERIFY(view.browser()->toPlainText().contains(QStringLiteral("Backups")));
    }
};

KESTRUNE_TEST_MAIN(TestManual)
#include "tst_Manual.moc"
