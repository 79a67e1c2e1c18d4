#include "Core/Networking/RouterOSCliParser.h"

#include "Core/Models/RouterOSMenuItemListBuilder.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Models/TextLines.h"
#include "Core/Models/UnknownValue.h"

#include <QStringDecoder>

#include <QtAlgorithms>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::array<bool, 128> keyCharacters = [] {
    std::array<bool, 128> table{};
    for (char c = '0'; c <= '9'; ++c)
        table[std::size_t(c)] = true;
    for (char c = 'a'; c <= 'z'; ++c)
        table[std::size_t(c)] = true;
    for (char c = 'A'; c <= 'Z'; ++c)
        table[std::size_t(c)] = true;
    table['.'] = true;
    table['-'] = true;
    return table;
}();

bool isKeyCharacter(char16_t c) { return c < 128 && keyCharacters[c]; }

// QStringView::indexOf for one character, inline: the same vectorised
// search, eight characters at a time, without the library's dispatch,
// which costs more than the search itself on keys and values this short.
qsizetype findChar(QStringView text, char16_t c, qsizetype from)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(c));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, wanted)))
            return i + qCountTrailingZeroBits(uint(mask)) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == c)
            return i;
    }
    return -1;
}

// The start of the key whose "=" is at `equals`, or -1: a key is one or
// more of ".a-zA-Z0-9-" at the start of a token (after a blank or at the
// start of the line), right before that token's first "=".
qsizetype keyStart(QStringView line, qsizetype equals)
{
    qsizetype start = equals;
    while (start > 0 && isKeyCharacter(line[start - 1].unicode()))
        --start;
    return start < equals && (start == 0 || line[start - 1] == u' ') ? start : -1;
}

// The next key at or after `from`: where it starts and where its "=" is.
// Found with the vectorised search of QStringView::indexOf.
bool nextKey(QStringView line, qsizetype from, qsizetype &start, qsizetype &equals)
{
    for (qsizetype at = findChar(line, u'=', from); at >= 0; at = findChar(line, u'=', at + 1)) {
        const qsizetype key = keyStart(line, at);
        if (key >= 0) {
            start = key;
            equals = at;
            return true;
        }
    }
    return false;
}

// Whether two blanks follow each other somewhere in `text`; eight
// characters at a time where the processor allows.
bool hasDoubleBlank(QStringView text)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(0x20);
    for (; i + 9 <= size; i += 8) {
        const __m128i here = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i)), blank);
        const __m128i next = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 1)), blank);
        if (_mm_movemask_epi8(_mm_and_si128(here, next)))
            return true;
    }
#endif
    for (; i + 1 < size; ++i) {
        if (data[i] == u' ' && data[i + 1] == u' ')
            return true;
    }
    return false;
}

// A value as its tokens joined by single blanks, without the enclosing
// double quotes. `span` runs from after the "=" to the end of its last
// token; `hasWideGaps` says whether some tokens are more than one blank
// apart, and only then is the value copied (into `scratch`).
QStringView valueOf(QStringView span, bool hasWideGaps, QString &scratch)
{
    if (span.size() > 1 && span.front() == u'"' && span.back() == u'"')
        span = span.sliced(1, span.size() - 2);
    if (!hasWideGaps)
        return span;
    scratch.clear();
    scratch.reserve(span.size());
    bool afterBlank = false;
    for (const QChar c : span) {
        const bool blank = c == u' ';
        if (!(blank && afterBlank))
            scratch += c;
        afterBlank = blank;
    }
    return scratch;
}

// Calls `pair(key, span, hasWideGaps)` for every key=value pair of a line,
// in order (see valueOf): a value runs from its "=" to the blanks before the
// next key, or to the end of the line without its last blanks. Words before
// the first key are not read.
template<typename Pair>
void forEachPair(QStringView line, Pair &&pair, qsizetype firstEquals = 0)
{
    qsizetype start = 0;
    qsizetype equals = 0;
    bool more = firstEquals >= 0 && nextKey(line, firstEquals, start, equals);
    // Values are looked at one by one only on a line with two blanks in a row.
    const bool mayHaveWideGaps = more && hasDoubleBlank(line.sliced(equals));
    while (more) {
        const QStringView key = line.sliced(start, equals - start);
        const qsizetype valueStart = equals + 1;
        more = nextKey(line, valueStart, start, equals);
        qsizetype valueEnd = more ? start : line.size();
        while (valueEnd > valueStart && line[valueEnd - 1] == u' ')
            --valueEnd;
        // The blanks right after "=" count too: "comment=  x" reads " x".
        const QStringView span = line.sliced(valueStart, valueEnd - valueStart);
        pair(key, span, mayHaveWideGaps && hasDoubleBlank(span));
    }
}

