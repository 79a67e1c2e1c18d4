#include "Features/Expert/ExpertFieldRow.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/DataVolumeFieldEditor.h"
#include "Features/Expert/DurationFieldEditor.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Shared/Glossary/InfoButton.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

const QString noChoice = QStringLiteral("–");
constexpr int labelWidth = 200;
constexpr int editorWidth = 320;

bool isOn(const QString &value)
{
    return value == QLatin1String("yes") || value == QLatin1String("true");
}

} // namespace

ExpertFieldRow::ExpertFieldRow(ExpertViewModel *viewModel, const RouterOSFieldSchema &field, QWidget *parent)
    : QWidget(parent), m_viewModel(viewModel), m_field(field)
{
    auto *texts = new TranslatedTexts(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_label = texts->label(field.label);
    m_label->setFixedWidth(labelWidth);
    m_label->setWordWrap(true);
    row->addWidget(m_label);
    const QString value = viewModel->formValue(field.key);

    using Type = RouterOSFieldSchema::Kind::Type;
    switch (field.kind.type()) {
    case Type::enumPick:
    case Type::menuItemPick:
    case Type::interfacePick: {
        m_picker = new QComboBox;
        m_picker->setMinimumContentsLength(14);
        m_picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_picker->setFixedWidth(editorWidth);
        m_picker->setAccessibleName(field.key);
        refresh();
        // activated only: filling the picker must write nothing.
        connect(m_picker, &QComboBox::activated, this, [this](int index) {
            write(index <= 0 ? QString() : m_choices.value(index - 1));
        });
        row->addWidget(m_picker);
        break;
    }
    case Type::text:
    case Type::integer: {
        m_text = new QLineEdit(value);
        m_text->setFixedWidth(editorWidth);
        m_text->setAccessibleName(field.key);
        if (RouterOSCommand::isSecretArgument(field.key)) {
            m_text->setEchoMode(QLineEdit::Password);
            auto *reveal = new QToolButton;
            reveal->setCheckable(true);
            reveal->setAutoRaise(true);
            reveal->setIcon(SymbolIcon::icon(QStringLiteral("eye")));
            const auto showState = [this, reveal](const QString &language) {
                const bool shown = reveal->isChecked();
                m_text->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
                reveal->setIcon(SymbolIcon::icon(shown ? QStringLiteral("eye.slash") : QStringLiteral("eye")));
                reveal->setToolTip(L10n::t(shown ? QStringLiteral("Verbergen") : QStringLiteral("Anzeigen"), language));
            };
            texts->onRetranslate(showState);
            connect(reveal, &QToolButton::toggled, this, [showState] { showState(AppPreferences::instance().language()); });
            m_reveal = reveal;
        }
        connect(m_text, &QLineEdit::textEdited, this, [this](const QString &text) { write(text); });
        row->addWidget(m_text);
        if (m_reveal)
            row->addWidget(m_reveal);
        break;
    }
    case Type::boolean: {
        auto *toggle = new ToggleSwitch;
        toggle->setCheckable(true);
        toggle->setChecked(isOn(value));
        toggle->setAccessibleName(field.key);
        connect(toggle, &QAbstractButton::clicked, this, [this](bool on) {
            write(on ? QStringLiteral("yes") : QStringLiteral("no"));
        });
        m_toggle = toggle;
        row->addWidget(toggle);
        break;
    }
    case Type::duration:
        row->addStretch(1);
        m_duration = new DurationFieldEditor(value);
        connect(m_duration, &DurationFieldEditor::valueChanged, this, &ExpertFieldRow::write);
        row->addWidget(m_duration);
        break;
    case Type::dataVolume:
        row->addStretch(1);
        m_dataVolume = new DataVolumeFieldEditor(value);
        connect(m_dataVolume, &DataVolumeFieldEditor::valueChanged, this, &ExpertFieldRow::write);
        connect(m_dataVolume, &DataVolumeFieldEditor::problemChanged, this, &ExpertFieldRow::problemChanged);
        row->addWidget(m_dataVolume);
        break;
    }

    if (!field.help.isEmpty()) {
        m_info = new InfoButton(QString(), QString());
        texts->onRetranslate([this](const QString &language) {
            m_info->setContent(L10n::t(m_field.label, language), L10n::t(m_field.help, language));
        });
        row->addWidget(m_info, 0, Qt::AlignVCenter);
    }
    if (m_picker || m_text || m_toggle)
        row->addStretch(1);
}

bool ExpertFieldRow::hasProblem() const
{
    return m_dataVolume && m_dataVolume->hasProblem();
}

QStringList ExpertFieldRow::currentChoices() const
{
    using Type = RouterOSFieldSchema::Kind::Type;
    switch (m_field.kind.type()) {
    case Type::enumPick: return m_field.kind.options();
    case Type::menuItemPick: return m_viewModel->crossReferenceOptions().value(m_field.kind.menuPath());
    case Type::interfacePick: return m_viewModel->liveInterfaceNames();
    default: return {};
    }
}

void ExpertFieldRow::refresh()
{
    if (!m_viewModel)
        return;
    const QString value = m_viewModel->formValue(m_field.key);
    if (m_text && !m_text->hasFocus() && m_text->text() != value)
        m_text->setText(value);
    if (m_toggle && m_toggle->isChecked() != isOn(value))
        m_toggle->setChecked(isOn(value));
    if (!m_picker)
        return;
    const QStringList choices = currentChoices();
    if (choices == m_choices && m_picker->count() == choices.size() + 1) {
        showPickerValue();
        return;
    }
    m_choices = choices;
    const QSignalBlocker blocker(m_picker);
    m_picker->clear();
    m_picker->addItem(noChoice);
    m_picker->addItems(m_choices);
    showPickerValue();
}

void ExpertFieldRow::showPickerValue()
{
    const QString value = m_viewModel->formValue(m_field.key);
    const QSignalBlocker blocker(m_picker);
    if (value.isEmpty()) {
        m_picker->setCurrentIndex(0);
        return;
    }
    const qsizetype index = m_choices.indexOf(value);
    if (index >= 0) {
        m_picker->setCurrentIndex(int(index) + 1);
        return;
    }
    // A value the choices do not hold is shown, never added.
    m_picker->setPlaceholderText(value);
    m_picker->setCurrentIndex(-1);
}

void ExpertFieldRow::write(const QString &value)
{
    if (!m_viewModel)
        return;
    const bool changed = m_viewModel->formValue(m_field.key) != value
                         || !m_viewModel->formValues().contains(m_field.key);
    m_viewModel->setFormValue(m_field.key, value);
    if (m_picker)
        showPickerValue();
    if (changed)
        Q_EMIT edited(m_field.key);
}
