#include "Features/Connect/ConnectView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Connect/CertificatePrompt.h"
#include "Features/Connect/ConnectLoginForm.h"
#include "Features/Connect/ConnectStatusSection.h"
#include "Features/Connect/RouterCommandDialogs.h"
#include "Features/Connect/RouterDetailView.h"
#include "Features/Connect/SavedRouterList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool testEnvironmentEnabled()
{
    return AppPreferences::instance().get(AppPreferences::testEnvironmentEnabled);
}

} // namespace

ConnectView::ConnectView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                         QWidget *parent)
    : ConnectView(connectionService, backups, navigator, Environment(), parent)
{
}

ConnectView::ConnectView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                         Environment environment, QWidget *parent)
    : QWidget(parent),
      m_connection(new ConnectionViewModel(connectionService, this)),
      m_viewModel(new ConnectViewModel(connectionService, std::move(environment.model), this)),
      m_backupViewModel(new BackupViewModel(*backups, connectionService, std::move(environment.backup), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildSidebar(navigator, std::move(environment.discover)));

    RouterDetailView::Requests requests;
    m_dialogs = new RouterCommandDialogs(m_viewModel, m_connection, this);
    requests.installUpdate = [this] { m_dialogs->confirmUpdateInstall(); };
    requests.upgradeFirmware = [this] { m_dialogs->confirmFirmwareUpgrade(); };
    requests.reboot = [this] { m_dialogs->confirmReboot(); };
    m_detail = new RouterDetailView(m_connection, m_viewModel, requests);
    m_splitter->addWidget(m_detail);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({420, 680});
    layout->addWidget(m_splitter);

    m_certificatePrompt = new CertificatePrompt(m_connection, m_viewModel, this);

    // Each part follows the fields it shows; the connection's changes and
    // the language reach every part.
    connect(m_viewModel, &ConnectViewModel::formChanged, this, [this] {
        m_loginForm->refresh();
        showSavedRouters();
    });
    connect(m_viewModel, &ConnectViewModel::savedRoutersChanged, this, &ConnectView::showSavedRouters);
    for (auto signal : {&ConnectViewModel::routerCommandsChanged, &ConnectViewModel::easterEggChanged}) {
        connect(m_viewModel, signal, this, [this] {
            m_detail->refresh();
            m_dialogs->refresh();
        });
    }
    connect(m_backupViewModel, &BackupViewModel::creationChanged, this, &ConnectView::showBackupFailureAlert);
    for (auto signal : {&ConnectionViewModel::stateChanged, &ConnectionViewModel::credentialsChanged,
                        &ConnectionViewModel::routerDetailsChanged, &ConnectionViewModel::reconnectChanged})
        connect(m_connection, signal, this, &ConnectView::refresh);
    connect(m_connection, &ConnectionViewModel::restoreScriptErrorChanged, this, &ConnectView::showRestoreAlert);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] { refresh(); });
    AppPreferences::instance().onChange(AppPreferences::testEnvironmentEnabled, this, [this] { refresh(); });
    refresh();
}

QWidget *ConnectView::buildSidebar(ManualNavigator *navigator, NeighborSearchSection::Discover discover)
{
    auto *texts = new TranslatedTexts(this);
    auto *scroll = new QScrollArea;
    m_sidebarScroll = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wider with a larger text size, so that the form's fields fit.
    AppFont::setScaledMinimumWidth(scroll, sidebarMinimumWidth);
    auto *sidebar = new QWidget;
    auto *stack = new QVBoxLayout(sidebar);
    stack->setContentsMargins(12, 12, 12, 12);
    stack->setSpacing(14);
    // Placed while still empty: the scroll area measures what it is given
    // at once, and a full sidebar measured here, at no size of its own yet,
    // is measured again when the tab is shown (its wrapped help texts most
    // of the screen's start).
    scroll->setWidget(sidebar);

    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->addStretch(1);
    toolbar->addWidget(new ManualHelpButton(QStringLiteral("tab-connect"), navigator));
    stack->addLayout(toolbar);

    m_savedCard = new BlockSection(RouterOSMenuCategory::vpn, QString());
    texts->bind(m_savedCard->headerLabel(), QStringLiteral("Bekannte Router"));
    m_savedList = new SavedRouterList([this](const SavedRouter &router) {
        SavedRouterRow::Actions actions;
        const QPointer<ConnectView> self(this);
        actions.onSelect = [self, router] {
            if (!self)
                return;
            self->m_clickedRouterID = router.id;
            self->m_viewModel->selectSavedRouter(router);
        };
        actions.onSave = [self, id = router.id](const QString &name, const QString &location) {
            if (self)
                self->m_viewModel->updateSavedRouter(id, name, location);
        };
        actions.onDelete = [self, id = router.id] {
            if (self)
                self->m_viewModel->removeSavedRouter(id);
        };
        return actions;
    });
    m_savedCard->addWidget(m_savedList);
    stack->addWidget(m_savedCard);

    m_testCard = new BlockSection(RouterOSMenuCategory::tools, QString());
    texts->bind(m_testCard->headerLabel(), QStringLiteral("Testumgebung"));
    m_testCard->addWidget(helpLine(*texts, QStringLiteral("Ein simulierter hAP lite in der App, zum Ausprobieren ohne "
                                                          "eigenen Router. Änderungen bleiben nur bis zum Beenden der "
                                                          "App erhalten.")));
    m_testButton = new QPushButton;
    texts->bind(m_testButton, QStringLiteral("Mit Testumgebung verbinden"));
    connect(m_testButton, &QPushButton::clicked, this, [this] { m_viewModel->connectToTestEnvironment(); });
    m_testCard->contentLayout()->addWidget(m_testButton, 0, Qt::AlignLeft);
    stack->addWidget(m_testCard);

    const QPointer<ConnectViewModel> model(m_viewModel);
    m_neighbors = new NeighborSearchSection(std::move(discover), [model](const QString &address) {
        if (model)
            model->setHost(address);
    });
    stack->addWidget(m_neighbors);

    m_loginForm = new ConnectLoginForm(m_viewModel);
    stack->addWidget(m_loginForm);

    m_status = new ConnectStatusSection(m_connection, m_backupViewModel);
    stack->addWidget(m_status);
    stack->addStretch(1);
    return scroll;
}

