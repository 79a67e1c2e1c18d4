#include "Features/Connect/RouterDetailViewModel.h"

#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Connect/InterfaceListModel.h"

RouterDetailViewModel::RouterDetailViewModel(ConnectionViewModel *connection, QObject *parent)
    : QObject(parent),
      m_connection(connection),
      m_interfaces(new InterfaceListModel(this))
{
    m_interfaces->setItems(m_connection->interfaces());
    connect(m_connection, &ConnectionViewModel::routerDetailsChanged, this, [this] {
        m_interfaces->setItems(m_connection->interfaces());
        Q_EMIT detailsChanged();
    });
}

bool RouterDetailViewModel::hasDetails() const { return m_connection->deviceInfo().has_value(); }

const std::optional<RouterDeviceInfo> &RouterDetailViewModel::deviceInfo() const
{
    return m_connection->deviceInfo();
}

const std::optional<RouterBoardInfo> &RouterDetailViewModel::routerBoardInfo() const
{
    return m_connection->routerBoardInfo();
}
