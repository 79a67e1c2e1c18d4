#pragma once

#include "Core/Models/RouterOSMenuSchema.h"
#include "Core/Services/BackupService.h"
#include "Features/Expert/ExpertGuidedTool.h"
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
class PackagesView;
class QSplitter;
class QStackedWidget;

// The expert tab: the sidebar of menus and guided tools beside the detail
// column, which shows the selected menu's items or the selected tool's page.
// Without a connection the whole tab says so; its state stays for when the
// connection returns.
class ExpertView : public QWidget
{
    Q_OBJECT

public:
    ExpertView(ConnectionService *connectionService, ManualNavigator *navigator, QWidget *parent = nullptr);
    // `backupService` makes the backups before changes (the program's comes
    // from its backup store, which then lists them).
    ExpertView(ConnectionService *connectionService, ManualNavigator *navigator, BackupService backupService,
               QWidget *parent = nullptr);
    ~ExpertView() override;

    ExpertViewModel *viewModel() const { return m_viewModel.get(); }
    ExpertSidebarView *sidebar() const { return m_sidebar; }
    QSplitter *splitter() const { return m_splitter; }
    std::optional<ExpertGuidedTool> selectedGuidedTool() const { return m_selectedTool; }
    // The page shown in the detail column now.
    QWidget *currentDetail() const;
    ExpertMenuDetailView *menuDetail() const { return m_menuDetail; }
    ContentUnavailableView *noMenuPlaceholder() const { return m_noMenu; }
    ContentUnavailableView *notConnectedPlaceholder() const { return m_notConnected; }
    bool showsNotConnected() const;

    // The page a guided tool shows; its feature puts it in place. Until then
    // the tool's row opens a page that says so.
    void setToolPage(ExpertGuidedTool tool, QWidget *page);
    QWidget *toolPage(ExpertGuidedTool tool) const;
    // The package the item list asked for, handed on to the package page.
    const std::optional<QString> &highlightedPackage() const { return m_highlightedPackage; }
    // The page of the guided tool "Pakete".
    PackagesView *packagesPage() const { return m_packagesPage; }

    void chooseMenu(const RouterOSMenuSchema &schema);
    void chooseTool(ExpertGuidedTool tool);

Q_SIGNALS:
    // The item list asked for a package the router lacks.
    void packageRequested(const QString &package);

private:
    QWidget *buildSidebarColumn(ManualNavigator *navigator);
    QWidget *placeholderPage(ExpertGuidedTool tool);
    void refresh();
    void showDetail();
    void followPackageRequest();

    // Only handed on to the terminal window; the view follows m_connection.
    ConnectionService *m_connectionService;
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
    QMap<ExpertGuidedTool, QWidget *> m_toolPages;
    PackagesView *m_packagesPage = nullptr;
    std::optional<ExpertGuidedTool> m_selectedTool;
    std::optional<QString> m_highlightedPackage;
    std::optional<QString> m_shownMenuPath;
};
