#include "App/AppStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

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

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                             const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
        const QPalette palette = option ? option->palette : widget ? widget->palette() : standardPalette();
        return chevronIcon(standardIcon == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
