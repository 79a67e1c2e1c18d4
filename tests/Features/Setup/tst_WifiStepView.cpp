#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupService.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"
#include "Features/Setup/WifiStepView.h"
#include "support/FakeRouterAccess.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

NetworkInterface port(const QString &name, const QString &type)
{
    return NetworkInterface{name, type, true, false, std::nullopt};
}

// Types `text` over the field's text as a keyboard does, also letters
// beyond ASCII, which QTest::keyClicks cannot type.
void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// The Wi-Fi page of the wizard as the user sees it: the note for a router
// without Wi-Fi, the note for the radios of the newer driver, and a card per
// radio of the older one whose hints and "Weiter" follow what is typed.
class TestWifiStepView : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeRouterAccess> connection;
    std::unique_ptr<SetupViewModel> model;
    std::unique_ptr<WifiStepView> page;

    void showPage(const QList<NetworkInterface> &interfaces)
    {
        connection->router->interfaceList = interfaces;
        connection->connectTo(QStringLiteral("192.0.2.1"));
        model = std::make_unique<SetupViewModel>(*connection, BackupService());
        page = std::make_unique<WifiStepView>(model.get());
        page->resize(800, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    QPushButton *nextButton() const { return page->navigationRow()->nextButton(); }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        connection = std::make_unique<FakeRouterAccess>();
    }

    void cleanup()
    {
        page.reset();
        model.reset();
        connection.reset();
    }

    void theCardsShowWhatTheRouterHas_data()
    {
        QTest::addColumn<QList<NetworkInterface>>("interfaces");
        QTest::addColumn<bool>("noWifi");
        QTest::addColumn<QString>("newDriverNames");
        QTest::addColumn<QStringList>("radios");

        const NetworkInterface ether = port(QStringLiteral("ether1"), QStringLiteral("ether"));
        QTest::newRow("no Wi-Fi") << QList<NetworkInterface>{ether} << true << QString() << QStringList();
        QTest::newRow("the newer driver")
            << QList<NetworkInterface>{ether, port(QStringLiteral("wifi1"), QStringLiteral("wifi")),
                                       port(QStringLiteral("wifi2"), QStringLiteral("wifi"))}
            << false << QStringLiteral("wifi1, wifi2") << QStringList();
        QTest::newRow("the older driver")
            << QList<NetworkInterface>{ether, port(QStringLiteral("wlan1"), QStringLiteral("wlan")),
                                       port(QStringLiteral("wlan2"), QStringLiteral("wlan"))}
            << false << QString() << QStringList{"wlan1", "wlan2"};
        QTest::newRow("both drivers")
            << QList<NetworkInterface>{ether, port(QStringLiteral("wlan1"), QStringLiteral("wlan")),
                                       port(QStringLiteral("wifi1"), QStringLiteral("wifi"))}
            << false << QStringLiteral("wifi1") << QStringList{"wlan1"};
    }

    void theCardsShowWhatTheRouterHas()
    {
        QFETCH(QList<NetworkInterface>, interfaces);
        QFETCH(bool, noWifi);
        QFETCH(QString, newDriverNames);
        QFETCH(QStringList, radios);
        showPage(interfaces);

        QCOMPARE(page->noWifiCard()->isVisible(), noWifi);
        if (noWifi) {
            const QStringList texts = [this] {
                QStringList result;
                for (const QLabel *label : page->noWifiCard()->findChildren<QLabel *>())
                    result << label->text();
                return result;
            }();
            QVERIFY2(texts.contains(QStringLiteral("An diesem Gerät wurde kein WLAN erkannt. Dieser Schritt wird "
                                                   "übersprungen.")),
                     qPrintable(texts.join(QStringLiteral(" | "))));
        }
        QCOMPARE(page->newDriverCard()->isVisible(), !newDriverNames.isEmpty());
        if (!newDriverNames.isEmpty()) {
            QCOMPARE(page->newDriverText()->text(),
                     QStringLiteral("Dein Gerät nutzt den neueren RouterOS-WiFi-Treiber (") + newDriverNames
                         + QStringLiteral("), den diese App noch nicht unterstützt. WLAN muss dafür vorerst manuell "
                                          "über Winbox eingerichtet werden."));
        }
        QStringList shown;
        for (const WifiStepView::RadioCard &radio : page->radioCards()) {
            shown << radio.interfaceName;
            QVERIFY(radio.card->isVisible());
            // A radio starts off: its fields are hidden.
            QVERIFY(!radio.enabled->isChecked());
            QVERIFY(!radio.fields->isVisible());
        }
        QCOMPARE(shown, radios);
        // Nothing to type in yet: the page lets the user on.
        QVERIFY(nextButton()->isEnabled());
    }

    void theHintsAndWeiterFollowTheEntries_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ssidHint");
        // Empty: no password hint.
        QTest::addColumn<QString>("passwordHint");
        QTest::addColumn<bool>("next");

        const QString name = QStringLiteral("Zuhause");
        const QString fine = QStringLiteral("lang-genug-und-sicher");
        QTest::newRow("both fine") << name << fine << false << QString() << true;
        QTest::newRow("a raw key of 64 hex digits") << name << QString(64, QLatin1Char('a')) << false << QString()
                                                    << true;
        QTest::newRow("a name of 32 bytes") << QString(32, QLatin1Char('n')) << fine << false << QString() << true;
        QTest::newRow("a name of 33 bytes") << QString(33, QLatin1Char('n')) << fine << true << QString() << false;
        // "ä" takes two bytes.
        QTest::newRow("a name of 17 umlauts") << QString(17, QChar(0xE4)) << fine << true << QString() << false;
        // Nothing typed has no hint, but nothing to send either.
        QTest::newRow("no name") << QString() << fine << false << QString() << false;
        QTest::newRow("no password") << name << QString() << false << QString() << false;
        QTest::newRow("a short password") << name << QStringLiteral("kurz") << false
                                          << WifiStepView::passwordLengthMessage() << false;
        QTest::newRow("64 characters, not hex") << name << QString(64, QLatin1Char('x')) << false
                                                << WifiStepView::passwordLengthMessage() << false;
        QTest::newRow("a password with an umlaut") << name << QStringLiteral("geheimes-wört") << false
                                                   << WifiStepView::passwordCharactersMessage() << false;
    }

    // An enabled radio with an invalid entry keeps "Weiter" closed; the
    // same entries on a radio switched off do not.
    void theHintsAndWeiterFollowTheEntries()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(bool, ssidHint);
        QFETCH(QString, passwordHint);
        QFETCH(bool, next);
        showPage({port(QStringLiteral("ether1"), QStringLiteral("ether")),
                  port(QStringLiteral("wlan1"), QStringLiteral("wlan"))});
        QCOMPARE(page->radioCards().size(), 1);
        const WifiStepView::RadioCard &radio = page->radioCards().first();

        radio.enabled->click();
        QVERIFY(radio.fields->isVisible());
        QCOMPARE(radio.password->echoMode(), QLineEdit::Password);
        typeInto(radio.ssid, ssid);
        typeInto(radio.password, password);
        QCOMPARE(model->wifiNetworks().first(), (WifiNetworkConfig{QStringLiteral("wlan1"), true, ssid, password}));

        QCOMPARE(radio.ssidHint->isVisible(), ssidHint);
        QCOMPARE(radio.ssidHint->text(), QStringLiteral("Der Netzwerkname darf höchstens 32 Bytes lang sein."));
        QCOMPARE(radio.passwordHint->isVisible(), !passwordHint.isEmpty());
        if (!passwordHint.isEmpty())
            QCOMPARE(radio.passwordHint->text(), passwordHint);
        QCOMPARE(nextButton()->isEnabled(), next);

        // Switched off, the radio asks for nothing.
        radio.enabled->click();
        QVERIFY(!radio.fields->isVisible());
        QVERIFY(nextButton()->isEnabled());
        // On again, what was typed is still there and judged as before.
        radio.enabled->click();
        QCOMPARE(radio.ssid->text(), ssid);
        QCOMPARE(radio.ssidHint->isVisible(), ssidHint);
        QCOMPARE(nextButton()->isEnabled(), next);
    }
};

KESTRUNE_TEST_MAIN(TestWifiStepView)
#include "tst_WifiStepView.moc"
