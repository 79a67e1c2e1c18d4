#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/IsolationRowsModel.h"
#include "Features/Expert/LanTools/IsolationRowsView.h"
#include "Features/Expert/LanTools/NetworkIsolationView.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Forms/PlannedCommandsModel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QSettings>
#include <QTest>

namespace {

const RouterOSCredentials testEnvironment{QString(SimulatedRouter::reservedHost), QStringLiteral("admin"), QString(),
                                          443, 22};

} // namespace

// The isolation page: on the test environment (rows, hint, preview, two
// runs) and on an in-memory router held in its reads.
class TestNetworkIsolationView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<NetworkIsolationViewModel> model;
    std::unique_ptr<NetworkIsolationView> page;

    void showPage()
    {
        page = std::make_unique<NetworkIsolationView>(model.get());
        page->resize(760, 1000);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(waitUntil([this] { return !model->isLoading(); }));
    }

    void clickRow(const QString &name)
    {
        IsolationRowsView *view = page->rowsView();
        for (int row = 0; row < page->rowsModel()->rowCount(); ++row) {
            const QModelIndex index = page->rowsModel()->index(row);
            if (index.data().toString() == name)
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        }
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

    // The test environment has one network besides the WAN: marking it
    // plans nothing.
    void oneMarkedRowOfOneKeepsTheButtonOff()
    {
        awaitValue(service->connect(testEnvironment));
        model = std::make_unique<NetworkIsolationViewModel>(service.get());
        showPage();
        QCOMPARE(page->rowsModel()->rowCount(), 1);
        QCOMPARE(page->rowsModel()->index(0).data().toString(), QStringLiteral("bridge"));
        clickRow(QStringLiteral("bridge"));
        QVERIFY(model->interfaces().first().isolated);
        QCOMPARE(page->rowsModel()->index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(page->markHint()->isVisible());
        QCOMPARE(page->markHint()->text(),
                 QStringLiteral("Mindestens ein Netzwerk markieren, um es von allen anderen zu trennen."));
        QVERIFY(!page->previewCard()->isVisible());
        QVERIFY(!page->actionButton()->isEnabled());
    }

    // A port out of the bridge is a second network; a second run without
    // changes finds every rule of the first.
    void aSecondRunSkipsEveryRule()
    {
        awaitValue(service->connect(testEnvironment));
        awaitValue(service->apply(RouterOSCommand(QStringLiteral("/interface bridge port"),
                                                  RouterOSCommand::Operation::remove(QStringLiteral("interface"),
                                                                                     QStringLiteral("ether4")),
                                                  {}, QStringLiteral("ether4 aus Bridge lösen"))));
        service->sessionBackup().noteManualBackup();
        model = std::make_unique<NetworkIsolationViewModel>(service.get());
        showPage();
        QCOMPARE(page->rowsModel()->rowCount(), 2);
        clickRow(QStringLiteral("ether4"));
        QVERIFY(page->previewCard()->isVisible());
        const QList<RouterOSCommand> plan = model->pendingCommands();
        QCOMPARE(page->previewModel()->rowCount(), plan.size());
        QCOMPARE(page->previewModel()->index(0).data(PlannedCommandsModel::summaryRole).toString(),
                 QStringLiteral("Netzwerk \"ether4\" von \"bridge\" isolieren"));
        QVERIFY(!page->markHint()->isVisible());
        QVERIFY(page->actionButton()->isEnabled());

        page->actionButton()->click();
        QVERIFY(waitUntil([this] { return model->didApplySuccessfully(); }));
        QCOMPARE(page->outcome()->doneCard()->headerLabel()->text(), QStringLiteral("Das wurde angewendet"));
        QCOMPARE(page->outcome()->successLine()->text(), QStringLiteral("Isolation angewendet."));
        QVERIFY(page->actionButton()->isEnabled());

        page->actionButton()->click();
        QVERIFY(waitUntil([this] { return !model->isApplying(); }));
        QVERIFY(model->didApplySuccessfully());
        int skipped = 0;
        for (qsizetype i = 0; i < plan.size(); ++i) {
            if (plan.at(i).menuPath() != QLatin1String("/ip firewall filter"))
                continue;
            QCOMPARE(model->progress().doneSteps.at(i), plan.at(i).summary() + QStringLiteral(" — bereits vorhanden, übersprungen"));
            ++skipped;
        }
        QVERIFY(skipped >= 2);
        QVERIFY(page->outcome()->doneSteps()->text().contains(QStringLiteral("bereits vorhanden, übersprungen")));
    }

    void withoutNetworksThePageSaysSo()
    {
        auto router = std::make_shared<FakeRouter>();
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(router)));
        model = std::make_unique<NetworkIsolationViewModel>(service.get());
        showPage();
        QVERIFY(page->emptyLine()->isVisible());
        QCOMPARE(page->emptyLine()->text(), QStringLiteral("Keine Einträge unter /interface."));
        QVERIFY(!page->previewCard()->isVisible());
        QVERIFY(page->markHint()->isVisible());
        QVERIFY(!page->actionButton()->isEnabled());
    }

    // While loading only the indicator shows; a failed load shows its
    // error beside the rows it kept.
    void loadingAndLoadErrors()
    {
        auto router = std::make_shared<FakeRouter>();
        router->menus.insert(QStringLiteral("/interface"), menuItems({{{"name", "ether2"}}, {{"name", "ether3"}}}));
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("192.0.2.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(router)));
        model = std::make_unique<NetworkIsolationViewModel>(service.get());
        showPage();
        QVERIFY(page->rowsView()->isVisible());
        router->closeGate(QStringLiteral("fetchMenuItems"));
        const auto load = startInBackground(model->load());
        QVERIFY(page->loadingIndicator()->isVisible());
        QVERIFY(!page->rowsView()->isVisible());
        router->failingMenus.insert(QStringLiteral("/interface"), RouterOSError::notConnected());
        router->openGate(QStringLiteral("fetchMenuItems"));
        QVERIFY(waitUntil([&] { return load->done; }));
        QVERIFY(!page->loadingIndicator()->isVisible());
        QVERIFY(page->loadErrorLine()->isVisible());
        QCOMPARE(page->loadErrorLine()->text(), QStringLiteral("Keine Verbindung zum Router."));
        QVERIFY(page->rowsView()->isVisible());
        QCOMPARE(page->rowsModel()->rowCount(), 2);
    }
};

KESTRUNE_TEST_MAIN(TestNetworkIsolationView)
#include "tst_NetworkIsolationView.moc"
