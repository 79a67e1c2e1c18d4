#include "Core/Models/PlatformError.h"
#include "Core/Services/BackupService.h"
#include "Features/Setup/SetupViewModel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/FakeRouterAccess.h"
#include "support/SignalGroupSpy.h"
#include "support/TestEnvironment.h"

#include <QMetaMethod>
#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

using Action = std::function<void(SetupViewModel &)>;
Q_DECLARE_METATYPE(Action)

namespace {

NetworkInterface port(const QString &name, const QString &type)
{
    return NetworkInterface{name, type, true, false, std::nullopt};
}

QUuid firstLan(const SetupViewModel &model) { return model.lanConfigs().first().id; }

// Every signal of the view model: the groups of its state.
const QStringList groupSignals{"stepChanged()",
                               "modeChanged()",
                               "wanChanged()",
                               "lansChanged()",
                               "vlansChanged()",
                               "wifiChanged()",
                               "firewallChanged()",
                               "wanStepValidChanged()",
                               "lanStepValidChanged()",
                               "vlanStepValidChanged()",
                               "wifiStepValidChanged()",
                               "planChanged()",
                               "portConflictsChanged()",
                               "existingLanNetworksChanged()",
                               "firewallRuleCountsChanged()",
                               "bridgeMemberPortsChanged()",
                               "applyChanged()"};

} // namespace

