#include "Core/Models/LanDevice.h"

std::optional<QString> LanDevice::shownHostName() const
{
    if (hostName && !hostName->isEmpty())
        return hostName;
    return std::nullopt;
}
