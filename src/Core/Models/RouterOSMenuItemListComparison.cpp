#include "Core/Models/RouterOSMenuItemListComparison.h"

#include <cstring>

namespace {

QByteArrayView idText(const RouterOSMenuItemTable &table, qsizetype row)
{
    const qsizetype entry = table.find(row, RouterOSMenuItemTable::idKey);
    return entry < 0 ? QByteArrayView() : table.entryText(entry);
}

} // namespace

RouterOSMenuItemListComparison::RouterOSMenuItemListComparison(const RouterOSMenuItemList &before,
                                                               const RouterOSMenuItemList &after)
    : m_before(before), m_after(after)
{
    if (!before.m_table || !after.m_table)
        return;
    const RouterOSMenuItemTable &a = *before.m_table;
    const RouterOSMenuItemTable &b = *after.m_table;
    m_keyInAfter.reserve(a.keyCount());
    for (qsizetype key = 0; key < a.keyCount(); ++key)
        m_keyInAfter.append(b.existingKey(a.keyName(quint16(key))));
}

bool RouterOSMenuItemListComparison::listsEqual() const
{
    if (m_before.m_table == m_after.m_table)
        return true;
    if (!m_before.m_table || !m_after.m_table)
        return m_before.isEmpty() && m_after.isEmpty();
    return m_before.m_table->holdsTheSameAs(*m_after.m_table);
}

bool RouterOSMenuItemListComparison::sameId(qsizetype index, qsizetype otherIndex) const
{
    Q_ASSERT(index >= 0 && index < m_before.size() && otherIndex >= 0 && otherIndex < m_after.size());
    return idText(*m_before.m_table, index) == idText(*m_after.m_table, otherIndex);
}

bool RouterOSMenuItemListComparison::sameItem(qsizetype index, qsizetype otherIndex) const
{
    Q_ASSERT(index >= 0 && index < m_before.size() && otherIndex >= 0 && otherIndex < m_after.size());
    const RouterOSMenuItemTable &a = *m_before.m_table;
    const RouterOSMenuItemTable &b = *m_after.m_table;
    if (&a == &b && index == otherIndex)
        return true;
    const qsizetype begin = a.rowBegin(index);
    const qsizetype count = a.rowEnd(index) - begin;
    const qsizetype otherBegin = b.rowBegin(otherIndex);
    if (count > 0 && b.rowEnd(otherIndex) - otherBegin == count) {
        // A row holds a key once: with the keys in step, a value that
        // differs decides, and values of the same lengths are compared as
        // the one span of text the row's entries make.
        bool inStep = true;
        for (qsizetype i = 0; inStep && i < count; ++i) {
            const quint16 key = a.entryKey(begin + i);
            const int mapped = key == RouterOSMenuItemTable::idKey ? int(key) : m_keyInAfter.at(key);
            inStep = mapped == int(b.entryKey(otherBegin + i));
            if (inStep && a.entryText(begin + i).size() != b.entryText(otherBegin + i).size())
                return false;
        }
        if (inStep) {
            const QByteArrayView first = a.entryText(begin);
            const QByteArrayView last = a.entryText(begin + count - 1);
            const qsizetype length = last.data() + last.size() - first.data();
            const char *other = b.entryText(otherBegin).data();
            return length == 0 || std::memcmp(first.data(), other, size_t(length)) == 0;
        }
    }
    return m_before.at(index) == m_after.at(otherIndex);
}
