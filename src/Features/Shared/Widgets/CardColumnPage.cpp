#include "Features/Shared/Widgets/CardColumnPage.h"

#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

CardColumnPage::CardColumnPage(RouterOSMenuCategory category, QWidget *parent)
    : QWidget(parent), m_category(category), m_texts(new TranslatedTexts(this)), m_scroll(new QScrollArea)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(14);
    m_column->addStretch(1);
    m_scroll->setWidget(content);
    outer->addWidget(m_scroll);
}

void CardColumnPage::addToColumn(QWidget *widget)
{
    // Before the closing stretch.
    m_column->insertWidget(m_column->count() - 1, widget);
}

BlockSection *CardColumnPage::addCard(QWidget *header)
{
    auto *card = new BlockSection(m_category, header);
    addToColumn(card);
    return card;
}

BlockSection *CardColumnPage::addCard(const QString &headerSource)
{
    auto *card = new BlockSection(m_category, QString());
    m_texts->bind(card->headerLabel(), headerSource);
    addToColumn(card);
    return card;
}
