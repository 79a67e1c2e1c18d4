#include "App/MainWindow.h"

#include "App/ExpertTools.h"
#include "App/LanguageMenuButton.h"
#include "App/PendingScreenView.h"
#include "App/SplashView.h"
#include "Core/Async/Clock.h"
#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupStore.h"
#include "Features/Backup/BackupListView.h"
#include "Features/Devices/DevicesView.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Overview/OverviewView.h"
#include "Features/Settings/FirstRunSetupView.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/SSHHostKeyAlert.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Widgets/WindowOpener.h"
#include "Features/Connect/ConnectView.h"
#include "Features/Connect/ReconnectBanner.h"
#include "Features/Setup/SetupView.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct TabSpec
{
    MainWindow::Tab tab;
    const char *title;
    const char *symbol;
};

const QList<TabSpec> &tabSpecs()
{
    static const QList<TabSpec> specs{
        {MainWindow::Tab::connect, "Verbinden", "network"},
        {MainWindow::Tab::setup, "Einrichten", "checklist"},
        {MainWindow::Tab::overview, "Übersicht", "point.3.connected.trianglepath.dotted"},
        {MainWindow::Tab::devices, "LAN-Scanner", "laptopcomputer.and.iphone"},
        {MainWindow::Tab::expert, "Experte", "wrench.and.screwdriver"},
        {MainWindow::Tab::backup, "Sicherungen", "clock.arrow.circlepath"},
    };
    return specs;
}

bool professionalEnabled()
{
    return AppPreferences::instance().get(AppPreferences::professionalNetworkerEnabled);
}

bool firstRunCompleted()
{
    return AppPreferences::instance().get(AppPreferences::firstRunSetupCompleted);
}

QCoro::Task<void> hideSplashLater(QPointer<MainWindow> window, Clock &clock, CancelToken token,
                                  std::function<void()> hide)
{
    co_await clock.sleep(MainWindow::splashDuration, token);
    // Cut short (the window goes away): hide at once all the same.
    if (window)
        hide();
}

} // namespace

MainWindow::MainWindow(Clock &clock, ManualNavigator *navigator, ConnectionService *connectionService,
                       BackupStore *backups, QWidget *parent)
    : QMainWindow(parent), m_clock(clock), m_navigator(navigator), m_connectionService(connectionService),
      m_backups(backups)
{
    setWindowTitle(QStringLiteral("Kestrune"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kestrune.svg")));
    resize(1100, 760);
    applyMinimumSize();
    buildTabs();
    buildToolbar();
    buildMenus();
    retranslate();

    AppPreferences &preferences = AppPreferences::instance();
    preferences.onChange(AppPreferences::appLanguage, this, [this] { retranslate(); });
    preferences.onChange(AppPreferences::professionalNetworkerEnabled, this, [this] { updateExpertTab(); });
    preferences.onChange(AppPreferences::firstRunSetupCompleted, this, [this] { updateFirstRunSheet(); });

    // The SSH host-key alert can come up over any screen. The reconnect
    // banner (bottom of the tabs) attaches here with the connect screen.
    if (m_connectionService)
        m_hostKeyAlert = new SSHHostKeyAlert(m_connectionService, this);
}

MainWindow::~MainWindow() { m_cancel.cancel(); }

void MainWindow::applyMinimumSize()
{
    QSize size(AppFont::scaled(smallestWidth), AppFont::scaled(smallestHeight));
    // Never more than the screen offers.
    if (const QScreen *shownOn = screen())
        size = size.boundedTo(shownOn->availableGeometry().size());
    setMinimumSize(size);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A new text size.
    if (event->type() == QEvent::FontChange)
        applyMinimumSize();
}

void MainWindow::buildTabs()
{
    m_centre = new QWidget;
    auto *layout = new QVBoxLayout(m_centre);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget;
    m_tabs->setDocumentMode(true);
    m_tabs->setIconSize(QSize(18, 18));
    layout->addWidget(m_tabs);
    setCentralWidget(m_centre);

    // Each tab holds an empty stand-in until it is first shown; its screen
    // is then made once, takes the stand-in's place and is kept while the
    // window exists. Start-up builds only the screen that is shown.
    for (const TabSpec &spec : tabSpecs())
        m_content.insert(spec.tab, new QWidget);
    for (const TabSpec &spec : tabSpecs()) {
        if (spec.tab == Tab::expert && !professionalEnabled())
            continue;
        m_tabs->addTab(m_content.value(spec.tab), SymbolIcon::icon(QString::fromLatin1(spec.symbol)),
                       QString());
    }
    m_tabs->setCurrentIndex(indexOf(Tab::connect));
    // A tab chosen in the bar shows its stand-in for one turn of the event
    // loop: the tabs are not rearranged while they report a change.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (!m_built.contains(selectedTab()))
            QTimer::singleShot(0, this, [this] { tabContent(selectedTab()); });
        // The overview's edges move only while it is the selected tab.
        if (auto *overview = qobject_cast<OverviewView *>(m_content.value(Tab::overview)))
            overview->setActive(selectedTab() == Tab::overview);
    });

    // Over whichever tab is shown, at its bottom edge.
    if (m_connectionService)
        m_reconnectBanner = new ReconnectBanner(m_connectionService, m_centre);

    m_splash = new SplashView(m_clock, m_centre);
    m_splash->setGeometry(m_centre->rect());
    m_splash->raise();
    // The splash covers the tabs for its first seconds: the shown tab's
    // screen is built right after the splash's first frame, so that the
    // window appears without waiting for it.
    connect(m_splash, &SplashView::firstFramePainted, this,
            [this] { QTimer::singleShot(0, this, [this] { tabContent(selectedTab()); }); },
            Qt::SingleShotConnection);
    m_centre->installEventFilter(this);
}

