#include "Features/Expert/ExpertView.h"

#include "Core/Localization/L10n.h"
#include "Features/Expert/ExpertCategoryBlock.h"
#include "Features/Expert/ExpertMenuDetailView.h"
#include "Features/Expert/ExpertSidebarRow.h"
#include "Features/Expert/ExpertSidebarView.h"
#include "Features/Manual/ManualHelpButton.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

ExpertView::ExpertView(ConnectionService *connectionService, ManualNavigator *navigator, QWidget *parent)
    : ExpertView(connectionService, navigator, BackupService(), ExpertToolRegistry(), parent)
{
}

ExpertView::ExpertView(ConnectionService *connectionService, ManualNavigator *navigator, BackupService backupService,
                       ExpertToolRegistry tools, QWidget *parent)
    : QWidget(parent), m_connection(new ConnectionViewModel(connectionService, this)), m_navigator(navigator),
      m_viewModel(ExpertViewModel::make(ConnectionViewModel::routerAccess(connectionService), backupService)),
      m_tools(std::move(tools))
{
    auto *texts = new TranslatedTexts(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_screen = new QStackedWidget;
    outer->addWidget(m_screen);

    m_notConnected = new ContentUnavailableView(QStringLiteral("network.slash"));
    texts->bind(m_notConnected->title(), QStringLiteral("Nicht verbunden"));
    texts->bind(m_notConnected->description(),
                QStringLiteral("Verbinde dich zuerst im Tab \"Verbinden\" mit deinem Router."));
    m_screen->addWidget(m_notConnected);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildSidebarColumn(navigator));
    m_detail = new QStackedWidget;
    m_noMenu = new ContentUnavailableView(QStringLiteral("list.bullet.rectangle"));
    texts->bind(m_noMenu->title(), QStringLiteral("Kein Menü ausgewählt"));
    texts->bind(m_noMenu->description(), QStringLiteral("Wähle links einen RouterOS-Bereich aus."));
    m_detail->addWidget(m_noMenu);
    m_splitter->addWidget(m_detail);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({320, 780});
    m_screen->addWidget(m_splitter);

    connect(m_sidebar, &ExpertSidebarView::menuChosen, this, &ExpertView::chooseMenu);
    connect(m_sidebar, &ExpertSidebarView::toolChosen, this, &ExpertView::chooseTool);
    connect(m_sidebar, &ExpertSidebarView::customPathOpened, this, [this] {
        m_selectedTool.reset();
        m_viewModel->openCustomPath();
    });
    // The menu decides the sidebar's selection and the detail shown; the
    // panes follow the other groups themselves.
    connect(m_viewModel.get(), &ExpertViewModel::menuChanged, this, [this] {
        followPackageRequest();
        refresh();
    });
    connect(m_connection, &ConnectionViewModel::credentialsChanged, this, &ExpertView::refresh);
    makeToolPages();
    refresh();
}

void ExpertView::makeToolPages()
{
    // A page per tool for the tab's lifetime: its entries and results stay
    // while other tools are shown.
    for (const ExpertTool &tool : m_tools.tools()) {
        QWidget *page = tool.makePage ? tool.makePage(*this) : tool.open ? nullptr : placeholderPage(tool);
        if (!page)
            continue;
        m_toolPages.insert(tool.id, page);
        m_detail->addWidget(page);
    }
}

ExpertView::~ExpertView()
{
    // The pane observes the view model: it goes first.
    delete m_menuDetail;
    m_menuDetail = nullptr;
}

QWidget *ExpertView::buildSidebarColumn(ManualNavigator *navigator)
{
    auto *column = new QWidget;
    column->setMinimumWidth(200);
    column->setMaximumWidth(600);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(16, 12, 8, 4);
    auto *texts = new TranslatedTexts(column);
    QLabel *title = texts->label(QStringLiteral("Experte"));
    appFont(title, AppFontStyle::title3, QFont::DemiBold);
    bar->addWidget(title, 1);
    bar->addWidget(new ManualHelpButton(QStringLiteral("tab-expert"), navigator));
    layout->addLayout(bar);
    m_sidebar = new ExpertSidebarView(m_viewModel.get(), m_tools);
    layout->addWidget(m_sidebar, 1);
    return column;
}

QWidget *ExpertView::placeholderPage(const ExpertTool &tool)
{
    auto *page = new ContentUnavailableView(tool.symbol);
    auto *texts = new TranslatedTexts(page);
    texts->bind(page->title(), tool.title);
    texts->bind(page->description(), QStringLiteral("Diese Seite folgt in einer späteren Version."));
    return page;
}

QWidget *ExpertView::toolPage(const QString &toolId) const { return m_toolPages.value(toolId); }

QWidget *ExpertView::currentDetail() const { return m_detail->currentWidget(); }

bool ExpertView::showsNotConnected() const { return m_screen->currentWidget() == m_notConnected; }

void ExpertView::chooseMenu(const RouterOSMenuSchema &schema)
{
    m_selectedTool.reset();
    m_viewModel->open(schema);
}

void ExpertView::chooseTool(const QString &toolId)
{
    const ExpertTool *tool = m_tools.find(toolId);
    if (!tool)
        return;
    if (!m_toolPages.contains(toolId)) {
        // A window of its own (the terminal); the selection stays.
        tool->open();
        return;
    }
    m_viewModel->clearSelectedSchema();
    m_selectedTool = toolId;
    refresh();
}

void ExpertView::followPackageRequest()
{
    const std::optional<QString> package = m_viewModel->requestedPackage();
    if (!package)
        return;
    // Taken first: the changes below announce themselves again.
    m_viewModel->setRequestedPackage(std::nullopt);
    m_highlightedPackage = package;
    if (const ExpertTool *packages = m_tools.find(ExpertToolId::packages)) {
        m_sidebar->expand(packages->category);
        m_selectedTool = packages->id;
    }
    m_viewModel->clearSelectedSchema();
    Q_EMIT packageRequested(*package);
}

void ExpertView::refresh()
{
    const bool connected = m_connection->hasCredentials();
    m_screen->setCurrentWidget(connected ? static_cast<QWidget *>(m_splitter) : m_notConnected);
    const std::optional<RouterOSMenuSchema> &schema = m_viewModel->selectedSchema();
    m_sidebar->showSelection(schema ? std::optional<QString>(schema->menuPath) : std::nullopt, m_selectedTool);
    showDetail();
}

void ExpertView::showDetail()
{
    const std::optional<RouterOSMenuSchema> &schema = m_viewModel->selectedSchema();
    const std::optional<QString> path = schema ? std::optional<QString>(schema->menuPath) : std::nullopt;
    // A pane per opened menu: its filter and sheets belong to that menu.
    if (m_menuDetail && (path != m_shownMenuPath || !(m_menuDetail->schema() == *schema))) {
        m_detail->removeWidget(m_menuDetail);
        m_menuDetail->deleteLater();
        m_menuDetail = nullptr;
    }
    m_shownMenuPath = path;
    if (m_selectedTool && m_toolPages.contains(*m_selectedTool)) {
        m_detail->setCurrentWidget(m_toolPages.value(*m_selectedTool));
        return;
    }
    if (!schema) {
        m_detail->setCurrentWidget(m_noMenu);
        return;
    }
    if (!m_menuDetail) {
        m_menuDetail = new ExpertMenuDetailView(m_viewModel.get(), *schema, m_navigator);
        m_detail->addWidget(m_menuDetail);
    }
    m_detail->setCurrentWidget(m_menuDetail);
}
