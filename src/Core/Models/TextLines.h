#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Line handling shared by the parsers of router output.
namespace TextLines {

// LF, CR, VT, FF, NEL, LS or PS.
inline bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// The index of the first line break at or after `from`, or -1. Looks at
// eight characters at a time where the processor allows.
qsizetype nextLineBreak(QStringView text, qsizetype from = 0);

// Calls `visit` with every piece of `text` between line breaks (CR LF counts
// as one) that is not empty, in order, without copying.
template<typename Visit>
void forEachNonEmptyLine(QStringView text, Visit &&visit)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size) {
        const qsizetype lineBreak = nextLineBreak(text, start);
        const qsizetype end = lineBreak < 0 ? size : lineBreak;
        if (end > start)
            visit(text.sliced(start, end - start));
        if (lineBreak < 0)
            break;
        start = lineBreak + 1;
    }
}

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
