#include "Features/Shared/Glossary/TermInfo.h"

#include "Features/Shared/Glossary/TermInfoButton.h"

#include <QHBoxLayout>

QWidget *termInfo(QWidget *view, GlossaryTerm term)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 0, Qt::AlignVCenter);
    layout->addWidget(new TermInfoButton(term, false), 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return row;
}
