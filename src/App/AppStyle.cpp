#include "App/AppStyle.h"

#include "Features/Shared/Style/AppPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace {

// A double chevron pointing right (or down), in the text colour.
QIcon chevronIcon(bool down, const QColor &color)
{
    QIcon icon;
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (down) {
            painter.translate(side, 0);
            painter.rotate(90);
        }
        painter.scale(side / 16.0, side / 16.0);
        QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        for (const double x : {4.0, 8.5}) {
            QPainterPath chevron;
            chevron.moveTo(x, 4.5);
            chevron.lineTo(x + 3.5, 8);
            chevron.lineTo(x, 11.5);
            painter.drawPath(chevron);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

AppStyle::AppStyle(UIDensity::ControlSize controlSize)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_controlSize(controlSize)
{
}

int AppStyle::extraHeight() const
{
    switch (m_controlSize) {
    case UIDensity::ControlSize::small: return -3;
    case UIDensity::ControlSize::regular: return 2;
    case UIDensity::ControlSize::large: return 8;
    }
    return 0;
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                 const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
    case CT_PushButton:
        result.rwidth() += extraHeight() * 2;
        result.rheight() += extraHeight();
        break;
    case CT_ComboBox:
    case CT_LineEdit:
    case CT_SpinBox:
    case CT_ToolButton:
    case CT_TabBarTab:
        result.rheight() += extraHeight();
        break;
    default:
        break;
    }
    return result;
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return QProxyStyle::pixelMetric(metric, option, widget) + extraHeight() / 2;
    case PM_ToolBarIconSize:
    case PM_SmallIconSize:
        return QProxyStyle::pixelMetric(metric, option, widget) + (extraHeight() > 2 ? 2 : 0);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion derives the outline from the window colour, which leaves it
    // next to invisible on a dark window.
    const QPalette &palette = option->palette;
    const bool enabled = option->state & State_Enabled;
    const bool on = option->state & (State_On | State_NoChange);
    const bool dark = AppPalette::isDark(palette);
    QColor border = AppPalette::controlBorder(dark);
    QColor fill = palette.color(QPalette::Active, QPalette::Base);
    QColor mark = palette.color(QPalette::Active, QPalette::HighlightedText);
    if (on) {
        fill = palette.color(QPalette::Active, QPalette::Highlight);
        border = fill;
    }
    if (!enabled) {
        fill = palette.color(QPalette::Disabled, QPalette::Window);
        border = palette.color(QPalette::Disabled, QPalette::WindowText);
        mark = border;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(border, 1));
    painter->setBrush(fill);
    if (element == PE_IndicatorRadioButton) {
        painter->drawEllipse(box);
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            const qreal dot = box.width() * 0.4;
            painter->drawEllipse(QRectF(box.center() - QPointF(dot / 2, dot / 2), QSizeF(dot, dot)));
        }
    } else {
        painter->drawRoundedRect(box, 3, 3);
        if (option->state & State_NoChange) {
            painter->setPen(QPen(mark, 1.8, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(QPointF(box.left() + box.width() * 0.25, box.center().y()),
                              QPointF(box.right() - box.width() * 0.25, box.center().y()));
        } else if (on) {
            QPainterPath check;
            check.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
            check.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
            check.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.28);
            painter->setPen(QPen(mark, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(check);
        }
    }
    painter->restore();
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                  const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)
        || proxy()->styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion fills the handle with nearly the groove's own colour: in the
    // light appearance one could hardly see that a list scrolls, or where
    // in it one is. Fusion still draws the groove and the arrows; the handle
    // is a solid rounded bar in the palette's handle colour.
    QStyleOptionSlider withoutHandle = *bar;
    withoutHandle.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &withoutHandle, painter, widget);

    const QRect slider = proxy()->subControlRect(control, bar, SC_ScrollBarSlider, widget);
    if (slider.isEmpty())
        return;
    const bool onHandle = bar->activeSubControls & SC_ScrollBarSlider;
    auto state = AppPalette::ScrollHandle::rest;
    if (!(bar->state & State_Enabled))
        state = AppPalette::ScrollHandle::disabled;
    else if (onHandle && (bar->state & State_Sunken))
        state = AppPalette::ScrollHandle::pressed;
    else if (onHandle && (bar->state & State_MouseOver))
        state = AppPalette::ScrollHandle::hovered;
    // Clear of the groove's edge line (left or top) and of the arrows.
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRectF handle = horizontal ? QRectF(slider).adjusted(1, 3, -1, -2) : QRectF(slider).adjusted(3, 1, -2, -1);
    const qreal radius = std::min(3.0, std::min(handle.width(), handle.height()) / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppPalette::scrollBarHandle(AppPalette::isDark(bar->palette), state));
    painter->drawRoundedRect(handle, radius, radius);
    painter->restore();
}

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                             const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
        const QPalette palette = option ? option->palette : widget ? widget->palette() : standardPalette();
        return chevronIcon(standardIcon == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
