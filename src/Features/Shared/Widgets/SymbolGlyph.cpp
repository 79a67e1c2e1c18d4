#include "Features/Shared/Widgets/SymbolGlyph.h"

#include "Features/Shared/Style/ReadableColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QPainter>

SymbolGlyph::SymbolGlyph(const QString &symbol, const QColor &color, int side, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_color(color), m_side(side)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolGlyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = std::min(width(), height());
    painter.drawPixmap((width() - side) / 2, (height() - side) / 2,
                       SymbolIcon::pixmap(m_symbol, QSize(side, side),
                                          ReadableColor::on(m_color, palette().color(QPalette::Window),
                                                            ReadableColor::symbolContrast),
                                          devicePixelRatioF()));
}
