#pragma once

#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuItemTable.h"

#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QStringEncoder>
#include <QStringView>

// Builds a RouterOSMenuItemList in one pass, for the decoders of router
// replies: startItem() opens the next item, key() names a property once per
// list, add() and setId() fill the open item. Nothing is made per item but
// its entries in the list's buffers.
class RouterOSMenuItemListBuilder
{
public:
    RouterOSMenuItemListBuilder();

    void startItem();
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
        return m_table->append(quint16(key), utf8);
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
        return (m_seen & seenBit(quint16(key))) && m_table->find(m_table->rowCount() - 1, quint16(key)) >= 0;
    }
    // Whether the open item has an id that is not empty.
    bool hasId() const;
    // Removes the open item.
    void dropItem();
    qsizetype itemCount() const { return m_table->rowCount(); }
    // Makes room for `factor` times the items so far, when about that many
    // are known to come.
    void reserveScaled(double factor) { m_table->reserveScaled(factor); }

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
    // Removes the key's entry from the open item, if it has one, and marks
    // the key as set.
    void removeFromOpenItem(quint16 key);

    QExplicitlySharedDataPointer<RouterOSMenuItemTable> m_table;
    QStringEncoder m_encoder;
    // The keys the open item may have: a set bit means "look", a clear one
    // "certainly not", so that most adds need no search.
    quint64 m_seen = 0;
};
