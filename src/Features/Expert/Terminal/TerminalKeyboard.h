#pragma once

#include <QString>

class QKeyEvent;
struct VTerm;

// The bytes xterm sends for a key, written to the output of `terminal`:
// cursor and function keys in the terminal's current modes, Ctrl and Alt
// combinations, and typed text as UTF-8.
namespace TerminalKeyboard {

// False when the key sends nothing (a lone modifier, an unknown key).
bool press(VTerm *terminal, const QKeyEvent &event);
// Text as typed, without modifiers (an input method's result).
void type(VTerm *terminal, const QString &text);

} // namespace TerminalKeyboard
