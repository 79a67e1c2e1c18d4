#pragma once

#include "Features/Setup/SetupStepPage.h"

class BlockSection;
class BusyIndicator;
class IconLabel;
class QLabel;
class ToggleSwitch;

// The firewall page: the basic firewall (always on in the simple wizard,
// a switch in the expert one), the rules the router has already, and the
// networks that will be isolated.
class FirewallStepView : public SetupStepPage
{
    Q_OBJECT

public:
    explicit FirewallStepView(SetupViewModel *viewModel, QWidget *parent = nullptr);

    QString titleSource() const override;
    QString helpAnchor() const override { return QStringLiteral("step-firewall"); }

    ToggleSwitch *sectionSwitch() const { return m_section; }
    BlockSection *existingRulesCard() const { return m_existingCard; }
    BlockSection *isolatedCard() const { return m_isolatedCard; }
    QLabel *filterCount() const { return m_filterCount; }
    QLabel *natCount() const { return m_natCount; }
    QLabel *ownRulesWarning() const { return m_ownRulesWarning; }
    QLabel *countsError() const { return m_countsError; }
    BusyIndicator *countsProgress() const { return m_progress; }
    QLabel *isolatedNames() const { return m_isolatedNames; }
    IconLabel *cutConnectionWarning() const { return m_cutConnection; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The switch (expert wizard) or the note that the firewall is always on.
    void showMode();
    // The switch's state and what the plan's firewall means for the other answers.
    void showSection();
    // What the router has already.
    void showRuleCounts();

    QWidget *m_switchRow;
    ToggleSwitch *m_section;
    QLabel *m_alwaysOn;
    IconLabel *m_cutConnection;
    BlockSection *m_existingCard;
    BusyIndicator *m_progress;
    QWidget *m_countRows;
    QLabel *m_filterCount;
    QLabel *m_natCount;
    QLabel *m_ownRulesWarning;
    QLabel *m_countsError;
    BlockSection *m_isolatedCard;
    QLabel *m_isolatedNames;
    bool m_expertTitle = false;
};
