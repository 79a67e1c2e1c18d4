#pragma once

#include "Core/Models/RouterOSMenuSchema.h"
#include "Features/Expert/ExpertToolRegistry.h"
#include "Features/Expert/ExpertViewModel.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <optional>

class ConnectionService;
class ConnectionViewModel;
class ContentUnavailableView;
class ExpertMenuDetailView;
class ExpertSidebarView;
class ManualNavigator;
class QSplitter;
class QStackedWidget;

// The expert tab: the sidebar of menus and guided tools beside the detail
// column, which shows the selected menu's items or the selected tool's page.
// The tools are the ones it is given: the application registers them.
// Without a connection the whole tab says so; its state stays for when the
// connection returns.
class ExpertView : public QWidget
{
    Q_OBJECT

public:
    ExpertView(ConnectionService *connectionService, ManualNavigator *navigator, QWidget *parent = nullptr);
    // `backupService` makes the backups before changes (the program's comes
    // from its backup store, which then lists them); `tools` are the guided
    // tools of the sidebar, their pages made here.
    ExpertView(ConnectionService *connectionService, ManualNavigator *navigator, BackupService backupService,
               ExpertToolRegistry tools, QWidget *parent = nullptr);
    ~ExpertView() override;

    ExpertViewModel *viewModel() const { return m_viewModel.get(); }
    ExpertSidebarView *sidebar() const { return m_sidebar; }
    QSplitter *splitter() const { return m_splitter; }
    // The id of the selected guided tool.
    const std::optional<QString> &selectedGuidedTool() const { return m_selectedTool; }
    // The page shown in the detail column now.
    QWidget *currentDetail() const;
    ExpertMenuDetailView *menuDetail() const { return m_menuDetail; }
    ContentUnavailableView *noMenuPlaceholder() const { return m_noMenu; }
    ContentUnavailableView *notConnectedPlaceholder() const { return m_notConnected; }
    bool showsNotConnected() const;

    const ExpertToolRegistry &tools() const { return m_tools; }
    // The page of a guided tool; a tool registered without a page or a
    // window of its own shows one that says it is yet to come.
    QWidget *toolPage(const QString &toolId) const;
    // The package the item list asked for, handed on to the package page.
    const std::optional<QString> &highlightedPackage() const { return m_highlightedPackage; }

    void chooseMenu(const RouterOSMenuSchema &schema);
    void chooseTool(const QString &toolId);

Q_SIGNALS:
    // The item list asked for a package the router lacks; the package
    // tool's page follows it.
    void packageRequested(const QString &package);

private:
    QWidget *buildSidebarColumn(ManualNavigator *navigator);
    QWidget *placeholderPage(const ExpertTool &tool);
    void makeToolPages();
    void refresh();
    void showDetail();
    void followPackageRequest();

    ConnectionViewModel *m_connection;
    ManualNavigator *m_navigator;
    ExpertViewModel::Owner m_viewModel;
    QStackedWidget *m_screen = nullptr;
    ContentUnavailableView *m_notConnected = nullptr;
    QSplitter *m_splitter = nullptr;
    ExpertSidebarView *m_sidebar = nullptr;
    QStackedWidget *m_detail = nullptr;
    ContentUnavailableView *m_noMenu = nullptr;
    ExpertMenuDetailView *m_menuDetail = nullptr;
    ExpertToolRegistry m_tools;
    QMap<QString, QWidget *> m_toolPages;
    std::optional<QString> m_selectedTool;
    std::optional<QString> m_highlightedPackage;
    std::optional<QString> m_shownMenuPath;
};
