#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Features/Setup/SetupStepPage.h"

#include <QList>
#include <QUuid>

class BlockSection;
class LanNetworkCard;
class QPushButton;

// The local networks page: one card per network of the wizard, and in
// expert mode the button that adds another. Each card shown starts the
// checks of its port.
class LanStepView : public SetupStepPage
{
    Q_OBJECT

public:
    LanStepView(SetupViewModel *viewModel, const QList<NetworkInterface> &availableInterfaces,
                QWidget *parent = nullptr);

    QString titleSource() const override { return QStringLiteral("Heimnetzwerk einrichten"); }
    QString helpAnchor() const override { return QStringLiteral("step-lan"); }

    const QList<LanNetworkCard *> &cards() const { return m_cards; }
    QPushButton *addButton() const { return m_add; }

private:
    void syncCards();
    // The cards in the view model's order, each showing its LAN.
    void showCards();

    QStringList m_interfaceNames;
    QList<LanNetworkCard *> m_cards;
    BlockSection *m_addCard;
    QPushButton *m_add;
};
