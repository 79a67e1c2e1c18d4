#include "Core/Services/AppPreferences.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

class TestAppPreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QSettings().clear();
        AppPreferences::registerDefaults();
    }

    void freshFileHasRegisteredDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("firstRunSetupCompleted") << "firstRunSetupCompleted" << QVariant(false);
        QTest::newRow("colorTheme") << "colorTheme" << QVariant(QStringLiteral("pastel"));
        QTest::newRow("appearance") << "appearance" << QVariant(QStringLiteral("system"));
        QTest::newRow("textSize") << "textSize" << QVariant(QStringLiteral("standard"));
        QTest::newRow("uiDensity") << "uiDensity" << QVariant(QStringLiteral("standard"));
        QTest::newRow("autoCheckUpdatesOnConnect") << "autoCheckUpdatesOnConnect" << QVariant(false);
        QTest::newRow("professionalNetworkerEnabled") << "professionalNetworkerEnabled" << QVariant(false);
        QTest::newRow("testEnvironmentEnabled") << "testEnvironmentEnabled" << QVariant(true);
    }

    void freshFileHasRegisteredDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        const QVariant value = AppPreferences::instance().value(key);
        QVERIFY(value.isValid());
        QCOMPARE(value, expected);
        // Registering writes nothing.
        QVERIFY(!QSettings().contains(key));
    }

    void languageIsNotRegisteredButReadsGerman()
    {
        QVERIFY(!AppPreferences::instance().value(QStringLiteral("appLanguage")).isValid());
        QCOMPARE(AppPreferences::instance().language(), QStringLiteral("de"));
    }

    void writesNotifyOnlyOnChange()
    {
        AppPreferences &preferences = AppPreferences::instance();
        QSignalSpy changed(&preferences, &AppPreferences::changed);
        preferences.setValue(QStringLiteral("professionalNetworkerEnabled"), true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("professionalNetworkerEnabled"));
        preferences.setValue(QStringLiteral("professionalNetworkerEnabled"), true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(preferences.flag(QStringLiteral("professionalNetworkerEnabled"), false), true);
        QCOMPARE(QSettings().value(QStringLiteral("professionalNetworkerEnabled")).toBool(), true);
        preferences.setValue(QStringLiteral("professionalNetworkerEnabled"), false);
        QCOMPARE(changed.count(), 2);
    }

    void storedTextsAreKeptUnvalidated()
    {
        AppPreferences::instance().setValue(QStringLiteral("textSize"), QStringLiteral("Huge"));
        QCOMPARE(AppPreferences::instance().text(QStringLiteral("textSize"), QStringLiteral("standard")),
                 QStringLiteral("Huge"));
    }

    void typedPreferencesReadTheirDefaultAndTheirKey()
    {
        QSettings().clear();
        AppPreferences &preferences = AppPreferences::instance();
        QCOMPARE(preferences.get(AppPreferences::testEnvironmentEnabled), true);
        QCOMPARE(preferences.get(AppPreferences::colorTheme), QStringLiteral("pastel"));
        QCOMPARE(preferences.get(AppPreferences::appLanguage), QStringLiteral("de"));
        preferences.set(AppPreferences::testEnvironmentEnabled, false);
        preferences.set(AppPreferences::colorTheme, QStringLiteral("highContrast"));
        // Under the keys the rest of the program and older settings files use.
        QCOMPARE(QSettings().value(QStringLiteral("testEnvironmentEnabled")).toBool(), false);
        QCOMPARE(QSettings().value(QStringLiteral("colorTheme")).toString(), QStringLiteral("highContrast"));
        QCOMPARE(preferences.get(AppPreferences::testEnvironmentEnabled), false);
        QCOMPARE(preferences.get(AppPreferences::colorTheme), QStringLiteral("highContrast"));
    }

    void aChangeIsToldToTheFollowersOfItsPreferenceOnly()
    {
        QSettings().clear();
        AppPreferences &preferences = AppPreferences::instance();
        QObject context;
        int themeChanges = 0;
        int densityChanges = 0;
        preferences.onChange(AppPreferences::colorTheme, &context, [&themeChanges] { ++themeChanges; });
        preferences.onChange(AppPreferences::uiDensity, &context, [&densityChanges] { ++densityChanges; });
        preferences.set(AppPreferences::colorTheme, QStringLiteral("standard"));
        preferences.set(AppPreferences::colorTheme, QStringLiteral("standard"));
        QCOMPARE(themeChanges, 1);
        QCOMPARE(densityChanges, 0);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestAppPreferences)
#include "tst_AppPreferences.moc"
