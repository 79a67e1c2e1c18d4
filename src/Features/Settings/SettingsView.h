#pragma once

#include <QWidget>

class AppearanceSettingsView;
class BackupStore;
class GeneralSettingsView;
class QScrollArea;
class QStackedWidget;
class QTabBar;

// The settings window's content: the tabs "Allgemein" and "Darstellung",
// 480 points wide (wider with a larger text size). Both tabs share one
// height, that of the taller one, within what fits on the screen beside a
// main window; a taller tab scrolls. So the window keeps its size when the
// user switches tabs.
class SettingsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int contentWidth = 480;
    static constexpr int largestPageHeight = 600;

    explicit SettingsView(BackupStore *backups, QWidget *parent = nullptr);

    QTabBar *tabBar() const { return m_tabs; }
    GeneralSettingsView *generalView() const { return m_general; }
    AppearanceSettingsView *appearanceView() const { return m_appearance; }
    QScrollArea *page(int index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives both pages the width of the text size and the common height.
    void fitPages();

    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    GeneralSettingsView *m_general;
    AppearanceSettingsView *m_appearance;
    bool m_fitting = false;
};
