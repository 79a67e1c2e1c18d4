#include "Core/Models/TextLines.h"

QStringList TextLines::nonEmptyLines(const QString &text)
{
    QStringList lines;
    forEachNonEmptyLine(text, [&lines](QStringView line) { lines << line.toString(); });
    return lines;
}

bool TextLines::isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString TextLines::trimmedWhere(const QString &text, bool (*isTrimmed)(QChar))
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text.at(start)))
        ++start;
    while (end > start && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString TextLines::trimmedBlanks(const QString &text) { return trimmedWhere(text, isBlank); }
