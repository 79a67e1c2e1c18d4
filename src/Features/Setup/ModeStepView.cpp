#include "Features/Setup/ModeStepView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Glossary/GlossaryTermsRow.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/SegmentedControl.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"

#include <QLabel>

namespace {

const QString simpleValue = QStringLiteral("simple");
const QString expertValue = QStringLiteral("expert");

} // namespace

ModeStepView::ModeStepView(SetupViewModel *viewModel, QWidget *parent)
    : SetupStepPage(viewModel, RouterOSMenuCategory::tools, parent), m_picker(new SegmentedControl)
{
    m_pickerCard = addCard();
    m_pickerCard->addWidget(SetupFields::row(texts(), QStringLiteral("Modus"), m_picker));
    connect(m_picker, &SegmentedControl::activated, this, [this](const QString &value) {
        this->viewModel()->setMode(value == expertValue ? SetupMode::expert : SetupMode::simple);
    });
    texts().onRetranslate([this](const QString &language) {
        m_picker->setOptions({{L10n::t(QStringLiteral("Einfach"), language), simpleValue},
                              {L10n::t(QStringLiteral("Experte"), language), expertValue}});
    });

    m_simple = addCard();
    QLabel *simpleText = texts().label(QStringLiteral(
        "Grundeinrichtung: Internetverbindung (WAN), ein Heimnetzwerk (LAN) mit DHCP, WLAN und ein fest aktivierter "
        "Firewall-Grundschutz."));
    simpleText->setWordWrap(true);
    m_simple->addWidget(simpleText);
    m_simple->addWidget(helpLine(texts(), QStringLiteral("Kein VLAN, keine mehreren getrennten Netzwerke, keine "
                                                         "Netzwerk-Isolation — für später jederzeit über den "
                                                         "Expertenmodus nachrüstbar.")));
    m_simple->addWidget(new GlossaryTermsRow({GlossaryTerm::wan, GlossaryTerm::lan, GlossaryTerm::dhcp,
                                              GlossaryTerm::wlan, GlossaryTerm::firewall, GlossaryTerm::vlan,
                                              GlossaryTerm::isolation}));

    m_expert = addCard();
    QLabel *expertText = texts().label(QStringLiteral(
        "Voller Zugriff: mehrere LAN-Interfaces mit je eigenem DHCP-Server, VLANs, Netzwerk-Isolation zwischen "
        "Netzwerken, und alle Firewall-Optionen."));
    expertText->setWordWrap(true);
    TextTone::set(expertText, TextTone::secondary);
    m_expert->addWidget(expertText);
    m_expert->addWidget(new GlossaryTermsRow({GlossaryTerm::lan, GlossaryTerm::interface, GlossaryTerm::dhcp,
                                              GlossaryTerm::vlan, GlossaryTerm::isolation, GlossaryTerm::firewall}));

    addNavigationRow(false);

    AppPreferences::instance().onChange(AppPreferences::professionalNetworkerEnabled, this, [this] {
        forceSimpleModeUnlessEnabled();
        showMode();
    });
    follow({&SetupViewModel::modeChanged}, [this] { showMode(); });
}

bool ModeStepView::expertFunctionsEnabled()
{
    return AppPreferences::instance().get(AppPreferences::professionalNetworkerEnabled);
}

void ModeStepView::forceSimpleModeUnlessEnabled()
{
    if (!expertFunctionsEnabled() && viewModel()->mode() != SetupMode::simple)
        viewModel()->setMode(SetupMode::simple);
}

void ModeStepView::showEvent(QShowEvent *event)
{
    SetupStepPage::showEvent(event);
    forceSimpleModeUnlessEnabled();
}

void ModeStepView::showMode()
{
    const bool expert = viewModel()->mode() == SetupMode::expert;
    m_pickerCard->setVisible(expertFunctionsEnabled());
    m_picker->setCurrentValue(expert ? expertValue : simpleValue);
    m_simple->setVisible(!expert);
    m_expert->setVisible(expert);
}
