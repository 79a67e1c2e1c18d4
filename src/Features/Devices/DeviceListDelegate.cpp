#include "Features/Devices/DeviceListDelegate.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/DevicePortGroup.h"
#include "Features/Devices/DeviceListModel.h"
#include "Features/Devices/DeviceStatus.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

using RowKind = DeviceListModel::RowKind;

// The screen's inset, the card's padding and corner radius, the gap
// between cards and between a card's header and its panel.
constexpr int screenInset = 16;
constexpr int panelPadding = 12;
constexpr int panelRadius = 12;
constexpr int cardGap = 14;
constexpr int headerGap = 6;
// The stripe behind a device row and the row's own inset inside it.
constexpr int stripeInsetX = 6;
constexpr int stripeInsetY = 5;
constexpr int rowInsetY = 1;

RowKind kindOf(const QModelIndex &index) { return RowKind(index.data(DeviceListModel::kindRole).toInt()); }

const DeviceListModel *modelOf(const QModelIndex &index)
{
    return qobject_cast<const DeviceListModel *>(index.model());
}

QFont pixelFont(int pixels, bool monospaced = false, QFont::Weight weight = QFont::Normal)
{
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// The fonts of the rows, at the text size of the program: the columns
// widen with them, so that they still line up in every card.
QFont nameFont() { return pixelFont(AppFont::scaled(12)); }
QFont macFont() { return pixelFont(AppFont::scaled(11), true); }
QFont statusFont() { return pixelFont(AppFont::scaled(10)); }
QFont columnFont() { return pixelFont(AppFont::scaled(10), false, QFont::Bold); }

// A slot's width at the current text size.
int slot(int width) { return AppFont::scaled(width); }

QFont headerFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale()); }
QFont captionFont() { return appFontFor(AppFontStyle::caption, AppFont::currentScale()); }

QColor secondary(const QPalette &palette) { return NamedColor::secondary.resolved(AppPalette::isDark(palette)); }

int deviceRowHeight()
{
    const int line = std::max(QFontMetrics(nameFont()).height(), DeviceListDelegate::buttonSide);
    return line + 2 * rowInsetY + 2 * stripeInsetY;
}

void drawText(QPainter *painter, const QRect &rect, const QFont &font, const QColor &color, const QString &text)
{
    painter->setFont(font);
    painter->setPen(color);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace

DeviceListDelegate::DeviceListDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

const QList<RouterOSMenuCategory> &DeviceListDelegate::portColors()
{
    static const QList<RouterOSMenuCategory> colors{
        RouterOSMenuCategory::interfaces, RouterOSMenuCategory::wireless,     RouterOSMenuCategory::vpn,
        RouterOSMenuCategory::routing,    RouterOSMenuCategory::ipAddressing, RouterOSMenuCategory::tools,
        RouterOSMenuCategory::queues,     RouterOSMenuCategory::firewallFilter, RouterOSMenuCategory::system,
    };
    return colors;
}

QRect DeviceListDelegate::panelRect(const QStyleOptionViewItem &option) const
{
    return option.rect.adjusted(screenInset, 0, -screenInset, 0);
}

QRect DeviceListDelegate::contentRect(const QStyleOptionViewItem &option) const
{
    return panelRect(option).adjusted(panelPadding, 0, -panelPadding, 0);
}

QRect DeviceListDelegate::actionsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (kindOf(index) != RowKind::device)
        return {};
    const QRect row = contentRect(option).adjusted(stripeInsetX, 0, -stripeInsetX, 0);
    return QRect(row.right() - buttonSide + 1, option.rect.center().y() - buttonSide / 2, buttonSide, buttonSide);
}

QRect DeviceListDelegate::symbolRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (kindOf(index) != RowKind::device)
        return {};
    const QRect row = contentRect(option).adjusted(stripeInsetX, 0, -stripeInsetX, 0);
    return QRect(row.left(), option.rect.top(), slot(symbolWidth), option.rect.height());
}

