#include "Features/Shared/Widgets/DetailRow.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/UnknownValue.h"
#include "Features/Shared/Widgets/BlockLabeledRow.h"
#include "Features/Shared/Glossary/TermInfoButton.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget *detailRow(QLabel *label, QWidget *value, std::optional<GlossaryTerm> term)
{
    auto *row = new BlockLabeledRow(label, value);
    if (!term)
        return row;
    auto *withButton = new QWidget;
    auto *layout = new QHBoxLayout(withButton);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(row, 1);
    layout->addWidget(new TermInfoButton(*term, false), 0, Qt::AlignVCenter);
    return withButton;
}

QWidget *valueRow(QLabel *label, QLabel *value, std::optional<GlossaryTerm> term)
{
    QWidget *row = detailRow(label, value, term);
    label->setWordWrap(false);
    return row;
}

QLabel *routerValueLabel()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString shownRouterValue(const QString &value, const QString &language)
{
    return value == unknownValue() ? L10n::t(value, language) : value;
}
