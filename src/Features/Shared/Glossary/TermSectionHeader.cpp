#include "Features/Shared/Glossary/TermSectionHeader.h"

#include "Features/Shared/Glossary/TermInfoButton.h"

#include <QHBoxLayout>
#include <QLabel>

TermSectionHeader::TermSectionHeader(const QString &title, GlossaryTerm term, QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title)), m_button(new TermInfoButton(term, false))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Titles may carry an interface name from the router.
    m_title->setTextFormat(Qt::PlainText);
    layout->addWidget(m_title, 0, Qt::AlignVCenter);
    layout->addWidget(m_button, 0, Qt::AlignVCenter);
    layout->addStretch(1);
}

void TermSectionHeader::setTitle(const QString &title) { m_title->setText(title); }
