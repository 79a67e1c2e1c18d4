#include "Core/Services/RouterIdentity.h"

#include "Core/Models/UnknownValue.h"
#include "Core/Services/ConnectionService.h"

namespace {

std::optional<QString> usableSerial(const ConnectionService &connection)
{
    const std::optional<RouterBoardInfo> &board = connection.routerBoardInfo();
    if (!board || board->serialNumber.isEmpty() || board->serialNumber == unknownValue())
        return std::nullopt;
    return board->serialNumber;
}

} // namespace

bool RouterIdentity::follow(const ConnectionService &connection)
{
    const std::optional<RouterOSCredentials> &credentials = connection.credentials();
    if (!credentials)
        return false;
    const std::optional<QString> serial = usableSerial(connection);
    bool otherRouter = false;
    if (m_host && *m_host != credentials->host) {
        otherRouter = true;
        m_serial.reset();
    } else if (m_serial && serial && *m_serial != *serial) {
        otherRouter = true;
    }
    m_host = credentials->host;
    if (serial)
        m_serial = serial;
    return otherRouter;
}
