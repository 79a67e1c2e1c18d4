#include "Features/Expert/Packages/PackageListModel.h"

#include <algorithm>

PackageListModel::PackageListModel(QObject *parent) : QAbstractListModel(parent) {}

void PackageListModel::setRows(const QList<Row> &rows)
{
    if (rows == m_rows)
        return;
    const bool samePackages = rows.size() == m_rows.size()
                              && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                                            [](const Row &a, const Row &b) { return a.package.name == b.package.name; });
    if (!samePackages) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    m_rows = rows;
    Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int PackageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PackageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return row.package.name;
    default: return {};
    }
}
