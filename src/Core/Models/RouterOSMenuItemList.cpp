#include "Core/Models/RouterOSMenuItemList.h"

#include <QStringEncoder>

#include <algorithm>
#include <stdexcept>


RouterOSMenuItemList::RouterOSMenuItemList(std::initializer_list<RouterOSMenuItem> items)
{
    for (const RouterOSMenuItem &item : items)
        append(item);
}

RouterOSMenuItemList::RouterOSMenuItemList(const QList<RouterOSMenuItem> &items)
{
    for (const RouterOSMenuItem &item : items)
        append(item);
}

const RouterOSMenuItem RouterOSMenuItemList::at(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < size());
    return RouterOSMenuItem(id(index), QExplicitlySharedDataPointer<const RouterOSMenuItemTable>(m_table.data()),
                            index);
}

const RouterOSMenuItem RouterOSMenuItemList::value(qsizetype index) const
{
    if (index < 0 || index >= size())
        return RouterOSMenuItem();
    return at(index);
}

QString RouterOSMenuItemList::id(qsizetype index) const
{
    const qsizetype entry = m_table->find(index, RouterOSMenuItemTable::idKey);
    return entry < 0 ? QString() : m_table->entryValue(entry);
}

bool RouterOSMenuItemList::anyFieldIn(QStringView field, std::initializer_list<QByteArrayView> values) const
{
    if (!m_table)
        return false;
    const RouterOSMenuItemTable &table = *m_table;
    const int key = table.existingKey(field);
    if (key < 0)
        return false;
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        const qsizetype entry = table.find(row, quint16(key));
        if (entry < 0)
            continue;
        const QByteArrayView text = table.entryText(entry);
        if (std::find(values.begin(), values.end(), text) != values.end())
            return true;
    }
    return false;
}

void RouterOSMenuItemList::append(const RouterOSMenuItem &item)
{
    if (!m_table)
        m_table = new RouterOSMenuItemTable;
    else
        m_table.detach();
    RouterOSMenuItemTable &table = *m_table;
    table.startRow();
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char *at = table.beginEntry(encoder.requiredSpace(item.id.size()));
    bool fits = at != nullptr;
    if (fits)
        table.finishEntry(RouterOSMenuItemTable::idKey, encoder.appendToBuffer(at, item.id));
    if (fits && item.m_table) {
        const RouterOSMenuItemTable &source = *item.m_table;
        const qsizetype end = source.rowEnd(item.m_row);
        for (qsizetype entry = source.rowBegin(item.m_row); fits && entry < end; ++entry) {
            const quint16 sourceKey = source.entryKey(entry);
            if (sourceKey == RouterOSMenuItemTable::idKey)
                continue;
            const int key = table.key(QStringView(source.keyName(sourceKey)));
            fits = key >= 0 && table.append(quint16(key), source.entryText(entry));
        }
    }
    if (!fits) {
        table.dropLastRow();
        throw std::length_error("menu item list too large");
    }
}

void RouterOSMenuItemList::replace(qsizetype index, const RouterOSMenuItem &item)
{
    Q_ASSERT(index >= 0 && index < size());
    RouterOSMenuItemList result;
    for (qsizetype i = 0; i < size(); ++i)
        result.append(i == index ? item : at(i));
    *this = result;
}

void RouterOSMenuItemList::removeAt(qsizetype index)
{
    Q_ASSERT(index >= 0 && index < size());
    RouterOSMenuItemList result;
    for (qsizetype i = 0; i < size(); ++i) {
        if (i != index)
            result.append(at(i));
    }
    *this = result;
}

QList<RouterOSMenuItem> RouterOSMenuItemList::toList() const
{
    QList<RouterOSMenuItem> items;
    items.reserve(size());
    for (const RouterOSMenuItem &item : *this)
        items.append(item);
    return items;
}

bool RouterOSMenuItemList::operator==(const RouterOSMenuItemList &other) const
{
    if (size() != other.size())
        return false;
    if (m_table == other.m_table)
        return true;
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i) != other.at(i))
            return false;
    }
    return true;
}

namespace {

QByteArrayView idText(const RouterOSMenuItemTable &table, qsizetype row)
{
    const qsizetype entry = table.find(row, RouterOSMenuItemTable::idKey);
    return entry < 0 ? QByteArrayView() : table.entryText(entry);
}

} // namespace

bool RouterOSMenuItemList::sameIdAt(qsizetype index, const RouterOSMenuItemList &other, qsizetype otherIndex) const
{
    Q_ASSERT(index >= 0 && index < size() && otherIndex >= 0 && otherIndex < other.size());
    return idText(*m_table, index) == idText(*other.m_table, otherIndex);
}

bool RouterOSMenuItemList::sameItemAt(qsizetype index, const RouterOSMenuItemList &other, qsizetype otherIndex) const
{
    Q_ASSERT(index >= 0 && index < size() && otherIndex >= 0 && otherIndex < other.size());
    if (m_table == other.m_table && index == otherIndex)
        return true;
    // Items read from the router the same way list their fields in the same
    // order: entry by entry. Anything else is compared as items.
    const RouterOSMenuItemTable &a = *m_table;
    const RouterOSMenuItemTable &b = *other.m_table;
    const qsizetype begin = a.rowBegin(index);
    const qsizetype count = a.rowEnd(index) - begin;
    const qsizetype otherBegin = b.rowBegin(otherIndex);
    // A row holds a key once: with the keys in step, the first value that
    // differs decides.
    if (b.rowEnd(otherIndex) - otherBegin == count) {
        bool inStep = true;
        for (qsizetype i = 0; inStep && i < count; ++i) {
            const quint16 key = a.entryKey(begin + i);
            const quint16 otherKey = b.entryKey(otherBegin + i);
            inStep = key == RouterOSMenuItemTable::idKey || otherKey == RouterOSMenuItemTable::idKey
                         ? key == otherKey
                         : a.keyName(key) == b.keyName(otherKey);
            if (inStep && a.entryText(begin + i) != b.entryText(otherBegin + i))
                return false;
        }
        if (inStep)
            return true;
    }
    return at(index) == other.at(otherIndex);
}
