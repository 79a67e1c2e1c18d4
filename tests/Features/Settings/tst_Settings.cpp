#include "Core/Localization/LanguageTable.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/KeychainService.h"
#include "Features/Backup/BackupViewModel.h"
#include "Features/Settings/AppearanceSettingsView.h"
#include "Features/Settings/BackupSettingsCard.h"
#include "Features/Settings/GeneralSettingsView.h"
#include "Features/Settings/LanguagePicker.h"
#include "Features/Settings/LicensesView.h"
#include "Features/Settings/SettingsView.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/SegmentedControl.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "support/SettingsWindowChecks.h"
#include "support/AsyncTestSupport.h"
#include "support/SecretService.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTest>
#include <QUuid>

namespace {

const QString backupAccount = QString::fromLatin1(KeychainService::backupEncryptionAccount);

const KeychainService &testKeychain() { return testRunKeychain(); }

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

    static AppPreferences &preferences() { return AppPreferences::instance(); }

    // The program's backup state, on this test run's keychain.
    std::unique_ptr<BackupStore> m_store;
    std::unique_ptr<BackupSettingsCard> m_card;

    void showCard()
    {
        m_card = std::make_unique<BackupSettingsCard>(m_store.get());
        m_card->resize(440, m_card->sizeHint().height());
        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
        QVERIFY(waitUntil([&] { return !m_card->isLoadingPasswordState(); }, 30000));
    }

    void typePasswords(const QString &password, const QString &repeated)
    {
        m_card->newPasswordField()->clear();
        m_card->repeatedPasswordField()->clear();
        // As typed (keyClicks knows no emoji).
        m_card->newPasswordField()->insert(password);
        m_card->repeatedPasswordField()->insert(repeated);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::registerDefaults();
        BackupStore::Environment backups;
        backups.keychain = testKeychain();
        m_store = std::make_unique<BackupStore>(backups);
    }

    void cleanup()
    {
        m_card.reset();
        m_store.reset();
    }

