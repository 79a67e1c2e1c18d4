#include "Core/Models/RouterOSMenuItemTable.h"

namespace {

// Up to this many keys a scan is quicker than hashing the name.
constexpr qsizetype scannedKeys = 32;

QString ownedName(QStringView name) { return name.toString(); }

// Names are short: the sizes first, then the characters, without a call.
bool sameName(const QString &known, QStringView name)
{
    if (known.size() != name.size())
        return false;
    const QChar *a = known.constData();
    const QChar *b = name.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

bool sameName(const QString &known, QLatin1StringView name)
{
    if (known.size() != name.size())
        return false;
    const QChar *a = known.constData();
    const char *b = name.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (a[i].unicode() != static_cast<unsigned char>(b[i]))
            return false;
    }
    return true;
}
QString ownedName(QLatin1StringView name) { return QString(name); }

} // namespace

qsizetype RouterOSMenuItemTable::find(qsizetype row, QStringView name) const
{
    const qsizetype end = rowEnd(row);
    for (qsizetype entry = rowBegin(row); entry < end; ++entry) {
        const quint16 key = m_entryKey[entry];
        if (key != idKey && m_keys.at(key) == name)
            return entry;
    }
    return -1;
}

qsizetype RouterOSMenuItemTable::find(qsizetype row, quint16 key) const
{
    const qsizetype end = rowEnd(row);
    for (qsizetype entry = rowBegin(row); entry < end; ++entry) {
        if (m_entryKey[entry] == key)
            return entry;
    }
    return -1;
}

int RouterOSMenuItemTable::existingKey(QStringView name) const
{
    if (!m_keyIndex.isEmpty())
        return m_keyIndex.value(name.toString(), -1);
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (sameName(m_keys.at(i), name))
            return int(i);
    }
    return -1;
}

bool RouterOSMenuItemTable::holdsTheSameAs(const RouterOSMenuItemTable &other) const
{
    const auto same = [](const auto &a, const auto &b) {
        return a.size() == b.size()
               && (a.size() == 0 || std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(*a.data())) == 0);
    };
    return same(m_rowStart, other.m_rowStart) && same(m_entryKey, other.m_entryKey)
           && same(m_entryStart, other.m_entryStart) && same(m_text, other.m_text) && m_keys == other.m_keys;
}

qsizetype RouterOSMenuItemTable::fieldCount(qsizetype row) const
{
    const qsizetype begin = rowBegin(row);
    const qsizetype end = rowEnd(row);
    qsizetype count = end - begin;
    for (qsizetype entry = begin; entry < end; ++entry) {
        if (m_entryKey[entry] == idKey)
            --count;
    }
    return count;
}

// Keys mostly come in the same order in every row: the one after the last
// found is tried first.
template<typename Name>
int RouterOSMenuItemTable::findOrAddKey(Name name)
{
    const qsizetype count = m_keys.size();
    if (m_keyHint >= count)
        m_keyHint = 0;
    if (m_keyHint < count && sameName(m_keys.at(m_keyHint), name))
        return int(m_keyHint++);
    qsizetype found = -1;
    if (count <= scannedKeys) {
        for (qsizetype i = 0; i < count; ++i) {
            if (sameName(m_keys.at(i), name)) {
                found = i;
                break;
            }
        }
    } else {
        found = m_keyIndex.value(ownedName(name), -1);
    }
    if (found < 0) {
        if (count >= maxKeys)
            return -1;
        const QString owned = ownedName(name);
        m_keys.append(owned);
        if (m_keys.size() > scannedKeys) {
            if (m_keyIndex.isEmpty()) {
                for (qsizetype i = 0; i < m_keys.size(); ++i)
                    m_keyIndex.insert(m_keys.at(i), int(i));
            } else {
                m_keyIndex.insert(owned, int(count));
            }
        }
        found = count;
    }
    m_keyHint = found + 1;
    return int(found);
}

int RouterOSMenuItemTable::key(QStringView name) { return findOrAddKey(name); }

int RouterOSMenuItemTable::key(QLatin1StringView name) { return findOrAddKey(name); }

void RouterOSMenuItemTable::removeFromLastRow(const std::vector<qsizetype> &entries)
{
    if (entries.empty())
        return;
    // Every entry behind the first removed one moves down over the gaps, its
    // text with it; an entry is read before anything is written over it.
    const qsizetype count = entryCount();
    qsizetype to = entries.front();
    qsizetype textTo = m_entryStart[to];
    size_t removed = 0;
    for (qsizetype entry = to; entry < count; ++entry) {
        if (removed < entries.size() && entries[removed] == entry) {
            ++removed;
            continue;
        }
        const qsizetype begin = m_entryStart[entry];
        const qsizetype end = entry + 1 < count ? qsizetype(m_entryStart[entry + 1]) : m_text.size();
        std::memmove(m_text.data() + textTo, m_text.data() + begin, size_t(end - begin));
        m_entryStart[to] = quint32(textTo);
        m_entryKey[to] = m_entryKey[entry];
        textTo += end - begin;
        ++to;
    }
    m_text.resize(textTo);
    m_entryStart.resize(to);
    m_entryKey.resize(to);
}

void RouterOSMenuItemTable::dropLastRow()
{
    const qsizetype first = m_rowStart[rowCount() - 1];
    if (first < entryCount())
        m_text.resize(m_entryStart[first]);
    m_entryStart.resize(first);
    m_entryKey.resize(first);
    m_rowStart.resize(rowCount() - 1);
}

void RouterOSMenuItemTable::reserveScaled(double factor)
{
    const auto scaled = [factor](qsizetype size) {
        return qsizetype(std::min(double(size) * factor, double(maxTextSize))) + 16;
    };
    m_text.reserve(scaled(m_text.size()));
    m_entryStart.reserve(scaled(m_entryStart.size()));
    m_entryKey.reserve(scaled(m_entryKey.size()));
    m_rowStart.reserve(scaled(m_rowStart.size()));
}

void RouterOSMenuItemTable::squeeze()
{
    m_text.squeeze();
    m_entryStart.squeeze();
    m_entryKey.squeeze();
    m_rowStart.squeeze();
}

