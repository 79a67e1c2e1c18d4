#pragma once

#include "Features/Expert/Packages/PackageListModel.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// Draws one change that waits on the router: the package name in bold,
// "wird entfernt" or "wird installiert", and at the right the button
// "Zurücknehmen" when the change can be taken back.
class ScheduledPackageDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ScheduledPackageDelegate(QObject *parent = nullptr);

    // "wird entfernt" for a waiting uninstall, else "wird installiert".
    static QString changeText(const RouterPackage &package, const QString &language);

    QRect buttonRect(const QRect &rect, const PackageListModel::Row &row, const QWidget *widget) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    void undoRequested(int row);

private:
    QPersistentModelIndex m_pressed;
    QPersistentModelIndex m_hovered;
};
