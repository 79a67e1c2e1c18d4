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
    bool addNew(int key, QByteArrayView utf8);
    // Sets the open item's id, replacing the one it had.
    bool setId(QStringView id);
    bool setId(QByteArrayView utf8);

    // Whether the open item has the property.
    bool contains(int key) const;
    // Whether the open item has an id that is not empty.
    bool hasId() const;
    // Removes the open item.
    void dropItem();
    qsizetype itemCount() const { return m_table->rowCount(); }

    // The list; the builder is empty afterwards.
    RouterOSMenuItemList finish();

private:
    bool write(quint16 key, QStringView value);
    void removeFromOpenItem(quint16 key);

    QExplicitlySharedDataPointer<RouterOSMenuItemTable> m_table;
    QStringEncoder m_encoder;
};
