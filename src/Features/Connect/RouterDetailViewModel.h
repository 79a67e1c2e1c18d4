#pragma once

#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterDeviceInfo.h"

#include <QObject>

#include <optional>

class ConnectionViewModel;
class InterfaceListModel;

// What the connect screen's detail column shows of the connected router:
// its device information, its RouterBOARD and its interfaces (as an item
// model). While the connection is restored the last details stay; after a
// disconnect they are gone. QtCore only; GUI thread only.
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
    // The device information or the RouterBOARD changed (the interfaces
    // tell their model's views themselves).
    void detailsChanged();

private:
    ConnectionViewModel *m_connection;
    InterfaceListModel *m_interfaces;
};
