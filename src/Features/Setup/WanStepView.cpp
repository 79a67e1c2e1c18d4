#include "Features/Setup/WanStepView.h"

#include "Core/Models/InputValidation.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Glossary/TermInfo.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/InterfacePicker.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

WanStepView::WanStepView(SetupViewModel *viewModel, const QList<NetworkInterface> &availableInterfaces,
                         QWidget *parent)
    : SetupStepPage(viewModel, RouterOSMenuCategory::routing, parent), m_port(new InterfacePicker),
      m_modes(new QButtonGroup(this)), m_address(SetupFields::textField()),
      m_addressHint(new InvalidFieldHint(InvalidFieldHint::ipv4WithPrefixMessage())),
      m_gateway(SetupFields::textField()), m_gatewayHint(new InvalidFieldHint(InvalidFieldHint::ipv4Message())),
      m_username(SetupFields::textField()), m_password(SetupFields::textField())
{
    // The port and the way the router logs in at the provider.
    auto *portHeader = new TermSectionHeader(QString(), GlossaryTerm::wan);
    texts().bind(portHeader->titleLabel(), QStringLiteral("Internet-Anschluss"));
    BlockSection *portCard = addCard(portHeader);
    QStringList names;
    for (const NetworkInterface &interface : availableInterfaces)
        names << interface.name;
    m_port->setNames(names);
    portCard->addWidget(SetupFields::row(texts(), QStringLiteral("Anschluss (Port)"), m_port,
                                         QStringLiteral("Der Netzwerkport, über den dein Router mit dem Internet "
                                                        "verbunden ist (z.B. das Kabel zu deinem Modem oder deiner "
                                                        "Anschlussdose)."),
                                         GlossaryTerm::port));
    connect(m_port, &InterfacePicker::picked, this,
            [this](const QString &name) { this->viewModel()->setWanField(&WanConfig::interfaceName, name); });

    auto *modes = new QWidget;
    auto *modesLayout = new QVBoxLayout(modes);
    modesLayout->setContentsMargins(0, 0, 0, 0);
    modesLayout->setSpacing(4);
    for (const WanConnectionMode mode : WanConnectionModes::all()) {
        auto *button = new QRadioButton;
        texts().bind(button, WanConnectionModes::title(mode));
        m_modes->addButton(button, int(mode));
        modesLayout->addWidget(button);
    }
    portCard->addWidget(SetupFields::row(texts(), QStringLiteral("Verbindungsart"), modes,
                                         QStringLiteral("Wie sich der Router beim Internetanbieter anmeldet. "
                                                        "\"Automatisch (DHCP)\" passt für die meisten "
                                                        "Kabel-/Glasfaseranschlüsse.")));
    connect(m_modes, &QButtonGroup::idClicked, this,
            [this](int id) { this->viewModel()->setWanMode(WanConnectionMode(id)); });

    // DHCP needs nothing more.
    m_dhcpCard = addCard();
    QLabel *dhcpText = helpLine(texts(), QStringLiteral("Der Router bezieht seine Internetadresse automatisch von "
                                                        "deinem Anbieter. Für die meisten Kabel-/Glasfaser-Anschlüsse "
                                                        "die richtige Wahl."));
    appFont(dhcpText, AppFontStyle::body);
    m_dhcpCard->addWidget(termInfo(dhcpText, GlossaryTerm::dhcp));

    auto *staticHeader = new TermSectionHeader(QString(), GlossaryTerm::staticIP);
    texts().bind(staticHeader->titleLabel(), QStringLiteral("Statische Adresse"));
    m_staticCard = addCard(staticHeader);
    m_staticCard->addWidget(SetupFields::withHint(
        SetupFields::row(texts(), QStringLiteral("IP-Adresse (z.B. 203.0.113.5/24)"), m_address,
                         QStringLiteral("Die feste IP-Adresse, die dir dein Anbieter zugewiesen hat, inklusive "
                                        "Netzmaske (die Zahl nach dem /, z.B. /24)."),
                         GlossaryTerm::prefix),
        m_addressHint));
    m_staticCard->addWidget(SetupFields::withHint(
        SetupFields::row(texts(), QStringLiteral("Gateway (z.B. 203.0.113.1)"), m_gateway,
                         QStringLiteral("Die Adresse des nächsten Geräts Richtung Internet — steht meist in den "
                                        "Unterlagen deines Anbieters."),
                         GlossaryTerm::gateway),
        m_gatewayHint));
    connect(m_address, &QLineEdit::textEdited, this,
            [this](const QString &text) { this->viewModel()->setWanField(&WanConfig::staticAddress, text); });
    connect(m_gateway, &QLineEdit::textEdited, this,
            [this](const QString &text) { this->viewModel()->setWanField(&WanConfig::staticGateway, text); });

    auto *pppoeHeader = new TermSectionHeader(QString(), GlossaryTerm::pppoe);
    texts().bind(pppoeHeader->titleLabel(), QStringLiteral("PPPoE-Zugangsdaten"));
    m_pppoeCard = addCard(pppoeHeader);
    m_pppoeCard->addWidget(SetupFields::row(texts(), QStringLiteral("Benutzername"), m_username,
                                            QStringLiteral("Zugangsdaten von deinem Internetanbieter für die Einwahl "
                                                           "(z.B. bei DSL-Anschlüssen).")));
    m_password->setEchoMode(QLineEdit::Password);
    m_pppoeCard->addWidget(SetupFields::row(texts(), QStringLiteral("Passwort"), m_password,
                                            QStringLiteral("Das zum Benutzernamen gehörende Passwort von deinem "
                                                           "Internetanbieter.")));
    m_pppoeCard->addWidget(helpLine(texts(), QStringLiteral("Diese Zugangsdaten bekommst du von deinem "
                                                            "Internetanbieter (z.B. Telekom, Vodafone).")));
    connect(m_username, &QLineEdit::textEdited, this,
            [this](const QString &text) { this->viewModel()->setWanField(&WanConfig::pppoeUsername, text); });
    connect(m_password, &QLineEdit::textEdited, this,
            [this](const QString &text) { this->viewModel()->setWanField(&WanConfig::pppoePassword, text); });

    addNavigationRow();
    follow({&SetupViewModel::wanChanged}, [this] { showAnswers(); });
    followValidation(&SetupViewModel::wanStepValidChanged, &SetupViewModel::wanStepIsValid);
}

