#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlockBanner.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/ScreenshotFolder.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

using State = DeviceModeUnlock::State;

namespace {

const QString title = QStringLiteral("Hotspot ist auf diesem Router gesperrt (Device-Mode)");
// Expert mode's help text for the hotspot.
const QString help = QStringLiteral(
    "RouterOS startet Hotspot-Server hier nicht, weil der Device-Mode des Routers Hotspot ausschließt (ab Werk "
    "auf Heimroutern wie dem hAP lite). Freischalten geht nur mit einer Bestätigung am Gerät: Nach "
    "\"Hotspot freischalten…\" innerhalb von 5 Minuten den Reset-Knopf kurz antippen (nicht gedrückt halten) "
    "oder den Strom kurz trennen. Der Router startet danach neu, die übrige Konfiguration bleibt unverändert.");
const QString buttonTitle = QStringLiteral("Hotspot freischalten…");
const QString confirmTitle = QStringLiteral("Hotspot freischalten?");
const QString routerLine = QStringLiteral("update: please activate by turning power off or pressing reset or mode button in 4m58s");

} // namespace

class TestDeviceModeUnlockBanner : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    std::shared_ptr<FakeRouter> shell;
    std::unique_ptr<DeviceModeUnlock> unlock;
    std::unique_ptr<QWidget> window;
    DeviceModeUnlockBanner *banner = nullptr;

    void setLanguage(const QString &language)
    {
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), language);
    }

    void shoot(const QString &name, QWidget *shown = nullptr)
    {
        if (!shown)
            shown = window.get();
        const QStringList clipped = clippedTexts(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        const QString path = screenshotFolder() + QStringLiteral("/device-mode-banner-") + name + QStringLiteral(".png");
        QVERIFY2(shown->grab().save(path), qPrintable(path));
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        QDir(BackupService::defaultDirectory()).removeRecursively();
        setLanguage(QStringLiteral("de"));
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shell->deviceModeOutput = {routerLine};
        const ShellFactory::Maker makeShell = [this](const RouterOSCredentials &) { return std::shared_ptr<RouterOSShell>(shell); };
        service = testConnectionService(clock, activity, makeShell);
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("192.168.88.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(shell)));
        shell->log.clear();
        BackupService::Environment backupEnvironment;
        backupEnvironment.makeShell = makeShell;
        backupEnvironment.loadBackupPassword = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        unlock = std::make_unique<DeviceModeUnlock>(QStringLiteral("hotspot"), service.get(),
                                                    BackupService(backupEnvironment));

        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        banner = new DeviceModeUnlockBanner(unlock.get(), title, help, buttonTitle, confirmTitle);
        layout->addWidget(banner);
        layout->addStretch();
        window->resize(560, 320);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        unlock.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void takesNoSpaceWhileNotBlocked()
    {
        QVERIFY(banner->isHidden());
        shell->closeGate(QStringLiteral("requestDeviceModeChange"));
        unlock->start();
        QVERIFY(banner->isHidden());
        QVERIFY(waitUntil([this] { return unlock->state().is(State::Case::waitingForButton); }));
        QVERIFY(banner->isHidden());
        unlock->cancel();
        QVERIFY(banner->isHidden());
    }

    void aBlockedFeatureShowsTheBoxWithItsButton()
    {
        unlock->setIsBlocked(true);
        QVERIFY(banner->isVisible());
        QVERIFY(banner->isBoxed());
        QCOMPARE(banner->titleLabel()->text(), title);
        QCOMPARE(banner->helpLabel()->text(), help);
        QCOMPARE(banner->unlockButton()->text(), buttonTitle);
        QVERIFY(!banner->cancelButton());
        shoot(QStringLiteral("idle-de"));
    }

    void cancellingTheConfirmationStartsNothing()
    {
        unlock->setIsBlocked(true);
        banner->unlockButton()->click();
        QMessageBox *dialog = banner->confirmation();
        QVERIFY(dialog);
        QVERIFY(waitUntil([dialog] { return dialog->isVisible(); }));
        QCOMPARE(dialog->text(), confirmTitle);
        QVERIFY(dialog->informativeText().startsWith(QLatin1String("Danach musst du innerhalb von 5 Minuten")));
        QCOMPARE(richTextProblems(dialog), QStringList());
        QCOMPARE(dialog->buttons().size(), 2);
        QAbstractButton *cancel = dialog->buttons().at(1);
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        cancel->click();
        QVERIFY(waitUntil([this] { return !banner->confirmation(); }));
        QCOMPARE(unlock->state(), State::idle());
        QVERIFY(shell->log.isEmpty());
        QCOMPARE(banner->unlockButton()->text(), buttonTitle);
    }

    void theFlowShowsEachStep()
    {
        unlock->setIsBlocked(true);
        shell->closeGate(QStringLiteral("exportConfiguration"));
        shell->closeGate(QStringLiteral("requestDeviceModeChange"));
        banner->unlockButton()->click();
        QMessageBox *dialog = banner->confirmation();
        QVERIFY(dialog);
        QVERIFY(waitUntil([dialog] { return dialog->isVisible(); }));
        shoot(QStringLiteral("confirmation-de"), dialog);
        QAbstractButton *confirm = dialog->buttons().at(0);
        QCOMPARE(confirm->text(), QStringLiteral("Freischalten"));
        confirm->click();

        QCOMPARE(unlock->state(), State::preparing());
        QCOMPARE(banner->controlTexts(),
                 QStringList({QStringLiteral("Sichere die Konfiguration und sende den Befehl an den Router. Den Knopf noch nicht drücken."),
                              QStringLiteral("Abbrechen")}));
        shoot(QStringLiteral("preparing-de"));

        shell->openGate(QStringLiteral("exportConfiguration"));
        QVERIFY(waitUntil([this] { return unlock->state().is(State::Case::waitingForButton); }));
        const QStringList waiting = banner->controlTexts();
        QCOMPARE(waiting.size(), 3);
        QVERIFY(waiting.at(0).startsWith(QLatin1String("Jetzt am Router den Reset-Knopf kurz antippen")));
        QCOMPARE(waiting.at(1), routerLine);
        QCOMPARE(waiting.at(2), QStringLiteral("Abbrechen"));
        const QList<QLabel *> labels = banner->findChildren<QLabel *>();
        const auto lineLabel = std::find_if(labels.cbegin(), labels.cend(),
                                            [](const QLabel *label) { return label->text() == routerLine; });
        QVERIFY(lineLabel != labels.cend());
        QCOMPARE((*lineLabel)->font().styleHint(), QFont::Monospace);
        QCOMPARE((*lineLabel)->textFormat(), Qt::PlainText);
        shoot(QStringLiteral("waiting-de"));

        // English: the fixed texts change, the router's line does not.
        setLanguage(QStringLiteral("en"));
        const QStringList english = banner->controlTexts();
        QVERIFY(english.at(0) != waiting.at(0));
        QCOMPARE(english.at(1), routerLine);
        QCOMPARE(english.at(2), QStringLiteral("Cancel"));
        QCOMPARE(banner->unlockButton(), nullptr);
        const QStringList german = germanLookingTexts(window.get());
        QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral(" | "))));
        shoot(QStringLiteral("waiting-en"));
        setLanguage(QStringLiteral("de"));

        // Confirmed: the feature is unblocked by the next check, but the
        // restart shows first, without the box.
        router->menus.insert(QString(DeviceModeUnlock::menuPath),
                             {RouterOSMenuItem{QStringLiteral("singleton"), {{QStringLiteral("hotspot"), QStringLiteral("yes")}}}});
        unlock->setIsBlocked(false);
        shell->openGate(QStringLiteral("requestDeviceModeChange"));
        QVERIFY(waitUntil([this] { return unlock->state() == State::restarting(); }));
        QVERIFY(banner->isVisible());
        QVERIFY(!banner->isBoxed());
        QCOMPARE(banner->controlTexts(), QStringList{QStringLiteral("Router startet neu, warte auf die Verbindung…")});
        QVERIFY(!banner->cancelButton());
        shoot(QStringLiteral("restarting-de"));
    }

    void aFailureStaysAboveTheButtonUntilTheNextStart()
    {
        unlock->setIsBlocked(true);
        shell->deviceModeConfirmed = false;
        unlock->start();
        QVERIFY(waitUntil([this] { return unlock->state().is(State::Case::failed); }));
        QCOMPARE(banner->controlTexts(), QStringList({DeviceModeUnlock::notConfirmedMessage(), buttonTitle}));
        shoot(QStringLiteral("failed-de"));
        setLanguage(QStringLiteral("pt"));
        const QStringList german = germanLookingTexts(window.get());
        QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral(" | "))));
        shoot(QStringLiteral("failed-pt"));
        setLanguage(QStringLiteral("de"));

        shell->closeGate(QStringLiteral("connect"));
        unlock->start();
        QCOMPARE(banner->controlTexts().first(),
                 QStringLiteral("Sichere die Konfiguration und sende den Befehl an den Router. Den Knopf noch nicht drücken."));
        banner->cancelButton()->click();
        QCOMPARE(unlock->state(), State::idle());
        shell->openGate(QStringLiteral("connect"));
    }
};

KESTRUNE_TEST_MAIN(TestDeviceModeUnlockBanner)
#include "tst_DeviceModeUnlockBanner.moc"
