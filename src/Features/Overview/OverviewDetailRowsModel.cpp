#include "Features/Overview/OverviewDetailRowsModel.h"

OverviewDetailRowsModel::OverviewDetailRowsModel(QObject *parent) : QAbstractListModel(parent) {}

void OverviewDetailRowsModel::setRows(const QList<OverviewNode::DetailRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int OverviewDetailRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OverviewDetailRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const OverviewNode::DetailRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case keyRole: return row.key;
    case valueRole: return row.value;
    default: return {};
    }
}