// The pairs of a line as a map; a later equal key replaces the value.
QMap<QString, QString> pairMap(QStringView line)
{
    QMap<QString, QString> map;
    QString scratch;
    forEachPair(line, [&](QStringView key, QStringView span, bool hasWideGaps) {
        map.insert(key.toString(), valueOf(span, hasWideGaps, scratch).toString());
    });
    return map;
}

// What RouterOS prints before the first key: the item number and the flags.
// `equals` is the first "=" of the line.
QStringView flagPrefix(QStringView line, qsizetype equals)
{
    if (equals < 0)
        return line;
    qsizetype start = equals;
    while (start > 0 && !line[start - 1].isSpace())
        --start;
    return line.first(start);
}

// "key: value" lines; the value keeps any further colons.
QMap<QString, QString> colonPairs(const QString &output)
{
    QMap<QString, QString> pairs;
    TextLines::forEachNonEmptyLine(output, [&pairs](QStringView line) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            return;
        pairs.insert(TextLines::trimmedBlanks(line.first(colon).toString()),
                     TextLines::trimmedBlanks(line.sliced(colon + 1).toString()));
    });
    return pairs;
}

bool isKeyCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
           || u == u'.' || u == u'-';
}

bool isUpperHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}

// A run of hex escapes ("\\C2\\85") from `pos`, just after the first
// backslash, as the UTF-8 text its bytes spell; bytes that are no UTF-8 each
// stand for the character of that number. `pos` ends after the run.
QString hexEscapedText(const QString &line, qsizetype &pos)
{
    QByteArray bytes;
    const qsizetype size = line.size();
    while (true) {
        bytes += char(line.mid(pos, 2).toUShort(nullptr, 16));
        pos += 2;
        if (pos + 2 >= size || line.at(pos) != QLatin1Char('\\') || !isUpperHexDigit(line.at(pos + 1))
            || !isUpperHexDigit(line.at(pos + 2)))
            break;
        ++pos;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

// Undoes RouterOSCommand::quoted, reading from just after the opening quote;
// `pos` ends after the closing quote, or at the end of an unterminated value.
QString unquotedValue(const QString &line, qsizetype &pos)
{
    QString value;
    const qsizetype size = line.size();
    while (pos < size) {
        const QChar c = line.at(pos++);
        if (c == QLatin1Char('"'))
            return value;
        if (c != QLatin1Char('\\') || pos >= size) {
            value += c;
            continue;
        }
        const QChar escaped = line.at(pos);
        if (pos + 1 < size && isUpperHexDigit(escaped) && isUpperHexDigit(line.at(pos + 1))) {
            value += hexEscapedText(line, pos);
            continue;
        }
        ++pos;
        switch (escaped.unicode()) {
        case u'n': value += QLatin1Char('\n'); break;
        case u'r': value += QLatin1Char('\r'); break;
        case u't': value += QLatin1Char('\t'); break;
        case u'a': value += QLatin1Char('\a'); break;
        case u'b': value += QLatin1Char('\b'); break;
        case u'f': value += QLatin1Char('\f'); break;
        case u'v': value += QLatin1Char('\v'); break;
        case u'_': value += QLatin1Char(' '); break;
        default: value += escaped; // \\, \", \$, \? and anything unknown
        }
    }
    return value;
}

// Where the bare words naming yes/no properties begin that end `span`, the
// value of a pair; span.size() when it ends in none. The first word is the
// value itself, and a quoted value holds no such words.
qsizetype bareBooleansStart(QStringView span, const QStringList &names)
{
    if (span.size() > 1 && span.front() == u'"' && span.back() == u'"')
        return span.size();
    qsizetype start = span.size();
    qsizetype end = span.size();
    while (true) {
        qsizetype begin = end;
        while (begin > 0 && span[begin - 1] != u' ')
            --begin;
        if (begin == 0 || !names.contains(span.sliced(begin, end - begin)))
            return start;
        start = begin;
        end = begin;
        while (end > 0 && span[end - 1] == u' ')
            --end;
    }
}

qsizetype wordEnd(const QString &line, qsizetype from)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '), from);
    return blank < 0 ? line.size() : blank;
}

} // namespace

