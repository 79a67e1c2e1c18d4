#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/FlowLayout.h"
#include "Features/Shared/GlossaryTerm.h"
#include "Features/Shared/GlossaryTermsRow.h"
#include "Features/Shared/InfoPopover.h"
#include "Features/Shared/TermInfoButton.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class TestTermInfo : public QObject
{
    Q_OBJECT

    static void setLanguage(const QString &code)
    {
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), code);
    }

private Q_SLOTS:
    void init() { setLanguage(QStringLiteral("de")); }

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
