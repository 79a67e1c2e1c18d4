#include "Features/Connect/RouterDetailViewModel.h"

#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Connect/InterfaceListModel.h"

RouterDetailViewModel::RouterDetailViewModel(ConnectionViewModel *connection, QObject *parent)
    : QObject(parent),
      m_connection(connection),
      m_interfaces(new InterfaceListModel(this)),
      m_showsRouter(connection->isConnected())
{
    m_interfaces->setItems(shownInterfaces());
    connect(m_connection, &ConnectionViewModel::routerDetailsChanged, this, [this] {
        m_interfaces->setItems(shownInterfaces());
        Q_EMIT detailsChanged();
    });
    // The connection keeps the last router's details through a connect
    // elsewhere, also one that fails: they show only while connected.
    connect(m_connection, &ConnectionViewModel::stateChanged, this, [this] {
        const bool connected = m_connection->isConnected();
        if (connected == m_showsRouter)
            return;
        m_showsRouter = connected;
        m_interfaces->setItems(shownInterfaces());
        Q_EMIT detailsChanged();
    });
}

bool RouterDetailViewModel::hasDetails() const { return deviceInfo().has_value(); }

const std::optional<RouterDeviceInfo> &RouterDetailViewModel::deviceInfo() const
{
    static const std::optional<RouterDeviceInfo> none;
    return m_showsRouter ? m_connection->deviceInfo() : none;
}

const std::optional<RouterBoardInfo> &RouterDetailViewModel::routerBoardInfo() const
{
    static const std::optional<RouterBoardInfo> none;
    return m_showsRouter ? m_connection->routerBoardInfo() : none;
}

QList<NetworkInterface> RouterDetailViewModel::shownInterfaces() const
{
    return m_showsRouter ? m_connection->interfaces() : QList<NetworkInterface>();
}