    void theBackupPasswordNeedsEightCharactersTwice_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<bool>("enabled");
        // Why the button is disabled, shown under it: none while it may be
        // pressed and while nothing is typed.
        QTest::addColumn<QString>("reason");
        const QString tooShort = QStringLiteral("Das Passwort ist zu kurz: Es braucht mindestens 8 Zeichen.");
        const QString differ = QStringLiteral("Die beiden Passwörter stimmen nicht überein.");
        const QString repeat = QStringLiteral("Gib das Passwort zur Bestätigung ein zweites Mal ein.");
        QTest::newRow("nothing typed") << "" << "" << false << "";
        QTest::newRow("seven") << "Kennwor" << "Kennwor" << false << tooShort;
        QTest::newRow("eight") << "Kennwort" << "Kennwort" << true << "";
        QTest::newRow("eight, not repeated yet") << "Kennwort" << "" << false << repeat;
        QTest::newRow("eight, one differs") << "Kennwort" << "Kennwert" << false << differ;
        QTest::newRow("eight, one missing") << "Kennwort" << "Kennwor" << false << differ;
        // Eight characters in more than eight code units each time.
        QTest::newRow("emoji counts once") << QString::fromUtf8("Kennwo\xF0\x9F\xA6\x8A") // 🦊, two units
                                           << QString::fromUtf8("Kennwo\xF0\x9F\xA6\x8A") << false << tooShort;
        QTest::newRow("emoji as the eighth") << QString::fromUtf8("Kennwor\xF0\x9F\xA6\x8A")
                                             << QString::fromUtf8("Kennwor\xF0\x9F\xA6\x8A") << true << "";
        QTest::newRow("combining accent counts once") << QString::fromUtf8("Kennwoe\xCC\x81") // e + U+0301
                                                      << QString::fromUtf8("Kennwoe\xCC\x81") << false << tooShort;
        QTest::newRow("umlauts") << QString::fromUtf8("Schlüßel") << QString::fromUtf8("Schlüßel") << true << "";
    }

    void theBackupPasswordNeedsEightCharactersTwice()
    {
        QFETCH(QString, password);
        QFETCH(QString, repeated);
        showCard();
        typePasswords(password, repeated);
        QTEST(m_card->saveButton()->isEnabled(), "enabled");
        QFETCH(QString, reason);
        QCOMPARE(m_card->saveBlockedLabel()->isVisibleTo(m_card.get()), !reason.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(m_card->saveBlockedLabel()->text(), reason);
        QCOMPARE(m_card->newPasswordField()->echoMode(), QLineEdit::Password);
        QCOMPARE(m_card->repeatedPasswordField()->echoMode(), QLineEdit::Password);
        QVERIFY(!m_card->saveFailedLabel()->isVisible());
    }

    void aMissingSecretServiceIsNamed()
    {
        // Run by ctest a second time with no session bus to reach.
        if (!qEnvironmentVariableIsSet("KESTRUNE_EXPECT_NO_SECRET_SERVICE"))
            QSKIP("Needs a run without a secret service (tst_Settings_withoutSecretService).");
        showCard();
        QVERIFY(waitUntil([&] { return m_card->secretServiceMissing(); }));
        QVERIFY(m_card->noSecretServiceLabel()->isVisibleTo(m_card.get()));
        QVERIFY(m_card->noSecretServiceLabel()->text().contains(QLatin1String("GNOME Keyring oder KWallet")));
        typePasswords(QStringLiteral("Kennwort"), QStringLiteral("Kennwort"));
        QTest::mouseClick(m_card->saveButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return m_card->backupPasswordSaveFailed(); }));
        // The missing service says why; no second line says the same.
        QVERIFY(!m_card->saveFailedLabel()->isVisibleTo(m_card.get()));
        QVERIFY(m_card->noSecretServiceLabel()->isVisibleTo(m_card.get()));
    }

    void theBackupPasswordIsStoredAndRemoved()
    {
        REQUIRE_SECRET_SERVICE();
        awaitValue(testKeychain().deletePassword(backupAccount));
        showCard();
        QVERIFY(!m_card->hasBackupPassword());
        QCOMPARE(m_card->newPasswordLabel()->text(), QStringLiteral("Backup-Passwort"));
        QVERIFY(!m_card->removeButton()->isVisible());
        QVERIFY(m_card->infoLabel()->text().startsWith(QStringLiteral("Sicherungen enthalten WLAN-Schlüssel")));

        typePasswords(QStringLiteral("Kennwort"), QStringLiteral("Kennwort"));
        QTest::mouseClick(m_card->saveButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return m_card->hasBackupPassword(); }));
        QVERIFY(!m_card->backupPasswordSaveFailed());
        QCOMPARE(awaitValue(testKeychain().loadPassword(backupAccount)), std::optional<QString>("Kennwort"));
        QCOMPARE(m_card->newPasswordField()->text(), QString());
        QCOMPARE(m_card->repeatedPasswordField()->text(), QString());
        QCOMPARE(m_card->newPasswordLabel()->text(), QStringLiteral("Neues Backup-Passwort"));
        QVERIFY(m_card->removeButton()->isVisible());
        QVERIFY(m_card->infoLabel()->text().startsWith(QStringLiteral("Neue Sicherungen werden mit diesem Passwort")));
        QVERIFY(!m_card->saveButton()->isEnabled());

        // A card made afterwards knows of the password but never shows it.
        showCard();
        QVERIFY(m_card->hasBackupPassword());
        QCOMPARE(m_card->newPasswordField()->text(), QString());
        QCOMPARE(m_card->newPasswordLabel()->text(), QStringLiteral("Neues Backup-Passwort"));

        // Removing asks nothing.
        QTest::mouseClick(m_card->removeButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !m_card->hasBackupPassword(); }));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(awaitValue(testKeychain().loadPassword(backupAccount)), std::nullopt);
        QCOMPARE(m_card->newPasswordLabel()->text(), QStringLiteral("Backup-Passwort"));
        QVERIFY(!m_card->removeButton()->isVisible());
        QVERIFY(m_card->infoLabel()->text().startsWith(QStringLiteral("Sicherungen enthalten WLAN-Schlüssel")));
    }

    void aRefusedSaveKeepsTheInput()
    {
        if (secretServiceAnswers())
            QSKIP("A secret service answers here and stores the password; without one the save is refused.");
        showCard();
        typePasswords(QStringLiteral("Kennwort"), QStringLiteral("Kennwort"));
        QTest::mouseClick(m_card->saveButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return m_card->backupPasswordSaveFailed(); }, 30000));
        // Refused for want of a secret service: that is what the card says.
        QVERIFY(waitUntil([&] { return m_card->secretServiceMissing(); }));
        QVERIFY(m_card->noSecretServiceLabel()->isVisible());
        QVERIFY(!m_card->saveFailedLabel()->isVisible());
        QCOMPARE(m_card->saveFailedLabel()->text(),
                 QStringLiteral("Das Backup-Passwort konnte nicht im Schlüsselbund gespeichert werden."));
        QVERIFY(!m_card->hasBackupPassword());
        QCOMPARE(m_card->newPasswordField()->text(), QStringLiteral("Kennwort"));
        QCOMPARE(m_card->repeatedPasswordField()->text(), QStringLiteral("Kennwort"));
    }

    void theBackupFolderIsChosenAndReset()
    {
        showCard();
        ElidedLabel *path = m_card->directoryLabel();
        QCOMPARE(path->text(), BackupService::defaultDirectory());
        QVERIFY(!m_card->directoryProblemLabel()->isVisible());

        // A long path keeps its start and its end.
        const QString chosen = TestEnvironment::rootPath()
                               + QStringLiteral("/Sicherungen auf der externen Festplatte im Arbeitszimmer/Router");
        QVERIFY(QDir().mkpath(chosen));
        m_card->useFolder(chosen);
        QCOMPARE(BackupService::customDirectoryPath(), std::optional<QString>(chosen));
        QCOMPARE(path->text(), chosen);
        QCOMPARE(path->toolTip(), chosen);
        QVERIFY(path->shownText().contains(QStringLiteral("…")));
        QVERIFY(path->shownText().startsWith(QLatin1Char('/')));
        QVERIFY(path->shownText().endsWith(QStringLiteral("/Router")));

        // Out of reach (here: below a file, so it cannot be made again): the
        // card says so, in the interface's language.
        QFile blocker(TestEnvironment::rootPath() + QStringLiteral("/Datenträger"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString unreachable = blocker.fileName() + QStringLiteral("/Router");
        m_card->useFolder(unreachable);
        QVERIFY(m_card->directoryProblemLabel()->isVisible());
        QVERIFY(m_card->directoryProblemLabel()->text().startsWith(QStringLiteral("Der gewählte Ordner ist nicht erreichbar")));
        preferences().setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
        QVERIFY(!m_card->directoryProblemLabel()->text().startsWith(QStringLiteral("Der gewählte")));
        QCOMPARE(path->text(), unreachable);

        QTest::mouseClick(m_card->defaultFolderButton(), Qt::LeftButton);
        QCOMPARE(BackupService::customDirectoryPath(), std::nullopt);
        QCOMPARE(path->text(), BackupService::defaultDirectory());
        QVERIFY(!m_card->directoryProblemLabel()->isVisible());
        QVERIFY(m_card->chooseFolderButton()->isEnabled());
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
        GeneralSettingsView view(m_store.get());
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
        GeneralSettingsView view(m_store.get());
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

    void windowKeepsItsSizeBetweenTabs()
    {
        SettingsView view(m_store.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        waitForLayout();
        QCOMPARE(view.width(), expectedSettingsWidth(view));
        const QSize general = view.size();
        // Within what fits beside a main window; the taller tab scrolls.
        QVERIFY(view.height() <= SettingsView::largestPageHeight + view.tabBar()->height() + 10);
        view.tabBar()->setCurrentIndex(1);
        waitForLayout();
        QCOMPARE(view.size(), general);
        view.tabBar()->setCurrentIndex(0);
        waitForLayout();
        QCOMPARE(view.size(), general);
        QCOMPARE(clippedTexts(&view), QStringList());
    }

    void pagesGrowWithTheTextSize()
    {
        SettingsView view(m_store.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        waitForLayout();
        const int standard = view.width();
        preferences().setValue(QStringLiteral("textSize"), QStringLiteral("extraLarge"));
        for (QWidget *widget : view.findChildren<QWidget *>())
            AppFont::refresh(widget);
        waitForLayout();
        QVERIFY(view.width() > standard);
        QCOMPARE(view.width(), expectedSettingsWidth(view));
        preferences().setValue(QStringLiteral("textSize"), QStringLiteral("standard"));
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
