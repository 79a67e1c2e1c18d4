#include "Features/Expert/ExpertItemFilterModel.h"

#include "Features/Expert/ExpertItemListModel.h"
#include "Features/Expert/ExpertItemRows.h"

ExpertItemFilterModel::ExpertItemFilterModel(ExpertItemListModel *items, QObject *parent)
    : QSortFilterProxyModel(parent), m_items(items)
{
    if (m_items->isReceivedList()) {
        // Connected before this model takes the items' changes in: counted
        // anew before it takes a reset in, and the counted matches left
        // aside before it filters rows that came or changed.
        connect(m_items, &QAbstractItemModel::modelReset, this, &ExpertItemFilterModel::recount);
        const auto forgetMatches = [this] { m_matchesCounted = false; };
        connect(m_items, &QAbstractItemModel::modelAboutToBeReset, this, forgetMatches);
        connect(m_items, &QAbstractItemModel::rowsAboutToBeInserted, this, forgetMatches);
        connect(m_items, &QAbstractItemModel::rowsAboutToBeRemoved, this, forgetMatches);
        connect(m_items, &QAbstractItemModel::rowsAboutToBeMoved, this, forgetMatches);
        connect(m_items, &QAbstractItemModel::layoutAboutToBeChanged, this, forgetMatches);
        connect(m_items, &QAbstractItemModel::dataChanged, this, forgetMatches);
        // Rows that came or went move the newest 100: counted once the
        // items have told every run, and the rows filtered again.
        connect(m_items, &ExpertItemListModel::itemsUpdated, this, &ExpertItemFilterModel::refilter);
    }
    setSourceModel(m_items);
    recount();
}

void ExpertItemFilterModel::setReceivedFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_needle = ExpertItemRows::receivedNeedle(filter);
    if (m_items->isReceivedList())
        refilter();
}

qsizetype ExpertItemFilterModel::matchingCount() const
{
    return m_items->isReceivedList() ? m_matching : m_items->rowCount();
}

RouterOSMenuItem ExpertItemFilterModel::itemAt(int row) const
{
    return m_items->itemAt(mapToSource(index(row)).row());
}

QModelIndex ExpertItemFilterModel::index(int row, int column, const QModelIndex &parent) const
{
    return QSortFilterProxyModel::index(row, column, parent);
}

bool ExpertItemFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    if (!m_items->isReceivedList())
        return true;
    if (sourceRow < m_firstShown)
        return false;
    if (m_matchesCounted)
        return m_matches.at(size_t(sourceRow));
    return m_items->receivedMatches(sourceRow, m_needle);
}

void ExpertItemFilterModel::recount()
{
    if (!m_items->isReceivedList())
        return;
    // From the newest message back: the 100th match is the oldest shown.
    const int rows = m_items->rowCount();
    m_matches.assign(size_t(rows), false);
    qsizetype matching = 0;
    qsizetype firstShown = 0;
    for (int row = rows - 1; row >= 0; --row) {
        if (!m_items->receivedMatches(row, m_needle))
            continue;
        m_matches[size_t(row)] = true;
        if (++matching == ExpertItemRows::receivedShownCount)
            firstShown = row;
    }
    m_matching = matching;
    m_firstShown = firstShown;
    m_matchesCounted = true;
}

void ExpertItemFilterModel::refilter()
{
    recount();
    invalidateRowsFilter();
}
