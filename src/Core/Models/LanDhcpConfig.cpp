#include "Core/Models/LanDhcpConfig.h"

#include "Core/Models/InputValidation.h"

namespace {

bool isTypedButNotIPv4(const QString &text) { return !text.isEmpty() && !InputValidation::isIPv4(text); }

bool isTypedButNoPrefix(const QString &text)
{
    return !text.isEmpty() && !InputValidation::isIPv4WithPrefix(text);
}

} // namespace

bool LanDhcpConfig::hasInvalidPoolRangeStart() const { return isTypedButNotIPv4(poolRangeStart); }

bool LanDhcpConfig::hasInvalidPoolRangeEnd() const { return isTypedButNotIPv4(poolRangeEnd); }

bool LanDhcpConfig::hasInvalidInput() const
{
    return isTypedButNoPrefix(routerAddress) || isTypedButNoPrefix(networkAddress)
           || hasInvalidPoolRangeStart() || hasInvalidPoolRangeEnd()
           || !InputValidation::isDnsServerList(dnsServers);
}

bool LanDhcpConfig::isComplete() const
{
    return !interfaceName.isEmpty() && InputValidation::isIPv4WithPrefix(routerAddress)
           && InputValidation::isIPv4WithPrefix(networkAddress) && InputValidation::isIPv4(poolRangeStart)
           && InputValidation::isIPv4(poolRangeEnd) && InputValidation::isDnsServerList(dnsServers);
}
