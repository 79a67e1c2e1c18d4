#pragma once

#include "Core/Localization/Language.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

// Translation of German source texts into the language the caller passes
// ("de", "en", "pt"). German is the source: "de" returns the text itself.
// Every function may be called from any thread.
namespace L10n {

// The text to show: its table entry, else the translated placeholder
// template it fits, else the text unchanged. Portuguese falls back to English.
// What a text says about the user's computer is in this platform's words
// (PlatformWording), in German too.
QString t(const QString &text, const QString &language);

// Dates in the locale named by the language code (never the machine's), in
// the user's time zone: the complete date; the time with seconds; the
// abbreviated date with that time.
QString day(const QDateTime &date, const QString &language);
QString time(const QDateTime &date, const QString &language);
QString dateTime(const QDateTime &date, const QString &language);

// The locale of numbers and of Qt's own texts: English (United States),
// Portuguese (Brazil), German (Germany) for any other code, as t() shows
// German for a code without tables.
QLocale locale(const QString &language);

// German, English, Portuguese (Brazil), in the order menus list them.
const QList<Language> &languages();

} // namespace L10n
