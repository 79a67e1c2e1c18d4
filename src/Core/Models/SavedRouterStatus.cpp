#include "Core/Models/SavedRouterStatus.h"

bool serialMatches(const std::optional<QString> &recorded, const std::optional<QString> &reported)
{
    const bool recordedKnown = recorded && !recorded->isEmpty();
    const bool reportedKnown = reported && !reported->isEmpty()
                               && *reported != QLatin1String("unbekannt");
    return !(recordedKnown && reportedKnown && *recorded != *reported);
}

SavedRouterStatus savedRouterStatus(const SavedRouter &router, bool isSelected,
                                    const std::optional<ConnectedRouter> &connection)
{
    if (connection && connection->host == router.host && connection->username == router.username
        && serialMatches(router.serialNumber, connection->serialNumber))
        return connection->isReconnecting ? SavedRouterStatus::reconnecting
                                          : SavedRouterStatus::connected;
    return isSelected ? SavedRouterStatus::selected : SavedRouterStatus::none;
}
