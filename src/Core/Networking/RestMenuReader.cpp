#include "Core/Networking/RestMenuReader.h"

#include "Core/Models/RouterOSMenuItemListBuilder.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// What a JSON string holds up to its first double quote.
struct StringScan
{
    const char *quote = nullptr; // the first '"', or nullptr when there is none
    bool escaped = false;        // a backslash before it
    bool control = false;        // a byte below 0x20 before it
    bool nonAscii = false;       // a byte from 0x80 on before it
};

// One pass over the bytes from `at`, sixteen at a time where the processor
// allows: router texts are short, and nearly all are plain ASCII.
StringScan scanString(const char *at, const char *end)
{
    StringScan scan;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    for (; end - at >= 16; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const unsigned quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote)));
        // Only the bytes before the first quote count.
        const unsigned before = quotes ? (quotes & (0u - quotes)) - 1 : 0xFFFFu;
        const unsigned escapes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, backslash))) & before;
        const unsigned controls
            = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(chunk, lastControl), chunk))) & before;
        const unsigned high = unsigned(_mm_movemask_epi8(chunk)) & before;
        scan.escaped |= escapes != 0;
        scan.control |= controls != 0;
        scan.nonAscii |= high != 0;
        if (quotes) {
            scan.quote = at + qCountTrailingZeroBits(quotes);
            return scan;
        }
    }
#endif
    for (; at != end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte == '"') {
            scan.quote = at;
            return scan;
        }
        scan.escaped |= byte == '\\';
        scan.control |= byte < 0x20;
        scan.nonAscii |= byte >= 0x80;
    }
    return scan;
}

class Reader
{
public:
    explicit Reader(const QByteArray &json)
        : m_position(json.constData()), m_end(json.constData() + json.size())
    {
    }

    std::optional<RouterOSMenuItemList> document()
    {
        skipBlanks();
        if (take('[')) {
            skipBlanks();
            if (!take(']')) {
                do {
                    skipBlanks();
                    if (!object())
                        return std::nullopt;
                    skipBlanks();
                } while (take(','));
                if (!take(']'))
                    return std::nullopt;
            }
        } else if (!object()) {
            return std::nullopt;
        }
        skipBlanks();
        if (m_position != m_end)
            return std::nullopt;
        return m_items.finish();
    }

private:
    bool take(char c)
    {
        if (m_position == m_end || *m_position != c)
            return false;
        ++m_position;
        return true;
    }

    bool takeWord(QLatin1String word)
    {
        if (m_end - m_position < word.size() || QLatin1String(m_position, word.size()) != word)
            return false;
        m_position += word.size();
        return true;
    }

    void skipBlanks()
    {
        while (m_position != m_end
               && (*m_position == ' ' || *m_position == '\n' || *m_position == '\r' || *m_position == '\t'))
            ++m_position;
    }

    bool object()
    {
        if (!take('{'))
            return false;
        m_items.startItem();
        bool hasId = false;
        skipBlanks();
        if (!take('}')) {
            do {
                skipBlanks();
                const int key = propertyKey();
                skipBlanks();
                if (key == noKey || !take(':'))
                    return false;
                skipBlanks();
                if (!text())
                    return false;
                if (key == idKey) {
                    if (std::exchange(hasId, true) || !m_items.setId(QByteArrayView(m_value)))
                        return false;
                } else if (m_items.contains(key) || !m_items.addNew(key, QByteArrayView(m_value))) {
                    return false; // a name given twice, or too much
                }
                skipBlanks();
            } while (take(','));
            if (!take('}'))
                return false;
        }
        if (!m_items.hasId())
            m_items.setId(QByteArrayView("singleton"));
        return true;
    }

    static constexpr int noKey = -2;
    static constexpr int idKey = -1;

    // A plain property name: its key in the list, idKey for ".id", noKey
    // for anything else.
    int propertyKey()
    {
        if (!take('"'))
            return noKey;
        const char *start = m_position;
        const StringScan scan = scanString(m_position, m_end);
        if (!scan.quote || scan.escaped || scan.control || scan.nonAscii)
            return noKey;
        const QLatin1StringView name(start, scan.quote - start);
        m_position = scan.quote + 1;
        if (name == QLatin1StringView(".id"))
            return idKey;
        const int key = m_items.key(name);
        return key < 0 ? noKey : key;
    }

