#pragma once

#include "Features/Setup/SetupStepPage.h"

class BlockSection;
class SegmentedControl;

// The wizard's first page: what the guided setup does, and for users with
// the expert functions switched on the choice of the simple or the expert
// wizard. Without them it always runs the simple wizard.
class ModeStepView : public SetupStepPage
{
    Q_OBJECT

public:
    explicit ModeStepView(SetupViewModel *viewModel, QWidget *parent = nullptr);

    QString titleSource() const override { return QStringLiteral("Modus wählen"); }

    SegmentedControl *modePicker() const { return m_picker; }
    BlockSection *simpleDescription() const { return m_simple; }
    BlockSection *expertDescription() const { return m_expert; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    static bool expertFunctionsEnabled();
    // The picker (with the expert functions on) and the mode's description.
    void showMode();
    void forceSimpleModeUnlessEnabled();

    BlockSection *m_pickerCard;
    SegmentedControl *m_picker;
    BlockSection *m_simple;
    BlockSection *m_expert;
};
