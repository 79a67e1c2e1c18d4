#pragma once

#include "Features/Expert/Packages/PackageListModel.h"

#include <QStyledItemDelegate>

// Draws one package of a package block: every other row on a faint stripe,
// the requested package tinted in the accent colour; the name in bold, its
// version and size, the description below; at the right the checkbox
// "Installieren" or "Entfernen", or "Grundsystem" for RouterOS itself. A
// click on the checkbox asks for the mark to change; the view model decides.
class PackageRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    struct Geometry
    {
        QRect stripe;
        QRect highlight;
        QRect name;
        QRect info; // the glossary button's place, hotspot only
        QRect version;
        QRect size;
        QRect description;
        QRect control; // checkbox or "Grundsystem"
    };

    explicit PackageRowDelegate(QObject *parent = nullptr);

    static bool hasInfoButton(const RouterPackage &package);
    // The texts of the right-hand side, translated.
    static QString controlText(const RouterPackage &package, const QString &language);
    static QString controlToolTip(const RouterPackage &package, const QString &language);
    static QString descriptionText(const RouterPackage &package, const QString &language);

    Geometry geometry(const QRect &rect, const PackageListModel::Row &row, const QWidget *widget) const;
    int rowHeight(int width, const PackageListModel::Row &row, const QWidget *widget) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    void toggleRequested(int row);
};
