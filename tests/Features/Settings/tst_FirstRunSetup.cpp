#include "Core/Services/AppPreferences.h"
#include "Features/Settings/FirstRunSetupView.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class TestFirstRunSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings().clear(); }

    void stepsChainInOrder()
    {
        QCOMPARE(FirstRunSetupStep::allCases().size(), 5);
        QCOMPARE(FirstRunSetupStep(FirstRunSetupStep::language).previous(), std::nullopt);
        QCOMPARE(FirstRunSetupStep(FirstRunSetupStep::updates).next(), FirstRunSetupStep::finish);
        QCOMPARE(FirstRunSetupStep(FirstRunSetupStep::finish).next(), std::nullopt);
        QCOMPARE(FirstRunSetupStep::fromRawValue(2), FirstRunSetupStep::expert);
        QVERIFY(!FirstRunSetupStep::fromRawValue(5));
        QVERIFY(!FirstRunSetupStep::fromRawValue(-1));
    }

    void headerAndButtonsFollowTheStep()
    {
        FirstRunSetupView sheet([] {});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QCOMPARE(sheet.width(), FirstRunSetupView::sheetWidth);
        QVERIFY(sheet.height() >= FirstRunSetupView::smallestHeight);
        QCOMPARE(sheet.counterLabel()->text(), QStringLiteral("Schritt 1 von 5"));
        QVERIFY(!sheet.backButton()->isVisible());
        QVERIFY(sheet.nextButton()->isDefault());
        // Only the current step's controls are on the sheet.
        QList<QCheckBox *> boxes = sheet.findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 2);
        for (QCheckBox *box : boxes)
            QVERIFY(!box->isVisible());
        sheet.nextButton()->click();
        sheet.nextButton()->click();
        QCOMPARE(sheet.step(), FirstRunSetupStep::expert);
        QCOMPARE(sheet.counterLabel()->text(), QStringLiteral("Schritt 3 von 5"));
        QCOMPARE(sheet.titleLabel()->text(), QStringLiteral("Professioneller Netzwerker"));
        QCOMPARE(sheet.progressBar()->value(), 3);
        QCOMPARE(sheet.progressBar()->maximum(), 5);
        QCOMPARE(std::count_if(boxes.begin(), boxes.end(), [](QCheckBox *box) { return box->isVisible(); }), 1);
        QVERIFY(sheet.backButton()->isVisible());
        QVERIFY(sheet.skipButton()->isVisible());
        sheet.setStep(FirstRunSetupStep::finish);
        QVERIFY(!sheet.nextButton()->isVisible());
        QVERIFY(sheet.finishButton()->isVisible());
        QVERIFY(sheet.finishButton()->isDefault());
        // Skipping the last step would only do what "Fertig" does.
        QVERIFY(!sheet.skipButton()->isVisible());
    }

    void everyStepFitsWithoutScrolling_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("en") << "en";
        QTest::newRow("pt") << "pt";
    }

    void everyStepFitsWithoutScrolling()
    {
        QFETCH(QString, language);
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), language);
        FirstRunSetupView sheet([] {});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QSize size = sheet.size();
        for (const FirstRunSetupStep &step : FirstRunSetupStep::allCases()) {
            sheet.setStep(step);
            waitForLayout();
            QVERIFY2(sheet.scrollArea()->verticalScrollBar()->maximum() == 0, qPrintable(sheet.titleLabel()->text()));
            QCOMPARE(sheet.size(), size);
            QCOMPARE(clippedTexts(&sheet), QStringList());
        }
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), QStringLiteral("de"));
    }

    void onlyItsOwnButtonsEndIt()
    {
        int finished = 0;
        FirstRunSetupView sheet([&] { ++finished; });
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QVERIFY(sheet.isVisible());
        QVERIFY(!sheet.close());
        QVERIFY(sheet.isVisible());
        QCOMPARE(finished, 0);

        sheet.skipButton()->click();
        QCOMPARE(finished, 1);
        sheet.setStep(FirstRunSetupStep::finish);
        QTest::keyClick(&sheet, Qt::Key_Return);
        QCOMPARE(finished, 2);
        sheet.dismiss();
        QVERIFY(!sheet.isVisible());
    }

    void choicesStayWhenSkipped()
    {
        FirstRunSetupView sheet([] {});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        sheet.setStep(FirstRunSetupStep::expert);
        QCheckBox *toggle = nullptr;
        for (QCheckBox *box : sheet.findChildren<QCheckBox *>()) {
            if (box->text() == QStringLiteral("Experten-Funktionen aktivieren"))
                toggle = box;
        }
        QVERIFY(toggle);
        QVERIFY(toggle->isVisible());
        toggle->click();
        sheet.skipButton()->click();
        QCOMPARE(AppPreferences::instance().flag(QStringLiteral("professionalNetworkerEnabled"), false), true);
        // Back and forth again shows the value chosen.
        sheet.setStep(FirstRunSetupStep::appearance);
        sheet.setStep(FirstRunSetupStep::expert);
        QVERIFY(toggle->isChecked());
    }
};

KESTRUNE_TEST_MAIN(TestFirstRunSetup)
#include "tst_FirstRunSetup.moc"