    // A text value, or true and false as RouterOS prints them, as UTF-8 in
    // m_value: a view into the reply where it needs no decoding.
    bool text()
    {
        if (!take('"')) {
            if (takeWord(QLatin1String("true"))) {
                m_value = QByteArrayView("true");
                return true;
            }
            if (takeWord(QLatin1String("false"))) {
                m_value = QByteArrayView("false");
                return true;
            }
            return false;
        }
        const char *start = m_position;
        const StringScan scan = scanString(m_position, m_end);
        if (!scan.quote || scan.control)
            return false;
        if (!scan.escaped) {
            const QByteArrayView raw(start, scan.quote - start);
            m_position = scan.quote + 1;
            if (scan.nonAscii && !raw.isValidUtf8())
                return false;
            m_value = raw;
            return true;
        }
        // The closing quote is the first one that no backslash escapes.
        while (true) {
            const void *quote = std::memchr(m_position, '"', size_t(m_end - m_position));
            if (!quote)
                return false;
            const char *at = static_cast<const char *>(quote);
            qsizetype backslashes = 0;
            while (at - backslashes > start && at[-1 - backslashes] == '\\')
                ++backslashes;
            m_position = at + 1;
            if (backslashes % 2 == 0)
                break;
        }
        const QByteArrayView raw(start, m_position - 1 - start);
        // One pass without branches over the text: control characters,
        // escapes, anything beyond ASCII.
        unsigned lowest = 0xFF;
        unsigned all = 0;
        bool escaped = false;
        for (const char c : raw) {
            const auto byte = static_cast<unsigned char>(c);
            lowest = std::min<unsigned>(lowest, byte);
            all |= byte;
            escaped |= byte == '\\';
        }
        if (lowest < 0x20)
            return false;
        const bool ascii = all < 0x80;
        if (escaped)
            return unescaped(raw);
        if (!ascii && !raw.isValidUtf8())
            return false;
        m_value = raw;
        return true;
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    static std::optional<char16_t> codeUnit(QByteArrayView raw, qsizetype at)
    {
        if (at + 4 > raw.size())
            return std::nullopt;
        int unit = 0;
        for (qsizetype i = at; i < at + 4; ++i) {
            const int digit = hexDigit(raw[i]);
            if (digit < 0)
                return std::nullopt;
            unit = unit * 16 + digit;
        }
        return char16_t(unit);
    }

    void appendCodePoint(char32_t point)
    {
        if (point < 0x80) {
            m_unescaped += char(point);
        } else if (point < 0x800) {
            m_unescaped += char(0xC0 | (point >> 6));
            m_unescaped += char(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            m_unescaped += char(0xE0 | (point >> 12));
            m_unescaped += char(0x80 | ((point >> 6) & 0x3F));
            m_unescaped += char(0x80 | (point & 0x3F));
        } else {
            m_unescaped += char(0xF0 | (point >> 18));
            m_unescaped += char(0x80 | ((point >> 12) & 0x3F));
            m_unescaped += char(0x80 | ((point >> 6) & 0x3F));
            m_unescaped += char(0x80 | (point & 0x3F));
        }
    }

    bool unescaped(QByteArrayView raw)
    {
        m_unescaped.clear();
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                m_unescaped += raw[i];
                continue;
            }
            if (++i == raw.size())
                return false;
            switch (raw[i]) {
            case '"': m_unescaped += '"'; break;
            case '\\': m_unescaped += '\\'; break;
            case '/': m_unescaped += '/'; break;
            case 'b': m_unescaped += '\b'; break;
            case 'f': m_unescaped += '\f'; break;
            case 'n': m_unescaped += '\n'; break;
            case 'r': m_unescaped += '\r'; break;
            case 't': m_unescaped += '\t'; break;
            case 'u': {
                const auto unit = codeUnit(raw, i + 1);
                if (!unit)
                    return false;
                i += 4;
                if (QChar::isLowSurrogate(*unit))
                    return false;
                if (QChar::isHighSurrogate(*unit)) {
                    const auto low = raw.size() > i + 2 && raw[i + 1] == '\\' && raw[i + 2] == 'u'
                                         ? codeUnit(raw, i + 3)
                                         : std::nullopt;
                    if (!low || !QChar::isLowSurrogate(*low))
                        return false;
                    appendCodePoint(QChar::surrogateToUcs4(*unit, *low));
                    i += 6;
                } else {
                    appendCodePoint(*unit);
                }
                break;
            }
            default:
                return false;
            }
        }
        // Raw bytes between the escapes must be UTF-8 too; the escapes add
        // only whole sequences, so checking the result checks them.
        if (!QByteArrayView(m_unescaped).isValidUtf8())
            return false;
        m_value = QByteArrayView(m_unescaped);
        return true;
    }

    const char *m_position;
    const char *m_end;
    RouterOSMenuItemListBuilder m_items;
    QByteArrayView m_value;
    QByteArray m_unescaped;
};

} // namespace

std::optional<RouterOSMenuItemList> RestMenuReader::read(const QByteArray &json)
{
    return Reader(json).document();
}
