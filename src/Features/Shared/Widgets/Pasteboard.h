#pragma once

#include <QString>

namespace Pasteboard {

// Clears the clipboard and puts `text` on it as plain text.
void copyPlainText(const QString &text);

} // namespace Pasteboard
