#include "Features/Wizard/Steps/Setup/SetupFields.h"

#include "Features/Shared/TranslatedTexts.h"
#include "Features/Wizard/Steps/Connect/DetailRow.h"

#include <QLabel>
#include <QLineEdit>

QLineEdit *SetupFields::textField()
{
    auto *field = new QLineEdit;
    field->setMaximumWidth(260);
    field->setMinimumWidth(200);
    return field;
}

void SetupFields::showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

QWidget *SetupFields::row(TranslatedTexts &texts, const QString &label, QWidget *control, const QString &toolTip,
                          std::optional<GlossaryTerm> term)
{
    QLabel *title = texts.label(label);
    if (!toolTip.isEmpty()) {
        texts.bindToolTip(title, toolTip);
        texts.bindToolTip(control, toolTip);
    }
    return detailRow(title, control, term);
}
