#include "Features/Setup/VlanStepView.h"

#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Forms/SetupFields.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"
#include "Features/Setup/VlanCard.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VlanStepView::VlanStepView(SetupViewModel *viewModel, const QList<NetworkInterface> &availableInterfaces,
                           QWidget *parent)
    : SetupStepPage(viewModel, RouterOSMenuCategory::interfaces, parent), m_section(new ToggleSwitch),
      m_add(new QPushButton)
{
    for (const NetworkInterface &interface : availableInterfaces)
        m_interfaceNames << interface.name;

    BlockSection *intro = addCard();
    intro->addWidget(SetupFields::row(texts(), QStringLiteral("Zusätzliches Netzwerk einrichten (VLAN, optional)"),
                                      m_section,
                                      QStringLiteral("Erstellt ein zusätzliches Netzwerk mit eigenem Adressbereich "
                                                     "und eigenem DHCP-Server."),
                                      GlossaryTerm::vlan));
    intro->addWidget(helpLine(texts(), QStringLiteral("Ein VLAN ist ein zusätzliches Netzwerk mit eigenem "
                                                      "Adressbereich — z.B. für Gäste oder smarte Geräte. Ob es vom "
                                                      "Hauptnetzwerk abgeschottet ist, legst du unten pro Netzwerk "
                                                      "über \"Von anderen Netzwerken isolieren\" fest. Wenn du "
                                                      "unsicher bist, ob du das brauchst, überspring diesen Schritt "
                                                      "einfach.")));
    connect(m_section, &ToggleSwitch::toggled, this, [this](bool on) {
        // Switched off, the entries are discarded, not kept for later.
        if (!on)
            this->viewModel()->setVlans({});
        this->viewModel()->setVlanSectionEnabled(on);
    });

    texts().bind(m_add, QStringLiteral("Weiteres Netzwerk hinzufügen"));
    connect(m_add, &QPushButton::clicked, viewModel, &SetupViewModel::addVlan);
    addToColumn(m_add);
    column()->setAlignment(m_add, Qt::AlignLeft);
    addNavigationRow();
    syncCards();
    follow({&SetupViewModel::vlansChanged}, [this] { showAnswers(); });
    followValidation(&SetupViewModel::vlanStepValidChanged, &SetupViewModel::vlanStepIsValid);
}

void VlanStepView::syncCards()
{
    QList<QUuid> ids;
    for (const VlanEntry &vlan : viewModel()->vlans())
        ids << vlan.id;
    QList<QUuid> shown;
    for (const VlanCard *card : std::as_const(m_cards))
        shown << card->vlanId();
    if (ids == shown)
        return;
    QList<VlanCard *> cards;
    for (const QUuid &id : ids) {
        const auto existing = std::find_if(m_cards.cbegin(), m_cards.cend(),
                                           [&id](const VlanCard *card) { return card->vlanId() == id; });
        cards << (existing != m_cards.cend() ? *existing : new VlanCard(viewModel(), id, m_interfaceNames));
    }
    for (VlanCard *card : std::as_const(m_cards)) {
        if (!cards.contains(card))
            card->deleteLater();
    }
    // Below the introduction, in the view model's order.
    for (int i = 0; i < cards.size(); ++i)
        column()->insertWidget(1 + i, cards.at(i));
    m_cards = cards;
}

void VlanStepView::showAnswers()
{
    const bool on = viewModel()->vlanSectionEnabled();
    if (m_section->isChecked() != on) {
        const QSignalBlocker blocker(m_section);
        m_section->setChecked(on);
    }
    syncCards();
    for (VlanCard *card : std::as_const(m_cards)) {
        card->setVisible(on);
        card->refresh();
    }
    m_add->setVisible(on);
}
