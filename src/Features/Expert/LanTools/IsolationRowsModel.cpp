#include "Features/Expert/LanTools/IsolationRowsModel.h"

IsolationRowsModel::IsolationRowsModel(QObject *parent) : QAbstractListModel(parent) {}

void IsolationRowsModel::setRows(const QList<Row> &rows)
{
    const bool sameNames = rows.size() == m_rows.size()
                           && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                                         [](const Row &a, const Row &b) { return a.name == b.name; });
    if (!sameNames) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).isolated == m_rows.at(i).isolated)
            continue;
        m_rows[i].isolated = rows.at(i).isolated;
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed, {Qt::CheckStateRole});
    }
}

int IsolationRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant IsolationRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.name;
    case Qt::CheckStateRole:
        return row.isolated ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

Qt::ItemFlags IsolationRowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}
