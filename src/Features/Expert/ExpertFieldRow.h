#pragma once

#include "Core/Models/RouterOSFieldSchema.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class DataVolumeFieldEditor;
class DurationFieldEditor;
class ExpertViewModel;
class InfoButton;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

// The row of one schema field in the item form: its label and the editor
// for its kind, bound to the view model's form value under the field's key.
// Pickers start with "–" (the empty value), are never written by being
// filled, and show a stored value that is not among their choices without
// adding it. Secret fields are masked, with a button to show them.
class ExpertFieldRow : public QWidget
{
    Q_OBJECT

public:
    ExpertFieldRow(ExpertViewModel *viewModel, const RouterOSFieldSchema &field, QWidget *parent = nullptr);

    const RouterOSFieldSchema &field() const { return m_field; }
    // The choices of a picker after "–", as offered now.
    const QStringList &choices() const { return m_choices; }
    // Follows the view model: pick lists that arrived, and values set
    // elsewhere (the hotspot upload fills "html-directory"). The duration and
    // data-volume editors read their value once and are left alone.
    void refresh();
    // Whether an editor refuses what was typed (save must wait).
    bool hasProblem() const;

    QLabel *label() const { return m_label; }
    QComboBox *picker() const { return m_picker; }
    QLineEdit *textField() const { return m_text; }
    QAbstractButton *toggle() const { return m_toggle; }
    QAbstractButton *revealButton() const { return m_reveal; }
    DurationFieldEditor *durationEditor() const { return m_duration; }
    DataVolumeFieldEditor *dataVolumeEditor() const { return m_dataVolume; }

Q_SIGNALS:
    // The user changed the value (not emitted while the row is filled).
    void edited(const QString &key);
    void problemChanged();

private:
    QStringList currentChoices() const;
    void showPickerValue();
    void write(const QString &value);

    QPointer<ExpertViewModel> m_viewModel;
    RouterOSFieldSchema m_field;
    QStringList m_choices;
    QLabel *m_label = nullptr;
    QComboBox *m_picker = nullptr;
    QLineEdit *m_text = nullptr;
    QAbstractButton *m_toggle = nullptr;
    QAbstractButton *m_reveal = nullptr;
    DurationFieldEditor *m_duration = nullptr;
    DataVolumeFieldEditor *m_dataVolume = nullptr;
    InfoButton *m_info = nullptr;
};
