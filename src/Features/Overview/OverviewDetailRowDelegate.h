#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// A detail row of the node panel: the key at the leading edge and the value
// at the trailing edge, both monospaced, the value wrapping onto more lines
// where it must; rows striped in the alternating content colours, 4 points
// apart. Texts are drawn as plain text.
class OverviewDetailRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowGap = 4;
    static constexpr int verticalMargin = 2;
    static constexpr int spacing = 8;

    explicit OverviewDetailRowDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QFont rowFont();

    // The key's width and the value's box at a row width.
    struct Geometry
    {
        double keyWidth;
        QRectF value;
    };
    static Geometry geometry(const QString &key, const QString &value, int width);

private:
    QPointer<QAbstractItemView> m_view;
};
