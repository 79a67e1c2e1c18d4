#include "Core/Services/RouterChangeWatch.h"

#include "Core/Services/ConnectionService.h"

bool RouterChangeWatch::update(const ConnectionService &connection)
{
    const std::optional<RouterOSCredentials> &credentials = connection.credentials();
    if (!credentials)
        return false;
    const bool otherHost = !m_host.isEmpty() && credentials->host != m_host;
    m_host = credentials->host;
    if (otherHost)
        m_serialNumber.clear();
    // While connecting, the board information may still be the previous
    // router's; once connected it is this one's.
    const std::optional<RouterBoardInfo> &board = connection.routerBoardInfo();
    if (!connection.state().isConnected() || !board || board->serialNumber.isEmpty())
        return otherHost;
    const bool otherSerial = !m_serialNumber.isEmpty() && board->serialNumber != m_serialNumber;
    m_serialNumber = board->serialNumber;
    return otherHost || otherSerial;
}
