#pragma once

#include "Features/Expert/DataVolumeFieldEditorModel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The item form's editor of a byte count: an amount, the unit MB or GB and a
// menu of presets with "Unbegrenzt". It reads the field's text once and
// reports a new text only after the user changed something. An amount it
// cannot write shows why below (hasProblem()).
class DataVolumeFieldEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DataVolumeFieldEditor(const QString &value, QWidget *parent = nullptr);

    const DataVolumeFieldEditorModel &model() const { return m_model; }
    bool hasProblem() const { return !m_model.refusal().isEmpty(); }

    QLineEdit *amountField() const { return m_amount; }
    QComboBox *unitPicker() const { return m_unit; }
    QToolButton *presetButton() const { return m_presets; }

Q_SIGNALS:
    void valueChanged(const QString &value);
    void problemChanged();

private:
    void report(bool changed, bool hadProblem);
    void showModel();

    DataVolumeFieldEditorModel m_model;
    QLineEdit *m_amount = nullptr;
    QComboBox *m_unit = nullptr;
    QToolButton *m_presets = nullptr;
    QLabel *m_refusal = nullptr;
    QLabel *m_keptValue = nullptr;
};
