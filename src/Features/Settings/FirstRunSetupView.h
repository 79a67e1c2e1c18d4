#pragma once

#include "Features/Settings/FirstRunSetupStep.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QScrollArea;
class TranslatedTexts;

// The first-run introduction: five steps through the most important
// preferences, shown as a sheet over the main window. Every control writes
// its preference at once. Only "Überspringen" (on every step but the last)
// and "Fertig" end it, both by calling `onFinish`; Escape and the window's
// close button do nothing. 540 points wide (wider with a larger text size)
// and as tall as its tallest step, so that no step scrolls unless the
// screen is too small for it.
class FirstRunSetupView : public QDialog
{
    Q_OBJECT

public:
    FirstRunSetupView(std::function<void()> onFinish, QWidget *parent = nullptr);

    FirstRunSetupStep step() const { return m_step; }
    void setStep(FirstRunSetupStep step);

    // Closes the sheet for good; what the presenter calls once finished.
    void dismiss();

    QLabel *counterLabel() const { return m_counter; }
    QLabel *titleLabel() const { return m_title; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *skipButton() const { return m_skip; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *finishButton() const { return m_finish; }

    // "Schritt N von 5" in the language given.
    static QString counterText(FirstRunSetupStep step, const QString &language);

    static constexpr int sheetWidth = 540;
    static constexpr int smallestHeight = 380;
    QScrollArea *scrollArea() const { return m_scroll; }

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildLanguageStep();
    QWidget *buildExpertStep();
    QWidget *buildUpdatesStep();
    QWidget *buildFinishStep();
    QWidget *stepColumn(QWidget *first);
    void showStep();
    void fitSheet();

    std::function<void()> m_onFinish;
    FirstRunSetupStep m_step = FirstRunSetupStep::language;
    bool m_dismissing = false;
    TranslatedTexts *m_texts;
    QLabel *m_counter;
    QLabel *m_title;
    QProgressBar *m_progress;
    QScrollArea *m_scroll;
    QLayout *m_header = nullptr;
    QLayout *m_footer = nullptr;
    QList<QWidget *> m_pages;
    QPushButton *m_skip;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_finish;
};
