#include "Features/Shared/Widgets/ApplyProgressBlock.h"

#include "Core/Localization/L10n.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/TextTone.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QVBoxLayout *stack(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return layout;
}

} // namespace

ApplyProgressBlock::ApplyProgressBlock(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_running = new QWidget;
    QVBoxLayout *running = stack(m_running);
    m_bar = new QProgressBar;
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(8);
    running->addWidget(m_bar);
    m_current = captionLabel(TextTone::secondary);
    running->addWidget(m_current);
    m_count = captionLabel(TextTone::secondary);
    running->addWidget(m_count);
    layout->addWidget(m_running);

    m_finished = new QWidget;
    QVBoxLayout *finished = stack(m_finished);
    auto *steps = new QWidget;
    m_steps = stack(steps);
    finished->addWidget(steps);
    m_failed = captionLabel(TextTone::error);
    finished->addWidget(m_failed);
    layout->addWidget(m_finished);
}

void ApplyProgressBlock::showProgress(const ApplyProgress &progress, bool running, const QString &language)
{
    m_running->setVisible(running);
    m_finished->setVisible(!running);
    if (running) {
        // The bar counts in whole steps; an empty run still draws a bar.
        m_bar->setRange(0, int(qMax<qint64>(progress.total, 1)));
        m_bar->setValue(int(qMin(progress.completed, qMax<qint64>(progress.total, 1))));
        m_current->setVisible(progress.currentStep.has_value());
        if (progress.currentStep)
            m_current->setText(L10n::t(*progress.currentStep, language));
        m_count->setText(QString::number(progress.completed) + QStringLiteral(" / ")
                         + QString::number(progress.total));
        return;
    }
    if (progress.doneSteps != m_shownSteps || language != m_shownLanguage) {
        m_shownSteps = progress.doneSteps;
        m_shownLanguage = language;
        while (QLayoutItem *item = m_steps->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const QString &step : progress.doneSteps) {
            auto *line = new IconLabel(QStringLiteral("checkmark.circle"), L10n::t(step, language));
            appFont(line->textLabel(), AppFontStyle::caption);
            line->setWordWrap(true);
            m_steps->addWidget(line);
        }
    }
    m_failed->setVisible(m_showsFailedStep && progress.failedStep.has_value());
    if (progress.failedStep)
        m_failed->setText(L10n::t(QStringLiteral("Fehlgeschlagen bei:"), language) + QLatin1Char(' ')
                          + L10n::t(*progress.failedStep, language));
}

QStringList ApplyProgressBlock::doneStepTexts() const
{
    QStringList texts;
    for (int index = 0; index < m_steps->count(); ++index) {
        if (auto *line = qobject_cast<IconLabel *>(m_steps->itemAt(index)->widget()))
            texts.append(line->text());
    }
    return texts;
}

QString ApplyProgressBlock::failedStepText() const
{
    return m_failed->isVisibleTo(this) ? m_failed->text() : QString();
}
