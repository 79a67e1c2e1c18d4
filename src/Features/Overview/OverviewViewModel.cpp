#include "Features/Overview/OverviewViewModel.h"

#include "Core/Async/Clock.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/RouterAccess.h"
#include "Features/Overview/OverviewGraphBuilder.h"
#include "Features/Overview/OverviewLayout.h"

OverviewViewModel::OverviewViewModel(RouterAccess *connectionService, QObject *parent)
    : QObject(parent), m_connectionService(connectionService)
{
    if (m_connectionService)
        connect(m_connectionService, &RouterAccess::routerChanged, this, &OverviewViewModel::forgetRouterData);
}

OverviewViewModel::~OverviewViewModel() = default;

Clock &OverviewViewModel::clock() const
{
    return m_connectionService ? m_connectionService->clock() : Clock::steady();
}

void OverviewViewModel::setSelectedNodeID(const std::optional<QString> &id)
{
    if (id == m_selectedNodeID)
        return;
    m_selectedNodeID = id;
    Q_EMIT selectionChanged();
}

// Another router: its graph must not stand for this one, and loads still
// running for the old one publish nothing.
void OverviewViewModel::forgetRouterData()
{
    ++m_loadGeneration;
    m_graph = OverviewGraph();
    ++m_graphRevision;
    m_isLoading = false;
    m_loadError.reset();
    m_selectedNodeID.reset();
    m_lastLoadedAt.reset();
    m_lastLoadedWriteGeneration = 0;
    Q_EMIT graphChanged();
    Q_EMIT loadingChanged();
    Q_EMIT selectionChanged();
}

bool OverviewViewModel::isStale() const
{
    if (!m_lastLoadedAt || m_graph.nodes.isEmpty() || m_loadError)
        return true;
    const qint64 writeGeneration = m_connectionService ? m_connectionService->writeGeneration() : 0;
    if (m_lastLoadedWriteGeneration != writeGeneration)
        return true;
    return clock().now() - *m_lastLoadedAt >= maximumAge;
}

QCoro::Task<void> OverviewViewModel::loadIfNeeded()
{
    if (!isStale())
        co_return;
    co_await load();
}

QCoro::Task<void> OverviewViewModel::load()
{
    const QPointer<OverviewViewModel> self(this);
    const QPointer<RouterAccess> service = m_connectionService;
    const quint64 generation = ++m_loadGeneration;
    m_isLoading = true;
    m_loadError.reset();
    Q_EMIT loadingChanged();
    // Taken before the first read: a write that ends while this load runs
    // leaves its graph stale.
    const qint64 startGeneration = service ? service->writeGeneration() : 0;

    OverviewMenus menus;
    std::exception_ptr failure;
    try {
        const QStringList &paths = OverviewMenus::menuPaths();
        for (qsizetype index = 0; index < paths.size(); ++index) {
            if (!service)
                throw RouterOSError::notConnected();
            const QString path = paths.at(index);
            RouterOSMenuItemList items = co_await service->fetchMenuItems(path);
            if (!self || generation != m_loadGeneration)
                co_return; // a newer load or another router took over
            menus.list(index) = std::move(items);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || generation != m_loadGeneration)
        co_return;

    if (failure) {
        m_loadError = describeError(failure);
    } else {
        m_graph = buildGraph(menus);
        ++m_graphRevision;
        m_lastLoadedAt = clock().now();
        m_lastLoadedWriteGeneration = startGeneration;
    }
    m_isLoading = false;
    // Loading ends with the new graph in place.
    if (!failure)
        Q_EMIT graphChanged();
    Q_EMIT loadingChanged();
}

OverviewGraph OverviewViewModel::buildGraph(const OverviewMenus &menus) { return OverviewGraphBuilder::build(menus); }

const OverviewLayoutResult &OverviewViewModel::layout(std::optional<double> availableWidth) const
{
    const std::pair<quint64, std::optional<double>> key{m_graphRevision, availableWidth};
    if (m_layoutKey != key) {
        m_layout = OverviewLayout::layout(m_graph, availableWidth);
        m_layoutKey = key;
    }
    return m_layout;
}

void OverviewViewModel::updateFocusCache() const
{
    const std::pair<quint64, std::optional<QString>> key{m_graphRevision, m_selectedNodeID};
    if (m_focusKey == key)
        return;
    m_focusKey = key;
    if (!m_selectedNodeID) {
        m_focusChain.reset();
        m_focusGraph.reset();
        m_focusLayout = OverviewLayout::layout(OverviewGraph());
        return;
    }
    m_focusChain = m_graph.connectedChain(*m_selectedNodeID);
    m_focusGraph = m_graph.subGraph(*m_focusChain);
    m_focusLayout = OverviewLayout::layout(*m_focusGraph);
}

const std::optional<QSet<QString>> &OverviewViewModel::focusChainIDs() const
{
    updateFocusCache();
    return m_focusChain;
}

const std::optional<OverviewGraph> &OverviewViewModel::focusSubGraph() const
{
    updateFocusCache();
    return m_focusGraph;
}

const OverviewLayoutResult &OverviewViewModel::focusLayout() const
{
    updateFocusCache();
    return m_focusLayout;
}
