#include "Core/Models/LanDhcpConfig.h"

#include "Core/Models/IPv4Network.h"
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

bool LanDhcpConfig::routerAddressOutsideNetwork() const
{
    return InputValidation::isIPv4WithPrefix(routerAddress)
           && !IPv4Network::contains(networkAddress, routerAddress).value_or(true);
}

bool LanDhcpConfig::poolRangeStartOutsideNetwork() const
{
    return InputValidation::isIPv4(poolRangeStart) && !IPv4Network::contains(networkAddress, poolRangeStart).value_or(true);
}

bool LanDhcpConfig::poolRangeEndOutsideNetwork() const
{
    return InputValidation::isIPv4(poolRangeEnd) && !IPv4Network::contains(networkAddress, poolRangeEnd).value_or(true);
}

bool LanDhcpConfig::poolRangeEndsBeforeStart() const
{
    const std::optional<quint32> start = InputValidation::isIPv4(poolRangeStart) ? IPv4Network::value(poolRangeStart)
                                                                                 : std::nullopt;
    const std::optional<quint32> end = InputValidation::isIPv4(poolRangeEnd) ? IPv4Network::value(poolRangeEnd)
                                                                             : std::nullopt;
    return start && end && *end < *start;
}

bool LanDhcpConfig::hasInvalidInput() const
{
    return isTypedButNoPrefix(routerAddress) || isTypedButNoPrefix(networkAddress)
           || hasInvalidPoolRangeStart() || hasInvalidPoolRangeEnd()
           || !InputValidation::isDnsServerList(dnsServers) || routerAddressOutsideNetwork()
           || poolRangeStartOutsideNetwork() || poolRangeEndOutsideNetwork() || poolRangeEndsBeforeStart();
}

bool LanDhcpConfig::isComplete() const
{
    return !interfaceName.isEmpty() && InputValidation::isIPv4WithPrefix(routerAddress)
           && InputValidation::isIPv4WithPrefix(networkAddress) && InputValidation::isIPv4(poolRangeStart)
           && InputValidation::isIPv4(poolRangeEnd) && InputValidation::isDnsServerList(dnsServers)
           && !hasInvalidInput();
}

void LanDhcpConfig::takeAddresses(const LanDhcpConfig &from)
{
    routerAddress = from.routerAddress;
    networkAddress = from.networkAddress;
    poolRangeStart = from.poolRangeStart;
    poolRangeEnd = from.poolRangeEnd;
    leaseTimeHours = from.leaseTimeHours;
    dnsServers = from.dnsServers;
}
