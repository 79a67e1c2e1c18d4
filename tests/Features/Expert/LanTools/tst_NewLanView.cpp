#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/NewLanView.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Widgets/PortConflictWarningView.h"
#include "Features/Shared/Forms/InterfacePicker.h"
#include "Features/Shared/Forms/LanAddressFields.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

const RouterOSCredentials testEnvironment{QString(SimulatedRouter::reservedHost), QStringLiteral("admin"), QString(),
                                          443, 22};

QPushButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

QStringList labelTexts(QWidget *root)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root))
            texts << label->text();
    }
    return texts;
}

// As the user types: the old text selected and deleted first.
void type(QLineEdit *field, const QString &text)
{
    if (!field->text().isEmpty()) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    QTest::keyClicks(field, text);
}

} // namespace

// The new-LAN page: on the test environment (the port test, the warning
// and its confirmation, the hints), and on an in-memory router held in the
// middle of a change.
class TestNewLanView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<NewLanViewModel> model;
    std::unique_ptr<NewLanView> page;

    void showPage()
    {
        page = std::make_unique<NewLanView>(model.get());
        page->resize(760, 1000);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(waitUntil([this] { return !model->isLoadingInterfaces() && !model->isCheckingPortConflict(); }));
    }

    // The port chosen in the picker, as a user picks it: none is chosen at first.
    void pickPort(const QString &name)
    {
        QVERIFY(model->config().interfaceName.isEmpty());
        QVERIFY(page->portPicker()->currentIndex() < 0);
        const int index = page->portPicker()->findText(name);
        QVERIFY(index >= 0);
        Q_EMIT page->portPicker()->activated(index);
        QVERIFY(waitUntil([this] { return !model->isCheckingPortConflict(); }));
    }

    void fillForm()
    {
        LanAddressFields *fields = page->addressFields();
        type(fields->routerAddressField(), QStringLiteral("192.168.60.1/24"));
        type(fields->networkAddressField(), QStringLiteral("192.168.60.0/24"));
        type(fields->poolStartField(), QStringLiteral("192.168.60.10"));
        type(fields->poolEndField(), QStringLiteral("192.168.60.200"));
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        SimulatedRouter::shared()->resetAll();
        activity.setActive(false);
        service = testConnectionService(clock, activity);
    }

    void cleanup()
    {
        page.reset();
        model.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    // The test environment's bridge carries the default LAN: the warning
    // names both, and "Anlegen" waits for the two confirmations.
    void theBridgeOfTheTestEnvironmentIsBusy()
    {
        awaitValue(service->connect(testEnvironment));
        model = std::make_unique<NewLanViewModel>(service.get());
        showPage();
        pickPort(QStringLiteral("bridge"));
        PortConflictWarningView *warning = page->conflictWarning();
        QVERIFY(warning && warning->isVisible());
        const QStringList texts = labelTexts(warning);
        QVERIFY2(texts.contains(QStringLiteral("• Trägt bereits die IP-Adresse 192.168.88.1/24")), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(QStringLiteral("• Hat bereits den DHCP-Server defconf")), qPrintable(texts.join(" | ")));
        QCOMPARE(page->formCard()->headerLabel()->text(), QStringLiteral("Netzwerk auf bridge"));

        fillForm();
        QVERIFY(!page->actionButton()->isEnabled());
        warning->clearButton()->click();
        QVERIFY(waitUntil([warning] { return warning->openDialog(); }));
        buttonTitled(warning->openDialog(), QStringLiteral("Fortfahren"))->click();
        QVERIFY(waitUntil([warning] {
            return warning->openDialog() && warning->openDialog()->text() == QStringLiteral("Wirklich sicher?");
        }));
        QVERIFY(!page->actionButton()->isEnabled());
        buttonTitled(warning->openDialog(), QStringLiteral("Ja, endgültig freimachen"))->click();
        QVERIFY(waitUntil([this] { return model->acknowledgedPortConflict(); }));
        QVERIFY(page->conflictWarning()->isVisible());
        QVERIFY(page->actionButton()->isEnabled());
    }

    void theHeaderFollowsThePickerAndTheHintsTheFields()
    {
        awaitValue(service->connect(testEnvironment));
        model = std::make_unique<NewLanViewModel>(service.get());
        showPage();
        InterfacePicker *picker = page->portPicker();
        const int ether2 = picker->findText(QStringLiteral("ether2"));
        QVERIFY(ether2 >= 0);
        picker->setCurrentIndex(ether2);
        Q_EMIT picker->activated(ether2);
        QCOMPARE(page->formCard()->headerLabel()->text(), QStringLiteral("Netzwerk auf ether2"));
        QCOMPARE(model->config().interfaceName, QStringLiteral("ether2"));

        LanAddressFields *fields = page->addressFields();
        QVERIFY(!fields->routerAddressHint()->isVisible());
        type(fields->routerAddressField(), QStringLiteral("192.168.60.1"));
        QVERIFY(fields->routerAddressHint()->isVisible());
        type(fields->routerAddressField(), QString());
        QVERIFY(!fields->routerAddressHint()->isVisible());
        type(fields->dnsField(), QStringLiteral("1.1.1.1."));
        QVERIFY(fields->dnsHint()->isVisible());
        QVERIFY(!page->actionButton()->isEnabled());
    }

    // While the change runs: the form is locked, the button busy, the card
    // shows the step and the count, the note asks for patience.
    void aRunningChangeLocksTheForm()
    {
        auto router = std::make_shared<FakeRouter>();
        router->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether2"}, {"type", "ether"}}}));
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(router)));
        service->sessionBackup().noteManualBackup();
        model = std::make_unique<NewLanViewModel>(service.get());
        LanDhcpConfig form = model->config();
        form.interfaceName = QStringLiteral("ether2");
        model->setConfig(form);
        showPage();
        fillForm();
        QVERIFY(page->actionButton()->isEnabled());
        router->closeGate(QStringLiteral("apply"));
        page->actionButton()->click();
        QVERIFY(waitUntil([this] { return model->isApplying(); }));
        QVERIFY(!page->formCard()->panel()->isEnabled());
        QVERIFY(page->actionButton()->isBusy());
        QVERIFY(page->patienceNote()->isVisible());
        LanToolOutcomeView *outcome = page->outcome();
        QVERIFY(outcome->runCard()->isVisible());
        QCOMPARE(outcome->runCard()->headerLabel()->text(), QStringLiteral("Wird angelegt"));
        QCOMPARE(outcome->currentStep()->text(), QStringLiteral("ether2 aus evtl. bestehender Bridge lösen"));
        QCOMPARE(outcome->count()->text(), QStringLiteral("0 / 7"));
        QCOMPARE(outcome->progressBar()->maximum(), 7);
        router->openGate(QStringLiteral("apply"));
        QVERIFY(waitUntil([this] { return !model->isApplying(); }));
        QVERIFY(page->formCard()->panel()->isEnabled());
        QVERIFY(outcome->successLine()->isVisible());
        QCOMPARE(outcome->successLine()->text(), QStringLiteral("Netzwerk angelegt."));
        QCOMPARE(outcome->doneCard()->headerLabel()->text(), QStringLiteral("Das wurde angelegt"));
        QVERIFY(!page->patienceNote()->isVisible());
    }

    void aFailedPortTestOffersARetry()
    {
        auto router = std::make_shared<FakeRouter>();
        router->failingMenus.insert(QStringLiteral("/ip address"), RouterOSError::notConnected());
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(router)));
        router->menus.insert(QStringLiteral("/interface"),
                             menuItems({{{QStringLiteral("name"), QStringLiteral("ether2")},
                                         {QStringLiteral("type"), QStringLiteral("ether")}}}));
        model = std::make_unique<NewLanViewModel>(service.get());
        showPage();
        QVERIFY(!page->checkFailedLine()->isVisible());
        pickPort(QStringLiteral("ether2"));
        QVERIFY(page->checkFailedLine()->isVisible());
        router->failingMenus.clear();
        page->retryButton()->click();
        QVERIFY(waitUntil([this] { return !model->isCheckingPortConflict(); }));
        QVERIFY(!page->checkFailedLine()->isVisible());
        QVERIFY(!model->portConflictCheckFailed());
    }
};

KESTRUNE_TEST_MAIN(TestNewLanView)
#include "tst_NewLanView.moc"
