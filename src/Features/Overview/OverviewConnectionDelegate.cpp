#include "Features/Overview/OverviewConnectionDelegate.h"

#include "Features/Overview/OverviewConnectionsModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/ReadableColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

OverviewConnectionDelegate::OverviewConnectionDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QFont OverviewConnectionDelegate::rowFont() { return appFontFor(AppFontStyle::caption, AppFont::currentScale()); }

QSize OverviewConnectionDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const QFontMetricsF metrics(rowFont());
    return QSize(option.rect.width(), int(std::ceil(metrics.height())) + 2 * verticalMargin + rowGap);
}

void OverviewConnectionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const QRect row = option.rect.adjusted(0, 0, 0, -rowGap);
    const QPalette &palette = option.palette;
    const OverviewEdgeKind kind(OverviewEdgeKind::Value(index.data(OverviewConnectionsModel::kindRole).toInt()));
    const QColor stripe = palette.color(index.row() % 2 == 0 ? QPalette::Base : QPalette::AlternateBase);
    const QColor color = ReadableColor::on(m_theme.color(kind, AppPalette::isDark(palette)), stripe);
    const QFontMetricsF metrics(rowFont());
    const int side = int(std::lround(metrics.height()));
    painter->save();
    painter->fillRect(row, stripe);
    const QString symbol = index.data(OverviewConnectionsModel::outgoingRole).toBool() ? QStringLiteral("arrow.right")
                                                                                        : QStringLiteral("arrow.left");
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(QRect(row.left() + 4, row.top() + verticalMargin, side, side),
                        SymbolIcon::pixmap(symbol, QSize(side, side), color, ratio));
    painter->setFont(rowFont());
    painter->setPen(color);
    const QRectF text(row.left() + 4 + side + 5, row.top() + verticalMargin, row.width() - side - 13, metrics.height());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
    painter->restore();
}
