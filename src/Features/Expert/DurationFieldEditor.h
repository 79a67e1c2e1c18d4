#pragma once

#include "Features/Expert/DurationFieldEditorModel.h"

#include <QList>
#include <QWidget>

class QLabel;
class QSpinBox;

// The item form's editor of a RouterOS duration: four step controls for
// days, hours, minutes and seconds. It reads the field's text once and
// reports a new text only after the user changed a part.
class DurationFieldEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DurationFieldEditor(const QString &value, QWidget *parent = nullptr);

    const DurationFieldEditorModel &model() const { return m_model; }
    QSpinBox *stepper(DurationFieldEditorModel::Part part) const;

Q_SIGNALS:
    void valueChanged(const QString &value);

private:
    void partEdited(DurationFieldEditorModel::Part part, int number);

    DurationFieldEditorModel m_model;
    QList<QSpinBox *> m_steppers;
    QLabel *m_keptValue = nullptr;
};
