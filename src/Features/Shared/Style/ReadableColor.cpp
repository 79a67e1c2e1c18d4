#include "Features/Shared/Style/ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

QColor mixed(const QColor &color, const QColor &towards, double amount)
{
    return QColor::fromRgbF(float(color.redF() + (towards.redF() - color.redF()) * amount),
                            float(color.greenF() + (towards.greenF() - color.greenF()) * amount),
                            float(color.blueF() + (towards.blueF() - color.blueF()) * amount), color.alphaF());
}

} // namespace

double ReadableColor::contrast(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColor::on(const QColor &color, const QColor &background, double minimumContrast)
{
    if (contrast(color, background) >= minimumContrast)
        return color;
    const QColor towards = luminance(background) > 0.4 ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(color, towards, step / 20.0);
        if (contrast(candidate, background) >= minimumContrast)
            return candidate;
    }
    return mixed(color, towards, 1.0);
}
