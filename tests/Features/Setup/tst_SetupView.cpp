#include "Core/Async/ManualClock.h"
#include "Core/Localization/L10n.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Widgets/LeaseTimePicker.h"
#include "Features/Shared/Widgets/PortConflictWarningView.h"
#include "Features/Shared/Widgets/SegmentedControl.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Setup/FirewallStepView.h"
#include "Features/Shared/Forms/InterfacePicker.h"
#include "Features/Shared/Forms/LanAddressFields.h"
#include "Features/Setup/LanNetworkCard.h"
#include "Features/Setup/LanStepView.h"
#include "Features/Setup/ModeStepView.h"
#include "Features/Shared/Forms/PlannedCommandsList.h"
#include "Features/Shared/Forms/PlannedCommandsModel.h"
#include "Features/Setup/ReviewApplyView.h"
#include "Features/Setup/SetupView.h"
#include "Features/Setup/StepNavigationRow.h"
#include "Features/Setup/VlanCard.h"
#include "Features/Setup/VlanStepView.h"
#include "Features/Setup/WanStepView.h"
#include "Features/Setup/WifiStepView.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

using Response = TestHttpsServer::Response;

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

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

void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

// The setup tab and its pages, on the test environment and on a scripted
// loopback REST server, as a user clicks through them.
class TestSetupView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    ManualNavigator navigator;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<SetupView> view;

    void makeView(SetupViewModel::BackupOperation backup = {})
    {
        view = std::make_unique<SetupView>(service.get(), BackupService(), &navigator, std::move(backup));
        view->resize(900, 760);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void connectToTestEnvironment()
    {
        awaitValue(service->connect(testEnvironment));
        QVERIFY(service->state().isConnected());
    }

    template<typename Page>
    Page *page() const
    {
        return qobject_cast<Page *>(view->currentPage());
    }

    // Presses "Weiter" and waits for the next page.
    void next()
    {
        SetupStepPage *before = view->currentPage();
        QVERIFY(before->navigationRow()->nextButton()->isEnabled());
        before->navigationRow()->nextButton()->click();
        QVERIFY(waitUntil([&] { return view->currentPage() != before; }));
    }

    QString title() const { return view->titleLabel()->text(); }

    bool checksDone() const
    {
        return waitUntil([this] {
            SetupViewModel *model = view->viewModel();
            return model->isCheckingPortConflict().isEmpty() && model->isLoadingExistingLanNetwork().isEmpty()
                   && !model->isLoadingFirewallRuleCounts();
        });
    }

    static void setPreference(const char *key, const QVariant &value)
    {
        AppPreferences::instance().setValue(QLatin1String(key), value);
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        setPreference(AppPreferences::appLanguageKey, QStringLiteral("de"));
        setPreference(AppPreferences::professionalNetworkerEnabledKey, false);
        activity.setActive(false);
        service = testConnectionService(clock, activity);
    }

    void cleanup()
    {
        view.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void bridgePortsDiagnostic()
    {
        BridgeMemberPortsReport report;
        report.rawItemCount = 7;
        report.skippedItemCount = 2;
        QCOMPARE(ReviewApplyView::bridgePortsDiagnostic(report, QStringLiteral("de")),
                 QStringLiteral("Bridge-Ports gelesen: 5 (2 ohne Bridge-/Interface-Feld übersprungen)"));
        report.skippedItemCount = 0;
        QCOMPARE(ReviewApplyView::bridgePortsDiagnostic(report, QStringLiteral("de")),
                 QStringLiteral("Bridge-Ports gelesen: 7"));
        QVERIFY(!ReviewApplyView::bridgePortsDiagnostic(report, QStringLiteral("en")).contains(QLatin1String("gelesen")));
    }

    void withoutConnectionThePlaceholderShows()
    {
        makeView();
        QVERIFY(view->placeholder()->isVisible());
        QCOMPARE(view->placeholder()->title()->text(), QStringLiteral("Nicht verbunden"));
        QVERIFY(!view->cancelButton()->isVisible());
        connectToTestEnvironment();
        QVERIFY(waitUntil([this] { return view->currentPage() && view->currentPage()->isVisible(); }));
        QCOMPARE(title(), QStringLiteral("Modus wählen"));
        QVERIFY(view->cancelButton()->isVisible());
    }

    void theSimpleWizardSkipsTheVlanPage()
    {
        connectToTestEnvironment();
        makeView();
        QVERIFY(!page<ModeStepView>()->modePicker()->isVisible());
        QStringList titles{title()};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(checksDone());
            next();
            titles << title();
        }
        QCOMPARE(titles, (QStringList{"Modus wählen", "Internet einrichten", "Heimnetzwerk einrichten",
                                      "WLAN (falls vorhanden)", "Firewall", "Übersicht & Anwenden"}));
        // Back again, page by page.
        page<ReviewApplyView>()->backButton()->click();
        QVERIFY(waitUntil([this] { return page<FirewallStepView>(); }));
        page<FirewallStepView>()->navigationRow()->backButton()->click();
        QVERIFY(waitUntil([this] { return page<WifiStepView>(); }));
        page<WifiStepView>()->navigationRow()->backButton()->click();
        QVERIFY(waitUntil([this] { return page<LanStepView>(); }));
    }

    void theExpertWizardWithItsOwnPages()
    {
        setPreference(AppPreferences::professionalNetworkerEnabledKey, true);
        connectToTestEnvironment();
        makeView();
        SegmentedControl *picker = page<ModeStepView>()->modePicker();
        QVERIFY(picker->isVisible());
        picker->activate(1);
        QCOMPARE(view->viewModel()->mode(), SetupMode::expert);
        QVERIFY(page<ModeStepView>()->expertDescription()->isVisible());
        // Switching the expert functions off returns to the simple wizard at once.
        setPreference(AppPreferences::professionalNetworkerEnabledKey, false);
        QCOMPARE(view->viewModel()->mode(), SetupMode::simple);
        QVERIFY(!picker->isVisible());
        QVERIFY(page<ModeStepView>()->simpleDescription()->isVisible());
        setPreference(AppPreferences::professionalNetworkerEnabledKey, true);
        picker->activate(1);
        next();
        next();
        QVERIFY(checksDone());
        next();
        QCOMPARE(title(), QStringLiteral("Zusätzliche Netzwerke (VLAN)"));
        VlanStepView *vlans = page<VlanStepView>();
        vlans->sectionSwitch()->click();
        QVERIFY(vlans->navigationRow()->nextButton()->isEnabled());
        vlans->addButton()->click();
        QCOMPARE(vlans->cards().size(), 1);
        QVERIFY(!vlans->navigationRow()->nextButton()->isEnabled());
        VlanCard *card = vlans->cards().first();
        QCOMPARE(card->headerLabel()->text(), QStringLiteral("Netzwerk \"Gäste\""));
        typeInto(card->routerAddressField(), QStringLiteral("192.168.20.1"));
        QVERIFY(card->routerAddressHint()->isVisible());
        typeInto(card->routerAddressField(), QStringLiteral("192.168.20.1/24"));
        QVERIFY(!card->routerAddressHint()->isVisible());
        typeInto(card->networkAddressField(), QStringLiteral("192.168.20.0/24"));
        typeInto(card->poolStartField(), QStringLiteral("192.168.20.300"));
        QVERIFY(card->poolStartHint()->isVisible());
        typeInto(card->poolStartField(), QStringLiteral("192.168.20.10"));
        typeInto(card->poolEndField(), QStringLiteral("192.168.20.200"));
        QVERIFY(vlans->navigationRow()->nextButton()->isEnabled());
        QCOMPARE(card->idStepper()->minimum(), 2);
        QCOMPARE(card->idStepper()->maximum(), 4094);
        // A second VLAN with the same ID blocks the page.
        vlans->addButton()->click();
        VlanCard *second = vlans->cards().last();
        second->idStepper()->setValue(20);
        QVERIFY(second->sharedIDHint()->isVisible());
        second->removeButton()->click();
        QVERIFY(waitUntil([vlans] { return vlans->cards().size() == 1; }));
        next();
        next();
        QCOMPARE(title(), QStringLiteral("Firewall (optional)"));
    }

    void internetPageChecksTheStaticAddress()
    {
        connectToTestEnvironment();
        makeView();
        next();
        WanStepView *wan = page<WanStepView>();
        wan->modeButtons()->button(int(WanConnectionMode::staticIP))->click();
        QVERIFY(wan->staticAddressField()->isVisible());
        QVERIFY(!wan->addressHint()->isVisible());
        QVERIFY(!wan->navigationRow()->nextButton()->isEnabled());
        typeInto(wan->staticAddressField(), QStringLiteral("203.0.113.5"));
        QVERIFY(wan->addressHint()->isVisible());
        QCOMPARE(wan->addressHint()->text(), InvalidFieldHint::ipv4WithPrefixMessage());
        QVERIFY(!wan->navigationRow()->nextButton()->isEnabled());
        QTest::keyClicks(wan->staticAddressField(), QStringLiteral("/24"));
        QVERIFY(!wan->addressHint()->isVisible());
        QVERIFY(wan->navigationRow()->nextButton()->isEnabled());
        // PPPoE keeps what was typed for the static address.
        wan->modeButtons()->button(int(WanConnectionMode::pppoe))->click();
        QVERIFY(!wan->staticAddressField()->isVisible());
        QVERIFY(!wan->navigationRow()->nextButton()->isEnabled());
        typeInto(wan->pppoeUsernameField(), QStringLiteral(" "));
        typeInto(wan->pppoePasswordField(), QStringLiteral("geheim"));
        QCOMPARE(wan->pppoePasswordField()->echoMode(), QLineEdit::Password);
        QVERIFY(wan->navigationRow()->nextButton()->isEnabled());
        QCOMPARE(view->viewModel()->wanConfig().staticAddress, QStringLiteral("203.0.113.5/24"));
    }

    // ether2 is a member of the test environment's bridge.
    void anUnconfirmedPortConflictKeepsTheLanPageClosed()
    {
        setPreference(AppPreferences::professionalNetworkerEnabledKey, true);
        connectToTestEnvironment();
        makeView();
        page<ModeStepView>()->modePicker()->activate(1);
        next();
        next();
        LanStepView *lans = page<LanStepView>();
        QVERIFY(checksDone());
        lans->addButton()->click();
        QCOMPARE(lans->cards().size(), 2);
        LanNetworkCard *card = lans->cards().last();
        Q_EMIT card->interfacePicker()->activated(int(card->interfacePicker()->findText(QStringLiteral("ether2"))));
        QCOMPARE(card->titleHeader()->titleLabel()->text(), QStringLiteral("Netzwerk auf ether2"));
        QVERIFY(checksDone());
        QVERIFY(card->conflictWarning());
        QVERIFY(card->conflictWarning()->isVisible());
        QVERIFY(!card->conflictWarning()->isAcknowledged());
        typeInto(card->routerAddressField(), QStringLiteral("192.168.30.1/24"));
        typeInto(card->networkAddressField(), QStringLiteral("192.168.30.0/24"));
        typeInto(card->poolStartField(), QStringLiteral("192.168.30.10"));
        typeInto(card->poolEndField(), QStringLiteral("192.168.30.20"));
        QVERIFY(!lans->navigationRow()->nextButton()->isEnabled());

        card->conflictWarning()->clearButton()->click();
        QVERIFY(waitUntil([card] { return card->conflictWarning()->openDialog(); }));
        buttonTitled(card->conflictWarning()->openDialog(), QStringLiteral("Fortfahren"))->click();
        QVERIFY(waitUntil([card] {
            return card->conflictWarning()->openDialog()
                   && card->conflictWarning()->openDialog()->text() == QStringLiteral("Wirklich sicher?");
        }));
        buttonTitled(card->conflictWarning()->openDialog(), QStringLiteral("Ja, endgültig freimachen"))->click();
        QVERIFY(waitUntil([card] { return card->conflictWarning()->isAcknowledged(); }));
        QVERIFY(lans->navigationRow()->nextButton()->isEnabled());
        QVERIFY(card->removeButton()->isVisible());
        QVERIFY(lans->cards().first()->removeButton()->isVisible());

        // Two networks on one port: a hint, and "Weiter" closed again.
        Q_EMIT card->interfacePicker()->activated(int(card->interfacePicker()->findText(QStringLiteral("bridge"))));
        QVERIFY(card->sharedInterfaceHint()->isVisible());
        QVERIFY(!lans->navigationRow()->nextButton()->isEnabled());
    }

    // Values that cannot work: a hint under the field and "Weiter" closed.
    // The hints keep their room, so the field below stays where it was.
    void addressesOutsideTheNetworkKeepTheLanPageClosed()
    {
        connectToTestEnvironment();
        makeView();
        next();
        next();
        QVERIFY(checksDone());
        LanStepView *lans = page<LanStepView>();
        LanAddressFields *fields = lans->cards().first()->addressFields();
        QPushButton *next = lans->navigationRow()->nextButton();
        typeInto(fields->routerAddressField(), QStringLiteral("192.168.88.1/24"));
        typeInto(fields->networkAddressField(), QStringLiteral("192.168.88.0/24"));
        typeInto(fields->poolStartField(), QStringLiteral("192.168.88.10"));
        typeInto(fields->poolEndField(), QStringLiteral("192.168.88.200"));
        QVERIFY(next->isEnabled());
        QVERIFY(!fields->routerAddressHint()->isVisible());

        const auto fieldTops = [fields, lans] {
            QList<int> tops;
            for (QWidget *field : {static_cast<QWidget *>(fields->networkAddressField()),
                                   static_cast<QWidget *>(fields->poolStartField()),
                                   static_cast<QWidget *>(fields->poolEndField()),
                                   static_cast<QWidget *>(fields->dnsField())})
                tops << field->mapTo(lans, QPoint(0, 0)).y();
            return tops;
        };
        waitForLayout();
        const QList<int> before = fieldTops();

        typeInto(fields->poolEndField(), QStringLiteral("192.168.89.20"));
        QVERIFY(fields->poolEndHint()->isVisible());
        QCOMPARE(fields->poolEndHint()->text(), LanAddressFields::poolOutsideNetworkMessage());
        QVERIFY(!next->isEnabled());
        waitForLayout();
        QCOMPARE(fieldTops(), before);

        typeInto(fields->poolEndField(), QStringLiteral("192.168.88.5"));
        QCOMPARE(fields->poolEndHint()->text(), LanAddressFields::poolEndsBeforeStartMessage());
        QVERIFY(!next->isEnabled());
        typeInto(fields->poolEndField(), QStringLiteral("192.168.88.200"));
        QVERIFY(!fields->poolEndHint()->isVisible());
        QVERIFY(next->isEnabled());

        typeInto(fields->poolStartField(), QStringLiteral("10.0.0.10"));
        QVERIFY(fields->poolStartHint()->isVisible());
        QCOMPARE(fields->poolStartHint()->text(), LanAddressFields::poolOutsideNetworkMessage());
        QVERIFY(!next->isEnabled());
        typeInto(fields->poolStartField(), QStringLiteral("192.168.88.10"));

        typeInto(fields->routerAddressField(), QStringLiteral("192.168.30.1/24"));
        QVERIFY(fields->routerAddressHint()->isVisible());
        QCOMPARE(fields->routerAddressHint()->text(), LanAddressFields::routerAddressOutsideNetworkMessage());
        QVERIFY(!next->isEnabled());
        waitForLayout();
        QCOMPARE(fieldTops(), before);
        typeInto(fields->routerAddressField(), QStringLiteral("192.168.88.1"));
        QCOMPARE(fields->routerAddressHint()->text(), InvalidFieldHint::ipv4WithPrefixMessage());
        typeInto(fields->routerAddressField(), QStringLiteral("192.168.88.1/24"));
        QVERIFY(!fields->routerAddressHint()->isVisible());
        QVERIFY(next->isEnabled());
    }

    // A gateway outside the static address's subnet warns and lets the user on.
    void aGatewayOutsideTheSubnetWarnsWithoutBlocking()
    {
        connectToTestEnvironment();
        makeView();
        next();
        WanStepView *wan = page<WanStepView>();
        wan->modeButtons()->button(int(WanConnectionMode::staticIP))->click();
        typeInto(wan->staticAddressField(), QStringLiteral("203.0.113.5/24"));
        typeInto(wan->staticGatewayField(), QStringLiteral("203.0.113.1"));
        QVERIFY(!wan->gatewayHint()->isVisible());
        QVERIFY(wan->navigationRow()->nextButton()->isEnabled());
        typeInto(wan->staticGatewayField(), QStringLiteral("198.51.100.1"));
        QVERIFY(wan->gatewayHint()->isVisible());
        QVERIFY(wan->gatewayHint()->isWarning());
        QCOMPARE(wan->gatewayHint()->text(), WanStepView::gatewayOutsideSubnetMessage());
        QVERIFY(wan->navigationRow()->nextButton()->isEnabled());
        typeInto(wan->staticGatewayField(), QStringLiteral("198.51.100"));
        QVERIFY(!wan->gatewayHint()->isWarning());
        QCOMPARE(wan->gatewayHint()->text(), InvalidFieldHint::ipv4Message());
        QVERIFY(!wan->navigationRow()->nextButton()->isEnabled());
    }

    // Two isolated networks: with the firewall the review lists the cuts
    // of their open connections after the commands, as the run takes them;
    // without it, a warning names the networks that stay connected. The
    // "Netzwerke" card shows the bridge without the port that becomes a
    // network of its own.
    void theReviewListsEveryStepAndWarnsOfIsolationLeftOut()
    {
        setPreference(AppPreferences::professionalNetworkerEnabledKey, true);
        connectToTestEnvironment();
        makeView();
        SetupViewModel *model = view->viewModel();
        page<ModeStepView>()->modePicker()->activate(1);
        next();
        next();
        QVERIFY(checksDone());
        model->addLan();
        LanDhcpConfig second = model->lanConfigs().last();
        second.interfaceName = QStringLiteral("ether2");
        second.routerAddress = QStringLiteral("192.168.30.1/24");
        second.networkAddress = QStringLiteral("192.168.30.0/24");
        second.poolRangeStart = QStringLiteral("192.168.30.10");
        second.poolRangeEnd = QStringLiteral("192.168.30.200");
        second.isolated = true;
        model->updateLan(second);
        model->startLanChecks(second.id);
        QVERIFY(checksDone());
        model->acknowledgePortConflict(second.id);
        QVERIFY(!model->lanConfigs().first().networkAddress.isEmpty());
        next();
        next();
        next();
        model->setFirewallSectionEnabled(true);
        QVERIFY(checksDone());
        next();
        ReviewApplyView *review = page<ReviewApplyView>();
        QVERIFY(review);
        QVERIFY(waitUntil([model] { return model->bridgeMemberPortsReport().has_value(); }));

        PlannedCommandsModel *planned = review->plannedModel();
        const int commands = int(model->plannedCommands().size());
        QCOMPARE(model->flushPairs().size(), 1);
        QCOMPARE(planned->rowCount(), commands + 1);
        const QModelIndex flush = planned->index(commands);
        QCOMPARE(flush.data(PlannedCommandsModel::summaryRole).toString(),
                 QStringLiteral("Bestehende Verbindungen zwischen \"ether2\" und \"bridge\" trennen…"));
        QVERIFY(flush.data(PlannedCommandsModel::commandLineRole)
                    .toString()
                    .startsWith(QStringLiteral("/ip firewall connection remove [find where (src-address in 192.168.30.0/24)")));
        QCOMPARE(qint64(planned->rowCount()) + 1, model->totalApplySteps());
        QVERIFY(!review->isolationWarning()->isVisible());

        // The bridge's ports after the change: ether2 has left it.
        QStringList cardTexts;
        for (QLabel *label : review->networksCard()->findChildren<QLabel *>())
            cardTexts << label->text();
        const QStringList before = model->involvedPorts(QStringLiteral("bridge"));
        QVERIFY2(before.contains(QStringLiteral("ether2")), qPrintable(before.join(QLatin1Char(','))));
        QStringList after = before;
        after.removeAll(QStringLiteral("ether2"));
        QVERIFY2(cardTexts.contains(after.join(QStringLiteral(", "))), qPrintable(cardTexts.join(QStringLiteral(" | "))));
        QVERIFY(!cardTexts.contains(before.join(QStringLiteral(", "))));

        // The firewall section off: no isolation, and the review says so.
        review->backButton()->click();
        QVERIFY(waitUntil([this] { return page<FirewallStepView>(); }));
        page<FirewallStepView>()->sectionSwitch()->click();
        QVERIFY(!model->firewallSectionEnabled());
        next();
        review = page<ReviewApplyView>();
        QVERIFY(review->isolationWarning()->isVisible());
        QCOMPARE(review->isolationWarning()->text(),
                 ReviewApplyView::isolationNotAppliedText({QStringLiteral("ether2")}, QStringLiteral("de")));
        QVERIFY(review->isolationWarning()->text().endsWith(QStringLiteral(": ether2.")));
        QCOMPARE(review->plannedModel()->rowCount(), int(model->plannedCommands().size()));
        for (const RouterOSCommand &command : model->plannedCommands())
            QVERIFY(!command.summary().contains(QStringLiteral("isolieren")));
        QCOMPARE(qint64(review->plannedModel()->rowCount()) + 1, model->totalApplySteps());
    }

    void theProgressLinesStandWhileTheChecksRun()
    {
        auto router = std::make_shared<FakeRouter>();
        router->interfaceList << NetworkInterface{QStringLiteral("ether2"), QStringLiteral("ether"), true, false, {}};
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"), QString(),
                                                        443, 22},
                                    factoryOf(router), factoryOf(router)));
        makeView();
        next();
        router->closeGate(QStringLiteral("fetchMenuItems"));
        next();
        LanNetworkCard *card = page<LanStepView>()->cards().first();
        QVERIFY(card->existingNetworkLine()->isVisible());
        Q_EMIT card->interfacePicker()->activated(int(card->interfacePicker()->findText(QStringLiteral("ether2"))));
        QVERIFY(card->portCheckLine()->isVisible());
        QVERIFY(card->existingNetworkLine()->isVisible());
        QVERIFY(!page<LanStepView>()->navigationRow()->nextButton()->isEnabled());
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(checksDone());
        QVERIFY(!card->portCheckLine()->isVisible());
        QVERIFY(!card->existingNetworkLine()->isVisible());
    }

    void whatWasTypedSurvivesLeavingThePage()
    {
        connectToTestEnvironment();
        makeView();
        next();
        next();
        QVERIFY(checksDone());
        LanNetworkCard *card = page<LanStepView>()->cards().first();
        // The test environment's network was found and loaded.
        QCOMPARE(card->routerAddressField()->text(), QStringLiteral("192.168.88.1/24"));
        QVERIFY(card->existingNetworkLine()->isVisible());
        typeInto(card->poolStartField(), QStringLiteral("192.168.88.100"));
        typeInto(card->dnsField(), QStringLiteral("192.168.88.1,"));
        QVERIFY(card->dnsHint()->isVisible());
        QVERIFY(!page<LanStepView>()->navigationRow()->nextButton()->isEnabled());
        typeInto(card->dnsField(), QStringLiteral("192.168.88.1"));
        QVERIFY(!card->isolationSwitch()->isVisible());
        QVERIFY(!card->removeButton()->isVisible());
        page<LanStepView>()->navigationRow()->backButton()->click();
        QVERIFY(waitUntil([this] { return page<WanStepView>(); }));
        next();
        QVERIFY(checksDone());
        card = page<LanStepView>()->cards().first();
        QCOMPARE(card->poolStartField()->text(), QStringLiteral("192.168.88.100"));
    }

    void cancellingAsksFirst()
    {
        connectToTestEnvironment();
        makeView();
        next();
        WanConfig wan = view->viewModel()->wanConfig();
        wan.mode = WanConnectionMode::staticIP;
        view->viewModel()->setWanConfig(wan);

        view->confirmCancel();
        QVERIFY(waitUntil([this] { return view->cancelConfirmation() && view->cancelConfirmation()->isVisible(); }));
        QCOMPARE(view->cancelConfirmation()->text(), QStringLiteral("Einrichten abbrechen?"));
        buttonTitled(view->cancelConfirmation(), QStringLiteral("Weiter ausfüllen"))->click();
        QVERIFY(waitUntil([this] { return !view->cancelConfirmation(); }));
        QCOMPARE(title(), QStringLiteral("Internet einrichten"));
        QCOMPARE(view->viewModel()->wanConfig().mode, WanConnectionMode::staticIP);

        view->confirmCancel();
        QVERIFY(waitUntil([this] { return view->cancelConfirmation(); }));
        buttonTitled(view->cancelConfirmation(), QStringLiteral("Abbrechen"))->click();
        QVERIFY(waitUntil([this] { return page<ModeStepView>(); }));
        QCOMPARE(view->viewModel()->wanConfig().mode, WanConnectionMode::dhcpClient);
    }

    void disconnectingShowsThePlaceholderAndComesBack()
    {
        connectToTestEnvironment();
        makeView();
        next();
        awaitValue(service->disconnect());
        QVERIFY(view->placeholder()->isVisible());
        QVERIFY(!view->cancelButton()->isVisible());
        connectToTestEnvironment();
        QVERIFY(waitUntil([this] { return view->currentPage() && view->currentPage()->isVisible(); }));
        QCOMPARE(title(), QStringLiteral("Internet einrichten"));
    }

    void aNewInterfaceListReachesThePickers()
    {
        auto first = std::make_shared<FakeRouter>();
        const RouterOSCredentials login{QStringLiteral("192.0.2.1"), QStringLiteral("admin"), QString(), 443, 22};
        awaitValue(service->connect(login, factoryOf(first), factoryOf(first)));
        makeView();
        next();
        QCOMPARE(page<WanStepView>()->portPicker()->count(), 2);
        awaitValue(service->disconnect());
        auto second = std::make_shared<FakeRouter>();
        second->interfaceList << NetworkInterface{QStringLiteral("sfp-sfpplus1"), QStringLiteral("ether"), true, false, {}};
        awaitValue(service->connect(login, factoryOf(second), factoryOf(second)));
        QVERIFY(waitUntil([this] { return page<WanStepView>() && page<WanStepView>()->portPicker()->count() == 3; }));
        QCOMPARE(title(), QStringLiteral("Internet einrichten"));
        QCOMPARE(page<WanStepView>()->portPicker()->itemText(2), QStringLiteral("sfp-sfpplus1"));
    }

    void firewallPageShowsTheRulesThere()
    {
        connectToTestEnvironment();
        makeView();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(checksDone());
            next();
        }
        FirewallStepView *firewall = page<FirewallStepView>();
        QCOMPARE(title(), QStringLiteral("Firewall"));
        QVERIFY(!firewall->sectionSwitch()->isVisible());
        QVERIFY(checksDone());
        QVERIFY(firewall->existingRulesCard()->isVisible());
        QCOMPARE(firewall->filterCount()->text(), QString::number(view->viewModel()->existingFirewallRuleCounts()->filterRuleCount));
        QVERIFY(firewall->ownRulesWarning()->isVisible());
        QVERIFY(!firewall->isolatedCard()->isVisible());
    }

    // The whole wizard with simple defaults on the test environment.
    void applyingOnTheTestEnvironment()
    {
        connectToTestEnvironment();
        makeView();
        for (int i = 0; i < 5; ++i) {
            QVERIFY(checksDone());
            next();
        }
        ReviewApplyView *review = page<ReviewApplyView>();
        QCOMPARE(review->plannedModel()->rowCount(), int(view->viewModel()->plannedCommands().size()));
        QVERIFY(!review->detailsSwitch()->isChecked());
        QVERIFY(!review->runCard()->isVisible());
        QCOMPARE(review->applyButton()->text(), QStringLiteral("Jetzt anwenden"));

        // What the run card showed while it ran.
        QStringList seen;
        connect(view->viewModel(), &SetupViewModel::applyChanged, review, [review, &seen] {
            if (review->runCard()->isVisible() && review->progressBar()->isVisible())
                seen << review->runCard()->headerLabel()->text() + QStringLiteral(" | ") + review->progressCount()->text();
        });
        review->scrollArea()->ensureWidgetVisible(review->applyButton());
        review->applyButton()->click();
        QVERIFY(waitUntil([this] { return !view->viewModel()->isApplying(); }, 20000));
        QVERIFY2(view->viewModel()->didApplySuccessfully(), qPrintable(view->viewModel()->applyError().value_or(QString())));
        QVERIFY(!seen.isEmpty());
        const QString total = QString::number(view->viewModel()->totalApplySteps());
        QVERIFY2(seen.first().startsWith(QStringLiteral("Anwenden läuft | 0 / ") + total), qPrintable(seen.first()));
        QVERIFY(seen.contains(QStringLiteral("Anwenden läuft | 3 / ") + total));
        QVERIFY(review->successCard()->isVisible());
        // Pressed at the bottom of the long page: the outcome comes into view.
        QWidget *viewport = review->scrollArea()->viewport();
        QVERIFY(review->scrollArea()->widget()->height() > viewport->height());
        QVERIFY(waitUntil([review, viewport] {
            const QRect card(review->successCard()->mapTo(viewport, QPoint(0, 0)), review->successCard()->size());
            return viewport->rect().contains(card);
        }));
        QCOMPARE(review->successLabel()->text(), QStringLiteral("Änderungen erfolgreich angewendet"));
        QCOMPARE(review->runCard()->headerLabel()->text(), QStringLiteral("Das wurde angewendet"));
        QVERIFY(review->doneButton()->isVisible());
        QVERIFY(!review->applyButton()->isVisible());
        QTest::keyClick(review, Qt::Key_Return);
        QVERIFY(waitUntil([this] { return page<ModeStepView>(); }));
        QCOMPARE(view->viewModel()->progress(), ApplyProgress());
    }

    void theReviewShowsMaskedCommandLines()
    {
        connectToTestEnvironment();
        makeView();
        next();
        WanConfig wan = view->viewModel()->wanConfig();
        wan.mode = WanConnectionMode::pppoe;
        wan.pppoeUsername = QStringLiteral("kunde");
        wan.pppoePassword = QStringLiteral("Supergeheim1");
        view->viewModel()->setWanConfig(wan);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(checksDone());
            next();
        }
        ReviewApplyView *review = page<ReviewApplyView>();
        QVERIFY(waitUntil([review] { return review->plannedList()->height() > 0; }));
        const int summariesOnly = review->plannedList()->height();
        const auto rowsHeight = [review] {
            int sum = 0;
            for (int row = 0; row < review->plannedModel()->rowCount(); ++row)
                sum += review->plannedList()->visualRect(review->plannedModel()->index(row)).height();
            return sum;
        };
        qWarning() << "list" << summariesOnly << "rows" << rowsHeight() << review->plannedList()->viewport()->width();
        review->detailsSwitch()->click();
        QVERIFY(review->plannedList()->showsCommandLines());
        QVERIFY(waitUntil([&] { return review->plannedList()->height() > summariesOnly + 100; }));
        review->detailsSwitch()->click();
        QVERIFY(waitUntil([&] { return review->plannedList()->height() == summariesOnly; }));
        review->detailsSwitch()->click();
        PlannedCommandsModel *model = review->plannedModel();
        const QString line = model->index(0).data(PlannedCommandsModel::commandLineRole).toString();
        QVERIFY2(line.startsWith(QLatin1String("/interface pppoe-client add")), qPrintable(line));
        QVERIFY(!line.contains(QLatin1String("Supergeheim1")));
        QVERIFY(line.contains(RouterOSCommand::secretMask()));
        // Two networks' identical list commands are two rows.
        QCOMPARE(model->rowCount(), int(view->viewModel()->plannedCommands().size()));
        // The list is as tall as its rows, and grows with the command lines.
        QVERIFY(review->plannedList()->sizeHint().height() > 30 * model->rowCount());
    }

    // A refusal from the router's REST API on a loopback server.
    void aRefusalShowsTheAlertAndTheFailedStep()
    {
        TestHttpsServer https;
        QVERIFY(https.listen());
        https.on("GET", "/rest/system/resource", Response::json(q("{'board-name':'hAP','version':'7.15','architecture-name':'arm'}")));
        https.on("GET", "/rest/interface",
                 Response::json(q("[{'.id':'*1','name':'lo','type':'loopback','running':'true','disabled':'false'},"
                                  "{'.id':'*2','name':'ether1','type':'ether','running':'true','disabled':'false'},"
                                  "{'.id':'*3','name':'bridge-lan-mit-langem-namen','type':'bridge','running':'true','disabled':'false'}]")));
        https.setHandler([](const TestHttpsServer::Request &request) {
            if (request.method == "PUT" && request.target == "/rest/ip/pool")
                return Response::json(q("{'error':400,'message':'Bad Request','detail':'input does not match any value of ranges'}"), 400);
            if (request.method == "GET")
                return Response::json("[]");
            return Response::json("{}", 201);
        });
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
            .trust(QStringLiteral("127.0.0.1"), https.fingerprint());
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("127.0.0.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), https.port(), 1}));
        QVERIFY(service->state().isConnected());
        makeView([](RouterOSCredentials) -> QCoro::Task<void> { co_return; });
        next();
        // Loopback is not offered.
        InterfacePicker *port = page<WanStepView>()->portPicker();
        QStringList offered;
        for (int i = 0; i < port->count(); ++i)
            offered << port->itemText(i);
        QCOMPARE(offered, (QStringList{"ether1", "bridge-lan-mit-langem-namen"}));
        next();
        QVERIFY(checksDone());
        LanNetworkCard *card = page<LanStepView>()->cards().first();
        QCOMPARE(card->titleHeader()->titleLabel()->text(), QStringLiteral("Netzwerk auf bridge-lan-mit-langem-namen"));
        typeInto(card->routerAddressField(), QStringLiteral("192.168.88.1/24"));
        typeInto(card->networkAddressField(), QStringLiteral("192.168.88.0/24"));
        typeInto(card->poolStartField(), QStringLiteral("192.168.88.10"));
        typeInto(card->poolEndField(), QStringLiteral("192.168.88.20"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(checksDone());
            next();
        }
        ReviewApplyView *review = page<ReviewApplyView>();
        review->applyButton()->click();
        QVERIFY(waitUntil([review] { return review->errorAlert(); }, 20000));
        QCOMPARE(review->errorAlert()->text(), QStringLiteral("Anwenden fehlgeschlagen"));
        QVERIFY(review->errorAlert()->informativeText().contains(QLatin1String("input does not match any value of ranges")));
        QVERIFY(review->failureLine()->isVisible());
        QVERIFY2(review->failureLine()->text().startsWith(QStringLiteral("Fehlgeschlagen bei: Adressbereich")),
                 qPrintable(review->failureLine()->text()));
        QCOMPARE(review->runCard()->headerLabel()->text(), QStringLiteral("Bis zum Fehler ausgeführt"));
        QCOMPARE(review->applyButton()->text(), QStringLiteral("Jetzt anwenden"));
        QVERIFY(review->applyButton()->isEnabled());
        // Closing the alert removes the failure line; the steps done stay.
        review->errorAlert()->buttons().first()->click();
        QVERIFY(waitUntil([review] { return !review->failureLine()->isVisible(); }));
        QVERIFY(review->runCard()->isVisible());
        QCOMPARE(view->viewModel()->applyError(), std::nullopt);
        // Router texts are plain text everywhere on the pages.
        QVERIFY(view->titleLabel()->textFormat() == Qt::PlainText);
        for (const QLabel *label : view->currentPage()->findChildren<QLabel *>())
            QVERIFY2(label->textFormat() == Qt::PlainText,
                     qPrintable(label->text() + QStringLiteral(" in ") + QString::fromLatin1(label->parent()->metaObject()->className())));
    }

    void englishPagesShowNoGerman()
    {
        setPreference(AppPreferences::appLanguageKey, QStringLiteral("en"));
        connectToTestEnvironment();
        makeView();
        QStringList german;
        for (int i = 0; i < 6; ++i) {
            QVERIFY(checksDone());
            german << germanLookingTexts(view.get());
            if (i < 5)
                next();
        }
        QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral(" | "))));
        QCOMPARE(title(), QStringLiteral("Review & Apply"));
    }
};

KESTRUNE_TEST_MAIN(TestSetupView)
#include "tst_SetupView.moc"
