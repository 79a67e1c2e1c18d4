#pragma once

#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Connect/NeighborSearchViewModel.h"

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

// The card "Router im Netzwerk": the search of its NeighborSearchViewModel
// and the routers it found. Picking one with an IPv4 address puts that
// address into the login form.
class NeighborSearchSection : public BlockSection
{
    Q_OBJECT

public:
    using Discover = NeighborSearchViewModel::Discover;
    static constexpr double searchSeconds = NeighborSearchViewModel::searchSeconds;

    // `discover` empty: MNDP::discover. `onPick` gets the picked IPv4 address.
    NeighborSearchSection(Discover discover, std::function<void(QString)> onPick, QWidget *parent = nullptr);

    NeighborSearchViewModel *viewModel() const { return m_viewModel; }
    const QList<MNDPNeighbor> &neighbors() const { return m_viewModel->neighbors(); }
    bool isSearching() const { return m_viewModel->isSearching(); }
    const std::optional<QString> &searchError() const { return m_viewModel->searchError(); }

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

    NeighborSearchViewModel *m_viewModel;
    std::function<void(QString)> m_onPick;
    TranslatedTexts *m_texts;

    QPushButton *m_searchButton;
    BusyIndicator *m_spinner;
    QLabel *m_status;
    QVBoxLayout *m_list;
    QList<NeighborEntry *> m_entries;
    QList<QWidget *> m_entryWidgets;
};
