#include "Features/Shared/Widgets/BlockLabeledRow.h"

#include "Features/Shared/Style/TextTone.h"

#include <QHBoxLayout>
#include <QLabel>

BlockLabeledRow::BlockLabeledRow(QWidget *label, QWidget *value, QWidget *parent)
    : QWidget(parent), m_label(label), m_value(value)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *valueText = qobject_cast<QLabel *>(value);
    // A control sits centred beside its label; two texts share their top line.
    if (auto *text = qobject_cast<QLabel *>(label)) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | (valueText ? Qt::AlignTop : Qt::AlignVCenter));
    }
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout->addWidget(label, 1);
    layout->addSpacing(12);
    if (auto *text = valueText) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignRight | Qt::AlignTop);
        TextTone::set(text, TextTone::secondary);
        layout->addWidget(value, 1, Qt::AlignTop);
    } else {
        layout->addWidget(value, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
}
