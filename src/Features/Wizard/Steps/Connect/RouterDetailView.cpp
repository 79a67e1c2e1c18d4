#include "Features/Wizard/Steps/Connect/RouterDetailView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Shared/AlertBox.h"
#include "Features/Shared/AppFontStyle.h"
#include "Features/Shared/BlockSection.h"
#include "Features/Shared/ContentUnavailableView.h"
#include "Features/Shared/HelpLine.h"
#include "Features/Shared/SymbolIcon.h"
#include "Features/Shared/TermSectionHeader.h"
#include "Features/Shared/TextTone.h"
#include "Features/Shared/TranslatedTexts.h"
#include "Features/Shared/WindowOpener.h"
#include "Features/Wizard/Steps/Connect/ConnectViewModel.h"
#include "Features/Wizard/Steps/Connect/DetailRow.h"
#include "Features/Wizard/Steps/Connect/InterfaceStatusDot.h"
#include "Features/Wizard/Steps/Connect/SoftwareUpdateCard.h"

#include <QHBoxLayout>
#include <QLabel>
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

RouterDetailView::RouterDetailView(ConnectionService *connectionService, ConnectViewModel *viewModel,
                                   Requests requests, QWidget *parent)
    : QStackedWidget(parent),
      m_connectionService(connectionService),
      m_viewModel(viewModel),
      m_texts(new TranslatedTexts(this))
{
    m_placeholder = new ContentUnavailableView(QStringLiteral("network.slash"));
    m_texts->bind(m_placeholder->title(), QStringLiteral("Nicht verbunden"));
    m_texts->bind(m_placeholder->description(),
                  QStringLiteral("Verbinde dich mit deinem Router, um Geräteinformationen zu sehen."));
    addWidget(m_placeholder);

    m_details = new QScrollArea;
    m_details->setFrameShape(QFrame::NoFrame);
    m_details->setWidgetResizable(true);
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
    m_details->setWidget(page);
    addWidget(m_details);

    buildDeviceCard();
    m_boardCard = new RouterBoardCard(viewModel, {requests.upgradeFirmware, requests.reboot});
    m_cards->addWidget(m_boardCard);
    m_updateCard = new SoftwareUpdateCard(viewModel, connectionService, requests.installUpdate);
    m_cards->addWidget(m_updateCard);
    buildSpeedTestCard();
    m_interfacesCard = new BlockSection(RouterOSMenuCategory::interfaces,
                                        sectionHeader(QStringLiteral("Interfaces"), GlossaryTerm::interface));
    m_cards->addWidget(m_interfacesCard);
    m_cards->addStretch(1);

    m_texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();
}

bool RouterDetailView::showsDetails() const { return currentWidget() == m_details; }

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

void RouterDetailView::refresh()
{
    const std::optional<RouterDeviceInfo> &device = m_connectionService->deviceInfo();
    // While reconnecting the last details stay.
    setCurrentWidget(device ? static_cast<QWidget *>(m_details) : m_placeholder);
    if (device) {
        const QString language = AppPreferences::instance().language();
        m_boardName->setText(shownRouterValue(device->boardName, language));
        m_version->setText(shownRouterValue(device->routerOSVersion, language));
        m_architecture->setText(shownRouterValue(device->architecture, language));
        m_uptime->setText(shownRouterValue(device->uptime, language));
    }
    const std::optional<RouterBoardInfo> &board = m_connectionService->routerBoardInfo();
    m_boardCard->setVisible(board.has_value());
    if (board && board != m_shownBoard)
        m_boardCard->show(*board);
    else
        m_boardCard->refresh();
    m_shownBoard = board;
    m_updateCard->refresh();
    if (m_shownInterfaces != m_connectionService->interfaces())
        showInterfaces(m_connectionService->interfaces());

    if (m_viewModel->showCakeEasterEgg() && !m_cakeAlert) {
        m_cakeAlert = AlertBox::inform(this, QStringLiteral("The Cake is a Lie!"), QString(),
                                       L10n::t(QStringLiteral("OK"), AppPreferences::instance().language()),
                                       [model = QPointer<ConnectViewModel>(m_viewModel)] {
                                           if (model)
                                               model->setShowCakeEasterEgg(false);
                                       });
    }
}

void RouterDetailView::showInterfaces(const QList<NetworkInterface> &interfaces)
{
    m_shownInterfaces = interfaces;
    delete m_interfaceRows;
    m_interfaceRows = new QWidget;
    auto *rows = new QVBoxLayout(m_interfaceRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    for (const NetworkInterface &interface : interfaces) {
        auto *row = new QHBoxLayout;
        row->addWidget(new InterfaceStatusDot(interface.running), 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        QLabel *name = routerValueLabel();
        name->setText(interface.name);
        appFont(name, AppFontStyle::body, QFont::Bold);
        texts->addWidget(name);
        QLabel *type = routerValueLabel();
        type->setText(interface.type);
        appFont(type, AppFontStyle::caption);
        TextTone::set(type, TextTone::secondary);
        texts->addWidget(type);
        row->addLayout(texts, 1);
        rows->addLayout(row);
    }
    m_interfacesCard->addWidget(m_interfaceRows);
}
