#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/FlowLayout.h"
#include "Features/Shared/Glossary/GlossaryTerm.h"
#include "Features/Shared/Glossary/GlossaryTermsRow.h"
#include "Features/Shared/Glossary/InfoPopover.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "support/ScreenshotFolder.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class TestTermInfo : public QObject
{
    Q_OBJECT

    static void setLanguage(const QString &code)
    {
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), code);
    }

    // Whether the popover's text, scrolled to its end, shows its last line
    // inside the bubble, and its title starts below the arrow.
    static bool showsWholeText(InfoPopover *popover)
    {
        QScrollArea *scroll = popover->scrollArea();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        waitForLayout();
        QLabel *text = popover->textLabel();
        const QRect shownText = QRect(text->mapTo(popover, QPoint(0, 0)), text->size())
                                    .intersected(QRect(scroll->viewport()->mapTo(popover, QPoint(0, 0)),
                                                       scroll->viewport()->size()));
        const int textBottom = text->mapTo(popover, QPoint(0, text->height())).y();
        const QRect title(popover->titleLabel()->mapTo(popover, QPoint(0, 0)), popover->titleLabel()->size());
        return text->height() >= text->heightForWidth(text->width()) && shownText.bottom() + 1 >= textBottom
               && popover->body().contains(shownText) && popover->body().contains(title);
    }

