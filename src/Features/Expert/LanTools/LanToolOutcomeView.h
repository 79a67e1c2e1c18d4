#pragma once

#include "Core/Models/RouterOSMenuCategory.h"

#include <QString>
#include <QWidget>

class BlockSection;
class IconLabel;
class LanToolViewModel;
class QLabel;
class QProgressBar;

// The run and the outcome of a LAN tool's change, between the tool's form
// and its button: while it runs, a card with the bar, the current step and
// the count; afterwards the card of the finished steps, the error with the
// failed step, or the success line. Step texts and errors are German
// source texts, shown in the current language.
class LanToolOutcomeView : public QWidget
{
    Q_OBJECT

public:
    struct Texts
    {
        QString runningHeader; // "Wird eingefügt"
        QString doneHeader;    // after a success: "Das wurde ausgeführt"
        QString successLine;   // "Port in Bridge eingefügt."
    };

    LanToolOutcomeView(RouterOSMenuCategory category, Texts texts, QWidget *parent = nullptr);

    // Shows the tool's state in `language`; hidden while there is nothing to show.
    void showState(const LanToolViewModel &tool, const QString &language);

    BlockSection *runCard() const { return m_runCard; }
    QProgressBar *progressBar() const { return m_bar; }
    QLabel *currentStep() const { return m_currentStep; }
    QLabel *count() const { return m_count; }
    BlockSection *doneCard() const { return m_doneCard; }
    QLabel *doneSteps() const { return m_doneSteps; }
    QLabel *errorLine() const { return m_error; }
    QLabel *failedStepLine() const { return m_failedStep; }
    IconLabel *successLine() const { return m_success; }

private:
    Texts m_texts;
    BlockSection *m_runCard;
    QProgressBar *m_bar;
    QLabel *m_currentStep;
    QLabel *m_count;
    BlockSection *m_doneCard;
    QLabel *m_doneSteps;
    QWidget *m_errors;
    QLabel *m_error;
    QLabel *m_failedStep;
    IconLabel *m_success;
};
