#include "Features/Shared/Widgets/BusyIndicator.h"

#include <QPainter>

BusyIndicator::BusyIndicator(Size size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Secondary unless a tone says otherwise (TextTone::set).
    setForegroundRole(QPalette::PlaceholderText);
    m_timer.setInterval(stepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + stepDegrees) % 360;
        update();
    });
}

QSize BusyIndicator::sizeHint() const
{
    const int side = m_size == Size::small ? 12 : 16;
    return {side, side};
}

QPixmap BusyIndicator::frame(int side, const QColor &color, int angle, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = qMax(1.5, side / 8.0);
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const qreal inset = width / 2 + 0.5;
    const QRectF box(inset, inset, side - 2 * inset, side - 2 * inset);
    // Qt counts angles anticlockwise in sixteenths of a degree.
    painter.drawArc(box, -angle * 16, 270 * 16);
    return pixmap;
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = qMin(width(), height());
    const QPixmap pixmap = frame(side, palette().color(foregroundRole()), m_angle, devicePixelRatioF());
    painter.drawPixmap((width() - side) / 2, (height() - side) / 2, pixmap);
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
