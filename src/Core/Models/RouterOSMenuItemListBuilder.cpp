#include "Core/Models/RouterOSMenuItemListBuilder.h"

#include <algorithm>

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

RouterOSMenuItemListBuilder::OpenItemIndex &RouterOSMenuItemListBuilder::index()
{
    if (!m_index)
        m_index = std::make_unique<OpenItemIndex>();
    return *m_index;
}

void RouterOSMenuItemListBuilder::closeItem()
{
    std::vector<qsizetype> &replaced = m_index->replaced;
    if (replaced.empty())
        return;
    std::sort(replaced.begin(), replaced.end());
    m_table->removeFromLastRow(replaced);
    replaced.clear();
}

void RouterOSMenuItemListBuilder::forgetPlaces()
{
    if (!m_index)
        return;
    m_index->replaced.clear();
    ++m_index->epoch;
}

int RouterOSMenuItemListBuilder::key(QStringView name) { return m_table->key(name); }

int RouterOSMenuItemListBuilder::key(QLatin1StringView name) { return m_table->key(name); }

void RouterOSMenuItemListBuilder::notePlace(quint16 key)
{
    OpenItemIndex &open = index();
    const Place place{open.epoch, m_table->rowCount() - 1, m_table->entryCount() - 1};
    if (key == RouterOSMenuItemTable::idKey) {
        open.idPlace = place;
        return;
    }
    if (key >= open.places.size())
        open.places.resize(std::max<size_t>(size_t(key) + 1, 2 * open.places.size()));
    open.places[key] = place;
}

qsizetype RouterOSMenuItemListBuilder::openEntry(quint16 key) const
{
    const qsizetype row = m_table->rowCount() - 1;
    if (row < 0)
        return -1;
    if (m_index) {
        const Place *place = key == RouterOSMenuItemTable::idKey ? &m_index->idPlace
                             : key < m_index->places.size()       ? &m_index->places[key]
                                                                  : nullptr;
        if (place && place->epoch == m_index->epoch && place->row == row)
            return place->entry;
    }
    // Not noted: among the first entries, if anywhere, and the last one
    // there (the ones before it were replaced).
    const qsizetype begin = m_table->rowBegin(row);
    for (qsizetype entry = std::min(m_table->rowEnd(row), begin + wideItem); entry-- > begin;) {
        ++m_searchedEntries;
        if (m_table->entryKey(entry) == key)
            return entry;
    }
    return -1;
}

bool RouterOSMenuItemListBuilder::hasId() const
{
    if (m_table->rowCount() == 0 || !(m_seen & seenBit(RouterOSMenuItemTable::idKey)))
        return false;
    const qsizetype entry = openEntry(RouterOSMenuItemTable::idKey);
    return entry >= 0 && !m_table->entryText(entry).isEmpty();
}

void RouterOSMenuItemListBuilder::replace(quint16 key)
{
    if (const qsizetype entry = openEntry(key); entry >= 0)
        index().replaced.push_back(entry);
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
    noteEntry(key);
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
    return appendNoted(quint16(key), utf8);
}

bool RouterOSMenuItemListBuilder::setId(QStringView id)
{
    removeFromOpenItem(RouterOSMenuItemTable::idKey);
    return write(RouterOSMenuItemTable::idKey, id);
}

bool RouterOSMenuItemListBuilder::setId(QByteArrayView utf8)
{
    removeFromOpenItem(RouterOSMenuItemTable::idKey);
    return appendNoted(RouterOSMenuItemTable::idKey, utf8);
}

void RouterOSMenuItemListBuilder::dropItem()
{
    if (m_table->rowCount() > 0)
        m_table->dropLastRow();
    forgetPlaces();
    m_seen = 0;
}

RouterOSMenuItemList RouterOSMenuItemListBuilder::finish()
{
    if (m_index)
        closeItem();
    forgetPlaces();
    m_seen = 0;
    m_table->squeeze();
    QExplicitlySharedDataPointer<RouterOSMenuItemTable> table(new RouterOSMenuItemTable);
    table.swap(m_table);
    if (table->rowCount() == 0)
        return {};
    return RouterOSMenuItemList(std::move(table));
}