private Q_SLOTS:
    void init()
    {
        setLanguage(QStringLiteral("de"));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::textSizeKey), QStringLiteral("standard"));
    }

    void flowRows_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("rowCounts");
        QTest::addColumn<QSize>("measured");
        const QList<QSize> three{{50, 20}, {50, 30}, {50, 10}};
        QTest::newRow("exact fit stays on one row") << three << 162 << QList<int>{3} << QSize(162, 30);
        QTest::newRow("one point less wraps") << three << 161 << QList<int>{2, 1} << QSize(106, 46);
        QTest::newRow("no width proposed") << three << -1 << QList<int>{3} << QSize(162, 30);
        QTest::newRow("item wider than the width") << QList<QSize>{{20, 10}, {300, 10}, {20, 10}} << 100
                                                   << QList<int>{1, 1, 1} << QSize(300, 42);
        QTest::newRow("no items") << QList<QSize>{} << 100 << QList<int>{} << QSize(0, 0);
    }

    void flowRows()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, width);
        QFETCH(QList<int>, rowCounts);
        QFETCH(QSize, measured);
        const QList<FlowLayout::Row> rows = FlowLayout::arrange(sizes, width, 6);
        QList<int> counts;
        for (const FlowLayout::Row &row : rows)
            counts.append(int(row.indices.size()));
        QCOMPARE(counts, rowCounts);
        QCOMPARE(FlowLayout::measure(rows, 6), measured);
    }

    void flowPlacesItemsLeftAlignedAtTheirTop()
    {
        QWidget host;
        auto *flow = new FlowLayout(6, &host);
        QList<QWidget *> items;
        for (int height : {20, 30, 10}) {
            auto *item = new QWidget;
            item->setFixedSize(50, height);
            flow->addWidget(item);
            items.append(item);
        }
        flow->setGeometry(QRect(0, 0, 110, 200));
        QCOMPARE(items.at(0)->geometry(), QRect(0, 0, 50, 20));
        QCOMPARE(items.at(1)->geometry(), QRect(56, 0, 50, 30));
        QCOMPARE(items.at(2)->geometry(), QRect(0, 36, 50, 10));
        QCOMPARE(flow->heightForWidth(110), 46);
    }

    void emptyTermsRowShowsOnlyItsCaption()
    {
        GlossaryTermsRow row({});
        QCOMPARE(row.caption()->text(), L10n::t(QStringLiteral("Begriffe erklärt:"), QStringLiteral("de")));
        QCOMPARE(row.flow()->sizeHint(), QSize(0, 0));
        QVERIFY(row.buttons().isEmpty());
    }

    void buttonTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expectedLanguage");
        QTest::newRow("German") << "de" << "de";
        QTest::newRow("English") << "en" << "en";
        QTest::newRow("Portuguese") << "pt" << "pt";
        QTest::newRow("French falls back to German") << "fr" << "de";
    }

    void buttonTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expectedLanguage);
        const GlossaryTerm term = GlossaryTerm::wlan;
        TermInfoButton button(term, true);
        setLanguage(language);
        const QString title = term.title(expectedLanguage);
        QCOMPARE(button.text(), title);
        QCOMPARE(button.toolTip(), L10n::t(QStringLiteral("Was bedeutet"), language) + QStringLiteral(" \"") + title + QStringLiteral("\"?"));
        QCOMPARE(button.accessibleName(), L10n::t(QStringLiteral("Erklärung:"), language) + QLatin1Char(' ') + title);
    }

    void everyPopoverShowsItsWholeText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("textSize");
        for (const char *language : {"de", "en", "pt"}) {
            for (const char *size : {"standard", "extraLarge"})
                QTest::addRow("%s, %s", language, size) << QString::fromLatin1(language) << QString::fromLatin1(size);
        }
    }

    void everyPopoverShowsItsWholeText()
    {
        QFETCH(QString, language);
        QFETCH(QString, textSize);
        setLanguage(language);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::textSizeKey), textSize);
        QWidget host;
        host.resize(300, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QRect screen = host.screen()->availableGeometry();
        for (const GlossaryTerm &term : GlossaryTerm::allCases()) {
            TermInfoButton button(term, true, &host);
            button.show();
            button.click();
            InfoPopover *popover = button.popover();
            QVERIFY(QTest::qWaitForWindowExposed(popover));
            const QString name = term.title(QStringLiteral("en"));
            QVERIFY2(screen.contains(popover->geometry()), qPrintable(name));
            const QStringList clipped = clippedTexts(popover);
            QVERIFY2(clipped.isEmpty(), qPrintable(name + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
            QVERIFY2(showsWholeText(popover), qPrintable(name));
            popover->close();
        }
    }

    void aLongTextScrollsInsideTheScreen()
    {
        QWidget host;
        host.resize(300, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *popover = new InfoPopover(&host);
        const QString text = QStringList(60, QStringLiteral("Eine Zeile, die den Text lang macht.")).join(u' ');
        popover->setContent(QStringLiteral("Lang"), text);
        popover->showBelowAnchor();
        QVERIFY(QTest::qWaitForWindowExposed(popover));
        waitForLayout();
        QVERIFY(host.screen()->availableGeometry().contains(popover->geometry()));
        QVERIFY(popover->scrollArea()->verticalScrollBar()->maximum() > 0);
        QVERIFY(showsWholeText(popover));
        QVERIFY(popover->grab().save(screenshotFolder() + QStringLiteral("/info-popover-long.png")));
        popover->close();
    }

    void popoverTogglesAndFollowsTheLanguage()
    {
        QWidget host;
        auto *button = new TermInfoButton(GlossaryTerm::wan, false, &host);
        host.resize(200, 100);
        button->move(20, 20);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(button->text().isEmpty());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isPresented());
        InfoPopover *popover = button->popover();
        QCOMPARE(popover->width(), 340);
        QCOMPARE(popover->title(), GlossaryTerm(GlossaryTerm::wan).title(QStringLiteral("de")));
        QCOMPARE(popover->text(), GlossaryTerm(GlossaryTerm::wan).text(QStringLiteral("de")));
        // Opens below its button.
        QVERIFY(popover->geometry().top() >= button->mapToGlobal(QPoint(0, button->height())).y());

        setLanguage(QStringLiteral("en"));
        QCOMPARE(popover->text(), GlossaryTerm(GlossaryTerm::wan).text(QStringLiteral("en")));

        // Toggling with the button's own action closes it again.
        button->click();
        QVERIFY(!button->isPresented());
        button->click();
        QVERIFY(button->isPresented());
        popover->close();
        QVERIFY(!button->isPresented());
    }
};

KESTRUNE_TEST_MAIN(TestTermInfo)
#include "tst_TermInfo.moc"