// Each group of the wizard's state announces its own changes: a change
// emits the signals of the groups it touches (and of the plan and the
// validity derived from them, when they change) and no other.
class TestSetupViewModelSignals : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeRouterAccess> connection;
    std::unique_ptr<SetupViewModel> model;

    bool settled() const
    {
        return waitUntil([this] {
            return model->isCheckingPortConflict().isEmpty() && model->isLoadingExistingLanNetwork().isEmpty()
                   && !model->isLoadingFirewallRuleCounts() && !model->isApplying();
        });
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        connection = std::make_unique<FakeRouterAccess>();
        connection->router->interfaceList = {port(QStringLiteral("ether1"), QStringLiteral("ether")),
                                             port(QStringLiteral("bridge"), QStringLiteral("bridge")),
                                             port(QStringLiteral("wlan1"), QStringLiteral("wlan"))};
        // The network already on the bridge, for the check that finds it.
        FakeRouter &router = *connection->router;
        router.menus.insert(QStringLiteral("/ip address"),
                            menuItems({{{"address", "192.168.88.1/24"}, {"interface", "bridge"}}}));
        router.menus.insert(QStringLiteral("/ip dhcp-server"),
                            menuItems({{{"name", "defconf"}, {"interface", "bridge"}, {"address-pool", "default"}}}));
        router.menus.insert(QStringLiteral("/ip pool"),
                            menuItems({{{"name", "default"}, {"ranges", "192.168.88.10-192.168.88.254"}}}));
        router.menus.insert(QStringLiteral("/ip dhcp-server network"),
                            menuItems({{{"address", "192.168.88.0/24"}, {"gateway", "192.168.88.1"}}}));
        router.menus.insert(QStringLiteral("/interface bridge port"),
                            menuItems({{{"bridge", "bridge"}, {"interface", "ether2"}}}));
        connection->connectTo(QStringLiteral("192.0.2.1"));
        // The run's backup fails: the apply rows need no more than that.
        model = std::make_unique<SetupViewModel>(*connection, BackupService(), [](RouterOSCredentials) -> QCoro::Task<void> {
            throw PlatformError(QStringLiteral("Die Sicherung ist fehlgeschlagen."));
            co_return;
        });
    }

    void cleanup()
    {
        model.reset();
        connection.reset();
    }

    // The table below spies on every signal there is.
    void theGroupsAreEverySignal()
    {
        const QMetaObject &meta = SetupViewModel::staticMetaObject;
        QStringList declared;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                declared << QString::fromLatin1(meta.method(i).methodSignature());
        }
        declared.sort();
        QStringList listed = groupSignals;
        listed.sort();
        QCOMPARE(declared, listed);
    }

    void aChangeAnnouncesOnlyItsGroups_data()
    {
        QTest::addColumn<Action>("prepare");
        QTest::addColumn<Action>("change");
        QTest::addColumn<QStringList>("announced");

        const Action nothing = [](SetupViewModel &) {};
        QTest::newRow("an unchanged answer")
            << nothing << Action([](SetupViewModel &m) { m.setWanField(&WanConfig::interfaceName, m.wanConfig().interfaceName); })
            << QStringList();
        QTest::newRow("step") << Action([](SetupViewModel &m) { m.setMode(SetupMode::expert); })
                              << Action([](SetupViewModel &m) { m.goNext(); }) << QStringList{"stepChanged"};
        QTest::newRow("mode") << nothing << Action([](SetupViewModel &m) { m.setMode(SetupMode::expert); })
                              << QStringList{"modeChanged"};
        QTest::newRow("WAN: a field")
            << nothing << Action([](SetupViewModel &m) { m.setWanField(&WanConfig::staticGateway, "203.0.113.1"); })
            << QStringList{"planChanged", "wanChanged"};
        QTest::newRow("WAN: the way and its validity")
            << nothing << Action([](SetupViewModel &m) { m.setWanMode(WanConnectionMode::pppoe); })
            << QStringList{"planChanged", "wanChanged", "wanStepValidChanged"};
        QTest::newRow("LAN: an address")
            << nothing << Action([](SetupViewModel &m) {
                   LanDhcpConfig typed;
                   typed.routerAddress = QStringLiteral("192.168.88.1/24");
                   m.setLanAddresses(firstLan(m), typed);
               })
            << QStringList{"lansChanged", "planChanged"};
        QTest::newRow("LAN: isolated, a network of the firewall's")
            << nothing << Action([](SetupViewModel &m) { m.setLanIsolated(firstLan(m), true); })
            << QStringList{"firewallChanged", "lansChanged", "planChanged"};
        QTest::newRow("VLAN: one added") << nothing << Action([](SetupViewModel &m) { m.addVlan(); })
                                         << QStringList{"planChanged", "vlansChanged"};
        QTest::newRow("VLAN: the section on, with an incomplete VLAN")
            << Action([](SetupViewModel &m) { m.addVlan(); })
            << Action([](SetupViewModel &m) { m.setVlanSectionEnabled(true); })
            << QStringList{"planChanged", "vlanStepValidChanged", "vlansChanged"};
        QTest::newRow("Wi-Fi: a name")
            << nothing
            << Action([](SetupViewModel &m) { m.setWifiField("wlan1", &WifiNetworkConfig::ssid, "Zuhause"); })
            << QStringList{"planChanged", "wifiChanged"};
        QTest::newRow("Wi-Fi: a radio on without a password")
            << nothing << Action([](SetupViewModel &m) { m.setWifiEnabled("wlan1", true); })
            << QStringList{"planChanged", "wifiChanged", "wifiStepValidChanged"};
        QTest::newRow("firewall: on, its rule counts read")
            << nothing << Action([](SetupViewModel &m) { m.setFirewallSectionEnabled(true); })
            << QStringList{"firewallChanged", "firewallRuleCountsChanged", "planChanged"};
        QTest::newRow("port conflicts: a check") << nothing
                                                 << Action([](SetupViewModel &m) { m.checkPortConflict(firstLan(m)); })
                                                 << QStringList{"portConflictsChanged"};
        QTest::newRow("port conflicts: one acknowledged")
            << Action([](SetupViewModel &m) { m.checkPortConflict(firstLan(m)); })
            << Action([](SetupViewModel &m) { m.acknowledgePortConflict(firstLan(m)); })
            << QStringList{"planChanged", "portConflictsChanged"};
        // What is found fills the LAN in, which completes it.
        QTest::newRow("existing LAN network: found")
            << nothing << Action([](SetupViewModel &m) { m.loadExistingLanNetwork(firstLan(m)); })
            << QStringList{"existingLanNetworksChanged", "lanStepValidChanged", "lansChanged", "planChanged"};
        QTest::newRow("bridge member ports")
            << nothing << Action([](SetupViewModel &m) { awaitValue(m.loadBridgeMemberPorts()); })
            << QStringList{"bridgeMemberPortsChanged"};
        QTest::newRow("apply: a run that fails")
            << nothing << Action([](SetupViewModel &m) { awaitValue(m.performApply(RouterOSCredentials())); })
            << QStringList{"applyChanged"};
        QTest::newRow("apply: its error cleared")
            << Action([](SetupViewModel &m) { awaitValue(m.performApply(RouterOSCredentials())); })
            << Action([](SetupViewModel &m) { m.clearApplyError(); }) << QStringList{"applyChanged"};
    }

    void aChangeAnnouncesOnlyItsGroups()
    {
        QFETCH(Action, prepare);
        QFETCH(Action, change);
        QFETCH(QStringList, announced);
        QVERIFY(settled());
        prepare(*model);
        QVERIFY(settled());

        const SignalGroupSpy groups(model.get(), groupSignals);
        QVERIFY2(groups.isValid(), qPrintable(groups.missing().join(QStringLiteral(", "))));
        change(*model);
        QVERIFY(settled());

        QStringList emitted = groups.emitted();
        emitted.sort();
        for (QString &name : announced)
            name += QStringLiteral("()");
        QVERIFY2(emitted == announced, qPrintable(emitted.join(QStringLiteral(", "))));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSetupViewModelSignals)
#include "tst_SetupViewModelSignals.moc"
