#include "Features/Expert/DurationFieldEditor.h"

#include "Core/Localization/L10n.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

DurationFieldEditor::DurationFieldEditor(const QString &value, QWidget *parent)
    : QWidget(parent), m_model(value)
{
    auto *texts = new TranslatedTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    column->addLayout(row);

    using Part = DurationFieldEditorModel::Part;
    for (const Part part : DurationFieldEditorModel::parts()) {
        auto *stepper = new QSpinBox;
        // What the router reported is shown as it is, also beyond the range.
        const qint64 top = std::min<qint64>(m_model.stepMaximum(part), std::numeric_limits<int>::max());
        stepper->setRange(0, int(top));
        stepper->setValue(int(std::min<qint64>(m_model.part(part), top)));
        stepper->setAlignment(Qt::AlignRight);
        stepper->setAccelerated(true);
        appFont(stepper, AppFontStyle::body, std::nullopt, FontDesign::monospaced);
        stepper->setMinimumWidth(stepper->sizeHint().width());
        stepper->setAccessibleName(DurationFieldEditorModel::label(part));
        connect(stepper, &QSpinBox::valueChanged, this, [this, part](int number) { partEdited(part, number); });
        m_steppers.append(stepper);

        auto *label = new QLabel(DurationFieldEditorModel::label(part));
        label->setTextFormat(Qt::PlainText);
        appFont(label, AppFontStyle::caption2);
        TextTone::set(label, TextTone::secondary);
        label->setAlignment(Qt::AlignHCenter);

        auto *control = new QVBoxLayout;
        control->setSpacing(2);
        control->addWidget(stepper);
        control->addWidget(label);
        row->addLayout(control);
    }
    row->addStretch(1);

    m_keptValue = captionLabel(TextTone::secondary);
    column->addWidget(m_keptValue);
    texts->onRetranslate([this](const QString &language) {
        m_keptValue->setText(L10n::t(QStringLiteral("Bleibt so, bis du hier etwas änderst. Wert vom Router:"), language)
                             + QLatin1Char(' ') + m_model.value());
    });
    m_keptValue->setVisible(m_model.keepsUnreadableValue());
}

QSpinBox *DurationFieldEditor::stepper(DurationFieldEditorModel::Part part) const
{
    return m_steppers.at(DurationFieldEditorModel::parts().indexOf(part));
}

void DurationFieldEditor::partEdited(DurationFieldEditorModel::Part part, int number)
{
    const bool changed = m_model.setPart(part, number);
    m_keptValue->setVisible(m_model.keepsUnreadableValue());
    if (changed)
        Q_EMIT valueChanged(m_model.value());
}
