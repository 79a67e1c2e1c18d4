#pragma once

#include "Features/Shared/Style/UIDensity.h"

#include <QProxyStyle>

// The program's widget style: Fusion with controls a little smaller or
// larger according to the chosen density, and check boxes, radio buttons and
// scroll-bar handles drawn clearly enough for both appearances.
class AppStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit AppStyle(UIDensity::ControlSize controlSize);

    UIDensity::ControlSize controlSize() const { return m_controlSize; }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    // The toolbar's overflow chevrons are drawn here: Qt's own come from
    // PNG files whose reading makes Qt load every image format plugin.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    int extraHeight() const;

    UIDensity::ControlSize m_controlSize;
};
