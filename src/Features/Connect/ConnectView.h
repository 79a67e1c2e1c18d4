#pragma once

#include "Core/Models/SavedRouterStatus.h"
#include "Features/Backup/BackupViewModel.h"
#include "Features/Connect/ConnectViewModel.h"
#include "Features/Connect/NeighborSearchSection.h"

#include <QMessageBox>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class BackupStore;
class BlockSection;
class CertificatePrompt;
class ConnectLoginForm;
class ConnectStatusSection;
class ConnectionService;
class ConnectionViewModel;
class ManualNavigator;

class QPushButton;
class QScrollArea;
class QSplitter;
class RouterCommandDialogs;
class RouterDetailView;
class SavedRouterList;

// The first tab: the sidebar with the saved routers, the test environment,
// the neighbour search, the login form and the connection's status, and
// the router's details beside it. Owns its view model and the backup view
// model of the manual backup for as long as it exists.
class ConnectView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int sidebarMinimumWidth = 320;

    // What the screen works with; the program leaves every member empty.
    struct Environment
    {
        ConnectViewModel::Environment model;
        NeighborSearchSection::Discover discover; // empty: MNDP::discover
        BackupViewModel::Environment backup;
    };

    ConnectView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                QWidget *parent = nullptr);
    ConnectView(ConnectionService *connectionService, BackupStore *backups, ManualNavigator *navigator,
                Environment environment, QWidget *parent = nullptr);

    ConnectViewModel *viewModel() const { return m_viewModel; }
    BackupViewModel *backupViewModel() const { return m_backupViewModel; }
    // The saved routers shown: without the test environment's entry while
    // the test environment is switched off.
    QList<SavedRouter> visibleSavedRouters() const;
    SavedRouterStatus statusOf(const SavedRouter &router) const;
    const std::optional<QUuid> &clickedRouterID() const { return m_clickedRouterID; }

    QSplitter *splitter() const { return m_splitter; }
    QScrollArea *sidebarScrollArea() const { return m_sidebarScroll; }
    BlockSection *savedRoutersCard() const { return m_savedCard; }
    SavedRouterList *savedRouterList() const { return m_savedList; }
    BlockSection *testEnvironmentCard() const { return m_testCard; }
    QPushButton *testEnvironmentButton() const { return m_testButton; }
    NeighborSearchSection *neighborSection() const { return m_neighbors; }
    ConnectLoginForm *loginForm() const { return m_loginForm; }
    ConnectStatusSection *statusSection() const { return m_status; }
    RouterDetailView *detailView() const { return m_detail; }
    CertificatePrompt *certificatePrompt() const { return m_certificatePrompt; }
    RouterCommandDialogs *commandDialogs() const { return m_dialogs; }
    QMessageBox *backupFailureAlert() const { return m_backupFailureAlert; }
    QMessageBox *restoreAlert() const { return m_restoreAlert; }

    // "Der Router hat die Sicherung nur bis …", the router's line, "Prüfe …".
    static QString restoreAlertMessage(const QString &routerMessage, const QString &language);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSidebar(ManualNavigator *navigator, NeighborSearchSection::Discover discover);
    void refresh();
    void showSavedRouters();
    void scrollToNewFailure();
    void showBackupFailureAlert();
    void showRestoreAlert();

    ConnectionViewModel *m_connection;
    ConnectViewModel *m_viewModel;
    BackupViewModel *m_backupViewModel;
    std::optional<QUuid> m_clickedRouterID;

    QSplitter *m_splitter = nullptr;
    QScrollArea *m_sidebarScroll = nullptr;
    bool m_showedFailure = false;
    BlockSection *m_savedCard = nullptr;
    SavedRouterList *m_savedList = nullptr;
    BlockSection *m_testCard = nullptr;
    QPushButton *m_testButton = nullptr;
    NeighborSearchSection *m_neighbors = nullptr;
    ConnectLoginForm *m_loginForm = nullptr;
    ConnectStatusSection *m_status = nullptr;
    RouterDetailView *m_detail = nullptr;
    CertificatePrompt *m_certificatePrompt = nullptr;
    RouterCommandDialogs *m_dialogs = nullptr;
    QPointer<QMessageBox> m_backupFailureAlert;
    QPointer<QMessageBox> m_restoreAlert;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
};
