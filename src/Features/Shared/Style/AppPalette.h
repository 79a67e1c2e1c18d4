#pragma once

#include <QPalette>

// The program's light and dark palettes. Every text colour reaches a
// contrast of 4.5:1 on the backgrounds it is drawn on (3:1 when disabled);
// the accent ("Highlight") carries white titles, accent-coloured text uses
// "Link".
namespace AppPalette {

QPalette light();
QPalette dark();

bool isDark(const QPalette &palette);
// The outline of check boxes, radio buttons and a switch that is off: 3:1
// against the window and against fields.
QColor controlBorder(bool dark);
// The handle of a scroll bar: 3:1 against the groove the style draws it in,
// darker (lighter in the dark appearance) under the pointer and again while
// dragged; faint when the bar is disabled.
enum class ScrollHandle { rest, hovered, pressed, disabled };
QColor scrollBarHandle(bool dark, ScrollHandle state);
// Whether the application currently draws in its dark appearance.
bool currentIsDark();

} // namespace AppPalette
