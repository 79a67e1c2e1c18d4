#pragma once

#include <QString>

// The texts were written for a Mac: they speak of "dem Mac", "macOS" and its
// keychain. Here the program runs on Linux, so what a text says about the
// user's computer is put in this platform's words ("diesem Computer", "dem
// Schlüsselbund des Systems") when it is shown. The German texts stay the
// translation keys; this small table of phrases per language does the rest.
namespace PlatformWording {

// `text` (already in `language`) with every Mac phrase in the platform's words.
QString apply(const QString &text, const QString &language);

} // namespace PlatformWording
