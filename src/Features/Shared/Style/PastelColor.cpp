#include "Features/Shared/Style/PastelColor.h"

#include <array>

QColor PastelColor::resolved(bool dark) const
{
    const quint32 rgb = dark ? m_dark : m_light;
    QColor color = QColor::fromRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    color.setAlphaF(float(dark ? m_darkAlpha : m_lightAlpha));
    return color;
}

PastelColor PastelColor::paletteRow(int row)
{
    static constexpr std::array<PastelColor, 25> palette{{
        {0x9DBEF0, 0x7FA3D9},
        {0x9ED9D4, 0x72B8B2},
        {0xC9B6EC, 0xA592CF},
        {0xF7C99B, 0xD9A678},
        {0xF2A7B4, 0xD9808F},
        {0x6E69D8, 0xA9A6F2},
        {0x3A9FC0, 0x86D3EA},
        {0xD0609B, 0xF2A3CB},
        {0x2E9E94, 0x7FD6CE},
        {0x8A6BCB, 0xC2ADEE},
        {0xD7843A, 0xF2BE85},
        {0xD5596F, 0xF29AAA},
        {0xB8961F, 0xEDD57A},
        {0xCDEEDC, 0x3F5F4F, 0.4, 0.25},
        {0xD3E2F8, 0x3C5370, 0.4, 0.25},
        {0xE3D9F6, 0x51466E, 0.4, 0.25},
        {0xCFEDEA, 0x3A6461, 0.4, 0.25},
        {0xF8D5DB, 0x6E3C46, 0.4, 0.25},
        {0xFAE3CB, 0x6E5438, 0.4, 0.25},
        {0xECE6D7, 0x5A5547, 0.4, 0.25},
        {0xF7EEC4, 0x675E34, 0.4, 0.25},
        {0xF1DAEE, 0x644160, 0.4, 0.25},
        {0xE6E1F7, 0x4E4870, 0.4, 0.25},
        {0xD4EEF4, 0x3B5E68, 0.4, 0.25},
        {0xB5E3B5, 0x86C486},
    }};
    Q_ASSERT(row >= 1 && row <= int(palette.size()));
    return palette.at(std::size_t(qBound(1, row, int(palette.size())) - 1));
}
