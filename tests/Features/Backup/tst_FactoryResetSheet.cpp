#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Backup/FactoryResetSheet.h"
#include "Features/Shared/Glossary/InfoButton.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

const QString newCommand = QStringLiteral("/system reset-configuration no-defaults=no skip-backup=no");
const QString usersReset = QStringLiteral(
    "Benutzer und Passwörter werden zurückgesetzt: admin mit dem Werkspasswort (leer oder vom Aufkleber am Gerät).");
const QString emptyRouter = QStringLiteral(
    "Ohne Standardkonfiguration und ohne Benutzer behalten ist der Router danach leer: keine IP-Adresse, kein "
    "DHCP-Server, Benutzer admin ohne Passwort. Erreichbar nur noch per Kabel und MAC-Winbox.");
const QString newSSHKey = QStringLiteral(
    "Der Router erzeugt einen neuen SSH-Schlüssel. Beim nächsten Verbinden meldet die App \"SSH-Schlüssel "
    "geändert\"; das ist dann zu erwarten.");
const QString usersKeptWithScript = QStringLiteral(
    "Mit Skript blieben Benutzer und Passwort im Test erhalten (RouterOS 7.24.5). Wer sicher gehen will, "
    "schaltet \"Benutzer behalten\" ein.");
const QString scriptReplacesDefaults = QStringLiteral(
    "Das Skript ersetzt die Standardkonfiguration (\"Ohne Standardkonfiguration\" wird dabei ignoriert). "
    "Enthält es einen Fehler, bricht RouterOS es an dieser Stelle ab.");

RouterOSMenuItem file(const QString &name)
{
    return {QStringLiteral("*") + QString::number(qHash(name) % 1000), {{QStringLiteral("name"), name},
                                                                          {QStringLiteral("type"), QStringLiteral("script")}}};
}

// What a router's "/file" typically holds, scripts and other files mixed.
RouterOSMenuItemList routerFiles()
{
    return {file(QStringLiteral("bootstrap.rsc")), file(QStringLiteral("flash/x.rsc")),
            file(QStringLiteral("notes.txt")),     file(QStringLiteral("Apply.rsc")),
            file(QStringLiteral("up..date.rsc")),  file(QStringLiteral("my script.rsc")),
            RouterOSMenuItem{QStringLiteral("*9"), {{QStringLiteral("type"), QStringLiteral("directory")}}}};
}

QStringList pickerEntries(const QComboBox *picker)
{
    QStringList entries;
    for (int i = 0; i < picker->count(); ++i)
        entries.append(picker->itemText(i));
    return entries;
}

} // namespace

