#pragma once

#include "Core/Networking/MNDPNeighbor.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The neighbour search of the connect screen: MikroTik routers on the local
// network found by their MNDP announcements, also routers without an
// address this computer can reach. One search at a time; a failed search
// keeps the routers found before. QtCore only; GUI thread only.
class NeighborSearchViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchChanged)

public:
    using Discover = std::function<QCoro::Task<QList<MNDPNeighbor>>(double timeoutSeconds)>;
    static constexpr double searchSeconds = 4.0;

    // `discover` empty: MNDP::discover.
    explicit NeighborSearchViewModel(Discover discover, QObject *parent = nullptr);

    // The routers of the last search that succeeded (neighborsChanged).
    const QList<MNDPNeighbor> &neighbors() const { return m_neighbors; }
    // searchChanged.
    bool isSearching() const { return m_isSearching; }
    // The discovery's own message when the last search failed.
    const std::optional<QString> &searchError() const { return m_searchError; }

    // Runs one search; nothing while one runs.
    QCoro::Task<void> search();

Q_SIGNALS:
    void neighborsChanged();
    void searchChanged();

private:
    Discover m_discover;
    QList<MNDPNeighbor> m_neighbors;
    bool m_isSearching = false;
    std::optional<QString> m_searchError;
};
