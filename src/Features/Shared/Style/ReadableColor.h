#pragma once

#include <QColor>

// A colour moved towards black (on a light background) or white (on a dark
// one) just far enough to be read on that background: pale theme colours
// keep their hue but reach the contrast ratio a text or a symbol needs.
namespace ReadableColor {

// WCAG contrast ratios: 4.5 for text, 3 for symbols and lines.
constexpr double textContrast = 4.5;
constexpr double symbolContrast = 3.0;

double contrast(const QColor &first, const QColor &second);
QColor on(const QColor &color, const QColor &background, double minimumContrast = textContrast);

} // namespace ReadableColor
