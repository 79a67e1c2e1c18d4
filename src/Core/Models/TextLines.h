#pragma once

#include <QString>
#include <QStringList>

// Line handling shared by the parsers of router output.
namespace TextLines {

// Splits at every line break (LF, CR, CR LF as one, VT, FF, NEL, LS, PS) and
// drops the empty pieces.
QStringList nonEmptyLines(const QString &text);

// True for a space, a tab or any other Unicode space separator.
bool isBlank(QChar c);

// Removes blanks at both ends only; line breaks are not blanks.
QString trimmedBlanks(const QString &text);

// Removes the characters for which `isTrimmed` holds at both ends.
QString trimmedWhere(const QString &text, bool (*isTrimmed)(QChar));

} // namespace TextLines
