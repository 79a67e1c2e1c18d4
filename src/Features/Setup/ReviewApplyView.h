#pragma once

#include "Core/Models/BridgeMemberPortsReport.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Features/Setup/SetupStepPage.h"

#include <QMessageBox>
#include <QPointer>

#include <optional>

class ActivityButton;
class BlockSection;
class IconLabel;
class PlannedCommandsList;
class PlannedCommandsModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class ToggleSwitch;

// The wizard's last page: which ports each network covers, every planned
// change (with its command line on request), the notes on backup and
// duration, and the run with its progress and outcome. It plans and sends
// nothing itself.
class ReviewApplyView : public SetupStepPage
{
    Q_OBJECT

public:
    ReviewApplyView(SetupViewModel *viewModel, std::optional<RouterOSCredentials> credentials,
                    QWidget *parent = nullptr);

    QString titleSource() const override { return QStringLiteral("Übersicht & Anwenden"); }
    QString helpAnchor() const override { return QStringLiteral("step-review"); }

    // "Bridge-Ports gelesen: 5 (2 ohne Bridge-/Interface-Feld übersprungen)".
    static QString bridgePortsDiagnostic(const BridgeMemberPortsReport &report, const QString &language);

    // The warning above the plan when chosen isolation is not applied.
    static QString isolationNotAppliedText(const QStringList &networks, const QString &language);

    BlockSection *networksCard() const { return m_networksCard; }
    IconLabel *isolationWarning() const { return m_isolationWarning; }
    PlannedCommandsModel *plannedModel() const { return m_planned; }
    PlannedCommandsList *plannedList() const { return m_plannedList; }
    ToggleSwitch *detailsSwitch() const { return m_details; }
    BlockSection *runCard() const { return m_runCard; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QLabel *progressCount() const { return m_progressCount; }
    QLabel *currentStep() const { return m_currentStep; }
    QLabel *doneSteps() const { return m_doneSteps; }
    QLabel *failureLine() const { return m_failure; }
    IconLabel *successLabel() const { return m_success; }
    BlockSection *successCard() const { return m_successCard; }
    QPushButton *backButton() const { return m_back; }
    ActivityButton *applyButton() const { return m_apply; }
    QPushButton *doneButton() const { return m_done; }
    QMessageBox *errorAlert() const { return m_errorAlert.data(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The planned changes, and the ports each network of the plan covers.
    void refreshPlan(const QString &language);
    void refreshNetworks(const QString &language);
    // Scrolls the outcome of the run into view.
    void showOutcome();
    void refreshRun(const QString &language);

    std::optional<RouterOSCredentials> m_credentials;
    BlockSection *m_networksCard;
    QVBoxLayout *m_networkRows;
    QLabel *m_bridgeDiagnostic;
    PlannedCommandsModel *m_planned;
    IconLabel *m_isolationWarning;
    PlannedCommandsList *m_plannedList;
    ToggleSwitch *m_details;
    BlockSection *m_runCard;
    QLabel *m_runTitle;
    QProgressBar *m_progressBar;
    QLabel *m_currentStep;
    QLabel *m_progressCount;
    QLabel *m_doneSteps;
    QLabel *m_failure;
    IconLabel *m_success;
    BlockSection *m_successCard;
    QPushButton *m_back;
    ActivityButton *m_apply;
    QPushButton *m_done;
    QPointer<QMessageBox> m_errorAlert;
    QStringList m_networkTexts;
    bool m_wasApplying = false;
};
