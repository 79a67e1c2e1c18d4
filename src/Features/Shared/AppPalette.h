#pragma once

#include <QPalette>

// The program's light and dark palettes.
namespace AppPalette {

QPalette light();
QPalette dark();

bool isDark(const QPalette &palette);
// Whether the application currently draws in its dark appearance.
bool currentIsDark();

} // namespace AppPalette
