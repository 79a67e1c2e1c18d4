#include "Core/Models/RouterOSMenuItem.h"

#include <QStringEncoder>

#include <algorithm>
#include <stdexcept>

namespace {

// A table of one row holding `fields`.
QExplicitlySharedDataPointer<const RouterOSMenuItemTable> tableOf(const QMap<QString, QString> &fields)
{
    if (fields.isEmpty())
        return {};
    auto *table = new RouterOSMenuItemTable;
    QExplicitlySharedDataPointer<const RouterOSMenuItemTable> result(table);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    table->startRow();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const int key = table->key(QStringView(it.key()));
        char *at = key < 0 ? nullptr : table->beginEntry(encoder.requiredSpace(it.value().size()));
        if (!at)
            throw std::length_error("menu item too large");
        table->finishEntry(quint16(key), encoder.appendToBuffer(at, it.value()));
    }
    table->squeeze();
    return result;
}

} // namespace

RouterOSMenuItem::RouterOSMenuItem(QString itemId, const QMap<QString, QString> &fields)
    : id(std::move(itemId)), m_table(tableOf(fields))
{
}

QString RouterOSMenuItem::value(const QString &field, const QString &fallback) const
{
    const qsizetype entry = find(field);
    return entry < 0 ? fallback : m_table->entryValue(entry);
}

std::optional<QString> RouterOSMenuItem::field(const QString &name) const
{
    const qsizetype entry = find(name);
    if (entry < 0)
        return std::nullopt;
    return m_table->entryValue(entry);
}

bool RouterOSMenuItem::contains(const QString &field) const { return find(field) >= 0; }

qsizetype RouterOSMenuItem::fieldCount() const { return m_table ? m_table->fieldCount(m_row) : 0; }

QList<qsizetype> RouterOSMenuItem::sortedEntries() const
{
    QList<qsizetype> entries;
    if (!m_table)
        return entries;
    const qsizetype end = m_table->rowEnd(m_row);
    for (qsizetype entry = m_table->rowBegin(m_row); entry < end; ++entry) {
        if (m_table->entryKey(entry) != RouterOSMenuItemTable::idKey)
            entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(), [this](qsizetype a, qsizetype b) {
        return m_table->keyName(m_table->entryKey(a)) < m_table->keyName(m_table->entryKey(b));
    });
    return entries;
}

QStringList RouterOSMenuItem::keys() const
{
    QStringList keys;
    for (const qsizetype entry : sortedEntries())
        keys.append(m_table->keyName(m_table->entryKey(entry)));
    return keys;
}

QStringList RouterOSMenuItem::values() const
{
    QStringList values;
    for (const qsizetype entry : sortedEntries())
        values.append(m_table->entryValue(entry));
    return values;
}

void RouterOSMenuItem::appendFieldsTo(QList<QPair<QString, QString>> &fields) const
{
    const QList<qsizetype> entries = sortedEntries();
    fields.reserve(fields.size() + entries.size());
    for (const qsizetype entry : entries)
        fields.append({m_table->keyName(m_table->entryKey(entry)), m_table->entryValue(entry)});
}

QMap<QString, QString> RouterOSMenuItem::toMap() const
{
    QMap<QString, QString> map;
    if (!m_table)
        return map;
    const qsizetype end = m_table->rowEnd(m_row);
    for (qsizetype entry = m_table->rowBegin(m_row); entry < end; ++entry) {
        const quint16 key = m_table->entryKey(entry);
        if (key != RouterOSMenuItemTable::idKey)
            map.insert(m_table->keyName(key), m_table->entryValue(entry));
    }
    return map;
}

void RouterOSMenuItem::insert(const QString &field, const QString &value)
{
    QMap<QString, QString> fields = toMap();
    fields.insert(field, value);
    m_table = tableOf(fields);
    m_row = 0;
}

void RouterOSMenuItem::remove(const QString &field)
{
    if (!contains(field))
        return;
    QMap<QString, QString> fields = toMap();
    fields.remove(field);
    m_table = tableOf(fields);
    m_row = 0;
}

std::optional<QString> RouterOSMenuItem::invalidReason() const
{
    for (const QString &field : {QStringLiteral(".about"), QStringLiteral("comment")}) {
        const QString text = value(field);
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

bool RouterOSMenuItem::operator==(const RouterOSMenuItem &other) const
{
    if (id != other.id || fieldCount() != other.fieldCount())
        return false;
    if (!m_table)
        return true;
    const qsizetype end = m_table->rowEnd(m_row);
    for (qsizetype entry = m_table->rowBegin(m_row); entry < end; ++entry) {
        const quint16 key = m_table->entryKey(entry);
        if (key == RouterOSMenuItemTable::idKey)
            continue;
        const qsizetype match = other.m_table->find(other.m_row, QStringView(m_table->keyName(key)));
        if (match < 0 || other.m_table->entryText(match) != m_table->entryText(entry))
            return false;
    }
    return true;
}
