#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterDeviceInfo.h"

#include <QList>
#include <QObject>

#include <optional>

class ConnectionViewModel;
class InterfaceListModel;

// What the connect screen's detail column shows of the connected router:
// its device information, its RouterBOARD and its interfaces (as an item
// model). Only while connected: while the connection is restored (it stays
// connected meanwhile) the last details stay; after a disconnect, and while
// connecting to a router or after failing to, there are none. QtCore only;
// GUI thread only.
class RouterDetailViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY detailsChanged)

public:
    explicit RouterDetailViewModel(ConnectionViewModel *connection, QObject *parent = nullptr);

    bool hasDetails() const;
    const std::optional<RouterDeviceInfo> &deviceInfo() const;
    const std::optional<RouterBoardInfo> &routerBoardInfo() const;
    InterfaceListModel *interfaces() const { return m_interfaces; }

Q_SIGNALS:
    // The device information or the RouterBOARD changed, or whether they
    // show (the interfaces tell their model's views themselves).
    void detailsChanged();

private:
    QList<NetworkInterface> shownInterfaces() const;

    ConnectionViewModel *m_connection;
    InterfaceListModel *m_interfaces;
    // Whether the connection is connected, as last announced.
    bool m_showsRouter;
};
