#include "Features/Devices/DevicesView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Devices/DeviceListDelegate.h"
#include "Features/Devices/DeviceListModel.h"
#include "Features/Devices/DeviceStatus.h"
#include "Features/Devices/DevicesViewModel.h"
#include "Features/Devices/NetworkToolResultSheet.h"
#include "Features/Devices/PortScanResultSheet.h"
#include "Features/Devices/RawFieldsSheet.h"
#include "Features/Devices/StaticLeaseMessages.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Widgets/ApplyProgressBlock.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Glossary/GlossaryTermsRow.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int cardMaximumWidth = 420;
constexpr int overlayBottomGap = 12;

const QString internetPortUnknownText =
    QStringLiteral("Der Internet-Anschluss konnte nicht bestimmt werden; die Liste kann auch Geräte an ihm zeigen.");

// The panel under the progress card and the capsule: opaque, since rows
// showing through made the card's lines hard to read.
class FloatingPanel : public QWidget
{
public:
    FloatingPanel(bool capsule, QWidget *parent) : QWidget(parent), m_capsule(capsule) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = m_capsule ? shape.height() / 2 : 10;
        QPainterPath path;
        path.addRoundedRect(shape, radius, radius);
        painter.fillPath(path, palette().color(QPalette::Window));
        QColor edge = palette().color(QPalette::WindowText);
        edge.setAlphaF(0.14);
        painter.setPen(QPen(edge, 1));
        painter.drawPath(path);
    }

private:
    bool m_capsule;
};

// The message of a box may hold a device's name or a router's error: never
// read as markup (the box's own text format covers only its title here).
QMessageBox *withPlainMessage(QMessageBox *box)
{
    if (auto *message = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        message->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

DevicesView::DevicesView(ConnectionService *connectionService, BackupService backupService,
                         ManualNavigator *navigator, QWidget *parent)
    : QWidget(parent), m_viewModel(new DevicesViewModel(*ConnectionViewModel::routerAccess(connectionService), std::move(backupService), this)),
      m_connection(new ConnectionViewModel(connectionService, this)), m_texts(new TranslatedTexts(this))
{
    m_language = AppPreferences::instance().language();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar(navigator));

    m_stack = new QStackedWidget;
    m_notConnected = new ContentUnavailableView(QStringLiteral("network.slash"));
    m_texts->bind(m_notConnected->title(), QStringLiteral("Nicht verbunden"));
    m_texts->bind(m_notConnected->description(),
                  QStringLiteral("Verbinde dich zuerst im Tab \"Verbinden\" mit deinem Router."));
    m_stack->addWidget(m_notConnected);

    auto *searching = new QWidget;
    auto *searchingLayout = new QVBoxLayout(searching);
    searchingLayout->addStretch(1);
    searchingLayout->addWidget(new BusyIndicator, 0, Qt::AlignHCenter);
    m_searchingLabel = m_texts->label(QStringLiteral("Suche Geräte im Netz…"));
    TextTone::set(m_searchingLabel, TextTone::secondary);
    searchingLayout->addWidget(m_searchingLabel, 0, Qt::AlignHCenter);
    searchingLayout->addStretch(1);
    m_stack->addWidget(searching);

    m_loadFailed = new ContentUnavailableView(QStringLiteral("exclamationmark.triangle"));
    m_texts->bind(m_loadFailed->title(), QStringLiteral("Konnte Geräte nicht laden"));
    m_loadFailed->description()->setTextFormat(Qt::PlainText);
    m_stack->addWidget(m_loadFailed);

    m_noPorts = new ContentUnavailableView(QStringLiteral("wifi.slash"));
    m_texts->bind(m_noPorts->title(), QStringLiteral("Keine Ports gefunden"));
    m_texts->bind(m_noPorts->description(), QStringLiteral("Der Router meldet aktuell keine physischen Interfaces."));
    m_stack->addWidget(m_noPorts);

    m_stack->addWidget(buildListPage());
    layout->addWidget(m_stack, 1);
    buildOverlay();

    // Each part follows the groups it shows: the page the list and its
    // loading, the floating card and capsule the lease change and the
    // diagnostics, the alerts and sheets their outcomes.
    connect(m_viewModel, &DevicesViewModel::listChanged, this, [this] {
        refreshList();
        refreshPage();
    });
    connect(m_viewModel, &DevicesViewModel::loadingChanged, this, &DevicesView::refreshPage);
    connect(m_viewModel, &DevicesViewModel::changeStateChanged, this, [this] {
        refreshOverlay();
        refreshChangeAlert();
    });
    connect(m_viewModel, &DevicesViewModel::diagnosticsChanged, this, [this] {
        refreshOverlay();
        refreshDiagnosticSheets();
    });
    connect(m_connection, &ConnectionViewModel::stateChanged, this, [this] {
        // Connected while the tab is shown: the list is read at once.
        const bool connected = m_connection->isConnected();
        if (connected && !m_wasConnected && isVisible())
            loadWhenEmpty();
        m_wasConnected = connected;
        refreshPage();
    });
    connect(m_connection, &ConnectionViewModel::credentialsChanged, this, &DevicesView::refreshPage);
    connect(&AppPreferences::instance(), &AppPreferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(AppPreferences::colorThemeKey)) {
            m_delegate->setTheme(DeviceStatus::currentTheme());
            m_list->viewport()->update();
        } else if (key == QLatin1String(AppPreferences::textSizeKey)) {
            // The rows' heights and columns follow the text size.
            m_list->doItemsLayout();
            m_list->viewport()->update();
        }
    });
    m_texts->onRetranslate([this](const QString &language) {
        m_language = language;
        m_delegate->setLanguage(language);
        m_list->viewport()->update();
        refresh();
    });
    m_wasConnected = m_connection->isConnected();
    refreshList();
    refresh();
}

