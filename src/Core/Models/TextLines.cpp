#include "Core/Models/TextLines.h"

#include <QtAlgorithms>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

qsizetype TextLines::nextLineBreak(QStringView text, qsizetype from)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = std::max<qsizetype>(from, 0);
#if defined(__SSE2__)
    // With the lowest bit cleared, LF and VT read as LF, FF and CR as FF,
    // LS and PS as LS; NEL is compared as it is.
    const __m128i evenMask = _mm_set1_epi16(short(0xFFFE));
    const __m128i lineFeed = _mm_set1_epi16(0x000A);
    const __m128i formFeed = _mm_set1_epi16(0x000C);
    const __m128i nextLine = _mm_set1_epi16(0x0085);
    const __m128i lineSeparator = _mm_set1_epi16(0x2028);
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i even = _mm_and_si128(chunk, evenMask);
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(even, lineFeed), _mm_cmpeq_epi16(even, formFeed)),
            _mm_or_si128(_mm_cmpeq_epi16(chunk, nextLine), _mm_cmpeq_epi16(even, lineSeparator)));
        if (const int mask = _mm_movemask_epi8(hits))
            return i + qCountTrailingZeroBits(uint(mask)) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (isLineBreak(QChar(data[i])))
            return i;
    }
    return -1;
}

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
