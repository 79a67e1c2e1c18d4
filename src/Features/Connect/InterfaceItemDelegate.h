#pragma once

#include <QStyledItemDelegate>

// Draws one interface of an InterfaceListModel: a dot, green while it is
// running and grey otherwise, beside its name (bold) and, below it, its
// type (small, dimmed). Texts are the router's and drawn as plain text.
class InterfaceItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int dotSize = 8;
    static constexpr int rowGap = 8;

    explicit InterfaceItemDelegate(QObject *parent = nullptr);

    // The dot's colour in `palette`.
    static QColor dotColor(bool running, const QPalette &palette);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
