#include "Core/Localization/LanguageTable.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Settings/AppearanceSettingsView.h"
#include "Features/Settings/GeneralSettingsView.h"
#include "Features/Settings/LanguagePicker.h"
#include "Features/Settings/LicensesView.h"
#include "Features/Settings/SettingsView.h"
#include "Features/Shared/SegmentedControl.h"
#include "Features/Shared/ToggleSwitch.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT

    static AppPreferences &preferences() { return AppPreferences::instance(); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::registerDefaults();
    }

    void languagePickerOffersTheTableAndWritesCodes()
    {
        LanguagePicker picker;
        QCOMPARE(picker.options().size(), LanguageTable::rows().size());
        QCOMPARE(picker.options().at(2).text, QStringLiteral("Português (Brasil)"));
        QCOMPARE(picker.currentValue(), std::optional<QString>(QStringLiteral("de")));
        picker.activate(1);
        QCOMPARE(preferences().language(), QStringLiteral("en"));
        // A change made elsewhere shows here at once.
        preferences().setValue(QStringLiteral("appLanguage"), QStringLiteral("pt"));
        QCOMPARE(picker.currentValue(), std::optional<QString>(QStringLiteral("pt")));
    }

    void switchesAreBoundToTheirPreferences()
    {
        GeneralSettingsView view;
        QVERIFY(!view.autoCheckUpdatesSwitch()->isChecked());
        QVERIFY(!view.professionalSwitch()->isChecked());
        QVERIFY(view.testEnvironmentSwitch()->isChecked());
        view.professionalSwitch()->click();
        QCOMPARE(preferences().flag(QStringLiteral("professionalNetworkerEnabled"), false), true);
        view.testEnvironmentSwitch()->click();
        QCOMPARE(preferences().value(QStringLiteral("testEnvironmentEnabled")).toBool(), false);
        preferences().setValue(QStringLiteral("autoCheckUpdatesOnConnect"), true);
        QVERIFY(view.autoCheckUpdatesSwitch()->isChecked());
    }

    void restartingTheIntroductionClearsItsFlagOnly()
    {
        preferences().setValue(QStringLiteral("firstRunSetupCompleted"), true);
        preferences().setValue(QStringLiteral("colorTheme"), QStringLiteral("standard"));
        GeneralSettingsView view;
        view.restartIntroductionButton()->click();
        QCOMPARE(preferences().flag(QStringLiteral("firstRunSetupCompleted"), true), false);
        QCOMPARE(preferences().text(QStringLiteral("colorTheme"), {}), QStringLiteral("standard"));
    }

    void appearancePickersReadStoredTexts_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("density");
        QTest::addColumn<int>("themeButton");
        QTest::addColumn<int>("appearanceSegment");
        QTest::addColumn<int>("textSizeSegment");
        QTest::addColumn<int>("densitySegment");
        QTest::newRow("stored cases") << "highContrast" << "dark" << "extraLarge" << "compact" << 2 << 2 << 3 << 0;
        QTest::newRow("texts that name no case") << "Standard" << "night" << "huge" << "tiny" << 0 << -1 << 1 << 1;
    }

    void appearancePickersReadStoredTexts()
    {
        QFETCH(QString, theme);
        QFETCH(QString, appearance);
        QFETCH(QString, textSize);
        QFETCH(QString, density);
        preferences().setValue(QStringLiteral("colorTheme"), theme);
        preferences().setValue(QStringLiteral("appearance"), appearance);
        preferences().setValue(QStringLiteral("textSize"), textSize);
        preferences().setValue(QStringLiteral("uiDensity"), density);
        AppearanceSettingsView view;
        QTEST(view.colorThemeGroup()->checkedId(), "themeButton");
        QTEST(view.appearancePicker()->currentIndex(), "appearanceSegment");
        QTEST(view.textSizePicker()->currentIndex(), "textSizeSegment");
        QTEST(view.densityPicker()->currentIndex(), "densitySegment");
    }

    void appearanceChoicesWriteRawValues()
    {
        AppearanceSettingsView view;
        view.colorThemeGroup()->button(2)->click();
        QCOMPARE(preferences().text(QStringLiteral("colorTheme"), {}), QStringLiteral("highContrast"));
        view.textSizePicker()->activate(3);
        QCOMPARE(preferences().text(QStringLiteral("textSize"), {}), QStringLiteral("extraLarge"));
        view.densityPicker()->activate(2);
        QCOMPARE(preferences().text(QStringLiteral("uiDensity"), {}), QStringLiteral("comfortable"));
        view.appearancePicker()->activate(1);
        QCOMPARE(preferences().text(QStringLiteral("appearance"), {}), QStringLiteral("light"));
        preferences().setValue(QStringLiteral("textSize"), QStringLiteral("standard"));
    }

    void windowIsAsLargeAsTheSelectedTab()
    {
        SettingsView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.width(), SettingsView::contentWidth);
        const int general = view.height();
        view.tabBar()->setCurrentIndex(1);
        QTRY_VERIFY(view.height() < general);
        QCOMPARE(view.width(), SettingsView::contentWidth);
        view.tabBar()->setCurrentIndex(0);
        QTRY_COMPARE(view.height(), general);
    }

    void licencesNameEveryLibrary()
    {
        LicensesView sheet;
        QCOMPARE(sheet.size(), QSize(640, 520));
        const QString text = sheet.text();
        for (const char *library : {"Qt 6", "QCoro", "QtKeychain", "libssh", "OpenSSL", "libvterm",
                                    "LGPL-3.0", "MIT License", "BSD 2-Clause", "LGPL-2.1", "Apache License"})
            QVERIFY2(text.contains(QLatin1String(library)), library);
    }

    void unreadableLicencesGiveAnEmptyText()
    {
        QTemporaryFile broken;
        QVERIFY(broken.open());
        broken.write("Lizenz \xff\xfe kaputt");
        broken.close();
        QCOMPARE(LicensesView::readLicenses(broken.fileName()), QString());
        QCOMPARE(LicensesView::readLicenses(QStringLiteral(":/missing.txt")), QString());
    }
};

KESTRUNE_TEST_MAIN(TestSettings)
#include "tst_Settings.moc"
