#include "Core/Services/RouterIdentityWatch.h"

#include "Core/Services/ConnectionService.h"

bool RouterIdentityWatch::update(const ConnectionService &connection)
{
    const auto &credentials = connection.credentials();
    if (!credentials)
        return false;
    const auto &board = connection.routerBoardInfo();
    const QString serial = board ? board->serialNumber : QString();
    const bool otherHost = !m_host.isEmpty() && credentials->host != m_host;
    const bool otherSerial =
        !otherHost && !serial.isEmpty() && !m_serial.isEmpty() && serial != m_serial;
    m_host = credentials->host;
    if (otherHost || !serial.isEmpty())
        m_serial = serial;
    return otherHost || otherSerial;
}
