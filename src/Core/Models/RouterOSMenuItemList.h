#pragma once

#include "Core/Models/RouterOSMenuItem.h"
#include "Core/Models/RouterOSMenuItemTable.h"

#include <QExplicitlySharedDataPointer>
#include <QList>

#include <initializer_list>
#include <iterator>

// The items of one menu in router order, packed: one key table for the list
// and every id and value in one UTF-8 buffer, so a list of 100,000 items is
// a handful of allocations, quick to copy (shared) and to free.
//
// Items are made on access: at(), operator[] and the iterators return a
// RouterOSMenuItem by value (const, so that changing the copy by mistake does
// not compile). Reading `list[i].value("name")` or range-for over the list
// costs one small allocation for the id. Decoders build a list in one pass
// with RouterOSMenuItemListBuilder.
class RouterOSMenuItemList
{
public:
    class const_iterator
    {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = RouterOSMenuItem;
        using difference_type = qsizetype;
        using reference = const RouterOSMenuItem;
        using pointer = void;

        const_iterator() = default;
        const RouterOSMenuItem operator*() const { return m_list->at(m_index); }
        const RouterOSMenuItem operator[](qsizetype n) const { return m_list->at(m_index + n); }
        const_iterator &operator++() { ++m_index; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++m_index; return old; }
        const_iterator &operator--() { --m_index; return *this; }
        const_iterator operator--(int) { const_iterator old = *this; --m_index; return old; }
        const_iterator &operator+=(qsizetype n) { m_index += n; return *this; }
        const_iterator &operator-=(qsizetype n) { m_index -= n; return *this; }
        friend const_iterator operator+(const_iterator it, qsizetype n) { return it += n; }
        friend const_iterator operator+(qsizetype n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, qsizetype n) { return it -= n; }
        friend qsizetype operator-(const const_iterator &a, const const_iterator &b) { return a.m_index - b.m_index; }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_index == b.m_index; }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b) { return a.m_index <=> b.m_index; }
        // The position in the list.
        qsizetype index() const { return m_index; }

    private:
        friend class RouterOSMenuItemList;
        const_iterator(const RouterOSMenuItemList *list, qsizetype index) : m_list(list), m_index(index) {}

        const RouterOSMenuItemList *m_list = nullptr;
        qsizetype m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = RouterOSMenuItem;
    using size_type = qsizetype;

    RouterOSMenuItemList() = default;
    RouterOSMenuItemList(std::initializer_list<RouterOSMenuItem> items);
    explicit RouterOSMenuItemList(const QList<RouterOSMenuItem> &items);

    qsizetype size() const { return m_table ? m_table->rowCount() : 0; }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    bool empty() const { return isEmpty(); }

    const RouterOSMenuItem at(qsizetype index) const;
    const RouterOSMenuItem operator[](qsizetype index) const { return at(index); }
    const RouterOSMenuItem first() const { return at(0); }
    const RouterOSMenuItem constFirst() const { return at(0); }
    const RouterOSMenuItem last() const { return at(size() - 1); }
    const RouterOSMenuItem constLast() const { return at(size() - 1); }
    // The item, or an empty one when `index` is out of range.
    const RouterOSMenuItem value(qsizetype index) const;
    // The id of one item, without making the item.
    QString id(qsizetype index) const;
    // Whether the `field` of some item reads exactly one of `values`,
    // without making the items: one pass over the packed entries.
    bool anyFieldIn(QStringView field, std::initializer_list<QByteArrayView> values) const;
    // Whether the `field` of item `index` contains `text`, without making
    // the item or a string of the value: for filtering long lists. False
    // for an item without the field.
    bool fieldContains(qsizetype index, QStringView field, QStringView text,
                       Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Appends a copy of `item`. When the list is shared, it is copied first.
    void append(const RouterOSMenuItem &item);
    RouterOSMenuItemList &operator<<(const RouterOSMenuItem &item)
    {
        append(item);
        return *this;
    }
    // Replacing and removing copy the whole list: for short lists.
    void replace(qsizetype index, const RouterOSMenuItem &item);
    void removeAt(qsizetype index);
    void clear() { m_table.reset(); }

    QList<RouterOSMenuItem> toList() const;

    bool operator==(const RouterOSMenuItemList &other) const;

private:
    friend class RouterOSMenuItemListBuilder;
    friend class RouterOSMenuItemListComparison;

    explicit RouterOSMenuItemList(QExplicitlySharedDataPointer<RouterOSMenuItemTable> table)
        : m_table(std::move(table))
    {
    }

    QExplicitlySharedDataPointer<RouterOSMenuItemTable> m_table;
};
