#include "Core/Models/RouterOSMenuItemList.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>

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

bool RouterOSMenuItemList::fieldContains(qsizetype index, QStringView field, QStringView text,
                                         Qt::CaseSensitivity sensitivity) const
{
    Q_ASSERT(index >= 0 && index < size());
    const qsizetype entry = m_table->find(index, field);
    if (entry < 0)
        return false;
    const QByteArrayView utf8 = m_table->entryText(entry);
    // Plain ASCII reads the same as Latin-1: searched where it lies. Only
    // for plain ASCII text too, as some other letters match ASCII ones with
    // the case ignored (the Kelvin sign a "k"), which only a search in
    // UTF-16 knows.
    const bool asciiText = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (asciiText && std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QLatin1StringView(utf8.data(), utf8.size()).contains(text, sensitivity);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 256> decoded(decoder.requiredSpace(utf8.size()));
    const QChar *end = decoder.appendToBuffer(decoded.data(), utf8);
    return QStringView(decoded.data(), end - decoded.data()).contains(text, sensitivity);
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