QString WanStepView::gatewayOutsideSubnetMessage()
{
    return QStringLiteral("Das Gateway liegt nicht im Netz der IP-Adresse oben. Das ist ungewöhnlich — prüfe die "
                          "Angaben deines Anbieters.");
}

void WanStepView::showAnswers()
{
    const WanConfig &wan = viewModel()->wanConfig();
    m_port->setCurrentName(wan.interfaceName);
    if (QAbstractButton *button = m_modes->button(int(wan.mode)); button && !button->isChecked())
        button->setChecked(true);
    m_dhcpCard->setVisible(wan.mode == WanConnectionMode::dhcpClient);
    m_staticCard->setVisible(wan.mode == WanConnectionMode::staticIP);
    m_pppoeCard->setVisible(wan.mode == WanConnectionMode::pppoe);
    SetupFields::showText(m_address, wan.staticAddress);
    SetupFields::showText(m_gateway, wan.staticGateway);
    SetupFields::showText(m_username, wan.pppoeUsername);
    SetupFields::showText(m_password, wan.pppoePassword);
    m_addressHint->setInvalid(!wan.staticAddress.isEmpty() && !InputValidation::isIPv4WithPrefix(wan.staticAddress));
    // A gateway outside the address's subnet is unusual, not impossible: it warns, and "Weiter" stays.
    const bool gatewayOutside = !wan.hasInvalidStaticGateway() && wan.staticGatewayOutsideSubnet();
    m_gatewayHint->setMessage(gatewayOutside ? gatewayOutsideSubnetMessage() : InvalidFieldHint::ipv4Message());
    m_gatewayHint->setWarning(gatewayOutside);
    m_gatewayHint->setInvalid(wan.hasInvalidStaticGateway() || gatewayOutside);
}
