#include "Features/Wizard/Steps/Connect/InterfaceStatusDot.h"

#include "Features/Shared/AppPalette.h"
#include "Features/Shared/NamedColor.h"

#include <QPainter>

InterfaceStatusDot::InterfaceStatusDot(bool running, QWidget *parent) : QWidget(parent), m_running(running)
{
    setFixedSize(8, 8);
}

QColor InterfaceStatusDot::color() const
{
    return m_running ? NamedColor::green.resolved(AppPalette::isDark(palette()))
                     : palette().color(QPalette::PlaceholderText);
}

void InterfaceStatusDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawEllipse(QRectF(rect()));
}
