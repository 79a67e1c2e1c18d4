#include "Features/Shared/Widgets/ToggleSwitch.h"

#include "Features/Shared/Style/AppPalette.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const
{
    // Follows the control size through the style's indicator size.
    const int indicator = std::max(style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this),
                                   fontMetrics().height());
    const int height = indicator + 6;
    return {height * 9 / 5, height};
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSwitch(painter, QRectF(rect()), palette(), isChecked(), isEnabled(), hasFocus());
}

void ToggleSwitch::paintSwitch(QPainter &painter, const QRectF &rect, const QPalette &pal, bool checked,
                               bool enabled, bool focused)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect.adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor trackColor = checked ? pal.color(QPalette::Highlight) : AppPalette::controlBorder(AppPalette::isDark(pal));
    if (!enabled)
        trackColor.setAlphaF(0.5f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);

    const qreal knob = track.height() - 4;
    const qreal x = checked ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(QColor(Qt::white));
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (focused) {
        painter.setBrush(Qt::NoBrush);
        QColor focus = pal.color(QPalette::Highlight);
        focus.setAlphaF(0.5f);
        painter.setPen(QPen(focus, 2));
        painter.drawRoundedRect(track, radius, radius);
    }
    painter.restore();
}

void ToggleSwitch::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
}