// The screens are given the connection service here as they arrive:
// OverviewView (told whether it is the selected tab).
QWidget *MainWindow::makeScreen(Tab tab)
{
    if (tab == Tab::connect && m_connectionService && m_backups)
        return new ConnectView(m_connectionService, m_backups, m_navigator);
    if (tab == Tab::setup && m_connectionService)
        return new SetupView(m_connectionService, m_backups ? m_backups->service() : BackupService(), m_navigator);
    if (tab == Tab::backup && m_connectionService && m_backups)
        return new BackupListView(m_connectionService, m_backups, m_navigator);
    if (tab == Tab::devices && m_connectionService)
        return new DevicesView(m_connectionService, m_backups ? m_backups->service() : BackupService(), m_navigator);
    if (tab == Tab::expert && m_connectionService) {
        const BackupService backups = m_backups ? m_backups->service() : BackupService();
        return new ExpertView(m_connectionService, m_navigator, backups, ExpertTools::all(m_connectionService, backups));
    }
    if (tab == Tab::overview && m_connectionService) {
        auto *overview = new OverviewView(m_connectionService, m_navigator);
        overview->setActive(selectedTab() == Tab::overview);
        return overview;
    }
    const TabSpec &spec = tabSpecs().at(int(tab));
    return new PendingScreenView(QString::fromLatin1(spec.symbol), QString::fromUtf8(spec.title));
}

QWidget *MainWindow::tabContent(Tab tab)
{
    QWidget *standIn = m_content.value(tab);
    if (m_built.contains(tab))
        return standIn;
    QWidget *screen = makeScreen(tab);
    m_built.insert(tab);
    m_content.insert(tab, screen);
    const int index = m_tabs->indexOf(standIn);
    if (index >= 0) {
        // The same tab stays selected: nobody hears of the exchange.
        const QSignalBlocker quiet(m_tabs);
        const bool wasCurrent = m_tabs->currentIndex() == index;
        m_tabs->insertTab(index, screen, m_tabs->tabIcon(index), m_tabs->tabText(index));
        m_tabs->setTabToolTip(index, m_tabs->tabToolTip(index + 1));
        m_tabs->removeTab(index + 1);
        if (wasCurrent)
            m_tabs->setCurrentIndex(index);
    } else {
        // A tab not shown now (expert mode off) keeps its screen out of
        // sight where the stand-in was, until the tab comes back.
        screen->setParent(standIn->parentWidget() ? standIn->parentWidget() : this);
        screen->hide();
    }
    standIn->deleteLater();
    return screen;
}

void MainWindow::buildToolbar()
{
    auto *toolbar = new QToolBar;
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setVisible(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    m_languageMenu = new LanguageMenuButton;
    toolbar->addWidget(m_languageMenu);
    addToolBar(Qt::TopToolBarArea, toolbar);
}

void MainWindow::buildMenus()
{
    m_appMenu = menuBar()->addMenu(QStringLiteral("Kestrune"));
    m_settingsAction = m_appMenu->addAction(QString());
    m_settingsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_settingsAction->setShortcutContext(Qt::ApplicationShortcut);
    m_settingsAction->setMenuRole(QAction::PreferencesRole);
    connect(m_settingsAction, &QAction::triggered, this,
            [] { WindowOpener::instance().open(QLatin1String(WindowOpener::settingsWindow)); });
    m_appMenu->addSeparator();
    m_quitAction = m_appMenu->addAction(QString());
    m_quitAction->setShortcut(QKeySequence::Quit);
    m_quitAction->setShortcutContext(Qt::ApplicationShortcut);
    m_quitAction->setMenuRole(QAction::QuitRole);
    connect(m_quitAction, &QAction::triggered, qApp, &QApplication::quit);

    m_helpMenu = menuBar()->addMenu(QString());
    m_manualAction = m_helpMenu->addAction(QString());
    m_manualAction->setShortcut(QKeySequence::HelpContents);
    m_manualAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_manualAction, &QAction::triggered, this,
            [] { WindowOpener::instance().open(QLatin1String(WindowOpener::manualWindow)); });
}

