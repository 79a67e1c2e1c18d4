#include "Features/Shared/Forms/SetupFields.h"

#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Widgets/DetailRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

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
    if (term)
        return detailRow(title, control, term);
    // Without a glossary button the control keeps the button's room, so
    // that the controls of a card stand in one column.
    QWidget *aligned = detailRow(title, control, GlossaryTerm::lan);
    for (TermInfoButton *button : aligned->findChildren<TermInfoButton *>()) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->hide();
    }
    return aligned;
}

QWidget *SetupFields::withHint(QWidget *row, InvalidFieldHint *hint)
{
    auto *pair = new QWidget;
    auto *layout = new QVBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(row);
    layout->addWidget(hint);
    return pair;
}
