#pragma once

#include "Core/Models/OverviewGraph.h"
#include "Core/Services/RouterAccess.h"
#include "Features/Overview/OverviewLayoutResult.h"
#include "Features/Overview/OverviewMenus.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>

class Clock;
class RouterAccess;

// The state of the network overview: the graph of the router's
// configuration, its loading and staleness, and the selected node. A load
// reads the thirteen menus of OverviewMenus one after another through the
// connection's queue and publishes a new graph only when all of them
// arrived; a failed load keeps the previous graph. GUI thread only; every
// change of its state emits the signal of its group (listed with the
// signals).
//
// Only the newest of overlapping loads publishes anything. Everything read
// from one router is dropped when another router is connected.
class OverviewViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint64 graphRevision READ graphRevision NOTIFY graphChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    // A graph this old is read again when the tab comes into view.
    static constexpr std::chrono::milliseconds maximumAge{120000};

    explicit OverviewViewModel(RouterAccess *connectionService, QObject *parent = nullptr);
    ~OverviewViewModel() override;

    RouterAccess *connectionService() const { return m_connectionService; }

    const OverviewGraph &graph() const { return m_graph; }
    // Grows with every published graph.
    quint64 graphRevision() const { return m_graphRevision; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString> &loadError() const { return m_loadError; }
    const std::optional<QString> &selectedNodeID() const { return m_selectedNodeID; }
    void setSelectedNodeID(const std::optional<QString> &id);

    // When the last successful load published, on the connection's
    // monotonic clock, and the write generation as that load started.
    std::optional<std::chrono::milliseconds> lastLoadedAt() const { return m_lastLoadedAt; }
    qint64 lastLoadedWriteGeneration() const { return m_lastLoadedWriteGeneration; }

    // Whether loadIfNeeded() would load now: never loaded, an empty graph,
    // a failed last load, a write since that load started, or 120 s passed.
    bool isStale() const;

    // Never fail: a failure ends in loadError().
    QCoro::Task<void> load();
    QCoro::Task<void> loadIfNeeded();

    static OverviewGraph buildGraph(const OverviewMenus &menus);

    // The layout of the graph for an available width, computed once per
    // graph and width.
    const OverviewLayoutResult &layout(std::optional<double> availableWidth = std::nullopt) const;
    // The selected node's connected chain: none without a selection, empty
    // when the id names no node.
    const std::optional<QSet<QString>> &focusChainIDs() const;
    // The nodes and edges of that chain, and their layout at the default
    // width; none without a selection.
    const std::optional<OverviewGraph> &focusSubGraph() const;
    const OverviewLayoutResult &focusLayout() const;

Q_SIGNALS:
    // graph() and graphRevision(), with lastLoadedAt() and
    // lastLoadedWriteGeneration().
    void graphChanged();
    // isLoading() and loadError().
    void loadingChanged();
    // selectedNodeID().
    void selectionChanged();

private:
    void forgetRouterData();
    Clock &clock() const;
    void updateFocusCache() const;

    QPointer<RouterAccess> m_connectionService;
    OverviewGraph m_graph;
    quint64 m_graphRevision = 0;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    std::optional<QString> m_selectedNodeID;
    std::optional<std::chrono::milliseconds> m_lastLoadedAt;
    qint64 m_lastLoadedWriteGeneration = 0;

    // Raised by every load and by a change of router: an older load's
    // answers are dropped.
    quint64 m_loadGeneration = 0;

    // Caches of what the screen asks for on every paint and pointer move.
    mutable std::optional<std::pair<quint64, std::optional<double>>> m_layoutKey;
    mutable OverviewLayoutResult m_layout;
    mutable std::optional<std::pair<quint64, std::optional<QString>>> m_focusKey;
    mutable std::optional<QSet<QString>> m_focusChain;
    mutable std::optional<OverviewGraph> m_focusGraph;
    mutable OverviewLayoutResult m_focusLayout;
};
