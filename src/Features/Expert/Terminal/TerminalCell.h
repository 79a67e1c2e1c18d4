#pragma once

#include <QtGlobal>

// One character cell of the terminal, as compact as the scroll-back needs:
// the character, its width, its attributes and its two colours.
struct TerminalCell
{
    // How a colour is given: the terminal's own colour, one of the 256
    // indexed colours, or red, green and blue.
    enum class ColorKind : quint8 { standard, indexed, rgb };

    struct Color
    {
        ColorKind kind = ColorKind::standard;
        quint8 red = 0; // the index for an indexed colour
        quint8 green = 0;
        quint8 blue = 0;

        static Color indexedColor(quint8 index) { return {ColorKind::indexed, index, 0, 0}; }
        static Color rgbColor(quint8 r, quint8 g, quint8 b) { return {ColorKind::rgb, r, g, b}; }
        bool operator==(const Color &other) const = default;
    };

    enum Attribute : quint8 {
        bold = 1 << 0,
        italic = 1 << 1,
        underline = 1 << 2,
        strike = 1 << 3,
        reverse = 1 << 4,
    };

    char32_t character = 0; // 0: an empty cell, drawn as a blank
    quint8 width = 1;       // 2 for a wide character; 0 for the cell it covers
    quint8 attributes = 0;
    Color foreground;
    Color background;

    bool has(Attribute attribute) const { return (attributes & attribute) != 0; }
    bool operator==(const TerminalCell &other) const = default;
};
