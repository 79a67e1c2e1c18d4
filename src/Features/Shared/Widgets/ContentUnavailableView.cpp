#include "Features/Shared/Widgets/ContentUnavailableView.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/LargeSymbolLabel.h"
#include "Features/Shared/Style/TextTone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>


ContentUnavailableView::ContentUnavailableView(const QString &symbol, QWidget *parent)
    : QWidget(parent), m_title(new QLabel), m_description(new QLabel)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch(1);
    layout->addWidget(new LargeSymbolLabel(symbol, 48), 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    appFont(m_title, AppFontStyle::title2, QFont::DemiBold);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_description->setMaximumWidth(360);
    TextTone::set(m_description, TextTone::secondary);
    // Without an alignment of its own the wrapping text gets the height it needs.
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(m_description, 100);
    centred->addStretch(1);
    layout->addLayout(centred);
    layout->addStretch(1);
}