QWidget *DevicesView::buildTitleBar(ManualNavigator *navigator)
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 12, 4);
    QLabel *title = m_texts->label(QStringLiteral("LAN-Scanner"));
    appFont(title, AppFontStyle::title3, QFont::DemiBold);
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(new ManualHelpButton(QStringLiteral("tab-devices"), navigator), 0, Qt::AlignVCenter);
    m_rescan = new ActivityButton;
    m_rescan->setProminent(true);
    m_rescan->setIconSize(QSize(16, 16));
    connect(m_rescan, &QPushButton::clicked, this, [this] { m_viewModel->load(); });
    row->addWidget(m_rescan, 0, Qt::AlignVCenter);
    return bar;
}

QWidget *DevicesView::buildListPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *top = new QVBoxLayout;
    top->setContentsMargins(16, 12, 16, 0);
    top->setSpacing(10);
    m_staleLine = new IconLabel(QStringLiteral("exclamationmark.triangle.fill"));
    m_staleLine->setTone(TextTone::warning);
    m_staleLine->setWordWrap(true);
    appFont(m_staleLine->textLabel(), AppFontStyle::caption);
    m_staleLine->hide();
    top->addWidget(m_staleLine);
    m_internetPortLine = new IconLabel(QStringLiteral("exclamationmark.triangle"));
    m_internetPortLine->setTone(TextTone::secondary);
    m_internetPortLine->setWordWrap(true);
    appFont(m_internetPortLine->textLabel(), AppFontStyle::caption);
    m_texts->bind(m_internetPortLine->textLabel(), internetPortUnknownText);
    m_internetPortLine->hide();
    top->addWidget(m_internetPortLine);
    auto *glossary = new BlockSection(std::nullopt, static_cast<QWidget *>(nullptr));
    glossary->addWidget(new GlossaryTermsRow({GlossaryTerm::ipAddress, GlossaryTerm::macAddress, GlossaryTerm::dhcpLease,
                                              GlossaryTerm::staticLease, GlossaryTerm::ping, GlossaryTerm::traceroute,
                                              GlossaryTerm::nslookup, GlossaryTerm::portScan}));
    top->addWidget(glossary);
    column->addLayout(top);

    m_model = new DeviceListModel(this);
    m_list = new QListView;
    m_delegate = new DeviceListDelegate(m_list);
    m_delegate->setTheme(DeviceStatus::currentTheme());
    m_delegate->setLanguage(m_language);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    // The cards lie on the window's background.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    connect(m_delegate, &DeviceListDelegate::actionsPressed, this,
            [this](const QModelIndex &index, const QRect &) { openActions(index.row()); });
    column->addWidget(m_list, 1);
    return page;
}

