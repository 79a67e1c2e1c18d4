#include "Features/Connect/InterfaceItemDelegate.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Connect/InterfaceListModel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int textIndent = InterfaceItemDelegate::dotSize + 8;

QFont nameFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale(), QFont::Bold); }

QFont typeFont() { return appFontFor(AppFontStyle::caption, AppFont::currentScale()); }

} // namespace

InterfaceItemDelegate::InterfaceItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QColor InterfaceItemDelegate::dotColor(bool running, const QPalette &palette)
{
    return running ? NamedColor::green.resolved(AppPalette::isDark(palette))
                   : palette.color(QPalette::PlaceholderText);
}

void InterfaceItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QString name = index.data(InterfaceListModel::nameRole).toString();
    const QString type = index.data(InterfaceListModel::typeRole).toString();
    const bool running = index.data(InterfaceListModel::runningRole).toBool();
    const QFontMetrics nameMetrics(nameFont());
    const QFontMetrics typeMetrics(typeFont());
    const QRect area = option.rect.adjusted(0, 0, 0, -rowGap);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(dotColor(running, option.palette));
    const int textHeight = nameMetrics.height() + typeMetrics.height();
    const QRectF dot(area.left(), area.top() + (textHeight - dotSize) / 2.0, dotSize, dotSize);
    painter->drawEllipse(dot);

    const int textLeft = area.left() + textIndent;
    const int textWidth = area.width() - textIndent;
    painter->setFont(nameFont());
    painter->setPen(option.palette.color(QPalette::WindowText));
    painter->drawText(QRect(textLeft, area.top(), textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(name, Qt::ElideRight, textWidth));
    painter->setFont(typeFont());
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    painter->drawText(QRect(textLeft, area.top() + nameMetrics.height(), textWidth, typeMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, typeMetrics.elidedText(type, Qt::ElideRight, textWidth));
    painter->restore();
}

QSize InterfaceItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QFontMetrics nameMetrics(nameFont());
    const QFontMetrics typeMetrics(typeFont());
    const int width = textIndent + std::max(nameMetrics.horizontalAdvance(index.data(InterfaceListModel::nameRole).toString()),
                                            typeMetrics.horizontalAdvance(index.data(InterfaceListModel::typeRole).toString()));
    return {width, nameMetrics.height() + typeMetrics.height() + rowGap};
}
