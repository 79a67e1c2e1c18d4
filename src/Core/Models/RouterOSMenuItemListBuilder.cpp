#include "Core/Models/RouterOSMenuItemListBuilder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Copies the ASCII characters at the start of `text` to `out`, one byte
// each, eight at a time where the processor allows; returns how many.
qsizetype copyAscii(const char16_t *text, qsizetype size, char *out)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i nonAscii = _mm_set1_epi16(short(0xFF80));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(chunk, nonAscii), _mm_setzero_si128())) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(chunk, chunk));
    }
#endif
    while (i < size && text[i] < 0x80) {
        out[i] = char(text[i]);
        ++i;
    }
    return i;
}

} // namespace

RouterOSMenuItemListBuilder::RouterOSMenuItemListBuilder()
    : m_table(new RouterOSMenuItemTable),
      m_encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)
{
}

void RouterOSMenuItemListBuilder::startItem()
{
    m_table->startRow();
    m_seen = 0;
}

int RouterOSMenuItemListBuilder::key(QStringView name) { return m_table->key(name); }

int RouterOSMenuItemListBuilder::key(QLatin1StringView name) { return m_table->key(name); }

bool RouterOSMenuItemListBuilder::hasId() const
{
    const qsizetype row = m_table->rowCount() - 1;
    if (row < 0 || !(m_seen & seenBit(RouterOSMenuItemTable::idKey)))
        return false;
    const qsizetype entry = m_table->find(row, RouterOSMenuItemTable::idKey);
    return entry >= 0 && !m_table->entryText(entry).isEmpty();
}

void RouterOSMenuItemListBuilder::removeFromOpenItem(quint16 key)
{
    const quint64 bit = seenBit(key);
    if (m_seen & bit) {
        const qsizetype entry = m_table->find(m_table->rowCount() - 1, key);
        if (entry >= 0)
            m_table->removeFromLastRow(entry);
    }
    m_seen |= bit;
}

bool RouterOSMenuItemListBuilder::write(quint16 key, QStringView value)
{
    // Router texts are nearly always ASCII: copied byte by byte until the
    // first other character, which goes to the encoder with the rest.
    const qsizetype size = value.size();
    char *at = m_table->beginEntry(size * 3);
    if (!at)
        return false;
    const qsizetype i = copyAscii(value.utf16(), size, at);
    char *end = i < size ? m_encoder.appendToBuffer(at + i, value.sliced(i)) : at + size;
    m_table->finishEntry(key, end);
    return true;
}

bool RouterOSMenuItemListBuilder::add(int key, QStringView value)
{
    Q_ASSERT(key >= 0 && key < RouterOSMenuItemTable::maxKeys);
    removeFromOpenItem(quint16(key));
    return write(quint16(key), value);
}

bool RouterOSMenuItemListBuilder::add(int key, QByteArrayView utf8)
{
    Q_ASSERT(key >= 0 && key < RouterOSMenuItemTable::maxKeys);
    removeFromOpenItem(quint16(key));
    return m_table->append(quint16(key), utf8);
}

bool RouterOSMenuItemListBuilder::setId(QStringView id)
{
    removeFromOpenItem(RouterOSMenuItemTable::idKey);
    return write(RouterOSMenuItemTable::idKey, id);
}

bool RouterOSMenuItemListBuilder::setId(QByteArrayView utf8)
{
    removeFromOpenItem(RouterOSMenuItemTable::idKey);
    return m_table->append(RouterOSMenuItemTable::idKey, utf8);
}

void RouterOSMenuItemListBuilder::dropItem()
{
    if (m_table->rowCount() > 0)
        m_table->dropLastRow();
    m_seen = 0;
}

RouterOSMenuItemList RouterOSMenuItemListBuilder::finish()
{
    m_table->squeeze();
    QExplicitlySharedDataPointer<RouterOSMenuItemTable> table(new RouterOSMenuItemTable);
    table.swap(m_table);
    if (table->rowCount() == 0)
        return {};
    return RouterOSMenuItemList(std::move(table));
}
