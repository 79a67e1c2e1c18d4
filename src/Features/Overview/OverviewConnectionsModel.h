#pragma once

#include "Core/Models/OverviewGraph.h"

#include <QAbstractListModel>

// The connections of one node: one row per edge that starts or ends at it,
// in edge order, naming the node at the other end.
class OverviewConnectionsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { otherIDRole = Qt::UserRole + 1, kindRole, outgoingRole };

    struct Row
    {
        QString otherID;
        // The other node's title (or its id), with the edge's label.
        QString text;
        bool outgoing = false;
        OverviewEdgeKind kind = OverviewEdgeKind::vlan;
    };

    explicit OverviewConnectionsModel(QObject *parent = nullptr);

    static QList<Row> rowsFor(const OverviewNode &node, const OverviewGraph &graph);
    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<Row> m_rows;
};
