#include "Features/Shared/Style/AppPalette.h"

#include <QApplication>

namespace {

struct Colors
{
    QColor window, base, alternateBase, text, button, highlight, highlightedText, placeholder,
        light, midlight, mid, dark, shadow, link, disabledText, toolTipBase;
};

QPalette build(const Colors &c)
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? c.disabledText : c.text;
        palette.setColor(group, QPalette::Window, c.window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, c.base);
        palette.setColor(group, QPalette::AlternateBase, c.alternateBase);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, c.button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Highlight, disabled ? c.mid : c.highlight);
        // A disabled filled button falls back to the look of any disabled
        // button, its symbol included.
        palette.setColor(group, QPalette::HighlightedText, disabled ? c.disabledText : c.highlightedText);
        palette.setColor(group, QPalette::PlaceholderText, disabled ? c.disabledText : c.placeholder);
        palette.setColor(group, QPalette::Light, c.light);
        palette.setColor(group, QPalette::Midlight, c.midlight);
        palette.setColor(group, QPalette::Mid, c.mid);
        palette.setColor(group, QPalette::Dark, c.dark);
        palette.setColor(group, QPalette::Shadow, c.shadow);
        palette.setColor(group, QPalette::Link, c.link);
        palette.setColor(group, QPalette::LinkVisited, c.link);
        palette.setColor(group, QPalette::ToolTipBase, c.toolTipBase);
        palette.setColor(group, QPalette::ToolTipText, c.text);
    }
    return palette;
}

} // namespace

QPalette AppPalette::light()
{
    static const QPalette palette = build({
        QColor::fromRgb(0xF2F2F4u), QColor::fromRgb(0xFFFFFFu), QColor::fromRgb(0xF6F6F8u), QColor::fromRgb(0x1D1D1Fu), QColor::fromRgb(0xFFFFFFu),
        QColor::fromRgb(0x0A64D2u), QColor::fromRgb(0xFFFFFFu), QColor::fromRgb(0x5E5E63u), QColor::fromRgb(0xFFFFFFu), QColor::fromRgb(0xE6E6EAu),
        QColor::fromRgb(0xC7C7CCu), QColor::fromRgb(0xA1A1A6u), QColor::fromRgb(0x8E8E93u), QColor::fromRgb(0x0A64D2u), QColor::fromRgb(0x7A7A7Fu),
        QColor::fromRgb(0xFFFFFFu),
    });
    return palette;
}

QPalette AppPalette::dark()
{
    static const QPalette palette = build({
        QColor::fromRgb(0x1E1E20u), QColor::fromRgb(0x2A2A2Du), QColor::fromRgb(0x313134u), QColor::fromRgb(0xECECEEu), QColor::fromRgb(0x3A3A3Eu),
        QColor::fromRgb(0x3272D6u), QColor::fromRgb(0xFFFFFFu), QColor::fromRgb(0xA8A8AEu), QColor::fromRgb(0x55555Au), QColor::fromRgb(0x444448u),
        QColor::fromRgb(0x4C4C50u), QColor::fromRgb(0x141416u), QColor::fromRgb(0x000000u), QColor::fromRgb(0x62AEFFu), QColor::fromRgb(0x85858Au),
        QColor::fromRgb(0x2A2A2Du),
    });
    return palette;
}

bool AppPalette::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

QColor AppPalette::controlBorder(bool dark)
{
    return dark ? QColor::fromRgb(0x8A8A90u) : QColor::fromRgb(0x86868Bu);
}

QColor AppPalette::scrollBarHandle(bool dark, ScrollHandle state)
{
    switch (state) {
    case ScrollHandle::rest: return dark ? QColor::fromRgb(0x98989Eu) : QColor::fromRgb(0x808085u);
    case ScrollHandle::hovered: return dark ? QColor::fromRgb(0xB2B2B7u) : QColor::fromRgb(0x6A6A6Fu);
    case ScrollHandle::pressed: return dark ? QColor::fromRgb(0xCACACFu) : QColor::fromRgb(0x545459u);
    case ScrollHandle::disabled: return dark ? QColor::fromRgb(0x5E5E63u) : QColor::fromRgb(0xC7C7CCu);
    }
    return {};
}

bool AppPalette::currentIsDark() { return isDark(QApplication::palette()); }
