#include "Features/Setup/WifiStepView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Glossary/TermInfo.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QString WifiStepView::passwordLengthMessage() { return QStringLiteral("Das Passwort muss 8 bis 63 Zeichen lang sein."); }

QString WifiStepView::passwordCharactersMessage()
{
    return QStringLiteral("Das Passwort darf nur Buchstaben ohne Umlaute, Ziffern, Leer- und Satzzeichen "
                          "enthalten.");
}

WifiStepView::WifiStepView(SetupViewModel *viewModel, QWidget *parent)
    : SetupStepPage(viewModel, RouterOSMenuCategory::wireless, parent)
{
    m_noWifi = addCard();
    QLabel *none = helpLine(texts(), QStringLiteral("An diesem Gerät wurde kein WLAN erkannt. Dieser Schritt wird "
                                                    "übersprungen."));
    appFont(none, AppFontStyle::body);
    m_noWifi->addWidget(none);

    m_newDriver = addCard();
    m_newDriverText = helpLine(texts(), QString());
    m_newDriver->addWidget(termInfo(m_newDriverText, GlossaryTerm::winbox));

    for (const WifiNetworkConfig &network : viewModel->wifiNetworks())
        m_radios << addRadioCard(network.interfaceName);
    addNavigationRow();
    follow({&SetupViewModel::wifiChanged}, [this] { showAnswers(); });
    followValidation(&SetupViewModel::wifiStepValidChanged, &SetupViewModel::wifiStepIsValid);
}

WifiStepView::RadioCard WifiStepView::addRadioCard(const QString &interfaceName)
{
    RadioCard radio{interfaceName, nullptr, new ToggleSwitch, new QWidget, SetupFields::textField(),
                    new InvalidFieldHint(QStringLiteral("Der Netzwerkname darf höchstens 32 Bytes lang sein.")),
                    SetupFields::textField(), new InvalidFieldHint(passwordLengthMessage())};
    auto *header = new TermSectionHeader(QString(), GlossaryTerm::wlan);
    texts().onRetranslate([header, interfaceName](const QString &language) {
        header->setTitle(L10n::t(QStringLiteral("WLAN auf"), language) + QLatin1Char(' ') + interfaceName);
    });
    radio.card = addCard(header);
    radio.card->addWidget(SetupFields::row(texts(), QStringLiteral("Aktivieren"), radio.enabled,
                                           QStringLiteral("Schaltet WLAN auf diesem Funkmodul ein und vergibt "
                                                          "Netzwerkname und Passwort.")));
    auto *fields = new QVBoxLayout(radio.fields);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(SetupFields::row(texts(), QStringLiteral("Netzwerkname (SSID)"), radio.ssid,
                                       QStringLiteral("Der Name, den Geräte in ihrer WLAN-Liste sehen und mit dem sie "
                                                      "sich verbinden."),
                                       GlossaryTerm::ssid));
    fields->addWidget(radio.ssidHint);
    radio.password->setEchoMode(QLineEdit::Password);
    fields->addWidget(SetupFields::row(texts(), QStringLiteral("Passwort (mind. 8 Zeichen)"), radio.password,
                                       QStringLiteral("Das WLAN-Passwort (WPA2). Muss mindestens 8 Zeichen lang "
                                                      "sein."),
                                       GlossaryTerm::wpa2));
    fields->addWidget(radio.passwordHint);
    radio.card->addWidget(radio.fields);

    connect(radio.enabled, &ToggleSwitch::toggled, this,
            [this, interfaceName](bool on) { viewModel()->setWifiEnabled(interfaceName, on); });
    connect(radio.ssid, &QLineEdit::textEdited, this, [this, interfaceName](const QString &text) {
        viewModel()->setWifiField(interfaceName, &WifiNetworkConfig::ssid, text);
    });
    connect(radio.password, &QLineEdit::textEdited, this, [this, interfaceName](const QString &text) {
        viewModel()->setWifiField(interfaceName, &WifiNetworkConfig::password, text);
    });
    return radio;
}

void WifiStepView::showAnswers()
{
    const QList<WifiNetworkConfig> &networks = viewModel()->wifiNetworks();
    const QList<NetworkInterface> &newDriver = viewModel()->unsupportedWifiInterfaces();
    m_noWifi->setVisible(networks.isEmpty() && newDriver.isEmpty());
    m_newDriver->setVisible(!newDriver.isEmpty());
    QStringList names;
    for (const NetworkInterface &interface : newDriver)
        names << interface.name;
    const QString language = AppPreferences::instance().language();
    m_newDriverText->setText(L10n::t(QStringLiteral("Dein Gerät nutzt den neueren RouterOS-WiFi-Treiber ("), language)
                             + names.join(QStringLiteral(", "))
                             + L10n::t(QStringLiteral("), den diese App noch nicht unterstützt. WLAN muss dafür "
                                                      "vorerst manuell über Winbox eingerichtet werden."),
                                       language));

    for (const RadioCard &radio : std::as_const(m_radios)) {
        const auto network = std::find_if(networks.cbegin(), networks.cend(), [&radio](const WifiNetworkConfig &n) {
            return n.interfaceName == radio.interfaceName;
        });
        if (network == networks.cend())
            continue;
        if (radio.enabled->isChecked() != network->enabled) {
            const QSignalBlocker blocker(radio.enabled);
            radio.enabled->setChecked(network->enabled);
        }
        radio.fields->setVisible(network->enabled);
        SetupFields::showText(radio.ssid, network->ssid);
        SetupFields::showText(radio.password, network->password);
        radio.ssidHint->setInvalid(network->hasInvalidSSID());
        const WifiNetworkConfig::PasswordProblem problem = network->passwordProblem();
        radio.passwordHint->setMessage(problem == WifiNetworkConfig::PasswordProblem::characters
                                           ? passwordCharactersMessage()
                                           : passwordLengthMessage());
        radio.passwordHint->setInvalid(network->enabled && problem != WifiNetworkConfig::PasswordProblem::none);
    }
}
