#include "Features/Setup/LanStepView.h"

#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Setup/LanNetworkCard.h"
#include "Features/Setup/SetupViewModel.h"
#include "Features/Setup/StepNavigationRow.h"

#include <QPushButton>
#include <QVBoxLayout>

LanStepView::LanStepView(SetupViewModel *viewModel, const QList<NetworkInterface> &availableInterfaces,
                         QWidget *parent)
    : SetupStepPage(viewModel, RouterOSMenuCategory::ipAddressing, parent), m_add(new QPushButton)
{
    for (const NetworkInterface &interface : availableInterfaces)
        m_interfaceNames << interface.name;
    m_addCard = addCard();
    texts().bind(m_add, QStringLiteral("Weiteres LAN-Netzwerk hinzufügen"));
    connect(m_add, &QPushButton::clicked, viewModel, &SetupViewModel::addLan);
    m_addCard->contentLayout()->addWidget(m_add, 0, Qt::AlignLeft);
    addNavigationRow();
    syncCards();
    follow({&SetupViewModel::lansChanged, &SetupViewModel::modeChanged, &SetupViewModel::portConflictsChanged,
            &SetupViewModel::existingLanNetworksChanged},
           [this] { showCards(); });
    follow({&SetupViewModel::modeChanged},
           [this] { m_addCard->setVisible(this->viewModel()->mode() == SetupMode::expert); });
    followValidation(&SetupViewModel::lanStepValidChanged, &SetupViewModel::lanStepIsValid);
}

void LanStepView::syncCards()
{
    QList<QUuid> ids;
    for (const LanDhcpConfig &lan : viewModel()->lanConfigs())
        ids << lan.id;
    QList<QUuid> shown;
    for (const LanNetworkCard *card : std::as_const(m_cards))
        shown << card->lanId();
    if (ids == shown)
        return;

    QList<LanNetworkCard *> kept;
    QList<QUuid> added;
    for (LanNetworkCard *card : std::as_const(m_cards)) {
        if (ids.contains(card->lanId()))
            kept << card;
        else
            card->deleteLater();
    }
    QList<LanNetworkCard *> cards;
    for (const QUuid &id : ids) {
        const auto existing = std::find_if(kept.cbegin(), kept.cend(),
                                           [&id](const LanNetworkCard *card) { return card->lanId() == id; });
        if (existing != kept.cend()) {
            cards << *existing;
        } else {
            cards << new LanNetworkCard(viewModel(), id, m_interfaceNames);
            added << id;
        }
    }
    // The cards stand in the view model's order, above the add button.
    for (int i = 0; i < cards.size(); ++i) {
        column()->insertWidget(i, cards.at(i));
        cards.at(i)->show();
    }
    m_cards = cards;
    for (LanNetworkCard *card : std::as_const(m_cards))
        card->refresh();
    // A card put on screen checks its port.
    for (const QUuid &id : std::as_const(added))
        viewModel()->startLanChecks(id);
}

void LanStepView::showCards()
{
    syncCards();
    for (LanNetworkCard *card : std::as_const(m_cards))
        card->refresh();
}
