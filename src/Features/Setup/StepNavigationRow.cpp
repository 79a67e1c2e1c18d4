#include "Features/Setup/StepNavigationRow.h"

#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QPushButton>

StepNavigationRow::StepNavigationRow(RouterOSMenuCategory category, bool showsBack, QWidget *parent)
    : BlockSection(category, static_cast<QWidget *>(nullptr), parent), m_texts(new TranslatedTexts(this)),
      m_next(new QPushButton)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (showsBack) {
        m_back = new QPushButton;
        m_texts->bind(m_back, QStringLiteral("Zurück"));
        connect(m_back, &QPushButton::clicked, this, &StepNavigationRow::backClicked);
        row->addWidget(m_back, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    m_texts->bind(m_next, QStringLiteral("Weiter"));
    connect(m_next, &QPushButton::clicked, this, &StepNavigationRow::nextClicked);
    row->addWidget(m_next, 0, Qt::AlignVCenter);
    contentLayout()->addLayout(row);
}

void StepNavigationRow::setNextEnabled(bool enabled) { m_next->setEnabled(enabled); }
