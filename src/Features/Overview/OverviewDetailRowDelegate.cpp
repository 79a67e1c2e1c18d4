#include "Features/Overview/OverviewDetailRowDelegate.h"

#include "Features/Overview/OverviewDetailRowsModel.h"
#include "Features/Shared/Style/AppFontStyle.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr int valueFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextWrapAnywhere;

} // namespace

OverviewDetailRowDelegate::OverviewDetailRowDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view)
{
}

QFont OverviewDetailRowDelegate::rowFont()
{
    return appFontFor(AppFontStyle::caption, AppFont::currentScale(), std::nullopt, FontDesign::monospaced);
}

OverviewDetailRowDelegate::Geometry OverviewDetailRowDelegate::geometry(const QString &key, const QString &value,
                                                                        int width)
{
    const QFontMetricsF metrics(rowFont());
    const double keyWidth = std::min(metrics.horizontalAdvance(key), std::max(40.0, width * 0.5));
    const double valueWidth = std::max(20.0, width - keyWidth - spacing);
    const QRectF valueBox = metrics.boundingRect(QRectF(0, 0, valueWidth, 1e6), valueFlags, value);
    return {keyWidth, QRectF(width - valueWidth, 0, valueWidth, std::max(valueBox.height(), metrics.height()))};
}

QSize OverviewDetailRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = m_view ? m_view->viewport()->width() : option.rect.width();
    const Geometry shape = geometry(index.data(OverviewDetailRowsModel::keyRole).toString(),
                                    index.data(OverviewDetailRowsModel::valueRole).toString(), width);
    return QSize(width, int(std::ceil(shape.value.height())) + 2 * verticalMargin + rowGap);
}

void OverviewDetailRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QString key = index.data(OverviewDetailRowsModel::keyRole).toString();
    const QString value = index.data(OverviewDetailRowsModel::valueRole).toString();
    const QRect row = option.rect.adjusted(0, 0, 0, -rowGap);
    const QPalette &palette = option.palette;
    painter->save();
    painter->fillRect(row, palette.color(index.row() % 2 == 0 ? QPalette::Base : QPalette::AlternateBase));
    painter->setFont(rowFont());
    const Geometry shape = geometry(key, value, row.width());
    const QFontMetricsF metrics(rowFont());
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(QRectF(row.left(), row.top() + verticalMargin, shape.keyWidth, metrics.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      metrics.elidedText(key, Qt::ElideRight, shape.keyWidth));
    painter->setPen(palette.color(QPalette::WindowText));
    painter->drawText(shape.value.translated(row.left(), row.top() + verticalMargin), valueFlags, value);
    painter->restore();
}
