#include "Core/Services/RouterAccess.h"

#include <QPointer>

QCoro::Task<std::optional<RouterOSMenuItemList>> RouterAccess::fetchMenuItemsOfThisRouter(QString menuPath)
{
    const QPointer<RouterAccess> self(this);
    const quint64 router = routerGeneration();
    RouterOSMenuItemList items = co_await fetchMenuItems(std::move(menuPath));
    if (!self || self->routerGeneration() != router)
        co_return std::nullopt;
    co_return items;
}
