#pragma once

#include <QColor>

// A colour with one value for light windows and one for dark windows, each
// with its own opacity; resolved each time it is drawn.
class PastelColor
{
public:
    constexpr PastelColor(quint32 lightRgb, quint32 darkRgb, double lightAlpha = 1.0,
                          double darkAlpha = 1.0)
        : m_light(lightRgb), m_dark(darkRgb), m_lightAlpha(lightAlpha), m_darkAlpha(darkAlpha)
    {
    }

    QColor resolved(bool dark) const;

    // The program's palette, rows 1 to 25: column and edge colours of the
    // network overview (1-13), block tints of the menu categories (14-24)
    // and the device list's green (25).
    static PastelColor paletteRow(int row);

private:
    quint32 m_light;
    quint32 m_dark;
    double m_lightAlpha;
    double m_darkAlpha;
};
