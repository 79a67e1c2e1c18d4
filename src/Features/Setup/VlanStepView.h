#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Features/Setup/SetupStepPage.h"

#include <QList>
#include <QStringList>

class QPushButton;
class ToggleSwitch;
class VlanCard;

// The VLAN page (expert wizard only): the switch for additional networks,
// one card per VLAN, and the button that adds another.
class VlanStepView : public SetupStepPage
{
    Q_OBJECT

public:
    VlanStepView(SetupViewModel *viewModel, const QList<NetworkInterface> &availableInterfaces,
                 QWidget *parent = nullptr);

    QString titleSource() const override { return QStringLiteral("Zusätzliche Netzwerke (VLAN)"); }
    QString helpAnchor() const override { return QStringLiteral("step-vlan"); }

    ToggleSwitch *sectionSwitch() const { return m_section; }
    const QList<VlanCard *> &cards() const { return m_cards; }
    QPushButton *addButton() const { return m_add; }

private:
    void syncCards();
    // The switch, and the cards while it is on.
    void showAnswers();

    QStringList m_interfaceNames;
    ToggleSwitch *m_section;
    QList<VlanCard *> m_cards;
    QPushButton *m_add;
};
