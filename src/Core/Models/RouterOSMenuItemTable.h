#pragma once

#include "Core/Models/ShortBytes.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

// The packed storage behind RouterOSMenuItemList and RouterOSMenuItem: rows
// of entries, each entry a key (an index into one key table per list) and a
// value (UTF-8 in one text buffer). A row's entries and their texts follow
// each other without gaps, so an entry's text ends where the next one's
// begins. Rows are only ever added at the end; the last row may still be
// changed while it is built. Once shared, a table is never changed.
class RouterOSMenuItemTable : public QSharedData
{
public:
    // The key of the entry that holds a row's id.
    static constexpr quint16 idKey = 0xFFFF;
    // Keys 0 .. maxKeys - 1 name properties.
    static constexpr qsizetype maxKeys = idKey;
    // Offsets are 32 bits wide.
    static constexpr qsizetype maxTextSize = 0xFFFFFFFF;

    qsizetype rowCount() const { return m_rowStart.size(); }
    qsizetype entryCount() const { return m_entryKey.size(); }
    qsizetype rowBegin(qsizetype row) const { return m_rowStart[row]; }
    qsizetype rowEnd(qsizetype row) const
    {
        return row + 1 < rowCount() ? qsizetype(m_rowStart[row + 1]) : entryCount();
    }

    quint16 entryKey(qsizetype entry) const { return m_entryKey[entry]; }
    const QString &keyName(quint16 key) const { return m_keys.at(key); }
    qsizetype keyCount() const { return m_keys.size(); }
    QByteArrayView entryText(qsizetype entry) const
    {
        const qsizetype begin = m_entryStart[entry];
        const qsizetype end = entry + 1 < entryCount() ? qsizetype(m_entryStart[entry + 1]) : m_text.size();
        return QByteArrayView(m_text.data() + begin, end - begin);
    }
    QString entryValue(qsizetype entry) const
    {
        const QByteArrayView text = entryText(entry);
        return QString::fromUtf8(text.data(), text.size());
    }

    // The entry of `row` under the property `name` (or the id entry for
    // idKey), or -1.
    qsizetype find(qsizetype row, QStringView name) const;
    qsizetype find(qsizetype row, quint16 key) const;
    // The index of a property name some row has, or -1.
    int existingKey(QStringView name) const;
    // The number of property entries of `row` (its id entry not counted).
    qsizetype fieldCount(qsizetype row) const;
    // Whether `other` holds the same keys in the same order and the same
    // rows byte for byte: a few long comparisons.
    bool holdsTheSameAs(const RouterOSMenuItemTable &other) const;

    // Building. The index of a property name in the key table, added when
    // new; -1 once the table holds maxKeys names.
    int key(QStringView name);
    int key(QLatin1StringView name);
    void startRow() { m_rowStart.append(quint32(entryCount())); }
    // Appends an entry to the last row. False when the text would outgrow
    // maxTextSize.
    bool append(quint16 key, QByteArrayView utf8)
    {
        char *at = beginEntry(utf8.size());
        if (!at)
            return false;
        ShortBytes::copy(at, utf8.data(), size_t(utf8.size()));
        finishEntry(key, at + utf8.size());
        return true;
    }
    // Room for at most `bytes` bytes of the next entry's text; finishEntry()
    // then adds the entry with the bytes actually written. Nullptr when the
    // text would outgrow maxTextSize.
    char *beginEntry(qsizetype bytes)
    {
        const qsizetype start = m_text.size();
        if (bytes > maxTextSize - start)
            return nullptr;
        // One byte more, so that even an empty text has a place to point at.
        m_text.ensureCapacity(start + bytes + 1);
        return m_text.data() + start;
    }
    void finishEntry(quint16 key, const char *end)
    {
        m_entryStart.append(quint32(m_text.size()));
        m_entryKey.append(key);
        m_text.resize(end - m_text.data());
    }
    // Room for `entries` more entries with `bytes` more bytes of text, so
    // that appendInRoom() needs no checks. False when the text would outgrow
    // maxTextSize.
    bool makeRoom(qsizetype entries, qsizetype bytes)
    {
        if (!beginEntry(bytes))
            return false;
        m_entryStart.ensureCapacity(m_entryStart.size() + entries);
        m_entryKey.ensureCapacity(m_entryKey.size() + entries);
        return true;
    }
    // Appends an entry to the last row within the room made before.
    void appendInRoom(quint16 key, QByteArrayView utf8)
    {
        const qsizetype start = m_text.size();
        ShortBytes::copy(m_text.data() + start, utf8.data(), size_t(utf8.size()));
        m_entryStart.appendInRoom(quint32(start));
        m_entryKey.appendInRoom(key);
        m_text.resizeInRoom(start + utf8.size());
    }
    // Removes entries of the last row with their texts, in one pass over
    // the row; `entries` are ascending.
    void removeFromLastRow(const std::vector<qsizetype> &entries);
    // Removes the last row with its entries.
    void dropLastRow();
    // Gives back the spare room of the buffers.
    void squeeze();
    // Room for `factor` times what the buffers hold, for a list whose size
    // is foreseen: they then grow once, not step by step with a copy each.
    void reserveScaled(double factor);

private:
    // A growable array of plain values on malloc/realloc: large blocks grow
    // and shrink in place, without a second copy.
    template<typename T>
    class Buffer
    {
        static_assert(std::is_trivially_copyable_v<T>);

