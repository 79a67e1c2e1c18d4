#include "Features/Expert/Terminal/TerminalKeyboard.h"

#include <QKeyEvent>

#include <vterm.h>

#include <optional>

namespace {

VTermModifier modifiersOf(const QKeyEvent &event)
{
    int modifiers = VTERM_MOD_NONE;
    if (event.modifiers() & Qt::ShiftModifier)
        modifiers |= VTERM_MOD_SHIFT;
    if (event.modifiers() & Qt::AltModifier)
        modifiers |= VTERM_MOD_ALT;
    if (event.modifiers() & Qt::ControlModifier)
        modifiers |= VTERM_MOD_CTRL;
    return VTermModifier(modifiers);
}

std::optional<VTermKey> specialKey(const QKeyEvent &event)
{
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Return: return VTERM_KEY_ENTER;
    case Qt::Key_Enter: return keypad ? VTERM_KEY_KP_ENTER : VTERM_KEY_ENTER;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VTERM_KEY_TAB;
    case Qt::Key_Backspace: return VTERM_KEY_BACKSPACE;
    case Qt::Key_Escape: return VTERM_KEY_ESCAPE;
    case Qt::Key_Up: return VTERM_KEY_UP;
    case Qt::Key_Down: return VTERM_KEY_DOWN;
    case Qt::Key_Left: return VTERM_KEY_LEFT;
    case Qt::Key_Right: return VTERM_KEY_RIGHT;
    case Qt::Key_Insert: return VTERM_KEY_INS;
    case Qt::Key_Delete: return VTERM_KEY_DEL;
    case Qt::Key_Home: return VTERM_KEY_HOME;
    case Qt::Key_End: return VTERM_KEY_END;
    case Qt::Key_PageUp: return VTERM_KEY_PAGEUP;
    case Qt::Key_PageDown: return VTERM_KEY_PAGEDOWN;
    default: break;
    }
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35)
        return VTermKey(VTERM_KEY_FUNCTION(event.key() - Qt::Key_F1 + 1));
    return std::nullopt;
}

// Ctrl with a key that has a control character of its own in ASCII.
std::optional<char> controlCharacter(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return char(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_At:
    case Qt::Key_2: return '\0';
    case Qt::Key_BracketLeft:
    case Qt::Key_3: return '\x1b';
    case Qt::Key_Backslash:
    case Qt::Key_4: return '\x1c';
    case Qt::Key_BracketRight:
    case Qt::Key_5: return '\x1d';
    case Qt::Key_AsciiCircum:
    case Qt::Key_6: return '\x1e';
    case Qt::Key_Underscore:
    case Qt::Key_Minus:
    case Qt::Key_7:
    case Qt::Key_Slash: return '\x1f';
    case Qt::Key_Question:
    case Qt::Key_8: return '\x7f';
    default: return std::nullopt;
    }
}

void typeText(VTerm *terminal, const QString &text)
{
    for (const char32_t character : text.toUcs4())
        vterm_keyboard_unichar(terminal, uint32_t(character), VTERM_MOD_NONE);
}

} // namespace

bool TerminalKeyboard::press(VTerm *terminal, const QKeyEvent &event)
{
    const VTermModifier modifiers = modifiersOf(event);
    if (const std::optional<VTermKey> key = specialKey(event)) {
        int sent = modifiers;
        // Backtab is Shift+Tab whether or not Qt reports the Shift.
        if (event.key() == Qt::Key_Backtab)
            sent |= VTERM_MOD_SHIFT;
        // Shift or Ctrl with Return, Backspace, Escape or Tab would become a
        // CSI u sequence that few programs read: send the plain key, as xterm does.
        if (*key == VTERM_KEY_ENTER || *key == VTERM_KEY_BACKSPACE || *key == VTERM_KEY_ESCAPE)
            sent &= VTERM_MOD_ALT;
        else if (*key == VTERM_KEY_TAB)
            sent &= VTERM_MOD_SHIFT | VTERM_MOD_ALT;
        vterm_keyboard_key(terminal, *key, VTermModifier(sent));
        return true;
    }
    // Alt sends ESC before what the key sends without it.
    const bool alt = modifiers & VTERM_MOD_ALT;
    if (modifiers & VTERM_MOD_CTRL) {
        if (const std::optional<char> control = controlCharacter(event.key())) {
            if (alt)
                vterm_keyboard_key(terminal, VTERM_KEY_ESCAPE, VTERM_MOD_NONE);
            vterm_keyboard_unichar(terminal, uint32_t(*control), VTERM_MOD_NONE);
            return true;
        }
    }
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    if (alt)
        vterm_keyboard_key(terminal, VTERM_KEY_ESCAPE, VTERM_MOD_NONE);
    typeText(terminal, text);
    return true;
}

void TerminalKeyboard::type(VTerm *terminal, const QString &text)
{
    typeText(terminal, text);
}
