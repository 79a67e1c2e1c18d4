#pragma once

#include "Features/Shared/Style/ColorTheme.h"

#include <QStyledItemDelegate>

// A connection row of the node panel: an arrow (outgoing or incoming) and
// the other node's title with the edge's label, both in the colour of the
// edge's kind, on the alternating row colours, 12 points apart.
class OverviewConnectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowGap = 12;
    static constexpr int verticalMargin = 2;

    explicit OverviewConnectionDelegate(QObject *parent = nullptr);

    void setTheme(ColorTheme theme) { m_theme = theme; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QFont rowFont();

private:
    ColorTheme m_theme = ColorTheme::pastel;
};
