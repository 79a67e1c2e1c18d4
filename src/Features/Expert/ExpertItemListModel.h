#pragma once

#include "Core/Models/RouterOSMenuItem.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuSchema.h"
#include "Features/Shared/ItemModels/RowDiffModel.h"

#include <QAbstractListModel>

// The items of one menu in expert mode, in the router's order, one row
// each; what the list shows of them (all, or the newest received messages
// that match a filter) is ExpertItemFilterModel's. Labels are made when a
// row is painted, so long lists cost nothing until they are scrolled into
// view.
//
// A new list tells only what changed: an item edited is a changed row, one
// added or removed an inserted or removed row; an equal list changes
// nothing, and a list with nothing in common (another router's) resets.
class ExpertItemListModel : public RowDiffModel<QAbstractListModel>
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

    const RouterOSMenuSchema &schema() const { return m_schema; }
    void setItems(const RouterOSMenuItemList &items);
    const RouterOSMenuItemList &items() const { return m_items; }
    bool isReceivedList() const;
    // Whether every row is drawn one height: none carries the line of an
    // item RouterOS does not use, and none a broker button. The list then
    // needs the size of one row only, not of each of tens of thousands.
    // Known before the views are told of new items.
    bool rowsShareOneHeight() const { return m_rowsShareOneHeight; }

    // The item of a row as shown now (also while a change is told).
    RouterOSMenuItem itemAt(int row) const;
    // Whether the received message of a row has `needle` in its "topic" or
    // its "data" (case ignored); every message for an empty one. Without
    // making the item, for filtering tens of thousands.
    bool receivedMatches(int row, const QString &needle) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    // After setItems() changed rows in part, once every run was told (a
    // reset says so by itself).
    void itemsUpdated();

private:
    void findRowHeights();

    RouterOSMenuSchema m_schema;
    RouterOSMenuItemList m_items;
    // While a change is told: the list before it.
    RouterOSMenuItemList m_leaving;
    bool m_rowsShareOneHeight = true;
};
