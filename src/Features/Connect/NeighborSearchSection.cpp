#include "Features/Connect/NeighborSearchSection.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/Pasteboard.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Connect/NeighborEntry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString shortSeparator = QStringLiteral(" · ");
const QString wideSeparator = QStringLiteral("  ·  ");

} // namespace

NeighborSearchSection::NeighborSearchSection(Discover discover, std::function<void(QString)> onPick,
                                             QWidget *parent)
    : BlockSection(RouterOSMenuCategory::wireless, QString(), parent),
      m_viewModel(new NeighborSearchViewModel(std::move(discover), this)),
      m_onPick(std::move(onPick)),
      m_texts(new TranslatedTexts(this))
{
    m_texts->bind(headerLabel(), QStringLiteral("Router im Netzwerk"));

    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_searchButton = new QPushButton;
    m_texts->bind(m_searchButton, QStringLiteral("Suchen"));
    m_texts->bindToolTip(m_searchButton, QStringLiteral("Findet MikroTik-Router in diesem Netzwerk über ihre "
                                                        "MAC-Adresse, auch solche ohne passende IP-Adresse."));
    connect(m_searchButton, &QPushButton::clicked, this, [this] { search(); });
    searchRow->addWidget(m_searchButton, 0, Qt::AlignVCenter);
    m_spinner = new BusyIndicator(BusyIndicator::Size::small);
    searchRow->addWidget(m_spinner, 0, Qt::AlignVCenter);
    searchRow->addStretch(1);
    contentLayout()->addLayout(searchRow);

    m_status = new QLabel;
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    appFont(m_status, AppFontStyle::caption);
    contentLayout()->addWidget(m_status);

    m_list = new QVBoxLayout;
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(4);
    contentLayout()->addLayout(m_list);

    connect(m_viewModel, &NeighborSearchViewModel::searchChanged, this, &NeighborSearchSection::refresh);
    connect(m_viewModel, &NeighborSearchViewModel::neighborsChanged, this, &NeighborSearchSection::rebuildEntries);
    m_texts->onRetranslate([this](const QString &) {
        rebuildEntries();
        refresh();
    });
    refresh();
}

QCoro::Task<void> NeighborSearchSection::search()
{
    const QPointer<NeighborSearchViewModel> model(m_viewModel);
    co_await model->search();
}

void NeighborSearchSection::refresh()
{
    const QString language = AppPreferences::instance().language();
    const bool searching = m_viewModel->isSearching();
    m_searchButton->setEnabled(!searching);
    m_spinner->setVisible(searching);
    if (const std::optional<QString> &error = m_viewModel->searchError()) {
        // The discovery's own message, shown as it came.
        m_status->setText(*error);
        TextTone::set(m_status, TextTone::error);
        m_status->show();
    } else if (!searching && m_viewModel->neighbors().isEmpty()) {
        m_status->setText(L10n::t(QStringLiteral("Noch nicht gesucht oder nichts gefunden."), language));
        TextTone::set(m_status, TextTone::secondary);
        m_status->show();
    } else {
        m_status->hide();
    }
}

void NeighborSearchSection::rebuildEntries()
{
    const QString language = AppPreferences::instance().language();
    for (QWidget *old : std::as_const(m_entryWidgets)) {
        m_list->removeWidget(old);
        old->deleteLater();
    }
    m_entryWidgets.clear();
    m_entries.clear();
    for (const MNDPNeighbor &neighbor : m_viewModel->neighbors()) {
        auto *holder = new QWidget;
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        auto *entry = new NeighborEntry(neighbor, language);
        connect(entry, &QAbstractButton::clicked, this, [this, address = neighbor.ipv4Address] {
            if (address && m_onPick)
                m_onPick(*address);
        });
        layout->addWidget(entry);
        m_entries.append(entry);
        if (!neighbor.ipv4Address) {
            auto *hintRow = new QHBoxLayout;
            hintRow->setContentsMargins(6, 0, 0, 0);
            auto *hint = new QLabel(L10n::t(QStringLiteral("Keine IP: mit Winbox über die MAC-Adresse verbinden, "
                                                           "siehe Handbuch \"Router nicht erreichbar\"."),
                                            language));
            hint->setWordWrap(true);
            appFont(hint, AppFontStyle::caption);
            TextTone::set(hint, TextTone::warning);
            hintRow->addWidget(hint, 1);
            auto *copy = new QPushButton(L10n::t(QStringLiteral("MAC kopieren"), language));
            connect(copy, &QPushButton::clicked, this,
                    [mac = neighbor.macAddress] { Pasteboard::copyPlainText(mac); });
            hintRow->addWidget(copy, 0, Qt::AlignVCenter);
            layout->addLayout(hintRow);
        }
        m_list->addWidget(holder);
        m_entryWidgets.append(holder);
    }
}

QString NeighborSearchSection::nameLine(const MNDPNeighbor &neighbor)
{
    QStringList parts;
    if (neighbor.identity)
        parts << *neighbor.identity;
    if (neighbor.board)
        parts << *neighbor.board;
    return parts.join(shortSeparator);
}

QString NeighborSearchSection::addressLine(const MNDPNeighbor &neighbor, const QString &language)
{
    const QString address = neighbor.ipv4Address ? *neighbor.ipv4Address
                                                 : L10n::t(QStringLiteral("keine IP"), language);
    return address + wideSeparator + neighbor.macAddress;
}

QString NeighborSearchSection::detailLine(const MNDPNeighbor &neighbor, const QString &language)
{
    QStringList parts;
    if (neighbor.version)
        parts << QStringLiteral("RouterOS ") + *neighbor.version;
    if (neighbor.interfaceName)
        parts << *neighbor.interfaceName;
    if (neighbor.uptimeSeconds)
        parts << uptimeText(*neighbor.uptimeSeconds, language);
    return parts.join(shortSeparator);
}

QString NeighborSearchSection::uptimeText(quint32 seconds, const QString &language)
{
    return L10n::t(QStringLiteral("Laufzeit"), language) + QLatin1Char(' ') + QString::number(seconds / 3600)
           + QStringLiteral("h ") + QString::number((seconds % 3600) / 60) + QLatin1Char('m');
}