void DevicesView::buildOverlay()
{
    m_card = new FloatingPanel(false, this);
    auto *card = new QVBoxLayout(m_card);
    card->setContentsMargins(12, 12, 12, 12);
    card->setSpacing(4);
    m_progress = new ApplyProgressBlock;
    card->addWidget(m_progress);
    m_reconnectNote = new IconLabel(QStringLiteral("exclamationmark.triangle.fill"));
    m_reconnectNote->setTone(TextTone::warning);
    m_reconnectNote->setWordWrap(true);
    appFont(m_reconnectNote->textLabel(), AppFontStyle::caption, QFont::Bold);
    card->addWidget(m_reconnectNote);
    m_closeProgress = new QPushButton;
    appFont(m_closeProgress, AppFontStyle::caption);
    m_texts->bind(m_closeProgress, QStringLiteral("Schließen"));
    connect(m_closeProgress, &QPushButton::clicked, this, [this] { m_viewModel->dismissProgress(); });
    card->addWidget(m_closeProgress, 0, Qt::AlignLeft);
    m_card->hide();
    m_card->installEventFilter(this);

    m_capsule = new FloatingPanel(true, this);
    auto *capsule = new QHBoxLayout(m_capsule);
    capsule->setContentsMargins(12, 6, 12, 6);
    capsule->setSpacing(6);
    capsule->addWidget(new BusyIndicator(BusyIndicator::Size::small));
    m_capsuleLabel = m_texts->label(QStringLiteral("Führe Netzwerk-Test aus…"));
    appFont(m_capsuleLabel, AppFontStyle::caption);
    capsule->addWidget(m_capsuleLabel);
    m_capsule->hide();
}

ContentUnavailableView *DevicesView::emptyState(State state) const
{
    switch (state) {
    case State::notConnected:
        return m_notConnected;
    case State::loadFailed:
        return m_loadFailed;
    case State::noPorts:
        return m_noPorts;
    case State::searching:
    case State::list:
        break;
    }
    return nullptr;
}

void DevicesView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadWhenEmpty();
}

