#include "Features/Connect/RouterDetailView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Glossary/TermSectionHeader.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Widgets/WindowOpener.h"
#include "Features/Connect/ConnectViewModel.h"
#include "Features/Shared/Widgets/DetailRow.h"
#include "Features/Connect/InterfaceItemDelegate.h"
#include "Features/Connect/InterfaceListModel.h"
#include "Features/Connect/RouterDetailViewModel.h"
#include "Features/Connect/SoftwareUpdateCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

TermSectionHeader *sectionHeader(const QString &title, GlossaryTerm term)
{
    auto *header = new TermSectionHeader(title, term);
    appFont(header->titleLabel(), AppFontStyle::body);
    TextTone::set(header->titleLabel(), TextTone::secondary);
    return header;
}

} // namespace

RouterDetailView::RouterDetailView(ConnectionViewModel *connection, ConnectViewModel *viewModel,
                                   Requests requests, QWidget *parent)
    : QStackedWidget(parent),
      m_details(new RouterDetailViewModel(connection, this)),
      m_viewModel(viewModel),
      m_texts(new TranslatedTexts(this))
{
    m_placeholder = new ContentUnavailableView(QStringLiteral("network.slash"));
    m_texts->bind(m_placeholder->title(), QStringLiteral("Nicht verbunden"));
    m_texts->bind(m_placeholder->description(),
                  QStringLiteral("Verbinde dich mit deinem Router, um Geräteinformationen zu sehen."));
    addWidget(m_placeholder);

    m_detailsPage = new QScrollArea;
    m_detailsPage->setFrameShape(QFrame::NoFrame);
    m_detailsPage->setWidgetResizable(true);
    auto *page = new QWidget;
    auto *centring = new QHBoxLayout(page);
    centring->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget;
    m_content->setMaximumWidth(maximumContentWidth);
    m_cards = new QVBoxLayout(m_content);
    m_cards->setContentsMargins(16, 16, 16, 16);
    m_cards->setSpacing(14);
    centring->addStretch(0);
    centring->addWidget(m_content, 1);
    centring->addStretch(0);
    m_detailsPage->setWidget(page);
    addWidget(m_detailsPage);

    buildDeviceCard();
    m_boardCard = new RouterBoardCard(viewModel, {requests.upgradeFirmware, requests.reboot});
    m_cards->addWidget(m_boardCard);
    m_updateCard = new SoftwareUpdateCard(viewModel, connection, requests.installUpdate);
    m_cards->addWidget(m_updateCard);
    buildSpeedTestCard();
    buildInterfacesCard();
    m_cards->addStretch(1);

    connect(m_details, &RouterDetailViewModel::detailsChanged, this, &RouterDetailView::refresh);
    m_texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();
}

bool RouterDetailView::showsDetails() const { return currentWidget() == m_detailsPage; }

InterfaceListModel *RouterDetailView::interfaceModel() const { return m_details->interfaces(); }

void RouterDetailView::buildDeviceCard()
{
    m_deviceCard = new BlockSection(RouterOSMenuCategory::system, QString());
    m_texts->bind(m_deviceCard->headerLabel(), QStringLiteral("Gerät"));
    const auto row = [this](const char *label, std::optional<GlossaryTerm> term = std::nullopt) {
        QLabel *value = routerValueLabel();
        m_deviceCard->addWidget(valueRow(m_texts->label(QString::fromUtf8(label)), value, term));
        return value;
    };
    m_boardName = row("Modell");
    m_version = row("RouterOS-Version", GlossaryTerm::routerOS);
    m_architecture = row("Architektur", GlossaryTerm::architecture);
    m_uptime = row("Laufzeit");
    m_cards->addWidget(m_deviceCard);
}

