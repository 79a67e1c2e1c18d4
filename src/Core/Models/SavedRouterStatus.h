#pragma once

#include "Core/Models/SavedRouter.h"

#include <QString>

#include <optional>

// The badge of one saved-router row on the connect screen.
enum class SavedRouterStatus { none, selected, connected, reconnecting };

// What the connection service reports about the router it is connected to.
struct ConnectedRouter
{
    QString host;
    QString username;
    std::optional<QString> serialNumber; // from the RouterBOARD information
    bool isReconnecting = false;
};

// `connected` (or `reconnecting`) when the row is the router of the current
// connection, else `selected` for the row the user picked, else `none`.
SavedRouterStatus savedRouterStatus(const SavedRouter &router, bool isSelected,
                                    const std::optional<ConnectedRouter> &connection);

// Serial numbers tell two routers apart only when both are known: an absent,
// empty or "unbekannt" side matches anything.
bool serialMatches(const std::optional<QString> &recorded, const std::optional<QString> &reported);
