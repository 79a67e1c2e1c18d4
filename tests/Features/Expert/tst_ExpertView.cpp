#include "App/ExpertTools.h"
#include "Core/Async/ManualClock.h"
#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/ExpertCategoryBlock.h"
#include "Features/Expert/ExpertCustomPathBlock.h"
#include "Features/Expert/ExpertMenuDetailView.h"
#include "Features/Expert/ExpertSectionHeader.h"
#include "Features/Expert/ExpertSidebar.h"
#include "Features/Expert/ExpertSidebarRow.h"
#include "Features/Expert/ExpertSidebarView.h"
#include "Features/Expert/ExpertTreeConnector.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Expert/Packages/PackageListModel.h"
#include "Features/Expert/Packages/PackageListView.h"
#include "Features/Expert/Packages/PackagesView.h"
#include "Features/Expert/Terminal/RouterTerminalWindowController.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Shared/Widgets/ContentUnavailableView.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using Category = RouterOSMenuCategory;

class TestExpertView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    ManualNavigator navigator;
    std::unique_ptr<ConnectionService> service;
    std::shared_ptr<FakeRouter> router;
    // The command-line sessions of the tab (the package page's).
    std::shared_ptr<FakeRouter> shell;
    std::unique_ptr<ExpertView> view;

    void connectRouter()
    {
        awaitValue(service->connect(RouterOSCredentials{"192.0.2.1", "admin", "pw", 443, 22}, factoryOf(router),
                                   factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        QVERIFY(service->state().isConnected());
    }

    ExpertSidebarRow *row(const QString &id) const
    {
        for (ExpertCategoryBlock *block : view->sidebar()->blocks()) {
            for (ExpertSidebarRow *candidate : block->rows()) {
                if (candidate->entry().id == id)
                    return candidate;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        activity.setActive(false);
        router = std::make_shared<FakeRouter>();
        shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        shell->packages = RouterPackageList{{RouterPackage{"routeros", false, false, {}, 7000000, "7.16"},
                                             RouterPackage{"hotspot", true, true, {}, 135270, {}}},
                                            3100000};
        service = testConnectionService(clock, activity, [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(shell);
        });
        view = std::make_unique<ExpertView>(service.get(), &navigator, BackupService(),
                                            ExpertTools::all(service.get(), BackupService()));
        view->resize(1100, 720);
    }

    void cleanup()
    {
        view.reset();
        awaitValue(service->disconnect());
        service.reset();
    }

    void groupsMergeTheFirewallCategories()
    {
        const QList<QList<Category>> &groups = ExpertSidebar::categoryGroups();
        QList<Category> firewall;
        for (const QList<Category> &group : groups) {
            if (group.first().isFirewall())
                firewall = group;
            else
                QCOMPARE(group.size(), 1);
        }
        QCOMPARE(firewall, (QList<Category>{Category::firewallFilter, Category::firewallNat, Category::firewallMangle,
                                             Category::firewallRaw, Category::firewallAddressLists}));
        QCOMPARE(ExpertSidebar::groupTitle(firewall), QStringLiteral("Firewall"));
        for (const QList<Category> &group : groups)
            QVERIFY(!RouterOSSchemaCatalog::schemas(group.first()).isEmpty());
    }

    void freshScreen()
    {
        QVERIFY(view->showsNotConnected());
        QCOMPARE(view->notConnectedPlaceholder()->title()->text(), QStringLiteral("Nicht verbunden"));
        connectRouter();
        QVERIFY(!view->showsNotConnected());
        QCOMPARE(view->currentDetail(), view->noMenuPlaceholder());
        QCOMPARE(view->noMenuPlaceholder()->title()->text(), QStringLiteral("Kein Menü ausgewählt"));
        int firewallBlocks = 0;
        for (ExpertCategoryBlock *block : view->sidebar()->blocks()) {
            QVERIFY(block->isCollapsed());
            if (block->header()->titleLabel()->text() == QLatin1String("Firewall"))
                ++firewallBlocks;
        }
        QCOMPARE(firewallBlocks, 1);
        QVERIFY(!view->sidebar()->customPathBlock()->isExpanded());
    }

    void treeRows()
    {
        ExpertSidebarRow *hotspot = row("/ip hotspot");
        ExpertSidebarRow *users = row("/ip hotspot user");
        QVERIFY(hotspot && users);
        QVERIFY(!hotspot->entry().isChild);
        QVERIFY(users->entry().isChild);
        view->sidebar()->expand(Category::ipAddressing);
        QCOMPARE(users->titleLabel()->text(), QStringLiteral("Benutzer"));
        // The tool row closes the block, so the hotspot children keep their parent line.
        QCOMPARE(row("Neues LAN anlegen")->entry().isLast, true);
        QVERIFY(users->entry().parentLineContinues);
        const auto connectors = users->findChildren<ExpertTreeConnector *>();
        QCOMPARE(connectors.size(), 2);
    }

    void connectorsOfTheLastChildren()
    {
        // A block whose last top-level row has children: they draw no parent line.
        const QList<ExpertSidebarEntry> entries = ExpertSidebar::entries({Category::ipAddressing}, view->tools(), std::nullopt, std::nullopt);
        ExpertSidebarEntry last = entries.last();
        QVERIFY(!last.isChild && last.isLast && !last.parentLineContinues);
        qsizetype lastChild = -1;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].isChild)
                lastChild = i;
        }
        QVERIFY(lastChild > 0);
        QVERIFY(entries[lastChild].isLast);
        QVERIFY(!entries[lastChild - 1].isLast || !entries[lastChild - 1].isChild);
        for (qsizetype i = 0; i + 1 < entries.size(); ++i)
            QVERIFY(!entries[i].isLast || entries[i].isChild);
    }

    void choosingAMenuAndATool()
    {
        connectRouter();
        router->menus["/ip pool"] = {RouterOSMenuItem("*1", {{"name", "p"}})};
        view->sidebar()->expand(Category::ipAddressing);
        row("/ip pool")->click();
        QCOMPARE(view->viewModel()->selectedSchema()->menuPath, QStringLiteral("/ip pool"));
        QVERIFY(qobject_cast<ExpertMenuDetailView *>(view->currentDetail()));
        QVERIFY(row("/ip pool")->isSelected());

        view->sidebar()->expand(Category::system);
        row("Pakete")->click();
        QCOMPARE(view->selectedGuidedTool(), std::optional(ExpertToolId::packages));
        QVERIFY(!view->viewModel()->selectedSchema());
        QVERIFY(!row("/ip pool")->isSelected());
        QVERIFY(row("Pakete")->isSelected());
        QCOMPARE(view->currentDetail(), view->toolPage(ExpertToolId::packages));

        // The terminal opens a window of its own and changes no selection
        // (without a connection here, so that it reaches no router).
        awaitValue(service->disconnect());
        view->sidebar()->expand(Category::tools);
        ExpertSidebarRow *terminal = row("Terminal");
        QVERIFY(terminal && terminal->isEnabled());
        terminal->click();
        QVERIFY(RouterTerminalWindowController::current());
        QCOMPARE(view->selectedGuidedTool(), std::optional(ExpertToolId::packages));
        QVERIFY(!terminal->isSelected());
        RouterTerminalWindowController::current()->window()->close();
    }

    void registeredToolsMakeTheirPages()
    {
        // Each tool's page is made once, with the tab; a tool with neither a
        // page nor a window of its own says it is yet to come; a window
        // leaves the selection as it was.
        ExpertToolRegistry tools;
        int made = 0;
        int opened = 0;
        tools.add({QStringLiteral("label"), QStringLiteral("Erst"), QStringLiteral("tag"), Category::tools,
                   [&made](ExpertView &) -> QWidget * {
                       ++made;
                       return new QLabel(QStringLiteral("page"));
                   }});
        tools.add({QStringLiteral("later"), QStringLiteral("Später"), QStringLiteral("clock"), Category::tools});
        tools.add({QStringLiteral("window"), QStringLiteral("Fenster"), QStringLiteral("macwindow"), Category::tools,
                   {}, [&opened] { ++opened; }});
        // A tool registered again replaces the first in its place.
        tools.add({QStringLiteral("label"), QStringLiteral("Beschriftung"), QStringLiteral("tag"), Category::tools,
                   [&made](ExpertView &) -> QWidget * {
                       ++made;
                       return new QLabel(QStringLiteral("page"));
                   }});
        view = std::make_unique<ExpertView>(service.get(), &navigator, BackupService(), tools);
        QCOMPARE(made, 1);
        connectRouter();
        QStringList titles;
        for (const ExpertSidebarEntry &entry : ExpertSidebar::entries({Category::tools}, view->tools(), std::nullopt,
                                                                      std::nullopt)) {
            if (entry.toolId)
                titles.append(entry.title);
        }
        QCOMPARE(titles, (QStringList{"Beschriftung", "Später", "Fenster"}));
        QVERIFY(!row("Pakete"));

        view->sidebar()->expand(Category::tools);
        row("Beschriftung")->click();
        auto *label = qobject_cast<QLabel *>(view->currentDetail());
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("page"));
        QCOMPARE(view->selectedGuidedTool(), std::optional<QString>("label"));
        QVERIFY(row("Beschriftung")->isSelected());

        row("Später")->click();
        auto *placeholder = qobject_cast<ContentUnavailableView *>(view->currentDetail());
        QVERIFY(placeholder);
        QCOMPARE(placeholder->title()->text(), QStringLiteral("Später"));

        row("Fenster")->click();
        QCOMPARE(opened, 1);
        QCOMPARE(view->selectedGuidedTool(), std::optional<QString>("later"));
        QCOMPARE(view->currentDetail(), placeholder);
        view->chooseTool(QStringLiteral("unknown"));
        QCOMPARE(view->selectedGuidedTool(), std::optional<QString>("later"));
        QCOMPARE(made, 1);
    }

    void packageRequest()
    {
        connectRouter();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        router->failingMenus.insert("/ip hotspot", RouterOSError::invalidResponse("no such command"));
        QSignalSpy requests(view.get(), &ExpertView::packageRequested);
        view->chooseMenu(*RouterOSSchemaCatalog::schema("/ip hotspot"));
        QVERIFY(waitUntil([this] { return view->viewModel()->loadError().has_value(); }));
        auto *detail = view->menuDetail();
        QVERIFY(detail);
        QVERIFY(waitUntil([detail] { return detail->installButton()->isVisibleTo(detail); }));
        QCOMPARE(detail->installButton()->text(), QStringLiteral("Paket installieren: hotspot…"));
        QVERIFY(view->sidebar()->blockOf(Category::system)->isCollapsed());
        detail->installButton()->click();
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toString(), QStringLiteral("hotspot"));
        QCOMPARE(view->highlightedPackage(), std::optional<QString>("hotspot"));
        QVERIFY(!view->sidebar()->blockOf(Category::system)->isCollapsed());
        QCOMPARE(view->selectedGuidedTool(), std::optional(ExpertToolId::packages));
        QVERIFY(!view->viewModel()->selectedSchema());
        QVERIFY(!view->viewModel()->requestedPackage());

        // The package page opens with the package offered, tinted and marked.
        auto *page = qobject_cast<PackagesView *>(view->toolPage(ExpertToolId::packages));
        QVERIFY(page);
        QCOMPARE(view->currentDetail(), page);
        QVERIFY(waitUntil([page] { return page->viewModel()->list().has_value() && !page->viewModel()->isLoading(); }));
        QCOMPARE(page->viewModel()->highlightedPackage(), std::optional<QString>("hotspot"));
        QCOMPARE(page->viewModel()->markedForInstall(), QSet<QString>{"hotspot"});
        const PackageListModel::Row &row = page->availableList()->packageModel()->row(0);
        QCOMPARE(row.package.name, QStringLiteral("hotspot"));
        QVERIFY(row.highlighted);
        QVERIFY(row.marked);
    }

    void customPath()
    {
        connectRouter();
        ExpertCustomPathBlock *block = view->sidebar()->customPathBlock();
        block->header()->click();
        QVERIFY(block->isExpanded());
        QVERIFY(!block->openButton()->isEnabled());
        QTest::keyClicks(block->pathField(), QStringLiteral("ip address"));
        QVERIFY(!block->openButton()->isEnabled());
        QVERIFY(block->hintLabel()->isVisibleTo(block));
        block->pathField()->clear();
        QTest::keyClicks(block->pathField(), QStringLiteral("   "));
        QVERIFY(!block->openButton()->isEnabled());
        block->pathField()->clear();
        QTest::keyClicks(block->pathField(), QStringLiteral("/interface/wireguard"));
        QVERIFY(block->openButton()->isEnabled());
        QVERIFY(!block->hintLabel()->isVisibleTo(block));
        block->openButton()->click();
        QCOMPARE(view->viewModel()->selectedSchema()->menuPath, QStringLiteral("/interface wireguard"));
    }

    void retranslates()
    {
        connectRouter();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(view->noMenuPlaceholder()->title()->text(), QStringLiteral("No Menu Selected"));
        view->sidebar()->expand(Category::ipAddressing);
        QVERIFY(row("/ip hotspot user")->titleLabel()->text() != QStringLiteral("Benutzer"));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
    }
};

KESTRUNE_TEST_MAIN(TestExpertView)
#include "tst_ExpertView.moc"