void MainWindow::retranslate()
{
    const QString language = AppPreferences::instance().language();
    for (const TabSpec &spec : tabSpecs()) {
        const int index = indexOf(spec.tab);
        if (index >= 0)
            m_tabs->setTabText(index, L10n::t(QString::fromUtf8(spec.title), language));
    }
    m_settingsAction->setText(L10n::t(QStringLiteral("Einstellungen"), language) + QStringLiteral("…"));
    m_quitAction->setText(L10n::t(QStringLiteral("Beenden"), language));
    m_helpMenu->setTitle(L10n::t(QStringLiteral("Hilfe"), language));
    m_manualAction->setText(L10n::t(QStringLiteral("Handbuch"), language));
    setLocale(QLocale(language));
}

int MainWindow::indexOf(Tab tab) const { return m_tabs->indexOf(m_content.value(tab)); }

QList<MainWindow::Tab> MainWindow::visibleTabs() const
{
    QList<Tab> tabs;
    for (int index = 0; index < m_tabs->count(); ++index)
        tabs.append(m_content.key(m_tabs->widget(index)));
    return tabs;
}

MainWindow::Tab MainWindow::selectedTab() const { return m_content.key(m_tabs->currentWidget(), Tab::connect); }

void MainWindow::selectTab(Tab tab)
{
    tabContent(tab);
    const int index = indexOf(tab);
    if (index >= 0)
        m_tabs->setCurrentIndex(index);
}

void MainWindow::updateExpertTab()
{
    const bool enabled = professionalEnabled();
    const int index = indexOf(Tab::expert);
    if (enabled && index < 0) {
        const Tab current = selectedTab();
        const TabSpec &spec = tabSpecs().at(int(Tab::expert));
        m_tabs->insertTab(indexOf(Tab::backup), m_content.value(Tab::expert),
                          SymbolIcon::icon(QString::fromLatin1(spec.symbol)),
                          L10n::t(QString::fromUtf8(spec.title), AppPreferences::instance().language()));
        selectTab(current);
    } else if (!enabled && index >= 0) {
        const bool wasSelected = selectedTab() == Tab::expert;
        const Tab current = selectedTab();
        m_tabs->removeTab(index);
        selectTab(wasSelected ? Tab::connect : current);
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_splashTimerStarted)
        return;
    m_splashTimerStarted = true;
    m_splash->show();
    hideSplashLater(this, m_clock, m_cancel, [this] { hideSplash(); });
}

void MainWindow::hideSplash()
{
    if (!m_showSplash)
        return;
    m_showSplash = false;
    tabContent(selectedTab());
    // The splash fades out over 0.4 s; the state changes at once.
    auto *fade = new QGraphicsOpacityEffect(m_splash);
    m_splash->setGraphicsEffect(fade);
    auto *animation = new QPropertyAnimation(fade, "opacity", m_splash);
    animation->setDuration(400);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    SplashView *splash = m_splash;
    m_splash = nullptr;
    connect(animation, &QPropertyAnimation::finished, splash, &QObject::deleteLater);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    Q_EMIT splashHidden();
    updateFirstRunSheet();
}

void MainWindow::updateFirstRunSheet()
{
    const bool wanted = !firstRunCompleted() && !m_showSplash;
    if (wanted && !m_sheet) {
        m_sheet = new FirstRunSetupView([] {
            AppPreferences::instance().set(AppPreferences::firstRunSetupCompleted, true);
        }, this);
        m_sheet->setAttribute(Qt::WA_DeleteOnClose);
        m_sheet->open();
    } else if (!wanted && m_sheet) {
        m_sheet->dismiss();
        m_sheet = nullptr;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_centre && event->type() == QEvent::Resize && m_splash)
        m_splash->setGeometry(m_centre->rect());
    return QMainWindow::eventFilter(watched, event);
}
