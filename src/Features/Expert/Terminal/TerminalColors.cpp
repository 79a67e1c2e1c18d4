#include "Features/Expert/Terminal/TerminalColors.h"

namespace {

// Black, red, green, yellow, blue, magenta, cyan, white; then the bright ones.
constexpr std::array<unsigned, 16> lightBasics{
    0x1D1F21u, 0xC4291Fu, 0x2A7F2Au, 0x946F00u, 0x1F5BC6u, 0x9E3796u, 0x12807Fu, 0x8A8F96u,
    0x5E636Bu, 0xDE3B33u, 0x379E37u, 0xB08400u, 0x3A74DCu, 0xBA4CBAu, 0x189C9Cu, 0xB4B8BEu,
};
constexpr std::array<unsigned, 16> darkBasics{
    0x3B3F45u, 0xF0524Fu, 0x6CC24Au, 0xE5C07Bu, 0x5C9DEDu, 0xC678DDu, 0x56B6C2u, 0xD0D0D0u,
    0x6B7078u, 0xFF6E6Bu, 0x8FD16Bu, 0xF5D58Cu, 0x82B8FFu, 0xDE95F0u, 0x7FD7E0u, 0xFFFFFFu,
};

} // namespace

TerminalColors TerminalColors::forPalette(const QPalette &palette, bool dark)
{
    TerminalColors colors;
    colors.m_dark = dark;
    colors.background = palette.color(QPalette::Active, QPalette::Base);
    colors.foreground = palette.color(QPalette::Active, QPalette::Text);
    colors.cursor = colors.foreground;
    colors.selection = palette.color(QPalette::Active, QPalette::Highlight);
    colors.selection.setAlphaF(dark ? 0.55f : 0.35f);

    const auto &basics = dark ? darkBasics : lightBasics;
    for (int index = 0; index < 16; ++index)
        colors.indexed[index] = QColor::fromRgb(basics[index]);
    // The 6x6x6 colour cube and the 24 greys, as xterm has them.
    static constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
    for (int index = 16; index < 232; ++index) {
        const int cube = index - 16;
        colors.indexed[index] = QColor(levels[cube / 36], levels[cube / 6 % 6], levels[cube % 6]);
    }
    for (int index = 232; index < 256; ++index) {
        const int grey = 8 + (index - 232) * 10;
        colors.indexed[index] = QColor(grey, grey, grey);
    }
    return colors;
}
