#include "Features/Devices/DeviceListModel.h"

DeviceListModel::DeviceListModel(QObject *parent) : QAbstractListModel(parent) {}

void DeviceListModel::setGroups(const QList<DevicePortGroup> &groups)
{
    beginResetModel();
    m_groups = groups;
    m_rows.clear();
    qsizetype count = 0;
    for (const DevicePortGroup &group : std::as_const(m_groups))
        count += group.devices.size() + 3;
    m_rows.reserve(count);
    for (int group = 0; group < m_groups.size(); ++group) {
        m_rows.append({RowKind::groupHeader, group, -1});
        const qsizetype devices = m_groups.at(group).devices.size();
        if (devices == 0) {
            m_rows.append({RowKind::emptyGroup, group, -1});
        } else {
            m_rows.append({RowKind::columnHeader, group, -1});
            for (int position = 0; position < devices; ++position)
                m_rows.append({RowKind::device, group, position});
        }
        m_rows.append({RowKind::groupEnd, group, -1});
    }
    endResetModel();
}

DeviceListModel::RowKind DeviceListModel::kindAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).kind : RowKind::groupEnd;
}

const LanDevice *DeviceListModel::deviceAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).kind != RowKind::device)
        return nullptr;
    const Row &entry = m_rows.at(row);
    return &m_groups.at(entry.group).devices.at(entry.position);
}

const DevicePortGroup *DeviceListModel::groupAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return &m_groups.at(m_rows.at(row).group);
}

int DeviceListModel::rowOfDevice(const QString &deviceId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (const LanDevice *device = deviceAt(row); device && device->id == deviceId)
            return row;
    }
    return -1;
}

int DeviceListModel::rowOfGroup(const QString &groupId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).kind == RowKind::groupHeader && m_groups.at(m_rows.at(row).group).id == groupId)
            return row;
    }
    return -1;
}

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case kindRole:
        return int(row.kind);
    case groupRole:
        return row.group;
    case positionRole:
        return row.position;
    case Qt::DisplayRole: {
        const DevicePortGroup &group = m_groups.at(row.group);
        if (row.kind == RowKind::groupHeader)
            return group.title + QStringLiteral(" (") + QString::number(group.devices.size()) + QLatin1Char(')');
        if (row.kind == RowKind::device) {
            const LanDevice &device = group.devices.at(row.position);
            return device.shownHostName().value_or(QStringLiteral("-"));
        }
        return {};
    }
    default:
        return {};
    }
}
