#pragma once

#include "Core/Models/OverviewNode.h"

#include <QAbstractListModel>

// The detail rows of one node (key and value, as stored) for a list view.
class OverviewDetailRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { keyRole = Qt::UserRole + 1, valueRole };

    explicit OverviewDetailRowsModel(QObject *parent = nullptr);

    void setRows(const QList<OverviewNode::DetailRow> &rows);
    const QList<OverviewNode::DetailRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<OverviewNode::DetailRow> m_rows;
};
