#pragma once

class QWidget;

// Colours of short texts: help lines in the secondary colour, warnings in
// orange, errors in red, success in green. They follow the light or dark
// appearance (see TextTone::refresh).
namespace TextTone {

enum Tone { primary, secondary, warning, error, success };

void set(QWidget *widget, Tone tone);
// Applies the tone stored by set() again, for the current appearance.
void refresh(QWidget *widget);

} // namespace TextTone
