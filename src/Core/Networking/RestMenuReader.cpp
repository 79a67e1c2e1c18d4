#include "Core/Networking/RestMenuReader.h"

#include "Core/Models/RouterOSMenuItemListBuilder.h"
#include "Core/Models/ShortBytes.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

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

// What the bytes from `at` to the first quote hold, one at a time.
StringScan scanBytes(const char *at, const char *end)
{
    StringScan scan;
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

// One pass over the bytes from `at`, sixteen at a time where the processor
// allows: router texts are short, and nearly all are plain ASCII, so a
// block is first asked only where its quote is and whether anything in it is
// unusual (a backslash, a control character, a byte beyond ASCII).
StringScan scanString(const char *at, const char *end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    for (; end - at >= 16; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const unsigned quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote)));
        const __m128i odd = _mm_or_si128(_mm_cmpeq_epi8(chunk, backslash),
                                         _mm_cmpeq_epi8(_mm_min_epu8(chunk, lastControl), chunk));
        // The top bit of a byte beyond ASCII is set in the chunk itself.
        const unsigned unusual = unsigned(_mm_movemask_epi8(_mm_or_si128(odd, chunk)));
        // Only the bytes before the first quote count.
        const unsigned before = quotes ? (quotes & (0u - quotes)) - 1 : 0xFFFFu;
        if (unusual & before)
            return scanBytes(at, end); // rare: told apart byte by byte
        if (quotes) {
            StringScan scan;
            scan.quote = at + qCountTrailingZeroBits(quotes);
            return scan;
        }
    }
    return scanBytes(at, end);
#else
    return scanBytes(at, end);
#endif
}

} // namespace

struct RestMenuReader::Parser
{
    enum class Phase { start, firstItem, nextItem, oneObject, end, failed };
    enum class Step { done, waiting, failed };

    // Reads on from where the last call stopped, up to the last whole item
    // of `body` (or all of it when it is `complete`).
    Step advance(const QByteArray &body, bool complete)
    {
        const char *begin = body.constData();
        m_begin = begin;
        m_position = begin + m_offset;
        m_end = begin + body.size();
        while (true) {
            if (m_phase == Phase::failed)
                return Step::failed;
            skipBlanks();
            const bool atEnd = m_position == m_end;
            // An item cut short is read again only once the text behind its
            // start has doubled: a long one is then read a few times, not
            // once for every piece (m_retryBytes is 0 otherwise: at the end).
            if (!complete && m_phase != Phase::end && m_end - m_position <= m_retryBytes) {
                commit(begin);
                return Step::waiting;
            }
            switch (m_phase) {
            case Phase::start:
                if (take('['))
                    m_phase = Phase::firstItem;
                else if (!atEnd && *m_position == '{')
                    m_phase = Phase::oneObject;
                else
                    m_phase = Phase::failed;
                break;
            case Phase::firstItem:
                if (take(']'))
                    m_phase = Phase::end;
                else if (const Step step = item(complete); step != Step::done)
                    return finishStep(step, begin);
                else
                    m_phase = Phase::nextItem;
                break;
            case Phase::nextItem:
                if (take(']')) {
                    m_phase = Phase::end;
                } else {
                    const char *mark = m_position;
                    if (!take(',')) {
                        m_phase = Phase::failed;
                        break;
                    }
                    skipBlanks();
                    if (const Step step = item(complete); step != Step::done) {
                        m_position = mark;
                        return finishStep(step, begin);
                    }
                }
                break;
            case Phase::oneObject:
                // One object alone is read when it is all there.
                if (!complete) {
                    commit(begin);
                    return Step::waiting;
                }
                m_phase = item(true) == Step::done ? Phase::end : Phase::failed;
                break;
            case Phase::end:
                if (!atEnd) {
                    m_phase = Phase::failed;
                    break;
                }
                commit(begin);
                return complete ? Step::done : Step::waiting;
            case Phase::failed:
                return Step::failed;
            }
        }
    }

    RouterOSMenuItemList list() { return m_items.finish(); }

    // The text up to the end of the last whole item is read: the caller
    // drops it, and the next call's text starts behind it.
    qsizetype dropRead()
    {
        const qsizetype read = m_itemEnd;
        m_itemEnd = 0;
        m_dropTotal += read;
        m_offset = std::max<qsizetype>(0, m_offset - read);
        m_droppedItems = m_items.itemCount();
        m_dropped = m_dropped || read > 0;
        return read;
    }

    bool dropped() const { return m_dropped; }

