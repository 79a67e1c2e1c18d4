#include "Core/Models/RouterOSMenuItemListBuilder.h"

RouterOSMenuItemListBuilder::RouterOSMenuItemListBuilder()
    : m_table(new RouterOSMenuItemTable),
      m_encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)
{
}

void RouterOSMenuItemListBuilder::startItem() { m_table->startRow(); }

int RouterOSMenuItemListBuilder::key(QStringView name) { return m_table->key(name); }

int RouterOSMenuItemListBuilder::key(QLatin1StringView name) { return m_table->key(name); }

bool RouterOSMenuItemListBuilder::contains(int key) const
{
    const qsizetype row = m_table->rowCount() - 1;
    return row >= 0 && m_table->find(row, quint16(key)) >= 0;
}

bool RouterOSMenuItemListBuilder::hasId() const
{
    const qsizetype row = m_table->rowCount() - 1;
    const qsizetype entry = row < 0 ? -1 : m_table->find(row, RouterOSMenuItemTable::idKey);
    return entry >= 0 && !m_table->entryText(entry).isEmpty();
}

void RouterOSMenuItemListBuilder::removeFromOpenItem(quint16 key)
{
    const qsizetype entry = m_table->find(m_table->rowCount() - 1, key);
    if (entry >= 0)
        m_table->removeFromLastRow(entry);
}

bool RouterOSMenuItemListBuilder::write(quint16 key, QStringView value)
{
    // Router texts are nearly always ASCII: copied byte by byte until the
    // first other character, which goes to the encoder with the rest.
    const qsizetype size = value.size();
    char *at = m_table->beginEntry(size * 3);
    if (!at)
        return false;
    const char16_t *text = value.utf16();
    qsizetype i = 0;
    while (i < size && text[i] < 0x80) {
        at[i] = char(text[i]);
        ++i;
    }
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

bool RouterOSMenuItemListBuilder::addNew(int key, QByteArrayView utf8)
{
    Q_ASSERT(key >= 0 && key < RouterOSMenuItemTable::maxKeys);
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
