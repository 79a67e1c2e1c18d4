#include "Features/Expert/DataVolumeFieldEditor.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

DataVolumeFieldEditor::DataVolumeFieldEditor(const QString &value, QWidget *parent)
    : QWidget(parent), m_model(value)
{
    auto *texts = new TranslatedTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    column->addLayout(row);

    m_amount = new QLineEdit;
    m_amount->setFixedWidth(100);
    m_amount->setAccessibleName(QStringLiteral("amount"));
    row->addWidget(m_amount);

    m_unit = new QComboBox;
    for (const DataVolume::Unit unit : DataVolume::allUnits())
        m_unit->addItem(DataVolume::rawValue(unit));
    row->addWidget(m_unit);

    m_presets = new QToolButton;
    m_presets->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_presets);
    for (const DataVolumeFieldEditorModel::Preset &preset : DataVolumeFieldEditorModel::presets()) {
        QAction *action = menu->addAction(preset.title());
        connect(action, &QAction::triggered, this, [this, preset] {
            const bool hadProblem = hasProblem();
            const bool changed = m_model.choosePreset(preset);
            showModel();
            report(changed, hadProblem);
        });
    }
    menu->addSeparator();
    QAction *unlimited = menu->addAction(QString());
    connect(unlimited, &QAction::triggered, this, [this] {
        const bool hadProblem = hasProblem();
        const bool changed = m_model.chooseUnlimited();
        showModel();
        report(changed, hadProblem);
    });
    m_presets->setMenu(menu);
    texts->bind(m_presets, QStringLiteral("Vorgaben"));
    row->addWidget(m_presets);
    row->addStretch(1);

    m_refusal = captionLabel(TextTone::error);
    column->addWidget(m_refusal);

    m_keptValue = captionLabel(TextTone::secondary);
    column->addWidget(m_keptValue);

    texts->onRetranslate([this, unlimited](const QString &language) {
        m_amount->setPlaceholderText(L10n::t(QStringLiteral("unbegrenzt"), language));
        unlimited->setText(L10n::t(QStringLiteral("Unbegrenzt"), language));
        m_refusal->setText(L10n::t(m_model.refusal(), language));
        m_keptValue->setText(L10n::t(QStringLiteral("Bleibt so, bis du hier etwas änderst. Wert vom Router:"), language)
                             + QLatin1Char(' ') + m_model.value());
    });

    showModel();
    connect(m_amount, &QLineEdit::textEdited, this, [this](const QString &text) {
        const bool hadProblem = hasProblem();
        const bool changed = m_model.setAmount(text);
        showModel();
        report(changed, hadProblem);
    });
    // activated only: filling the picker must not write a unit.
    connect(m_unit, &QComboBox::activated, this, [this](int index) {
        const bool hadProblem = hasProblem();
        const bool changed = m_model.setUnit(DataVolume::allUnits().at(index));
        showModel();
        report(changed, hadProblem);
    });
}

void DataVolumeFieldEditor::showModel()
{
    if (m_amount->text() != m_model.amount())
        m_amount->setText(m_model.amount());
    {
        const QSignalBlocker blocker(m_unit);
        m_unit->setCurrentIndex(int(DataVolume::allUnits().indexOf(m_model.unit())));
    }
    const QString language = AppPreferences::instance().language();
    m_refusal->setText(L10n::t(m_model.refusal(), language));
    m_refusal->setVisible(hasProblem());
    m_keptValue->setVisible(m_model.keepsUnreadableValue());
}

void DataVolumeFieldEditor::report(bool changed, bool hadProblem)
{
    if (changed)
        Q_EMIT valueChanged(m_model.value());
    if (hadProblem != hasProblem())
        Q_EMIT problemChanged();
}
