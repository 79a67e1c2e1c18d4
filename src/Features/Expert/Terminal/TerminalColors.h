#pragma once

#include <QColor>
#include <QPalette>

#include <array>

// The colours the terminal draws with: its own foreground and background,
// the cursor and selection, and the 256 indexed colours of xterm. The 16
// basic colours have a light and a dark set, so that coloured output stays
// readable on either background.
class TerminalColors
{
public:
    // For a window drawn with `palette`; `dark` picks the basic colours.
    static TerminalColors forPalette(const QPalette &palette, bool dark);

    QColor foreground;
    QColor background;
    QColor cursor;
    QColor selection;
    std::array<QColor, 256> indexed;

    bool isDark() const { return m_dark; }

private:
    bool m_dark = false;
};
