#pragma once

#include "Core/Models/ApplyProgress.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QVBoxLayout;

// The progress of a change of several steps (a restore, a factory reset,
// package changes): while it runs, a bar with the current step and
// "completed / total"; afterwards the finished steps with a check mark and
// the failed one in red.
class ApplyProgressBlock : public QWidget
{
    Q_OBJECT

public:
    explicit ApplyProgressBlock(QWidget *parent = nullptr);

    void showProgress(const ApplyProgress &progress, bool running, const QString &language);
    // Whether the finished part names the failed step; for screens that show
    // it elsewhere. On by default.
    void setShowsFailedStep(bool shows) { m_showsFailedStep = shows; }

    QProgressBar *bar() const { return m_bar; }
    QLabel *currentStepLabel() const { return m_current; }
    QLabel *countLabel() const { return m_count; }
    // The finished steps as shown, in order.
    QStringList doneStepTexts() const;
    // "Fehlgeschlagen bei: …", or empty.
    QString failedStepText() const;

private:
    QWidget *m_running;
    QProgressBar *m_bar;
    QLabel *m_current;
    QLabel *m_count;
    QWidget *m_finished;
    QVBoxLayout *m_steps;
    QLabel *m_failed;
    QStringList m_shownSteps;
    QString m_shownLanguage;
    bool m_showsFailedStep = true;
};
