#include "Features/Shared/Widgets/LargeSymbolLabel.h"

#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QEvent>

LargeSymbolLabel::LargeSymbolLabel(const QString &symbol, int side, QWidget *parent)
    : QLabel(parent), m_icon(SymbolIcon::icon(symbol, QPalette::PlaceholderText)), m_side(side)
{
    setAlignment(Qt::AlignCenter);
    // A little room around the drawing.
    setFixedSize(side + side / 8, side + side / 8);
    repaintIcon();
}

void LargeSymbolLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        repaintIcon();
}

void LargeSymbolLabel::repaintIcon() { setPixmap(m_icon.pixmap(QSize(m_side, m_side), devicePixelRatioF())); }
