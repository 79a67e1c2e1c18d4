#pragma once

#include "Core/Models/NetworkInterface.h"

#include <QAbstractListModel>
#include <QList>

// The router's interfaces as a Qt item model: one row per interface, in
// the order the router lists them. The pattern of every list of router
// items: a list model over the value records, one role per field the view
// shows, filled whole with setItems() (a reset, and nothing when the list
// is unchanged), drawn by a view with a delegate, never a widget per row.
class InterfaceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { nameRole = Qt::UserRole + 1, typeRole, runningRole };

    explicit InterfaceListModel(QObject *parent = nullptr);

    void setItems(const QList<NetworkInterface> &interfaces);
    const QList<NetworkInterface> &items() const { return m_items; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Qt::DisplayRole is the name; Qt::ToolTipRole the type.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<NetworkInterface> m_items;
};
