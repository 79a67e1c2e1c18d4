#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Setup/SetupViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTest>

#include <algorithm>

namespace {

const RouterOSCredentials testEnvironment{QString(SimulatedRouter::reservedHost), QStringLiteral("admin"), QString(),
                                          443, 22};

} // namespace

// The apply run on the test environment, whose router refuses what RouterOS
// refuses: there the wizard's plan meets the factory configuration.
class TestSetupViewModelTestEnvironment : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<SetupViewModel> model;

    bool checksDone() const
    {
        return waitUntil([this] {
            return model->isCheckingPortConflict().isEmpty() && model->isLoadingExistingLanNetwork().isEmpty()
                   && !model->isLoadingFirewallRuleCounts();
        });
    }

    // How many items of `menuPath` have `value` in `field`.
    qsizetype countOf(const QString &menuPath, const QString &field, const QString &value) const
    {
        const RouterOSMenuItemList items = awaitValue(service->fetchMenuItems(menuPath));
        return std::count_if(items.cbegin(), items.cend(),
                             [&](const RouterOSMenuItem &item) { return item.field(field) == value; });
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        SimulatedRouter::shared()->resetAll();
        activity.setActive(false);
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(testEnvironment));
        QVERIFY(service->state().isConnected());
        model = std::make_unique<SetupViewModel>(*service, BackupService());
    }

    void cleanup()
    {
        model.reset();
        awaitValue(service->disconnect());
        service.reset();
        SimulatedRouter::shared()->resetAll();
    }

    // The simple wizard as a user leaves it: the network found on the
    // bridge kept as it is. Its adds meet what is there; the run goes
    // through and leaves one of each.
    void keepingTheDetectedNetworkLeavesOneOfEach()
    {
        while (model->step() != SetupStep::review) {
            // The LAN page checks each network's port as it shows it.
            if (model->step() == SetupStep::lan) {
                for (const LanDhcpConfig &shown : model->lanConfigs())
                    model->startLanChecks(shown.id);
            }
            QVERIFY(checksDone());
            model->goNext();
        }
        QCOMPARE(model->lanConfigs().size(), 1);
        const LanDhcpConfig lan = model->lanConfigs().first();
        QCOMPARE(lan.interfaceName, QStringLiteral("bridge"));
        QVERIFY(model->detectedExistingLanNetworks().contains(lan.id));
        QCOMPARE(lan.routerAddress, QStringLiteral("192.168.88.1/24"));
        QCOMPARE(lan.networkAddress, QStringLiteral("192.168.88.0/24"));

        awaitValue(model->performApply(testEnvironment));
        QVERIFY2(model->didApplySuccessfully(), qPrintable(model->applyError().value_or(QString())));

        QCOMPARE(countOf("/ip address", "interface", "bridge"), 1);
        QCOMPARE(countOf("/ip address", "address", "192.168.88.1/24"), 1);
        QCOMPARE(countOf("/ip dhcp-server", "interface", "bridge"), 1);
        QCOMPARE(countOf("/ip dhcp-server network", "address", "192.168.88.0/24"), 1);
        QCOMPARE(countOf("/ip dhcp-client", "interface", "ether1"), 1);
        QCOMPARE(countOf("/interface list member", "interface", "bridge"), 1);
        // The one server now takes its addresses from the wizard's pool.
        const RouterOSMenuItemList servers = awaitValue(service->fetchMenuItems("/ip dhcp-server"));
        QCOMPARE(servers.size(), 1);
        const QString pool = servers.constFirst().value("address-pool");
        QCOMPARE(countOf("/ip pool", "name", pool), 1);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSetupViewModelTestEnvironment)
#include "tst_SetupViewModelTestEnvironment.moc"