    public:
        Buffer() = default;
        Buffer(const Buffer &other) { *this = other; }
        Buffer &operator=(const Buffer &other)
        {
            if (this != &other) {
                resize(0);
                reserve(other.m_size);
                if (other.m_size)
                    std::memcpy(m_data, other.m_data, size_t(other.m_size) * sizeof(T));
                m_size = other.m_size;
            }
            return *this;
        }
        ~Buffer() { std::free(m_data); }

        qsizetype size() const { return m_size; }
        const T *data() const { return m_data; }
        T *data() { return m_data; }
        T operator[](qsizetype i) const { return m_data[i]; }
        T &operator[](qsizetype i) { return m_data[i]; }
        void append(T value)
        {
            if (m_size == m_capacity)
                grow(m_size + 1);
            m_data[m_size++] = value;
        }
        void appendInRoom(T value)
        {
            Q_ASSERT(m_size < m_capacity);
            m_data[m_size++] = value;
        }
        void resizeInRoom(qsizetype size)
        {
            Q_ASSERT(size <= m_capacity);
            m_size = size;
        }
        // Makes room for `count` more values and returns where they go.
        T *extend(qsizetype count)
        {
            if (m_size + count > m_capacity)
                grow(m_size + count);
            T *at = m_data + m_size;
            m_size += count;
            return at;
        }
        void resize(qsizetype size)
        {
            if (size > m_capacity)
                grow(size);
            m_size = size;
        }
        // Room for `capacity` values, growing by half at least.
        void ensureCapacity(qsizetype capacity)
        {
            if (capacity > m_capacity)
                grow(capacity);
        }
        void reserve(qsizetype capacity)
        {
            if (capacity > m_capacity)
                reallocate(capacity);
        }
        void squeeze()
        {
            if (m_capacity > m_size)
                reallocate(m_size);
        }

    private:
        void grow(qsizetype needed) { reallocate(std::max(needed, m_capacity + m_capacity / 2 + 16)); }
        void reallocate(qsizetype capacity)
        {
            if (capacity == 0) {
                std::free(m_data);
                m_data = nullptr;
                m_capacity = 0;
                return;
            }
            void *moved = std::realloc(m_data, size_t(capacity) * sizeof(T));
            if (!moved)
                throw std::bad_alloc();
            m_data = static_cast<T *>(moved);
            m_capacity = capacity;
        }

        T *m_data = nullptr;
        qsizetype m_size = 0;
        qsizetype m_capacity = 0;
    };

    template<typename Name>
    int findOrAddKey(Name name);

    QList<QString> m_keys;
    QHash<QString, int> m_keyIndex; // made once the table has many keys
    qsizetype m_keyHint = 0;        // where the next key is looked for first
    Buffer<char> m_text;
    Buffer<quint32> m_entryStart;
    Buffer<quint16> m_entryKey;
    Buffer<quint32> m_rowStart;
};
