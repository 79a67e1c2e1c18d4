#include "Core/Services/RouterIdentity.h"

#include "Core/Models/UnknownValue.h"

bool RouterIdentity::follow(const QString &host, const std::optional<QString> &serial)
{
    const bool named = serial && !serial->isEmpty() && *serial != unknownValue();
    bool otherRouter = false;
    if (m_host && *m_host != host) {
        otherRouter = true;
        m_serial.reset();
    } else if (m_serial && named && *m_serial != *serial) {
        otherRouter = true;
    }
    m_host = host;
    if (named)
        m_serial = serial;
    return otherRouter;
}
