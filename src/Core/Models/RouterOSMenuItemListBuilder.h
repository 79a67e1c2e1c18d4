#pragma once

#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuItemTable.h"

#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QStringEncoder>
#include <QStringView>

#include <memory>
#include <vector>

// Builds a RouterOSMenuItemList in one pass, for the decoders of router
// replies: startItem() opens the next item, key() names a property once per
// list, add() and setId() fill the open item. Nothing is made per item but
// its entries in the list's buffers.
class RouterOSMenuItemListBuilder
{
public:
    RouterOSMenuItemListBuilder();

    void startItem()
    {
        if (m_index)
            closeItem();
        m_openBegin = m_table->entryCount();
        m_table->startRow();
        m_seen = 0;
    }
    // The list's index of a property name; -1 once the list holds as many
    // names as it can.
    int key(QStringView name);
    int key(QLatin1StringView name);
    // Sets a property of the open item, replacing the value it had. False
    // when the list would outgrow its storage (nothing is added then).
    bool add(int key, QStringView value);
    bool add(int key, QByteArrayView utf8);
    // The same for a property the open item is known not to have yet.
    bool addNew(int key, QByteArrayView utf8)
    {
        Q_ASSERT(key >= 0 && key < RouterOSMenuItemTable::maxKeys);
        m_seen |= seenBit(quint16(key));
        return appendNoted(quint16(key), utf8);
    }
    // For a decoder that keeps track itself of what the open item has: room
    // for the next item's `entries` properties with `bytes` bytes of text in
    // all, made before startItem(); false when the list would outgrow its
    // storage. addInRoom() then adds a property, or under
    // RouterOSMenuItemTable::idKey the id, within that room and without a
    // check: contains() and hasId() do not see it, and the item must not
    // have it yet.
    bool makeRoom(qsizetype entries, qsizetype bytes) { return m_table->makeRoom(entries, bytes); }
    void addInRoom(quint16 key, QByteArrayView utf8) { m_table->appendInRoom(key, utf8); }
    // Sets the open item's id, replacing the one it had.
    bool setId(QStringView id);
    bool setId(QByteArrayView utf8);

    // Whether the open item has the property.
    bool contains(int key) const
    {
        return (m_seen & seenBit(quint16(key))) && openEntry(quint16(key)) >= 0;
    }
    // Whether the open item has an id that is not empty.
    bool hasId() const;
    // Removes the open item.
    void dropItem();
    qsizetype itemCount() const { return m_table->rowCount(); }
    // Makes room for `factor` times the items so far, when about that many
    // are known to come.
    void reserveScaled(double factor) { m_table->reserveScaled(factor); }

    // How many entries of open items were looked at, in all, to find a
    // property there (replacing a value, contains(), hasId()): never more
    // than a few dozen a call, however many properties an item has.
    qint64 searchedEntries() const { return m_searchedEntries; }

    // The list; the builder is empty afterwards.
    RouterOSMenuItemList finish();

private:
    // The bit that marks a key in m_seen: the id has the top bit, keys from
    // 62 on share bit 62, which then only says "look".
    static quint64 seenBit(quint16 key)
    {
        if (key == RouterOSMenuItemTable::idKey)
            return quint64(1) << 63;
        return quint64(1) << (key < 62 ? key : 62);
    }
    bool write(quint16 key, QStringView value);
    bool appendNoted(quint16 key, QByteArrayView utf8)
    {
        if (!m_table->append(key, utf8))
            return false;
        noteEntry(key);
        return true;
    }
    // Removes the key's entry from the open item, if it has one, and marks
    // the key as set.
    void removeFromOpenItem(quint16 key)
    {
        const quint64 bit = seenBit(key);
        if (m_seen & bit)
            replace(key);
        m_seen |= bit;
    }
    // Marks the open item's entry under `key`, if it has one, as replaced.
    void replace(quint16 key);

    // Where the open item holds a key, for an entry from the wideItem-th
    // on: so that an item with very many properties is built in time that
    // grows with their number, never with its square, no search looks
    // further than its first entries.
    static constexpr qsizetype wideItem = 64;
    struct Place
    {
        quint64 epoch = 0; // OpenItemIndex::epoch when the entry was added
        qsizetype row = -1;
        qsizetype entry = 0;
    };
    // Made for the first wide item or replaced value only: narrow items
    // without repeated names, nearly all, need none of it.
    struct OpenItemIndex
    {
        // Raised whenever a row number may come again (an item dropped, the
        // list finished): a place of another epoch is out of date.
        quint64 epoch = 1;
        std::vector<Place> places; // by key
        Place idPlace;
        // Entries of the open item whose values were replaced: removed
        // together when it ends, as removing each at once moves all behind it.
        std::vector<qsizetype> replaced;
    };
    OpenItemIndex &index();
    // Notes the last entry as the open item's entry under `key`.
    void noteEntry(quint16 key)
    {
        if (m_table->entryCount() - m_openBegin > wideItem)
            notePlace(key);
    }
    void notePlace(quint16 key);
    // The open item's entry under `key`, or -1.
    qsizetype openEntry(quint16 key) const;
    // Ends the open item: the entries whose values were replaced go.
    void closeItem();
    // Places noted so far are out of date.
    void forgetPlaces();

    QExplicitlySharedDataPointer<RouterOSMenuItemTable> m_table;
    QStringEncoder m_encoder;
    // The keys the open item may have: a set bit means "look", a clear one
    // "certainly not", so that most adds need no search.
    quint64 m_seen = 0;
    qsizetype m_openBegin = 0; // the open item's first entry
    mutable qint64 m_searchedEntries = 0;
    std::unique_ptr<OpenItemIndex> m_index;
};
