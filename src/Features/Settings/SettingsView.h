#pragma once

#include <QWidget>

class AppearanceSettingsView;
class BackupStore;
class GeneralSettingsView;
class QTabBar;

// The settings window's content: the tabs "Allgemein" and "Darstellung",
// exactly 480 points wide and as high as the selected tab needs.
class SettingsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int contentWidth = 480;

    explicit SettingsView(BackupStore *backups, QWidget *parent = nullptr);

    QTabBar *tabBar() const { return m_tabs; }
    GeneralSettingsView *generalView() const { return m_general; }
    AppearanceSettingsView *appearanceView() const { return m_appearance; }

private:
    QTabBar *m_tabs;
    QWidget *m_pages;
    GeneralSettingsView *m_general;
    AppearanceSettingsView *m_appearance;
};
