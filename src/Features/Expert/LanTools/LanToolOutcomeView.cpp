#include "Features/Expert/LanTools/LanToolOutcomeView.h"

#include "Core/Localization/L10n.h"
#include "Features/Expert/LanTools/LanToolViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Style/TextTone.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *textLine(std::optional<AppFontStyle> style, TextTone::Tone tone)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (style)
        appFont(label, *style);
    TextTone::set(label, tone);
    return label;
}

} // namespace

LanToolOutcomeView::LanToolOutcomeView(RouterOSMenuCategory category, Texts texts, QWidget *parent)
    : QWidget(parent), m_texts(std::move(texts)), m_runCard(new BlockSection(category, QString())),
      m_bar(new QProgressBar), m_currentStep(textLine(AppFontStyle::caption, TextTone::secondary)),
      m_count(textLine(AppFontStyle::caption, TextTone::secondary)), m_doneCard(new BlockSection(category, QString())),
      m_doneSteps(textLine(AppFontStyle::caption, TextTone::primary)), m_errors(new QWidget), m_error(textLine(std::nullopt, TextTone::error)),
      m_failedStep(textLine(AppFontStyle::caption, TextTone::error)), m_success(new IconLabel(QStringLiteral("checkmark.circle")))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);

    m_bar->setTextVisible(false);
    m_runCard->addWidget(m_bar);
    m_runCard->addWidget(m_currentStep);
    m_runCard->addWidget(m_count);
    layout->addWidget(m_runCard);

    m_doneCard->addWidget(m_doneSteps);
    layout->addWidget(m_doneCard);

    auto *errorLines = new QVBoxLayout(m_errors);
    errorLines->setContentsMargins(4, 0, 4, 0);
    errorLines->setSpacing(4);
    errorLines->addWidget(m_error);
    errorLines->addWidget(m_failedStep);
    layout->addWidget(m_errors);

    m_success->setTone(TextTone::success);
    m_success->setWordWrap(true);
    layout->addWidget(m_success);
}

void LanToolOutcomeView::showState(const LanToolViewModel &tool, const QString &language)
{
    const ApplyProgress &progress = tool.progress();
    const bool applying = tool.isApplying();

    m_runCard->setVisible(applying);
    if (applying) {
        m_runCard->headerLabel()->setText(L10n::t(m_texts.runningHeader, language));
        m_bar->setRange(0, int(std::max<qint64>(progress.total, 1)));
        m_bar->setValue(int(std::min(progress.completed, std::max<qint64>(progress.total, 1))));
        m_currentStep->setVisible(progress.currentStep.has_value());
        m_currentStep->setText(L10n::t(progress.currentStep.value_or(QString()), language));
        m_count->setText(QString::number(progress.completed) + QStringLiteral(" / ") + QString::number(progress.total));
    }

    const bool showsDone = !applying && !progress.doneSteps.isEmpty();
    m_doneCard->setVisible(showsDone);
    if (showsDone) {
        m_doneCard->headerLabel()->setText(L10n::t(tool.didApplySuccessfully() ? m_texts.doneHeader
                                                                                 : QStringLiteral("Bis zum Fehler ausgeführt"),
                                                   language));
        QStringList lines;
        lines.reserve(progress.doneSteps.size());
        for (const QString &step : progress.doneSteps)
            lines << L10n::t(step, language);
        m_doneSteps->setText(lines.join(QLatin1Char('\n')));
    }

    const std::optional<QString> &error = tool.applyError();
    m_errors->setVisible(error.has_value());
    m_error->setText(L10n::t(error.value_or(QString()), language));
    const bool showsFailedStep = error && progress.failedStep;
    m_failedStep->setVisible(showsFailedStep);
    if (showsFailedStep)
        m_failedStep->setText(L10n::t(QStringLiteral("Fehlgeschlagen bei:"), language) + QLatin1Char(' ')
                              + L10n::t(*progress.failedStep, language));

    m_success->setVisible(tool.didApplySuccessfully());
    m_success->setText(L10n::t(m_texts.successLine, language));
    setVisible(applying || showsDone || error || tool.didApplySuccessfully());
}
