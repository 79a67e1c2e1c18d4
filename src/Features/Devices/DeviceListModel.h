#pragma once

#include "Core/Models/DevicePortGroup.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the device list: per port group its header, then the column
// header and one row per device, or the note of an empty port, and the end
// of the group's card. One list for every group, so a network of thousands
// of devices is painted row by row as it scrolls.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class RowKind { groupHeader, columnHeader, device, emptyGroup, groupEnd };

    enum Role {
        kindRole = Qt::UserRole + 1,
        // The group's position in the list of groups.
        groupRole,
        // The device's position in its group.
        positionRole,
    };

    explicit DeviceListModel(QObject *parent = nullptr);

    // Replaces every row; views keep their scroll position where they can.
    void setGroups(const QList<DevicePortGroup> &groups);
    const QList<DevicePortGroup> &groups() const { return m_groups; }

    RowKind kindAt(int row) const;
    // The device of a device row, else null.
    const LanDevice *deviceAt(int row) const;
    const DevicePortGroup *groupAt(int row) const;
    // The row of the device with this id, or -1.
    int rowOfDevice(const QString &deviceId) const;
    // The header row of the group with this id, or -1.
    int rowOfGroup(const QString &groupId) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Row
    {
        RowKind kind;
        int group;
        int position;
    };

    QList<DevicePortGroup> m_groups;
    QList<Row> m_rows;
};
