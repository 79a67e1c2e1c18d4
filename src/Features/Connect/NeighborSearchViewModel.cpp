#include "Features/Connect/NeighborSearchViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Networking/MNDP.h"

#include <QPointer>

NeighborSearchViewModel::NeighborSearchViewModel(Discover discover, QObject *parent)
    : QObject(parent), m_discover(std::move(discover))
{
    if (!m_discover)
        m_discover = [](double timeoutSeconds) { return MNDP::discover(timeoutSeconds); };
}

QCoro::Task<void> NeighborSearchViewModel::search()
{
    if (m_isSearching)
        co_return;
    m_isSearching = true;
    m_searchError.reset();
    Q_EMIT searchChanged();
    const QPointer<NeighborSearchViewModel> self(this);
    const Discover discover = m_discover;
    std::optional<QList<MNDPNeighbor>> found;
    std::optional<QString> failure;
    try {
        found = co_await discover(searchSeconds);
    } catch (...) {
        failure = describeError(std::current_exception());
    }
    if (!self)
        co_return;
    if (found)
        m_neighbors = *found;
    m_searchError = failure;
    m_isSearching = false;
    // Shown again also when the same routers answered: the entries follow the search.
    Q_EMIT neighborsChanged();
    Q_EMIT searchChanged();
}