QList<SavedRouter> ConnectView::visibleSavedRouters() const
{
    QList<SavedRouter> routers = m_viewModel->savedRouters();
    if (!testEnvironmentEnabled())
        routers.removeIf([](const SavedRouter &router) { return ConnectViewModel::isTestEnvironmentHost(router.host); });
    return routers;
}

SavedRouterStatus ConnectView::statusOf(const SavedRouter &router) const
{
    const bool selected = m_clickedRouterID == router.id && m_viewModel->host() == router.host
                          && m_viewModel->username() == router.username;
    std::optional<ConnectedRouter> connection;
    const std::optional<RouterOSCredentials> &credentials = m_connection->credentials();
    if (m_connection->isConnected() && credentials) {
        const std::optional<RouterBoardInfo> &board = m_connection->routerBoardInfo();
        connection = ConnectedRouter{credentials->host, credentials->username,
                                     board ? std::optional<QString>(board->serialNumber) : std::nullopt,
                                     m_connection->isReconnecting()};
    }
    return savedRouterStatus(router, selected, connection);
}

QString ConnectView::restoreAlertMessage(const QString &routerMessage, const QString &language)
{
    return L10n::t(QStringLiteral("Der Router hat die Sicherung nur bis zu einem fehlerhaften Befehl eingespielt, "
                                  "alles danach fehlt. Meldung des Routers:"),
                   language)
           + QStringLiteral("\n\n") + routerMessage + QStringLiteral("\n\n")
           + L10n::t(QStringLiteral("Prüfe die Konfiguration, zum Beispiel im Tab Experte, oder spiele eine andere "
                                    "Sicherung ein."),
                     language);
}

void ConnectView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the tab is shown: the saved routers afresh and a stored
    // password. The backups follow the backup store.
    m_viewModel->onAppear();
}

void ConnectView::showSavedRouters()
{
    const QList<SavedRouter> routers = visibleSavedRouters();
    QList<SavedRouterStatus> statuses;
    for (const SavedRouter &router : routers)
        statuses.append(statusOf(router));
    m_savedCard->setVisible(!routers.isEmpty());
    m_savedList->show(routers, statuses, AppPreferences::instance().language());
}

void ConnectView::refresh()
{
    // A refresh can change what it shows (an alert clearing its field):
    // the outer one runs once more instead of nesting.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    do {
        m_refreshAgain = false;
        showSavedRouters();
        m_testCard->setVisible(testEnvironmentEnabled());
        m_testButton->setEnabled(!m_connection->state().is(ConnectionState::Case::connecting));
        m_loginForm->refresh();
        m_status->refresh();
        scrollToNewFailure();
        m_detail->refresh();
        m_certificatePrompt->refresh();
        showBackupFailureAlert();
        showRestoreAlert();
        m_dialogs->refresh();
    } while (m_refreshAgain);
    m_refreshing = false;
}

void ConnectView::scrollToNewFailure()
{
    // The error card sits at the end of the sidebar, below the fold of a
    // window of the default size: bring it into view once when it appears.
    const bool failed = m_connection->state().is(ConnectionState::Case::failed);
    if (failed && !m_showedFailure) {
        QTimer::singleShot(0, this, [this] {
            if (!m_status->isVisible())
                return;
            m_sidebarScroll->widget()->layout()->activate();
            m_sidebarScroll->ensureWidgetVisible(m_status, 0, 12);
        });
    }
    m_showedFailure = failed;
}

void ConnectView::showBackupFailureAlert()
{
    const std::optional<QString> &message = m_backupViewModel->errorMessage();
    if (!message || m_backupFailureAlert)
        return;
    const QString language = AppPreferences::instance().language();
    const QPointer<BackupViewModel> model(m_backupViewModel);
    m_backupFailureAlert = AlertBox::inform(this, L10n::t(QStringLiteral("Sicherung fehlgeschlagen"), language),
                                            L10n::t(*message, language), L10n::t(QStringLiteral("OK"), language),
                                            [model] {
                                                if (model)
                                                    model->setErrorMessage(std::nullopt);
                                            });
}

void ConnectView::showRestoreAlert()
{
    const std::optional<QString> &routerMessage = m_connection->restoreScriptError();
    if (!routerMessage || m_restoreAlert)
        return;
    const QString language = AppPreferences::instance().language();
    const QPointer<ConnectionViewModel> connection(m_connection);
    m_restoreAlert = AlertBox::inform(this, L10n::t(QStringLiteral("Wiederherstellung unvollständig"), language),
                                      restoreAlertMessage(*routerMessage, language),
                                      L10n::t(QStringLiteral("OK"), language), [connection] {
                                          if (connection)
                                              connection->clearRestoreScriptError();
                                      });
}
