#include "Features/Expert/ExpertTreeConnector.h"

#include <QPainter>

ExpertTreeConnector::ExpertTreeConnector(Shape shape, bool flag, QWidget *parent)
    : QWidget(parent), m_shape(shape), m_flag(flag)
{
    setFixedWidth(18);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ExpertTreeConnector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor color = palette().color(QPalette::PlaceholderText);
    color.setAlphaF(0.6);
    painter.setPen(QPen(color, 1));
    const qreal x = 5.5;
    const qreal middle = height() / 2.0;
    if (m_shape == Shape::line) {
        if (m_flag)
            painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        return;
    }
    painter.drawLine(QPointF(x, 0), QPointF(x, m_flag ? middle : height()));
    painter.drawLine(QPointF(x, middle), QPointF(width(), middle));
}
