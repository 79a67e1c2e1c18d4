#pragma once

#include "Core/Models/SavedRouter.h"
#include "Core/Models/SavedRouterStatus.h"

#include <QWidget>

#include <functional>

class ElidedLabel;
class IconLabel;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class SavedRouterBadge;

// One remembered router in the connect screen's list: its name with the
// status badge, location, login and serial number, and a menu to edit its
// name and location or to remove it. A click on it picks it. Its status
// tints the row and draws a bar at its leading edge.
class SavedRouterRow : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> onSelect;
        std::function<void(QString name, QString location)> onSave;
        std::function<void()> onDelete;
    };

    SavedRouterRow(const SavedRouter &router, SavedRouterStatus status, const QString &language,
                   Actions actions, QWidget *parent = nullptr);

    const SavedRouter &router() const { return m_router; }
    SavedRouterStatus status() const { return m_status; }
    void setStatus(SavedRouterStatus status);

    bool isEditing() const { return m_editing; }
    void startEditing();
    // Saves the drafts (blanks at both ends removed; an empty name keeps the old one).
    void commitEdits();

    SavedRouterBadge *badge() const { return m_badge; }
    QLineEdit *nameField() const { return m_nameField; }
    QLineEdit *locationField() const { return m_locationField; }
    QToolButton *menuButton() const { return m_menuButton; }
    QMenu *menu() const { return m_menu; }
    QAction *editAction() const { return m_editAction; }
    QAction *removeAction() const { return m_removeAction; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showEditing();

    SavedRouter m_router;
    SavedRouterStatus m_status;
    QString m_language;
    Actions m_actions;
    bool m_editing = false;

    QWidget *m_information = nullptr;
    QWidget *m_nameLine = nullptr;
    ElidedLabel *m_name = nullptr;
    SavedRouterBadge *m_badge = nullptr;
    IconLabel *m_location = nullptr;
    QLineEdit *m_nameField = nullptr;
    QLineEdit *m_locationField = nullptr;
    QToolButton *m_menuButton = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_editAction = nullptr;
    QAction *m_removeAction = nullptr;
};
