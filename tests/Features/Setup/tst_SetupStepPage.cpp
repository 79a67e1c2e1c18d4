#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupService.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Setup/FirewallStepView.h"
#include "Features/Shared/Forms/LanAddressFields.h"
#include "Features/Setup/LanNetworkCard.h"
#include "Features/Setup/LanStepView.h"
#include "Features/Setup/ModeStepView.h"
#include "Features/Setup/ReviewApplyView.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"
#include "Features/Setup/VlanCard.h"
#include "Features/Setup/VlanStepView.h"
#include "Features/Setup/WanStepView.h"
#include "Features/Setup/WifiStepView.h"
#include "support/AsyncTestSupport.h"
#include "support/FakeRouterAccess.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

namespace {

NetworkInterface port(const QString &name, const QString &type)
{
    return NetworkInterface{name, type, true, false, std::nullopt};
}

} // namespace

// Every page of the wizard at once on one view model, each counting the
// times it showed a change of the view model: a keystroke in one page's
// field updates that field's hint and the page's "Weiter", and no other
// page stirs. The review, which shows the plan every answer goes into,
// redraws its plan once.
class TestSetupStepPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeRouterAccess> connection;
    std::unique_ptr<SetupViewModel> model;
    // By name, in the wizard's order.
    std::map<QString, std::unique_ptr<SetupStepPage>> pages;

    template<typename Page>
    Page *page(const QString &name) const
    {
        return qobject_cast<Page *>(pages.at(name).get());
    }

    bool settled() const
    {
        return waitUntil([this] {
            return model->isCheckingPortConflict().isEmpty() && model->isLoadingExistingLanNetwork().isEmpty()
                   && !model->isLoadingFirewallRuleCounts()
                   && (model->bridgeMemberPortsReport() || model->bridgeMemberPortsError());
        });
    }

    // The expert wizard with every page filled in and valid.
    void fillIn()
    {
        model->setMode(SetupMode::expert);
        WanConfig wan = model->wanConfig();
        wan.mode = WanConnectionMode::staticIP;
        wan.staticAddress = QStringLiteral("203.0.113.5/24");
        wan.staticGateway = QStringLiteral("203.0.113.1");
        model->setWanConfig(wan);
        LanDhcpConfig lan = model->lanConfigs().first();
        lan.routerAddress = QStringLiteral("192.168.88.1/24");
        lan.networkAddress = QStringLiteral("192.168.88.0/24");
        lan.poolRangeStart = QStringLiteral("192.168.88.2");
        lan.poolRangeEnd = QStringLiteral("192.168.88.200");
        model->updateLan(lan);
        model->setVlanSectionEnabled(true);
        model->addVlan();
        VlanEntry vlan = model->vlans().first();
        vlan.routerAddress = QStringLiteral("192.168.20.1/24");
        vlan.networkAddress = QStringLiteral("192.168.20.0/24");
        vlan.poolRangeStart = QStringLiteral("192.168.20.10");
        vlan.poolRangeEnd = QStringLiteral("192.168.20.200");
        model->updateVlan(vlan);
        model->updateWifiNetwork(WifiNetworkConfig{QStringLiteral("wlan1"), true, QStringLiteral("Zuhause"),
                                                   QStringLiteral("lang-genug-und-sicher")});
        model->setFirewallSectionEnabled(true);
    }

    void showPages()
    {
        const QList<NetworkInterface> interfaces = SetupViewModel::configurableInterfaces(connection->interfaces());
        pages[QStringLiteral("mode")] = std::make_unique<ModeStepView>(model.get());
        pages[QStringLiteral("wan")] = std::make_unique<WanStepView>(model.get(), interfaces);
        pages[QStringLiteral("lan")] = std::make_unique<LanStepView>(model.get(), interfaces);
        pages[QStringLiteral("vlan")] = std::make_unique<VlanStepView>(model.get(), interfaces);
        pages[QStringLiteral("wifi")] = std::make_unique<WifiStepView>(model.get());
        pages[QStringLiteral("firewall")] = std::make_unique<FirewallStepView>(model.get());
        pages[QStringLiteral("review")] = std::make_unique<ReviewApplyView>(model.get(), connection->credentials());
        for (const auto &[name, shown] : pages) {
            shown->resize(800, 900);
            shown->show();
            QVERIFY2(QTest::qWaitForWindowExposed(shown.get()), qPrintable(name));
        }
    }

    // The field of the row, its hint and the page it is on.
    struct Field
    {
        QString page;
        QLineEdit *edit = nullptr;
        InvalidFieldHint *hint = nullptr;
    };

    Field field(const QString &name) const
    {
        if (name == QLatin1String("wan gateway")) {
            WanStepView *wan = page<WanStepView>(QStringLiteral("wan"));
            return {QStringLiteral("wan"), wan->staticGatewayField(), wan->gatewayHint()};
        }
        if (name == QLatin1String("lan pool end")) {
            LanAddressFields *fields = page<LanStepView>(QStringLiteral("lan"))->cards().first()->addressFields();
            return {QStringLiteral("lan"), fields->poolEndField(), fields->poolEndHint()};
        }
        if (name == QLatin1String("vlan pool start")) {
            VlanCard *card = page<VlanStepView>(QStringLiteral("vlan"))->cards().first();
            return {QStringLiteral("vlan"), card->poolStartField(), card->poolStartHint()};
        }
        const WifiStepView::RadioCard &radio = page<WifiStepView>(QStringLiteral("wifi"))->radioCards().first();
        return {QStringLiteral("wifi"), radio.password, radio.passwordHint};
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences &preferences = AppPreferences::instance();
        preferences.setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        preferences.setValue(QLatin1String(AppPreferences::professionalNetworkerEnabledKey), true);
        connection = std::make_unique<FakeRouterAccess>();
        connection->router->interfaceList = {port(QStringLiteral("ether1"), QStringLiteral("ether")),
                                             port(QStringLiteral("bridge"), QStringLiteral("bridge")),
                                             port(QStringLiteral("ether2"), QStringLiteral("ether")),
                                             port(QStringLiteral("wlan1"), QStringLiteral("wlan"))};
        connection->connectTo(QStringLiteral("192.0.2.1"));
        model = std::make_unique<SetupViewModel>(*connection, BackupService());
    }

    void cleanup()
    {
        pages.clear();
        model.reset();
        connection.reset();
    }

    void aKeystrokeStirsOnlyItsOwnPage_data()
    {
        QTest::addColumn<QString>("field");
        // What the field reads before the keystroke: invalid, with its hint.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");

        QTest::newRow("internet: the gateway") << "wan gateway" << "203.0.113." << "1";
        QTest::newRow("LAN: the pool's end") << "lan pool end" << "192.168.88." << "9";
        QTest::newRow("VLAN: the pool's start") << "vlan pool start" << "192.168.20." << "9";
        QTest::newRow("Wi-Fi: the password") << "wifi password" << "1234567" << "8";
    }

    void aKeystrokeStirsOnlyItsOwnPage()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, key);
        fillIn();
        showPages();
        QVERIFY(settled());
        const Field typed = this->field(field);
        QVERIFY(typed.edit->isVisible());
        // The field as it was left: its hint shows and "Weiter" is closed.
        typed.edit->setFocus();
        typed.edit->selectAll();
        QTest::keyClick(typed.edit, Qt::Key_Delete);
        QTest::keyClicks(typed.edit, before);
        QVERIFY(typed.hint->isVisible());
        QPushButton *next = pages.at(typed.page)->navigationRow()->nextButton();
        QVERIFY(!next->isEnabled());
        QVERIFY(settled());

        std::map<QString, std::unique_ptr<QSignalSpy>> refreshes;
        for (const auto &[name, shown] : pages)
            refreshes[name] = std::make_unique<QSignalSpy>(shown.get(), &SetupStepPage::refreshed);
        QTest::keyClicks(typed.edit, key);

        QCOMPARE(typed.edit->text(), before + key);
        QVERIFY(!typed.hint->isVisible());
        QVERIFY(next->isEnabled());
        QStringList stirred;
        for (const auto &[name, spy] : refreshes) {
            if (!spy->isEmpty())
                stirred << name + QLatin1Char(':') + QString::number(spy->size());
        }
        // Its own page twice: its answers, and "Weiter" as it opened; the
        // review once, for its plan; no other page.
        QStringList expected{typed.page + QStringLiteral(":2"), QStringLiteral("review:1")};
        expected.sort();
        QVERIFY2(stirred == expected, qPrintable(stirred.join(QStringLiteral(", "))));
    }
};

KESTRUNE_TEST_MAIN(TestSetupStepPage)
#include "tst_SetupStepPage.moc"