class TestFactoryResetSheet : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    QList<FactoryResetOptions> confirmed;
    QList<bool> shownWhenConfirmed;
    QPointer<FactoryResetSheet> sheet;

    void setLanguage(const QString &language)
    {
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), language);
    }

    void connectRouter()
    {
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("192.168.88.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(router)));
        QVERIFY(service->activeTransport());
        router->log.clear();
    }

    void openSheet()
    {
        sheet = new FactoryResetSheet(service.get(), [this](FactoryResetOptions options) {
            confirmed.append(options);
            shownWhenConfirmed.append(sheet && sheet->isVisible());
        });
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
    }

    // Opens the sheet over the connected router and waits for its scripts.
    void openSheetWithScripts()
    {
        connectRouter();
        openSheet();
        QVERIFY(waitUntil([this] { return sheet->scriptPicker()->count() == 4; }));
    }

    void choose(int steps)
    {
        sheet->scriptPicker()->setFocus();
        for (int i = 0; i < qAbs(steps); ++i)
            QTest::keyClick(sheet->scriptPicker(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        setLanguage(QStringLiteral("de"));
        activity.setActive(false);
        confirmed.clear();
        shownWhenConfirmed.clear();
        router = std::make_shared<FakeRouter>();
        router->menus.insert(QStringLiteral("/file"), routerFiles());
        service = testConnectionService(clock, activity);
    }

    void cleanup()
    {
        delete sheet.data();
        awaitValue(service->disconnect());
        service.reset();
    }

    void offersTheRoutersScripts_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QStringList>("entries");
        const QString none = QStringLiteral("Keins");
        QTest::newRow("without connection") << false << false << QStringList{none};
        QTest::newRow("read fails") << true << true << QStringList{none};
        QTest::newRow("scripts in character order")
            << true << false
            << QStringList{none, QStringLiteral("Apply.rsc"), QStringLiteral("bootstrap.rsc"), QStringLiteral("flash/x.rsc")};
    }

    void offersTheRoutersScripts()
    {
        QFETCH(bool, connected);
        QFETCH(bool, readFails);
        QFETCH(QStringList, entries);
        if (readFails)
            router->failingMenus.insert(QStringLiteral("/file"), RouterOSError::timedOut(std::chrono::seconds(30)));
        if (connected)
            connectRouter();
        openSheet();

        if (connected)
            QVERIFY(waitUntil([this] { return router->log.contains(QStringLiteral("end fetchMenuItems /file")); }));
        QVERIFY(waitUntil([&] { return pickerEntries(sheet->scriptPicker()) == entries; }));
        drainPostedEvents();
        QCOMPARE(pickerEntries(sheet->scriptPicker()), entries);
        QCOMPARE(sheet->scripts(), entries.mid(1));
        // Arriving scripts leave the choice alone, and nothing failed aloud.
        QCOMPARE(sheet->scriptPicker()->currentIndex(), 0);
        QCOMPARE(sheet->options(), FactoryResetOptions());
        QCOMPARE(sheet->commandLabel()->text(), newCommand);
        QCOMPARE(sheet->warningTexts(), QStringList({usersReset, newSSHKey}));
        QCOMPARE(sheet->width(), FactoryResetSheet::sheetWidth);
        const QStringList clipped = clippedTexts(sheet);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    void aToggleChangesWarningsAndCommandAtOnce()
    {
        openSheet();
        QCheckBox *noDefaults = sheet->toggles().at(3);
        QCOMPARE(noDefaults->text(), QStringLiteral("Ohne Standardkonfiguration"));
        noDefaults->click();
        QVERIFY(sheet->options().noDefaults);
        QCOMPARE(sheet->warningTexts(), QStringList({emptyRouter, newSSHKey}));
        QCOMPARE(sheet->commandLabel()->text(),
                 QStringLiteral("/system reset-configuration no-defaults=yes skip-backup=no"));

        // Every toggle writes its own field, in the command's order.
        for (int row : {0, 1, 2, 4, 5})
            sheet->toggles().at(row)->click();
        QCOMPARE(sheet->commandLabel()->text(),
                 QStringLiteral("/system reset-configuration no-defaults=yes skip-backup=yes keep-users=yes "
                                "keep-apps=yes caps-mode=yes shutdown=yes"));
        sheet->toggles().at(3)->click();
        QCOMPARE(sheet->commandLabel()->text(),
                 QStringLiteral("/system reset-configuration no-defaults=no skip-backup=yes keep-users=yes "
                                "keep-apps=yes caps-mode=yes shutdown=yes"));
        QCOMPARE(sheet->warningTexts().size(), 4);
        QCOMPARE(sheet->warningTexts().constLast(), newSSHKey);
    }

    void choosingNoScriptAgainDropsTheScript()
    {
        openSheetWithScripts();
        choose(+1);
        QCOMPARE(sheet->scriptPicker()->currentText(), QStringLiteral("Apply.rsc"));
        QCOMPARE(sheet->options().runAfterReset, std::optional<QString>(QStringLiteral("Apply.rsc")));
        QCOMPARE(sheet->commandLabel()->text(), newCommand + QStringLiteral(" run-after-reset=\"Apply.rsc\""));
        QCOMPARE(sheet->warningTexts(), QStringList({usersKeptWithScript, scriptReplacesDefaults, newSSHKey}));

        choose(-1);
        QCOMPARE(sheet->scriptPicker()->currentText(), QStringLiteral("Keins"));
        QCOMPARE(sheet->options().runAfterReset, std::nullopt);
        QCOMPARE(sheet->commandLabel()->text(), newCommand);
        QCOMPARE(sheet->warningTexts(), QStringList({usersReset, newSSHKey}));
    }

    void escapeClosesWithoutConfirming()
    {
        openSheet();
        sheet->toggles().at(0)->click();
        QTest::keyClick(sheet, Qt::Key_Escape);
        QVERIFY(waitUntil([this] { return !sheet; }));
        QVERIFY(confirmed.isEmpty());
    }

    void cancelClosesWithoutConfirming()
    {
        openSheet();
        sheet->cancelButton()->click();
        QVERIFY(waitUntil([this] { return !sheet; }));
        QVERIFY(confirmed.isEmpty());
    }

    void confirmingHandsOverTheShownOptionsOnce()
    {
        openSheetWithScripts();
        sheet->toggles().at(0)->click();
        sheet->toggles().at(4)->click();
        choose(+3);
        QCOMPARE(sheet->scriptPicker()->currentText(), QStringLiteral("flash/x.rsc"));
        QCOMPARE(sheet->resetButton()->text(), QStringLiteral("Zurücksetzen"));
        QVERIFY(sheet->resetButton()->isEnabled());
        sheet->resetButton()->click();

        FactoryResetOptions expected;
        expected.keepUsers = true;
        expected.skipBackup = true;
        expected.runAfterReset = QStringLiteral("flash/x.rsc");
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed.constFirst(), expected);
        QCOMPARE(shownWhenConfirmed, QList<bool>{true});
        QVERIFY(waitUntil([this] { return !sheet; }));
        QCOMPARE(confirmed.size(), 1);
        // The sheet only hands the choice over; it sends nothing itself.
        QVERIFY(router->applied.isEmpty());
        QVERIFY(!router->log.join(QLatin1Char('\n')).contains(QLatin1String("resetToFactoryDefaults")));
    }

    void aReadThatOutlivesTheSheetIsDropped()
    {
        connectRouter();
        router->closeGate(QStringLiteral("fetchMenuItems"));
        openSheet();
        QVERIFY(waitUntil([this] { return router->log.contains(QStringLiteral("fetchMenuItems /file")); }));
        sheet->reject();
        QVERIFY(waitUntil([this] { return !sheet; }));
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([this] { return router->log.contains(QStringLiteral("end fetchMenuItems /file")); }));
        drainPostedEvents();
        QVERIFY(confirmed.isEmpty());
    }

    void followsTheLanguage()
    {
        openSheetWithScripts();
        choose(+2);
        const QString command = sheet->commandLabel()->text();
        const QStringList german = sheet->warningTexts();
        setLanguage(QStringLiteral("en"));
        drainPostedEvents();
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Restore Factory Settings"));
        QCOMPARE(sheet->scriptPicker()->itemText(0), QStringLiteral("None"));
        QCOMPARE(sheet->scriptPicker()->currentText(), QStringLiteral("bootstrap.rsc"));
        QCOMPARE(sheet->cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(sheet->resetButton()->text(), QStringLiteral("Reset"));
        QCOMPARE(sheet->commandLabel()->text(), command);
        QCOMPARE(sheet->warningTexts().size(), german.size());
        QVERIFY(sheet->warningTexts().constFirst() != german.constFirst());
        QCOMPARE(sheet->infoButtons().constFirst()->accessibleName(), QStringLiteral("Explanation: Keep users"));
        const QStringList left = germanLookingTexts(sheet);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        const QStringList clipped = clippedTexts(sheet);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        // The chosen options survive the change of language.
        QCOMPARE(sheet->options().runAfterReset, std::optional<QString>(QStringLiteral("bootstrap.rsc")));
    }
};

KESTRUNE_TEST_MAIN(TestFactoryResetSheet)
#include "tst_FactoryResetSheet.moc"