QSize DeviceListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = 2 * screenInset + 2 * panelPadding + 2 * stripeInsetX + slot(symbolWidth) + slot(nameWidth)
                      + slot(addressWidth) + slot(macWidth) + slot(statusWidth) + 5 * slot(slotSpacing) + buttonSide;
    switch (kindOf(index)) {
    case RowKind::groupHeader: {
        const int top = index.data(DeviceListModel::groupRole).toInt() == 0 ? screenInset : cardGap;
        return {width, top + QFontMetrics(headerFont()).height() + headerGap};
    }
    case RowKind::columnHeader:
        return {width, panelPadding + QFontMetrics(columnFont()).height() + 2};
    case RowKind::device:
        return {width, deviceRowHeight()};
    case RowKind::emptyGroup:
        return {width, panelPadding + QFontMetrics(captionFont()).height()};
    case RowKind::groupEnd: {
        const DeviceListModel *model = modelOf(index);
        const bool last = model && index.row() == model->rowCount() - 1;
        return {width, panelPadding + (last ? screenInset : 0)};
    }
    }
    return {width, 0};
}

void DeviceListDelegate::paintPanelSlice(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const RowKind kind = kindOf(index);
    const int group = index.data(DeviceListModel::groupRole).toInt();
    const RouterOSMenuCategory category = portColors().at(group % portColors().size());
    const QColor tint = ColorTheme::blockTint(category, m_theme.rawValue(), AppPalette::isDark(option.palette));
    QRect slice = panelRect(option);
    const bool last = kind == RowKind::groupEnd;
    if (last) {
        const DeviceListModel *model = modelOf(index);
        if (model && index.row() == model->rowCount() - 1)
            slice.setHeight(panelPadding);
    }
    const bool first = kind == RowKind::columnHeader || kind == RowKind::emptyGroup;
    // One rounded panel for the whole card, drawn slice by slice.
    QRectF shape(slice);
    if (!first)
        shape.setTop(shape.top() - 2 * panelRadius);
    if (!last)
        shape.setBottom(shape.bottom() + 2 * panelRadius);
    painter->save();
    painter->setClipRect(slice);
    QPainterPath path;
    path.addRoundedRect(shape, panelRadius, panelRadius);
    painter->fillPath(path, tint);
    painter->restore();
}

void DeviceListDelegate::paintColumnHeader(QPainter *painter, const QStyleOptionViewItem &option) const
{
    const QRect content = contentRect(option).adjusted(stripeInsetX, panelPadding, -stripeInsetX, 0);
    const QColor color = secondary(option.palette);
    int x = content.left() + slot(symbolWidth) + slot(slotSpacing);
    const QList<std::pair<QString, int>> columns{{QStringLiteral("Name"), slot(nameWidth)},
                                                 {QStringLiteral("IP-Adresse"), slot(addressWidth)},
                                                 {QStringLiteral("MAC-Adresse"), slot(macWidth)},
                                                 {QStringLiteral("Status"), slot(statusWidth)}};
    for (const auto &[title, width] : columns) {
        drawText(painter, QRect(x, content.top(), width, content.height()), columnFont(), color,
                 L10n::t(title, m_language));
        x += width + slot(slotSpacing);
    }
}

void DeviceListDelegate::paintDevice(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const DeviceListModel *model = modelOf(index);
    const LanDevice *device = model ? model->deviceAt(index.row()) : nullptr;
    if (!device)
        return;
    const QPalette &palette = option.palette;
    const QRect stripe = contentRect(option);
    if (index.data(DeviceListModel::positionRole).toInt() % 2 == 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(stripe), 6, 6);
        QColor fill = palette.color(QPalette::WindowText);
        fill.setAlphaF(0.06);
        painter->fillPath(path, fill);
    }
    const QRect row = stripe.adjusted(stripeInsetX, stripeInsetY + rowInsetY, -stripeInsetX, -stripeInsetY - rowInsetY);
    const DeviceStatus::Lease lease = DeviceStatus::leaseOf(*device);
    const QColor statusColor = DeviceStatus::color(lease, m_theme, palette);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int glyph = 12;
    const QPixmap symbol = SymbolIcon::pixmap(DeviceStatus::symbol(lease), QSize(glyph, glyph), statusColor, ratio);
    int x = row.left();
    painter->drawPixmap(QRect(x + (slot(symbolWidth) - glyph) / 2, row.center().y() - glyph / 2 + 1, glyph, glyph), symbol);
    x += slot(symbolWidth) + slot(slotSpacing);

    const QColor text = palette.color(QPalette::WindowText);
    drawText(painter, QRect(x, row.top(), slot(nameWidth), row.height()), nameFont(), text,
             device->shownHostName().value_or(QStringLiteral("-")));
    x += slot(nameWidth) + slot(slotSpacing);
    drawText(painter, QRect(x, row.top(), slot(addressWidth), row.height()), nameFont(), text, device->ipAddress);
    x += slot(addressWidth) + slot(slotSpacing);
    drawText(painter, QRect(x, row.top(), slot(macWidth), row.height()), macFont(), text, device->macAddress);
    x += slot(macWidth) + slot(slotSpacing);
    drawText(painter, QRect(x, row.top(), slot(statusWidth), row.height()), statusFont(), secondary(palette),
             L10n::t(DeviceStatus::text(lease), m_language));

    const QRect button = actionsRect(option, index);
    const bool hovered = m_hovered == index;
    if (hovered) {
        QPainterPath round;
        round.addEllipse(QRectF(button));
        QColor fill = palette.color(QPalette::WindowText);
        fill.setAlphaF(0.10);
        painter->fillPath(round, fill);
    }
    const int side = 16;
    const QPixmap actions = SymbolIcon::pixmap(QStringLiteral("ellipsis.circle"), QSize(side, side),
                                               palette.color(QPalette::WindowText), ratio);
    painter->drawPixmap(QRect(button.center().x() - side / 2 + 1, button.center().y() - side / 2 + 1, side, side),
                        actions);
}

void DeviceListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const RowKind kind = kindOf(index);
    if (kind == RowKind::groupHeader) {
        const QRect panel = panelRect(option);
        const QRect header(panel.left() + 4, option.rect.bottom() - headerGap - QFontMetrics(headerFont()).height() + 1,
                           panel.width() - 4, QFontMetrics(headerFont()).height());
        const DeviceListModel *model = modelOf(index);
        const DevicePortGroup *group = model ? model->groupAt(index.row()) : nullptr;
        QString title = index.data(Qt::DisplayRole).toString();
        // The group without a port is named by the program, not the router.
        if (group && group->id == QLatin1String(DevicePortGroup::unknownId))
            title = L10n::t(group->title, m_language) + QStringLiteral(" (") + QString::number(group->devices.size())
                    + QLatin1Char(')');
        drawText(painter, header, headerFont(), secondary(option.palette), title);
        painter->restore();
        return;
    }
    paintPanelSlice(painter, option, index);
    switch (kind) {
    case RowKind::columnHeader:
        paintColumnHeader(painter, option);
        break;
    case RowKind::device:
        paintDevice(painter, option, index);
        break;
    case RowKind::emptyGroup: {
        const QRect content = contentRect(option).adjusted(4, panelPadding, 0, 0);
        drawText(painter, content, captionFont(), secondary(option.palette),
                 L10n::t(QStringLiteral("Keine Geräte"), m_language));
        break;
    }
    case RowKind::groupHeader:
    case RowKind::groupEnd:
        break;
    }
    painter->restore();
}

bool DeviceListDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    auto *view = qobject_cast<QAbstractItemView *>(parent());
    const auto repaint = [view](const QModelIndex &row) {
        if (view && row.isValid())
            view->update(row);
    };
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPersistentModelIndex now = actionsRect(option, index).contains(mouse->position().toPoint())
                                              ? QPersistentModelIndex(index)
                                              : QPersistentModelIndex();
        if (now != m_hovered) {
            const QModelIndex before = m_hovered;
            m_hovered = now;
            repaint(before);
            repaint(index);
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QRect button = actionsRect(option, index);
        if (mouse->button() == Qt::LeftButton && button.contains(mouse->position().toPoint())) {
            Q_EMIT actionsPressed(index, button);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool DeviceListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || kindOf(index) != RowKind::device)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const DeviceListModel *model = modelOf(index);
    const LanDevice *device = model ? model->deviceAt(index.row()) : nullptr;
    QString tip;
    if (actionsRect(option, index).contains(event->pos()))
        tip = L10n::t(QStringLiteral("Aktionen"), m_language);
    else if (device && symbolRect(option, index).contains(event->pos()))
        tip = L10n::t(DeviceStatus::text(DeviceStatus::leaseOf(*device)), m_language);
    else if (device && device->shownHostName())
        tip = *device->shownHostName(); // names cut off in their slot
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // Escaped: a name a device chose is never read as markup.
    QToolTip::showText(event->globalPos(),
                       QStringLiteral("<p style='white-space:pre'>") + tip.toHtmlEscaped() + QStringLiteral("</p>"),
                       view, option.rect);
    return true;
}
