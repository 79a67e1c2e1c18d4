#include "App/AppStyle.h"

#include <QStyleFactory>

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
