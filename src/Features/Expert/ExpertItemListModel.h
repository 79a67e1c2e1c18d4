#pragma once

#include "Core/Models/RouterOSMenuItem.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuSchema.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The rows of the expert item list: every item of the menu in the router's
// order, or for the received MQTT messages the newest 100 that match the
// filter. Labels are made when a row is painted, so long lists cost nothing
// until they are scrolled into view.
class ExpertItemListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        itemIdRole = Qt::UserRole + 1,
        isDisabledRole,
        // "Von RouterOS nicht aktiv: <reason>" source parts; empty when valid.
        invalidReasonRole,
        isInvalidRole,
        offersRemovalRole,
        // Why removing cannot be done (German), or empty.
        removalProblemRole,
        // "Verbinden"/"Trennen" for a broker with a name, else empty.
        brokerActionRole,
    };

    explicit ExpertItemListModel(const RouterOSMenuSchema &schema, QObject *parent = nullptr);

    void setItems(const RouterOSMenuItemList &items);
    // Received messages only: the filter text.
    void setReceivedFilter(const QString &filter);
    const QString &receivedFilter() const { return m_filter; }
    // How many received messages match the filter (all rows otherwise).
    qsizetype matchingCount() const { return m_matching; }
    bool isReceivedList() const;
    // Whether every row is drawn one height: none carries the line of an
    // item RouterOS does not use, and none a broker button. The list then
    // needs the size of one row only, not of each of tens of thousands.
    bool rowsShareOneHeight() const { return m_rowsShareOneHeight; }

    RouterOSMenuItem itemAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void rebuildRows();

    RouterOSMenuSchema m_schema;
    RouterOSMenuItemList m_items;
    QList<qsizetype> m_rows; // positions in m_items, only for the received list
    QString m_filter;
    qsizetype m_matching = 0;
    bool m_rowsShareOneHeight = true;
};