    // Once a good part of a reply of announced length is read, the list
    // makes room for all of it at once: growing step by step would copy its
    // buffers and hold old and new beside each other.
    void foresee(qint64 announced)
    {
        const qint64 read = m_dropTotal + m_itemEnd;
        if (m_foreseen || announced <= 0 || m_phase != Phase::nextItem
            || read < std::max<qint64>(foreseeAfterBytes, announced / 16))
            return;
        m_foreseen = true;
        if (announced > read)
            m_items.reserveScaled(double(announced) / double(read) * foreseeMargin);
    }

    // The items of the dropped text alone.
    RouterOSMenuItemListBuilder takeDroppedItems()
    {
        while (m_items.itemCount() > m_droppedItems)
            m_items.dropItem();
        return std::move(m_items);
    }

private:
    void commit(const char *begin) { m_offset = m_position - begin; }

    Step finishStep(Step step, const char *begin)
    {
        if (step == Step::failed) {
            m_phase = Phase::failed;
        } else {
            commit(begin);
            m_retryBytes = 2 * (m_end - m_position);
        }
        return step;
    }

    // One object at the reading position; an object that the text so far
    // cuts short is taken back, to be read again with more.
    Step item(bool complete)
    {
        const char *mark = m_position;
        const qsizetype items = m_items.itemCount();
        if (compactObject()) {
            m_itemEnd = m_position - m_begin;
            m_retryBytes = 0;
            return Step::done;
        }
        m_hitEnd = false;
        if (object()) {
            m_itemEnd = m_position - m_begin;
            m_retryBytes = 0;
            return Step::done;
        }
        if (m_items.itemCount() > items)
            m_items.dropItem();
        m_position = mark;
        return m_hitEnd && !complete ? Step::waiting : Step::failed;
    }

    bool take(char c)
    {
        if (m_position == m_end) {
            m_hitEnd = true;
            return false;
        }
        if (*m_position != c)
            return false;
        ++m_position;
        return true;
    }

    bool takeWord(QLatin1String word)
    {
        const qsizetype left = m_end - m_position;
        if (left < word.size()) {
            m_hitEnd = m_hitEnd || QLatin1String(m_position, left) == word.first(left);
            return false;
        }
        if (QLatin1String(m_position, word.size()) != word)
            return false;
        m_position += word.size();
        return true;
    }