QMap<QString, QString> RouterOSCliParser::scriptArguments(const QString &line)
{
    QMap<QString, QString> result;
    QString openKey; // an unquoted value, which the following plain words extend
    const qsizetype size = line.size();
    qsizetype pos = 0;
    while (pos < size) {
        if (line.at(pos) == QLatin1Char(' ')) {
            ++pos;
            continue;
        }
        qsizetype keyEnd = pos;
        while (keyEnd < size && isKeyCharacter(line.at(keyEnd)))
            ++keyEnd;
        if (keyEnd > pos && keyEnd < size && line.at(keyEnd) == QLatin1Char('=')) {
            const QString key = line.mid(pos, keyEnd - pos);
            pos = keyEnd + 1;
            if (pos < size && line.at(pos) == QLatin1Char('"')) {
                ++pos;
                result.insert(key, unquotedValue(line, pos));
                openKey.clear();
            } else {
                const qsizetype end = wordEnd(line, pos);
                result.insert(key, line.mid(pos, end - pos));
                openKey = key;
                pos = end;
            }
            continue;
        }
        const qsizetype end = wordEnd(line, pos);
        if (!openKey.isEmpty())
            result[openKey] += QLatin1Char(' ') + line.mid(pos, end - pos);
        pos = end;
    }
    return result;
}

QMap<QString, QString> RouterOSCliParser::keyValues(const QString &line)
{
    return pairMap(line);
}

RouterDeviceInfo RouterOSCliParser::parseDeviceInfo(const QString &output)
{
    const QMap<QString, QString> pairs = colonPairs(output);
    return RouterDeviceInfo{pairs.value(QStringLiteral("board-name"), unknownValue()),
                            pairs.value(QStringLiteral("version"), unknownValue()),
                            pairs.value(QStringLiteral("architecture-name"), unknownValue()),
                            pairs.value(QStringLiteral("uptime"), QStringLiteral("-"))};
}

QList<NetworkInterface> RouterOSCliParser::parseInterfaces(const QString &output)
{
    QList<NetworkInterface> interfaces;
    TextLines::forEachNonEmptyLine(output, [&](QStringView line) {
        const QMap<QString, QString> map = pairMap(line);
        const auto name = map.constFind(QStringLiteral("name"));
        if (name == map.cend())
            return;
        const QStringView flags = flagPrefix(line, line.indexOf(u'='));
        NetworkInterface interface;
        interface.name = *name;
        interface.type = map.value(QStringLiteral("type"), unknownValue());
        if (const auto mac = map.constFind(QStringLiteral("mac-address")); mac != map.cend())
            interface.macAddress = *mac;
        interface.running = flags.contains(u'R');
        interface.disabled = flags.contains(u'X');
        interfaces.append(interface);
    });
    return interfaces;
}

QStringList RouterOSCliParser::bareBooleans(const QString &menuPath)
{
    QStringList names;
    if (const RouterOSMenuSchema *schema = RouterOSSchemaCatalog::schema(menuPath)) {
        for (const RouterOSFieldSchema &field : schema->fields) {
            if (field.kind.type() == RouterOSFieldSchema::Kind::Type::boolean)
                names << field.key;
        }
    }
    return names;
}

