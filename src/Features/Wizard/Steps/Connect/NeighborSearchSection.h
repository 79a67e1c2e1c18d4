#pragma once

#include "Core/Networking/MNDPNeighbor.h"
#include "Features/Shared/BlockSection.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class BusyIndicator;
class NeighborEntry;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TranslatedTexts;

// The card "Router im Netzwerk": finds MikroTik routers on the local
// network by their neighbour announcements, also routers without an
// address this computer can reach, and lists them. Picking one with an IPv4
// address puts that address into the login form.
class NeighborSearchSection : public BlockSection
{
    Q_OBJECT

public:
    using Discover = std::function<QCoro::Task<QList<MNDPNeighbor>>(double timeoutSeconds)>;
    static constexpr double searchSeconds = 4.0;

    // `discover` empty: MNDP::discover. `onPick` gets the picked IPv4 address.
    NeighborSearchSection(Discover discover, std::function<void(QString)> onPick, QWidget *parent = nullptr);

    const QList<MNDPNeighbor> &neighbors() const { return m_neighbors; }
    bool isSearching() const { return m_isSearching; }
    const std::optional<QString> &searchError() const { return m_searchError; }

    // Runs one search (the button is disabled meanwhile).
    QCoro::Task<void> search();

    QPushButton *searchButton() const { return m_searchButton; }
    BusyIndicator *spinner() const { return m_spinner; }
    QLabel *statusLine() const { return m_status; }
    QList<NeighborEntry *> entries() const { return m_entries; }

    // The three lines of an entry.
    static QString nameLine(const MNDPNeighbor &neighbor);
    static QString addressLine(const MNDPNeighbor &neighbor, const QString &language);
    static QString detailLine(const MNDPNeighbor &neighbor, const QString &language);
    // "Laufzeit 26h 3m": whole hours and the minutes left.
    static QString uptimeText(quint32 seconds, const QString &language);

private:
    void refresh();
    void rebuildEntries();

    Discover m_discover;
    std::function<void(QString)> m_onPick;
    TranslatedTexts *m_texts;
    QList<MNDPNeighbor> m_neighbors;
    bool m_isSearching = false;
    std::optional<QString> m_searchError;
    QString m_shownLanguage;

    QPushButton *m_searchButton;
    BusyIndicator *m_spinner;
    QLabel *m_status;
    QVBoxLayout *m_list;
    QList<NeighborEntry *> m_entries;
    QList<QWidget *> m_entryWidgets;
};