    void skipBlanks()
    {
        // Routers send no blanks between the parts: one comparison says so.
        while (m_position != m_end && static_cast<unsigned char>(*m_position) <= ' '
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

    // A property name met before, as its bytes, with its key. Names are
    // held in place, so that comparing one touches no other memory, and
    // followed by the `":"` that comes behind a name in the usual form.
    static constexpr qsizetype maximumKnownName = 44;
    struct KnownKey
    {
        char name[maximumKnownName + 3];
        quint8 length;
        int key;
    };
    static constexpr size_t maximumKnownKeys = 64;
    // A longer item is read by object().
    static constexpr qsizetype maximumCompactItemBytes = 16 * 1024;

    // The known key whose name is `name`, or none.
    const KnownKey *knownKey(QByteArrayView name) const
    {
        for (const KnownKey &known : m_knownKeys) {
            if (known.length == name.size() && ShortBytes::equal(known.name, name.data(), size_t(name.size())))
                return &known;
        }
        return nullptr;
    }

    // An item in the form routers send, read in one go: no blanks, names
    // met before, every value a text without escapes. Anything else gives
    // false with nothing read, and object() reads the item.
    bool compactObject()
    {
        const char *at = m_position;
        const char *const end = m_end;
        if (at == end || *at != '{' || m_knownKeys.empty())
            return false;
        // The item's values are parts of its text: room for as many bytes as
        // it may span, and for one value per known name (each comes once).
        const char *const itemStart = at;
        const qsizetype room = std::min<qsizetype>(end - at, maximumCompactItemBytes);
        if (!m_items.makeRoom(qsizetype(m_knownKeys.size()), room))
            return false;
        ++at;
        m_items.startItem();
        size_t next = 0;
        quint64 given = 0;
        static_assert(maximumKnownKeys <= 64);
        bool hasId = false;
        while (true) {
            // "name":"
            if (end - at < 2 || *at != '"')
                return abandonItem();
            ++at;
            // The name with the quote, colon and quote that follow it, in one
            // comparison.
            const KnownKey *known = next < m_knownKeys.size() ? &m_knownKeys[next] : nullptr;
            if (!known || end - at < known->length + 3
                || !ShortBytes::equal(at, known->name, size_t(known->length) + 3)) {
                // Not the name that came next before: one of the others.
                const void *quote = std::memchr(at, '"', size_t(std::min<qsizetype>(end - at, maximumKnownName + 1)));
                known = quote ? knownKey(QByteArrayView(at, static_cast<const char *>(quote))) : nullptr;
                if (!known || end - at < known->length + 3
                    || !ShortBytes::equal(at + known->length, "\":\"", 3))
                    return abandonItem();
            }
            at += known->length + 3;
            const StringScan scan = scanString(at, end);
            if (!scan.quote || scan.escaped || scan.control || scan.quote - itemStart > room)
                return abandonItem();
            const QByteArrayView value(at, scan.quote - at);
            if (scan.nonAscii && !value.isValidUtf8())
                return abandonItem();
            at = scan.quote + 1;
            // The names of the item so far, by their place among the known
            // ones: a name given twice is read again in full, and refused.
            const size_t index = size_t(known - m_knownKeys.data());
            const quint64 bit = quint64(1) << index;
            if (given & bit)
                return abandonItem();
            given |= bit;
            const bool isId = known->key == idKey;
            if (isId && value.isEmpty()) // read again in full, where an empty id is told apart
                return abandonItem();
            hasId = hasId || isId;
            m_items.addInRoom(isId ? RouterOSMenuItemTable::idKey : quint16(known->key), value);
            next = index + 1;
            if (at == end)
                return abandonItem();
            if (*at == ',') {
                ++at;
                continue;
            }
            if (*at != '}')
                return abandonItem();
            ++at;
            break;
        }
        if (!hasId)
            m_items.setId(QByteArrayView("singleton"));
        m_position = at;
        return true;
    }

    bool abandonItem()
    {
        m_items.dropItem();
        return false;
    }

    // A plain property name: its key in the list, idKey for ".id", noKey
    // for anything else.
    int propertyKey()
    {
        if (!take('"'))
            return noKey;
        const char *start = m_position;
        const StringScan scan = scanString(m_position, m_end);
        m_hitEnd = m_hitEnd || !scan.quote;
        if (!scan.quote || scan.escaped || scan.control || scan.nonAscii)
            return noKey;
        const QByteArrayView name(start, scan.quote - start);
        m_position = scan.quote + 1;
        if (const KnownKey *known = knownKey(name))
            return known->key;
        const QLatin1StringView latin1(name.data(), name.size());
        const int key = latin1 == QLatin1StringView(".id") ? idKey : m_items.key(latin1);
        if (key < 0 && key != idKey)
            return noKey;
        // A listing with very many names is looked up in the list's own
        // index, not in a row of names.
        if (m_knownKeys.size() < maximumKnownKeys && name.size() <= maximumKnownName) {
            KnownKey known{};
            std::memcpy(known.name, name.data(), size_t(name.size()));
            std::memcpy(known.name + name.size(), "\":\"", 3);
            known.length = quint8(name.size());
            known.key = key;
            m_knownKeys.push_back(known);
        }
        return key;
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
        m_hitEnd = m_hitEnd || !scan.quote;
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
            if (!quote) {
                m_hitEnd = true;
                return false;
            }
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

    const char *m_begin = nullptr;
    const char *m_position = nullptr;
    const char *m_end = nullptr;
    qsizetype m_offset = 0;  // where the next call goes on
    qsizetype m_itemEnd = 0; // behind the last whole item read
    qsizetype m_droppedItems = 0;
    qint64 m_dropTotal = 0;
    bool m_dropped = false;
    bool m_foreseen = false;
    // Items later in a listing tend to be a little longer (larger numbers).
    static constexpr double foreseeMargin = 1.08;
    static constexpr qint64 foreseeAfterBytes = 64 * 1024;
    Phase m_phase = Phase::start;
    bool m_hitEnd = false;  // the text ran out, rather than being wrong
    qsizetype m_retryBytes = 0; // the text an item cut short waits for beyond, from its start
    RouterOSMenuItemListBuilder m_items;
    QByteArrayView m_value;
    QByteArray m_unescaped;
    std::vector<KnownKey> m_knownKeys; // in the order first met
};

RestMenuReader::RestMenuReader() : m_parser(std::make_unique<Parser>()) {}

RestMenuReader::~RestMenuReader() = default;

qsizetype RestMenuReader::feed(const QByteArray &body, qint64 announced)
{
    m_parser->advance(body, false);
    m_parser->foresee(announced);
    return m_parser->dropRead();
}

std::optional<RouterOSMenuItemList> RestMenuReader::finish(const QByteArray &body)
{
    if (m_parser->advance(body, true) != Parser::Step::done)
        return std::nullopt;
    return m_parser->list();
}

bool RestMenuReader::dropped() const { return m_parser->dropped(); }

RouterOSMenuItemListBuilder RestMenuReader::takeDroppedItems() { return m_parser->takeDroppedItems(); }

std::optional<RouterOSMenuItemList> RestMenuReader::read(const QByteArray &json)
{
    return RestMenuReader().finish(json);
}