void RouterDetailView::buildSpeedTestCard()
{
    m_speedTestCard = new BlockSection(RouterOSMenuCategory::firewallNat, QString());
    m_texts->bind(m_speedTestCard->headerLabel(), QStringLiteral("Speedtest"));
    m_speedTestCard->addWidget(helpLine(
        *m_texts, QStringLiteral("Der Speedtest misst Ping, Download und Upload wie die bekannten "
                                 "Speedtest-Webseiten und vergleicht das Ergebnis mit deinem gebuchten Tarif "
                                 "und mit dem, was der Router liefert.")));
    auto *open = new QPushButton(SymbolIcon::icon(QStringLiteral("speedometer"), QPalette::ButtonText), QString());
    m_texts->bind(open, QStringLiteral("Speedtest öffnen"));
    connect(open, &QPushButton::clicked, this,
            [] { WindowOpener::instance().open(QLatin1String(WindowOpener::speedTestWindow)); });
    m_speedTestCard->contentLayout()->addWidget(open, 0, Qt::AlignLeft);
    m_cards->addWidget(m_speedTestCard);
}

void RouterDetailView::buildInterfacesCard()
{
    m_interfacesCard = new BlockSection(RouterOSMenuCategory::interfaces,
                                        sectionHeader(QStringLiteral("Interfaces"), GlossaryTerm::interface));
    // The card grows with the list; the page scrolls, not the list.
    m_interfaceList = new QListView;
    m_interfaceList->setModel(m_details->interfaces());
    m_interfaceList->setItemDelegate(new InterfaceItemDelegate(m_interfaceList));
    m_interfaceList->setFrameShape(QFrame::NoFrame);
    m_interfaceList->setSelectionMode(QAbstractItemView::NoSelection);
    m_interfaceList->setFocusPolicy(Qt::NoFocus);
    m_interfaceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_interfaceList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_interfaceList->setUniformItemSizes(true);
    m_interfaceList->viewport()->setAutoFillBackground(false);
    m_interfaceList->setAutoFillBackground(false);
    m_interfacesCard->addWidget(m_interfaceList);
    connect(m_details->interfaces(), &QAbstractItemModel::modelReset, this, &RouterDetailView::fitInterfaceList);
    fitInterfaceList();
    m_cards->addWidget(m_interfacesCard);
}

void RouterDetailView::fitInterfaceList()
{
    const int rows = m_details->interfaces()->rowCount();
    const int rowHeight = rows > 0 ? m_interfaceList->sizeHintForRow(0) : 0;
    m_interfaceList->setFixedHeight(rows * rowHeight);
}

void RouterDetailView::refresh()
{
    const std::optional<RouterDeviceInfo> &device = m_details->deviceInfo();
    // While reconnecting the last details stay.
    setCurrentWidget(device ? static_cast<QWidget *>(m_detailsPage) : m_placeholder);
    if (device) {
        const QString language = AppPreferences::instance().language();
        m_boardName->setText(shownRouterValue(device->boardName, language));
        m_version->setText(shownRouterValue(device->routerOSVersion, language));
        m_architecture->setText(shownRouterValue(device->architecture, language));
        m_uptime->setText(shownRouterValue(device->uptime, language));
    }
    const std::optional<RouterBoardInfo> &board = m_details->routerBoardInfo();
    m_boardCard->setVisible(board.has_value());
    if (board && board != m_shownBoard)
        m_boardCard->show(*board);
    else
        m_boardCard->refresh();
    m_shownBoard = board;
    m_updateCard->refresh();
    // A new text size changes the rows' height.
    fitInterfaceList();

    if (m_viewModel->showCakeEasterEgg() && !m_cakeAlert) {
        m_cakeAlert = AlertBox::inform(this, QStringLiteral("The Cake is a Lie!"), QString(),
                                       L10n::t(QStringLiteral("OK"), AppPreferences::instance().language()),
                                       [model = QPointer<ConnectViewModel>(m_viewModel)] {
                                           if (model)
                                               model->setShowCakeEasterEgg(false);
                                       });
    }
}
