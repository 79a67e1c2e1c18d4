#pragma once

#include "Core/Models/BridgeRejoinPlan.h"
#include "Features/Expert/LanTools/LanToolPage.h"

#include <QPointer>

class BlockSection;
class InterfacePicker;
class QLabel;
#include <QMessageBox>
class RejoinBridgeViewModel;

// The page of "Port in Bridge einfügen": the free port and the bridge to
// pick, what will be removed from the port first (every filter rule named
// by its chain, interfaces and comment), a warning when this program's own
// connection may run over the port, a confirmation before anything is
// removed, and the run with its outcome.
class RejoinBridgeView : public LanToolPage
{
    Q_OBJECT

public:
    explicit RejoinBridgeView(RejoinBridgeViewModel *viewModel, QWidget *parent = nullptr);

    RejoinBridgeViewModel *viewModel() const { return m_viewModel; }
    QLabel *loadErrorLine() const { return m_loadError; }
    BlockSection *selectionCard() const { return m_selection; }
    QLabel *noPortLine() const { return m_noPort; }
    InterfacePicker *portPicker() const { return m_port; }
    InterfacePicker *bridgePicker() const { return m_bridge; }
    QWidget *planReadingLine() const { return m_reading; }
    QLabel *planErrorLine() const { return m_planError; }
    BlockSection *planCard() const { return m_planCard; }
    QLabel *planLines() const { return m_planLines; }
    QLabel *connectionWarningLine() const { return m_connectionWarning; }
    // The confirmation open now, if any.
    QMessageBox *confirmation() const { return m_confirmation.data(); }

    // The plan card's lines: each removal's summary, a filter rule's removal
    // followed by the rule as the router lists it.
    static QStringList planLineTexts(const BridgeRejoinPlan &plan, const QString &language);

protected:
    void refreshTool(Part part, const QString &language) override;
    bool canPressAction() const override;
    void pressAction() override;
    void startLoading() override;

private:
    // The free ports and bridges with the chosen pair.
    void refreshChoices();
    RejoinBridgeViewModel *m_viewModel;
    QLabel *m_loadError;
    BlockSection *m_selection;
    QLabel *m_noPort;
    QWidget *m_pickers;
    InterfacePicker *m_port;
    InterfacePicker *m_bridge;
    QWidget *m_reading;
    QLabel *m_planError;
    BlockSection *m_planCard;
    QLabel *m_planLines;
    QLabel *m_connectionWarning;
    QPointer<QMessageBox> m_confirmation;
};
