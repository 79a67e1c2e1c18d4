#pragma once

#include <QString>

enum class RouterOSTransportKind { rest, ssh };

// "REST" or "SSH", as the connection state shows it.
inline QString displayName(RouterOSTransportKind kind)
{
    return kind == RouterOSTransportKind::rest ? QStringLiteral("REST") : QStringLiteral("SSH");
}
