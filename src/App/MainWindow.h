#pragma once

#include "Core/Async/CancelToken.h"
#include "Features/Settings/FirstRunSetupView.h"

#include <QHash>
#include <QSet>
#include <QMainWindow>
#include <QPointer>

class BackupStore;
class Clock;
class ConnectionService;

class LanguageMenuButton;
class ManualNavigator;
class QTabWidget;
class ReconnectBanner;
class SplashView;
class SSHHostKeyAlert;

// The main window: the tabs of the program's screens (the expert tab only
// with expert functions on), the language menu in the toolbar, the
// reconnect banner over the tabs, the splash over the tabs for the first
// five seconds and, after it, the first-run introduction as a sheet until it
// has been completed.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum class Tab { connect, setup, overview, devices, expert, backup };

    static constexpr std::chrono::milliseconds splashDuration{5000};

    // `connectionService` and `backups` may be null for a window without a
    // router (tests); the connect and backups tabs need both.
    MainWindow(Clock &clock, ManualNavigator *navigator, ConnectionService *connectionService = nullptr,
               BackupStore *backups = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    QTabWidget *tabs() const { return m_tabs; }
    QList<Tab> visibleTabs() const;
    Tab selectedTab() const;
    void selectTab(Tab tab);
    // The tab's screen, made now if the tab has not been opened yet.
    QWidget *tabContent(Tab tab);

    bool showSplash() const { return m_showSplash; }
    SplashView *splash() const { return m_splash; }
    FirstRunSetupView *firstRunSheet() const { return m_sheet; }
    LanguageMenuButton *languageMenu() const { return m_languageMenu; }
    ReconnectBanner *reconnectBanner() const { return m_reconnectBanner; }
    QAction *settingsAction() const { return m_settingsAction; }
    QAction *manualAction() const { return m_manualAction; }
    SSHHostKeyAlert *hostKeyAlert() const { return m_hostKeyAlert; }

    // Below this the screens no longer fit (grows with the text size).
    static constexpr int smallestWidth = 820;
    static constexpr int smallestHeight = 560;

Q_SIGNALS:
    void splashHidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildTabs();
    QWidget *makeScreen(Tab tab);
    void buildToolbar();
    void buildMenus();
    void retranslate();
    void updateExpertTab();
    void hideSplash();
    void updateFirstRunSheet();
    void applyMinimumSize();
    int indexOf(Tab tab) const;

    Clock &m_clock;
    ManualNavigator *m_navigator;
    ConnectionService *m_connectionService;
    BackupStore *m_backups;
    SSHHostKeyAlert *m_hostKeyAlert = nullptr;
    CancelToken m_cancel;
    QTabWidget *m_tabs = nullptr;
    // Each tab's page: an empty stand-in until the tab is first shown, then
    // its screen, which takes the stand-in's place in the tabs.
    QHash<Tab, QWidget *> m_content;
    QSet<Tab> m_built;
    QWidget *m_centre = nullptr;
    ReconnectBanner *m_reconnectBanner = nullptr;
    SplashView *m_splash = nullptr;
    bool m_showSplash = true;
    bool m_splashTimerStarted = false;
    QPointer<FirstRunSetupView> m_sheet;
    LanguageMenuButton *m_languageMenu = nullptr;
    QMenu *m_appMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_manualAction = nullptr;
};
