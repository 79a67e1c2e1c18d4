#include "Features/Connect/InterfaceListModel.h"

InterfaceListModel::InterfaceListModel(QObject *parent) : QAbstractListModel(parent) {}

void InterfaceListModel::setItems(const QList<NetworkInterface> &interfaces)
{
    if (interfaces == m_items)
        return;
    beginResetModel();
    m_items = interfaces;
    endResetModel();
}

int InterfaceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant InterfaceListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NetworkInterface &interface = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case nameRole:
        return interface.name;
    case Qt::ToolTipRole:
    case typeRole:
        return interface.type;
    case runningRole:
        return interface.running;
    default:
        return {};
    }
}

QHash<int, QByteArray> InterfaceListModel::roleNames() const
{
    return {{nameRole, "name"}, {typeRole, "type"}, {runningRole, "running"}};
}