bool DevicesView::eventFilter(QObject *watched, QEvent *event)
{
    // A new step line changes the card's height.
    if (watched == m_card && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &DevicesView::placeOverlay, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void DevicesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlay();
}

void DevicesView::loadWhenEmpty()
{
    if (m_viewModel->devices().isEmpty() && !m_viewModel->isLoading())
        m_viewModel->load();
}

void DevicesView::refreshList()
{
    m_model->setGroups(m_viewModel->portGroups());
}

void DevicesView::refresh()
{
    refreshPage();
    refreshOverlay();
    refreshChangeAlert();
    refreshDiagnosticSheets();
}

void DevicesView::refreshPage()
{
    const DevicesViewModel &model = *m_viewModel;
    const auto t = [this](const QString &text) { return L10n::t(text, m_language); };
    if (!m_connection->hasCredentials())
        m_state = State::notConnected;
    else if (model.isLoading() && model.devices().isEmpty())
        m_state = State::searching;
    else if (model.loadError() && model.devices().isEmpty())
        m_state = State::loadFailed;
    else if (!model.portGroups().isEmpty())
        m_state = State::list;
    else
        m_state = State::noPorts;
    m_stack->setCurrentIndex(int(m_state));
    if (model.loadError())
        m_loadFailed->description()->setText(t(*model.loadError()));

    m_rescan->setIdle(QStringLiteral("arrow.clockwise"), t(QStringLiteral("Neu scannen")));
    m_rescan->setBusy(model.isLoading(), t(QStringLiteral("Neu scannen")));
    m_rescan->setEnabled(!model.isLoading());

    // A failed rescan leaves the list it had, marked as not current.
    const bool stale = model.loadError() && !model.devices().isEmpty() && !model.isLoading();
    m_staleLine->setVisible(stale);
    if (stale)
        m_staleLine->setText(t(QStringLiteral("Liste nicht aktuell — Neu scannen fehlgeschlagen:")) + QLatin1Char(' ')
                             + t(*model.loadError()));
    m_internetPortLine->setVisible(model.isInternetPortUnknown());
}

void DevicesView::refreshOverlay()
{
    const DevicesViewModel &model = *m_viewModel;
    const ApplyProgress &progress = model.progress();
    const bool showCard = model.isApplying() || !progress.doneSteps.isEmpty() || progress.failedStep;
    m_card->setVisible(showCard);
    m_capsule->setVisible(!showCard && model.isRunningNetworkTool());
    if (showCard) {
        m_progress->showProgress(progress, model.isApplying(), m_language);
        m_reconnectNote->setVisible(!model.isApplying() && model.needsDeviceReconnect());
        m_reconnectNote->setText(L10n::t(StaticLeaseMessages::reconnectNote(), m_language));
        m_closeProgress->setVisible(!model.isApplying());
    }
    placeOverlay();
}

void DevicesView::placeOverlay()
{
    const auto place = [this](QWidget *panel, int maximumWidth) {
        if (!panel->isVisibleTo(this))
            return;
        const int width = std::min(maximumWidth, std::max(120, this->width() - 32));
        panel->layout()->activate();
        const int wrapped = panel->hasHeightForWidth() ? panel->heightForWidth(width) : -1;
        const int height = std::max(wrapped, panel->minimumSizeHint().height());
        panel->setGeometry((this->width() - width) / 2, this->height() - overlayBottomGap - height, width, height);
        panel->raise();
    };
    place(m_card, cardMaximumWidth);
    if (m_capsule->isVisibleTo(this)) {
        const QSize size = m_capsule->sizeHint();
        m_capsule->setGeometry((width() - size.width()) / 2, height() - overlayBottomGap - size.height(), size.width(),
                               size.height());
        m_capsule->raise();
    }
}

void DevicesView::refreshChangeAlert()
{
    DevicesViewModel *model = m_viewModel;
    const auto t = [this](const QString &text) { return L10n::t(text, m_language); };
    if (model->applyError() && !m_errorAlert) {
        m_errorAlert = withPlainMessage(AlertBox::inform(this, t(QStringLiteral("Fehler")), t(*model->applyError()),
                                                         t(QStringLiteral("OK")),
                                                         [model] { model->setApplyError(std::nullopt); }));
    }
}

void DevicesView::refreshDiagnosticSheets()
{
    DevicesViewModel *model = m_viewModel;
    const auto t = [this](const QString &text) { return L10n::t(text, m_language); };
    if (model->networkToolError() && !m_toolErrorAlert) {
        m_toolErrorAlert = withPlainMessage(AlertBox::inform(this, t(QStringLiteral("Netzwerk-Test fehlgeschlagen")),
                                                             t(*model->networkToolError()), t(QStringLiteral("OK")),
                                                             [model] { model->setNetworkToolError(std::nullopt); }));
    }
    if (const std::optional<NetworkToolResult> &result = model->networkToolResult();
        result && result->id != m_shownToolResult) {
        m_shownToolResult = result->id;
        if (m_toolResultSheet)
            m_toolResultSheet->close();
        m_toolResultSheet = new NetworkToolResultSheet(*result, [model] { model->setNetworkToolResult(std::nullopt); }, this);
        m_toolResultSheet->show();
    }
    if (const std::optional<PortScanResult> &result = model->portScanResult(); result && result->id != m_shownPortScan) {
        m_shownPortScan = result->id;
        if (m_portScanSheet)
            m_portScanSheet->close();
        m_portScanSheet = new PortScanResultSheet(*result, DeviceStatus::currentTheme(),
                                                  [model] { model->setPortScanResult(std::nullopt); }, this);
        m_portScanSheet->show();
    }
}

void DevicesView::showRawFields(const LanDevice &device)
{
    if (m_rawFieldsSheet)
        m_rawFieldsSheet->close();
    m_rawFieldsSheet = new RawFieldsSheet(device, [] {}, this);
    m_rawFieldsSheet->show();
}

QMenu *DevicesView::deviceMenu(const LanDevice &device)
{
    const auto t = [this](const QString &text) { return L10n::t(text, m_language); };
    DevicesViewModel *model = m_viewModel;
    auto *menu = new QMenu(this);
    if (!device.hasLease) {
        menu->addAction(t(QStringLiteral("Kein DHCP-Lease — feste Zuweisung hier nicht möglich")))->setEnabled(false);
    } else if (device.isStatic) {
        QAction *remove = menu->addAction(SymbolIcon::icon(QStringLiteral("pin.slash")),
                                          t(QStringLiteral("Feste Zuweisung entfernen")));
        remove->setEnabled(!model->isApplying());
        connect(remove, &QAction::triggered, this, [this, model, device] {
            model->setPendingStaticRemoval(device);
            confirmStaticRemoval();
        });
    } else {
        QAction *assign = menu->addAction(SymbolIcon::icon(QStringLiteral("pin.fill")), t(QStringLiteral("Feste IP zuweisen")));
        assign->setEnabled(!model->isApplying());
        connect(assign, &QAction::triggered, this, [this, model, device] {
            model->setPendingStaticAssignment(device);
            confirmStaticAssignment();
        });
    }
    menu->addSeparator();
    QMenu *tools = menu->addMenu(SymbolIcon::icon(QStringLiteral("stethoscope")), t(QStringLiteral("Netzwerk-Tools")));
    tools->setEnabled(!model->isRunningNetworkTool());
    // "Ping" and "Traceroute" are the tools' names in every language.
    connect(tools->addAction(SymbolIcon::icon(QStringLiteral("dot.radiowaves.left.and.right")), QStringLiteral("Ping")),
            &QAction::triggered, this, [model, device] { model->runPing(device); });
    connect(tools->addAction(SymbolIcon::icon(QStringLiteral("point.topleft.down.curvedto.point.bottomright.up")),
                             QStringLiteral("Traceroute")),
            &QAction::triggered, this, [model, device] { model->runTraceroute(device); });
    if (device.shownHostName()) {
        connect(tools->addAction(SymbolIcon::icon(QStringLiteral("magnifyingglass")),
                                 t(QStringLiteral("DNS-Auflösung (nslookup)"))),
                &QAction::triggered, this, [model, device] { model->runDnsLookup(device); });
    }
    tools->addSeparator();
    connect(tools->addAction(SymbolIcon::icon(QStringLiteral("list.bullet.rectangle.portrait")),
                             t(QStringLiteral("Port-Scan"))),
            &QAction::triggered, this, [model, device] { model->runPortScan(device); });
    menu->addSeparator();
    connect(menu->addAction(SymbolIcon::icon(QStringLiteral("list.bullet.rectangle")), t(QStringLiteral("Rohdaten anzeigen"))),
            &QAction::triggered, this, [this, device] { showRawFields(device); });
    return menu;
}

void DevicesView::openActions(int row)
{
    const LanDevice *device = m_model->deviceAt(row);
    if (!device)
        return;
    if (m_menu)
        m_menu->close();
    m_menu = deviceMenu(*device);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    QStyleOptionViewItem option;
    option.rect = m_list->visualRect(m_model->index(row));
    const QRect button = m_delegate->actionsRect(option, m_model->index(row));
    m_menu->popup(m_list->viewport()->mapToGlobal(button.bottomLeft()));
}

void DevicesView::confirmStaticAssignment()
{
    DevicesViewModel *model = m_viewModel;
    const std::optional<LanDevice> device = model->pendingStaticAssignment();
    if (!device || m_confirmation)
        return;
    const std::optional<RouterOSCommand> command = model->pendingCommand();
    const std::optional<QString> line = command ? std::optional<QString>(command->displayLine()) : std::nullopt;
    const auto t = [this](const QString &text) { return L10n::t(text, m_language); };
    auto confirmed = std::make_shared<bool>(false);
    m_confirmation = withPlainMessage(AlertBox::confirm(
        this, t(StaticLeaseMessages::assignmentTitle()), StaticLeaseMessages::assignment(*device, m_language, line),
        t(QStringLiteral("Zuweisen")), t(QStringLiteral("Abbrechen")), false,
        [model, confirmed] {
            *confirmed = true;
            model->confirmStaticAssignment();
        },
        [model, confirmed] {
            if (!*confirmed)
                model->setPendingStaticAssignment(std::nullopt);
        }));
}

void DevicesView::confirmStaticRemoval()
{
    DevicesViewModel *model = m_viewModel;
    const std::optional<LanDevice> device = model->pendingStaticRemoval();
    if (!device || m_confirmation)
        return;
    const std::optional<RouterOSCommand> command = model->pendingRemovalCommand();
    const std::optional<QString> line = command ? std::optional<QString>(command->displayLine()) : std::nullopt;
    const auto t = [this](const QString &text) { return L10n::t(text, m_language); };
    auto confirmed = std::make_shared<bool>(false);
    m_confirmation = withPlainMessage(AlertBox::confirm(
        this, t(StaticLeaseMessages::removalTitle()), StaticLeaseMessages::removal(*device, m_language, line),
        t(QStringLiteral("Entfernen")), t(QStringLiteral("Abbrechen")), true,
        [model, confirmed] {
            *confirmed = true;
            model->confirmStaticRemoval();
        },
        [model, confirmed] {
            if (!*confirmed)
                model->setPendingStaticRemoval(std::nullopt);
        }));
}
