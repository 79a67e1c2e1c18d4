#pragma once

#include "Core/Models/RouterOSMenuItemList.h"

#include <QList>

// Compares the items of two lists, by position, as often as asked: whether
// two have the same id, and whether they are equal. Read from the packed
// entries without making items; the two key tables are matched once, so
// that items whose fields come in the same order (a menu read twice) cost
// a few integer comparisons and one byte comparison each. For comparing
// lists of tens of thousands of items; both lists must outlive it.
class RouterOSMenuItemListComparison
{
public:
    RouterOSMenuItemListComparison(const RouterOSMenuItemList &before, const RouterOSMenuItemList &after);

    // The lists share their storage or hold the same bytes: equal, without
    // a look at their items.
    bool listsEqual() const;

    bool sameId(qsizetype index, qsizetype otherIndex) const;
    bool sameItem(qsizetype index, qsizetype otherIndex) const;

private:
    const RouterOSMenuItemList &m_before;
    const RouterOSMenuItemList &m_after;
    // The key of `after` under each key name of `before`, or -1.
    QList<int> m_keyInAfter;
};
