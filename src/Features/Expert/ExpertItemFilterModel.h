#pragma once

#include "Core/Models/RouterOSMenuItem.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

class ExpertItemListModel;

// The rows the expert item list shows of its items: every item of the menu
// in the router's order, or for the received MQTT messages the newest 100
// whose topic or data holds the filter text. Rows come and go in part as
// the items or the filter change.
class ExpertItemFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ExpertItemFilterModel(ExpertItemListModel *items, QObject *parent = nullptr);

    ExpertItemListModel *items() const { return m_items; }

    // Received messages only: the filter text.
    void setReceivedFilter(const QString &filter);
    const QString &receivedFilter() const { return m_filter; }
    // How many received messages match the filter (all rows otherwise).
    qsizetype matchingCount() const;

    // The item of a row shown.
    RouterOSMenuItem itemAt(int row) const;

    // A row of the one column.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // Counts the matching messages and finds the oldest of the newest 100.
    void recount();
    void refilter();

    ExpertItemListModel *m_items;
    QString m_filter;
    QString m_needle;
    qsizetype m_matching = 0;
    // The first item that may be shown: no older message is.
    qsizetype m_firstShown = 0;
    // Which items matched when they were counted, so that the rows are
    // filtered without testing each message twice; not used once the items
    // changed, until they are counted again.
    std::vector<bool> m_matches;
    bool m_matchesCounted = false;
};
