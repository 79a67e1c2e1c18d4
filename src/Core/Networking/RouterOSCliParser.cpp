#include "Core/Networking/RouterOSCliParser.h"

#include "Core/Models/RouterOSMenuItemListBuilder.h"
#include "Core/Models/TextLines.h"
#include "Core/Models/UnknownValue.h"

#include <QStringDecoder>

#include <charconv>

namespace {

bool isKeyCharacter(char16_t c)
{
    return c == u'.' || c == u'-' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')
           || (c >= u'A' && c <= u'Z');
}

// The length of the key when `token` is a key token ("name=..." gives 4):
// one or more of ".a-zA-Z0-9-" followed by "="; 0 for any other token.
qsizetype keyLength(QStringView token)
{
    qsizetype length = 0;
    while (length < token.size() && isKeyCharacter(token[length].unicode()))
        ++length;
    return length > 0 && length < token.size() && token[length] == u'=' ? length : 0;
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
// in order (see valueOf). Tokens are separated by blanks, found with the
// vectorised search of QStringView::indexOf.
template<typename Pair>
void forEachPair(QStringView line, Pair &&pair)
{
    const qsizetype size = line.size();
    QStringView key;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
    bool hasWideGaps = false;
    qsizetype position = 0;
    while (position < size) {
        const qsizetype gapStart = position;
        while (position < size && line[position] == u' ')
            ++position;
        if (position == size)
            break;
        qsizetype end = line.indexOf(u' ', position);
        if (end < 0)
            end = size;
        const QStringView token = line.sliced(position, end - position);
        if (const qsizetype length = keyLength(token)) {
            if (!key.isEmpty())
                pair(key, line.sliced(valueStart, valueEnd - valueStart), hasWideGaps);
            key = token.first(length);
            valueStart = position + length + 1;
            valueEnd = end;
            hasWideGaps = false;
        } else if (!key.isEmpty()) {
            // The blanks right after "=" count too: "comment=  x" reads " x".
            hasWideGaps = hasWideGaps || position - gapStart > 1;
            valueEnd = end;
        }
        position = end;
    }
    if (!key.isEmpty())
        pair(key, line.sliced(valueStart, valueEnd - valueStart), hasWideGaps);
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
QStringView flagPrefix(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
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
        const QStringView flags = flagPrefix(line);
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

RouterOSMenuItemList RouterOSCliParser::parseGenericItems(const QString &output, const QStringList &ids)
{
    static const QString flagKeys[] = {QStringLiteral("disabled"), QStringLiteral("dynamic"),
                                       QStringLiteral("invalid"), QStringLiteral("default")};
    static const char16_t flagLetters[] = {u'X', u'D', u'I', u'*'};
    static const QByteArray yes = QByteArrayLiteral("yes");

    RouterOSMenuItemListBuilder items;
    int flagKeyIndex[] = {-1, -1, -1, -1};
    QString scratch;
    qsizetype index = 0;
    TextLines::forEachNonEmptyLine(output, [&](QStringView line) {
        const qsizetype row = index++;
        QStringView prefixId;
        QStringView rest = line;
        if (line.startsWith(u'*')) {
            if (const qsizetype space = line.indexOf(u' '); space >= 0) {
                prefixId = line.first(space);
                rest = line.sliced(space);
            }
        }

        items.startItem();
        bool hasPairs = false;
        forEachPair(rest, [&](QStringView key, QStringView span, bool hasWideGaps) {
            hasPairs = true;
            const QStringView value = valueOf(span, hasWideGaps, scratch);
            if (key == u".id") {
                items.setId(value);
            } else if (const int keyIndex = items.key(key); keyIndex >= 0) {
                items.add(keyIndex, value);
            }
        });
        if (!hasPairs) {
            items.dropItem();
            return;
        }

        const QStringView flags = flagPrefix(rest);
        for (int i = 0; i < 4; ++i) {
            if (!flags.contains(flagLetters[i]))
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
