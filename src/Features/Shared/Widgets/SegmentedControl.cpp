#include "Features/Shared/Widgets/SegmentedControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

SegmentedControl::SegmentedControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void SegmentedControl::setOptions(const QList<Option> &options)
{
    const std::optional<QString> value = currentValue();
    m_options = options;
    m_current = -1;
    if (value)
        setCurrentValue(*value);
    updateGeometry();
    update();
}

void SegmentedControl::setCurrentValue(const QString &value)
{
    m_current = -1;
    for (int index = 0; index < m_options.size(); ++index) {
        if (m_options.at(index).value == value)
            m_current = index;
    }
    update();
}

std::optional<QString> SegmentedControl::currentValue() const
{
    if (m_current < 0 || m_current >= m_options.size())
        return std::nullopt;
    return m_options.at(m_current).value;
}

void SegmentedControl::activate(int index)
{
    if (index < 0 || index >= m_options.size())
        return;
    m_current = index;
    update();
    Q_EMIT activated(m_options.at(index).value);
}

int SegmentedControl::padding() const { return std::max(10, fontMetrics().height() * 3 / 4); }

QList<int> SegmentedControl::segmentWidths() const
{
    QList<int> widths;
    const QFontMetrics metrics = fontMetrics();
    for (const Option &option : m_options)
        widths.append(metrics.horizontalAdvance(option.text) + 2 * padding());
    return widths;
}

QSize SegmentedControl::sizeHint() const
{
    int width = 0;
    for (int segment : segmentWidths())
        width += segment;
    const int controlHeight = style()->sizeFromContents(QStyle::CT_PushButton, nullptr,
                                                        QSize(10, fontMetrics().height()), this)
                                  .height();
    return {width + 2, std::max(controlHeight, fontMetrics().height() + 10)};
}

QSize SegmentedControl::minimumSizeHint() const { return sizeHint(); }

int SegmentedControl::segmentAt(const QPoint &point) const
{
    const QList<int> widths = segmentWidths();
    int total = 0;
    for (int width : widths)
        total += width;
    if (total <= 0)
        return -1;
    // Segments share any extra width in proportion to their natural width.
    const double factor = double(width() - 2) / total;
    double x = 1;
    for (int index = 0; index < widths.size(); ++index) {
        const double next = x + widths.at(index) * factor;
        if (point.x() >= x && point.x() < next)
            return index;
        x = next;
    }
    return -1;
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = palette();
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 7;

    QPainterPath outline;
    outline.addRoundedRect(frame, radius, radius);
    painter.fillPath(outline, pal.color(QPalette::Button));

    const QList<int> widths = segmentWidths();
    int total = 0;
    for (int width : widths)
        total += width;
    const double factor = total > 0 ? double(width() - 2) / total : 1.0;
    double x = 1;
    for (int index = 0; index < widths.size(); ++index) {
        const double w = widths.at(index) * factor;
        const QRectF segment(x, 1, w, height() - 2);
        const bool selected = index == m_current;
        if (selected || index == m_pressed) {
            QPainterPath fill;
            fill.addRoundedRect(segment.adjusted(1.5, 1.5, -1.5, -1.5), radius - 2, radius - 2);
            QColor color = pal.color(QPalette::Highlight);
            if (!selected)
                color.setAlphaF(0.18f);
            if (!isEnabled())
                color = pal.color(QPalette::Disabled, QPalette::Mid);
            painter.fillPath(fill, color);
        } else if (index > 0 && index - 1 != m_current) {
            painter.setPen(QPen(pal.color(QPalette::Mid), 1));
            painter.drawLine(QPointF(x, 6), QPointF(x, height() - 6));
        }
        painter.setPen(selected ? pal.color(QPalette::HighlightedText)
                                : pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                            QPalette::ButtonText));
        painter.drawText(segment, Qt::AlignCenter, m_options.at(index).text);
        x += w;
    }
    painter.setPen(QPen(pal.color(QPalette::Mid), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    if (hasFocus()) {
        painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    m_pressed = segmentAt(event->position().toPoint());
    update();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent *event)
{
    const int released = segmentAt(event->position().toPoint());
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (released >= 0 && released == pressed)
        activate(released);
}

void SegmentedControl::keyPressEvent(QKeyEvent *event)
{
    if (m_options.isEmpty())
        return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Left)
        activate(m_current <= 0 ? 0 : m_current - 1);
    else if (event->key() == Qt::Key_Right)
        activate(std::min(int(m_options.size()) - 1, m_current + 1));
    else
        QWidget::keyPressEvent(event);
}

void SegmentedControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
}