RouterOSMenuItemList RouterOSCliParser::parseGenericItems(const QString &output, const QStringList &ids,
                                                          const QStringList &bareBooleans)
{
    static const QString flagKeys[] = {QStringLiteral("disabled"), QStringLiteral("dynamic"),
                                       QStringLiteral("invalid"), QStringLiteral("default")};
    static const char16_t flagLetters[] = {u'X', u'D', u'I', u'*'};
    static const QByteArray yes = QByteArrayLiteral("yes");

    // The flag column says these; as a word, they are part of a value
    // ("comment=old route disabled").
    QStringList bareWords = bareBooleans;
    for (const QString &flag : flagKeys)
        bareWords.removeAll(flag);

    RouterOSMenuItemListBuilder items;
    int flagKeyIndex[] = {-1, -1, -1, -1};
    QString scratch;
    qsizetype index = 0;
    // Once a good part of the text is read, the list makes room for all of
    // it at once: growing step by step would copy its buffers each time.
    const qsizetype foreseeAfter = std::max<qsizetype>(64 * 1024, output.size() / 16);
    bool foreseen = false;
    TextLines::forEachNonEmptyLine(output, [&](QStringView line) {
        const qsizetype row = index++;
        if (!foreseen) {
            const qsizetype read = line.data() - output.constData();
            if (read >= foreseeAfter) {
                foreseen = true;
                items.reserveScaled(double(output.size()) / double(read) * 1.08);
            }
        }
        QStringView prefixId;
        QStringView rest = line;
        if (line.startsWith(u'*')) {
            if (const qsizetype space = findChar(line, u' ', 0); space >= 0) {
                prefixId = line.first(space);
                rest = line.sliced(space);
            }
        }

        const qsizetype firstEquals = findChar(rest, u'=', 0);
        if (firstEquals < 0)
            return;
        items.startItem();
        bool hasPairs = false;
        forEachPair(rest, [&](QStringView key, QStringView span, bool hasWideGaps) {
            hasPairs = true;
            QStringView words;
            if (!bareWords.isEmpty() && findChar(span, u' ', 0) >= 0) {
                const qsizetype start = bareBooleansStart(span, bareWords);
                words = span.sliced(start);
                span = span.first(start);
                while (!span.isEmpty() && span.back() == u' ')
                    span.chop(1);
            }
            const QStringView value = valueOf(span, hasWideGaps, scratch);
            if (key == u".id") {
                items.setId(value);
            } else if (const int keyIndex = items.key(key); keyIndex >= 0) {
                items.add(keyIndex, value);
            }
            for (qsizetype at = 0; at < words.size();) {
                const qsizetype blank = findChar(words, u' ', at);
                const qsizetype end = blank < 0 ? words.size() : blank;
                if (end > at) {
                    if (const int keyIndex = items.key(words.sliced(at, end - at)); keyIndex >= 0)
                        items.add(keyIndex, QByteArrayView(yes));
                }
                at = end + 1;
            }
        }, firstEquals);
        if (!hasPairs) {
            items.dropItem();
            return;
        }

        unsigned flagged = 0;
        for (const QChar c : flagPrefix(rest, firstEquals)) {
            for (int i = 0; i < 4; ++i)
                flagged |= c == flagLetters[i] ? 1u << i : 0u;
        }
        for (int i = 0; i < 4; ++i) {
            if (!(flagged & (1u << i)))
                continue;
            if (flagKeyIndex[i] < 0)
                flagKeyIndex[i] = items.key(QStringView(flagKeys[i]));
            if (flagKeyIndex[i] >= 0 && !items.contains(flagKeyIndex[i]))
                items.addNew(flagKeyIndex[i], QByteArrayView(yes));
        }

        const qsizetype position = items.itemCount() - 1;
        if (position < ids.size()) {
            items.setId(QStringView(ids.at(position)));
        } else if (!items.hasId()) {
            if (!prefixId.isEmpty()) {
                items.setId(prefixId);
            } else {
                char text[32] = "row-";
                const auto written = std::to_chars(text + 4, text + sizeof text, row);
                items.setId(QByteArrayView(text, written.ptr - text));
            }
        }
    });
    return items.finish();
}

RouterOSMenuItem RouterOSCliParser::parseSingletonItem(const QString &output)
{
    QMap<QString, QString> fields = colonPairs(output);
    fields.remove(QString());
    return RouterOSMenuItem{QStringLiteral("singleton"), fields};
}
