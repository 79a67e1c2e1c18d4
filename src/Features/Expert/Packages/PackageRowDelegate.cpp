#include "Features/Expert/Packages/PackageRowDelegate.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/Packages/PackagesViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/ByteSizeText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QToolTip>

#include <cmath>

namespace {

constexpr int stripeInsetX = 6;
constexpr int stripeInsetY = 5;
constexpr int padding = 6;
constexpr int columnGap = 12;
constexpr int minimumGap = 8;
constexpr int lineGap = 2;
constexpr int partGap = 6;

QString language() { return AppPreferences::instance().language(); }

QFont nameFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale(), QFont::Bold); }
QFont bodyFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale()); }
QFont captionFont() { return appFontFor(AppFontStyle::caption, AppFont::currentScale()); }

QStyle *styleOf(const QWidget *widget) { return widget ? widget->style() : QApplication::style(); }

const PackageListModel::Row *rowOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const PackageListModel *>(index.model());
    return model && index.row() < model->rowCount() ? &model->row(index.row()) : nullptr;
}

QStyleOptionButton checkboxOption(const PackageListModel::Row &row, const QWidget *widget)
{
    QStyleOptionButton option;
    option.text = PackageRowDelegate::controlText(row.package, language());
    option.fontMetrics = QFontMetrics(bodyFont());
    option.state = QStyle::State_None;
    if (row.checkable)
        option.state |= QStyle::State_Enabled;
    option.state |= row.marked ? QStyle::State_On : QStyle::State_Off;
    if (widget)
        option.palette = widget->palette();
    return option;
}

int textHeight(const QFont &font, const QString &text, int width)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap, text)
        .height();
}

int viewWidth(const QStyleOptionViewItem &option)
{
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

} // namespace

PackageRowDelegate::PackageRowDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

bool PackageRowDelegate::hasInfoButton(const RouterPackage &package) { return package.name == QLatin1String("hotspot"); }

QString PackageRowDelegate::controlText(const RouterPackage &package, const QString &language)
{
    if (PackagesViewModel::isBasePackage(package.name))
        return L10n::t(QStringLiteral("Grundsystem"), language);
    return L10n::t(package.isAvailable ? QStringLiteral("Installieren") : QStringLiteral("Entfernen"), language);
}

QString PackageRowDelegate::controlToolTip(const RouterPackage &package, const QString &language)
{
    if (PackagesViewModel::isBasePackage(package.name))
        return L10n::t(QStringLiteral("Das Grundpaket kann nicht entfernt werden, ohne den Router unbrauchbar zu machen."),
                       language);
    return L10n::t(package.isAvailable
                       ? QStringLiteral("Für die Installation vormerken. Erst \"Anwenden\" unten führt sie aus.")
                       : QStringLiteral("Für das Entfernen vormerken. Erst \"Anwenden\" unten führt es aus."),
                   language);
}

QString PackageRowDelegate::descriptionText(const RouterPackage &package, const QString &language)
{
    const auto found = RouterPackage::descriptions().constFind(package.name);
    return L10n::t(found != RouterPackage::descriptions().cend() ? *found
                                                                 : QStringLiteral("Keine Beschreibung bekannt."),
                   language);
}

PackageRowDelegate::Geometry PackageRowDelegate::geometry(const QRect &rect, const PackageListModel::Row &row,
                                                          const QWidget *widget) const
{
    Geometry geometry;
    geometry.stripe = rect;
    geometry.highlight = rect.adjusted(stripeInsetX, stripeInsetY, -stripeInsetX, -stripeInsetY);
    const QRect content = geometry.highlight.adjusted(padding, padding, -padding, -padding);

    const QString control = controlText(row.package, language());
    QSize controlSize;
    if (PackagesViewModel::isBasePackage(row.package.name)) {
        const QFontMetrics metrics(captionFont());
        controlSize = QSize(metrics.horizontalAdvance(control), metrics.height());
    } else {
        const QStyleOptionButton option = checkboxOption(row, widget);
        const QFontMetrics metrics(bodyFont());
        controlSize = styleOf(widget)->sizeFromContents(QStyle::CT_CheckBox, &option,
                                                        QSize(metrics.horizontalAdvance(control), metrics.height()),
                                                        widget);
    }
    geometry.control = QRect(QPoint(content.right() - controlSize.width() + 1, content.top()), controlSize);

    const int textWidth = std::max(40, geometry.control.left() - std::max(minimumGap, columnGap) - content.left());
    const QFontMetrics name(nameFont());
    const QFontMetrics caption(captionFont());
    const int infoSide = QFontMetrics(QFont()).height() + 2;
    const int lineHeight = std::max({name.height(), caption.height(), hasInfoButton(row.package) ? infoSide : 0});
    int x = content.left();
    // Whole pixels, rounded up: a width cut to the pixel would elide the name.
    const int nameWidth = std::min(int(std::ceil(QFontMetricsF(nameFont()).horizontalAdvance(row.package.name))) + 1,
                                   textWidth);
    geometry.name = QRect(x, content.top(), nameWidth, lineHeight);
    x += nameWidth + partGap;
    if (hasInfoButton(row.package)) {
        geometry.info = QRect(x, content.top() + (lineHeight - infoSide) / 2, infoSide, infoSide);
        x += infoSide + partGap;
    }
    if (!row.package.version.isEmpty()) {
        const int width = int(std::ceil(QFontMetricsF(captionFont()).horizontalAdvance(row.package.version))) + 1;
        geometry.version = QRect(x, content.top(), width, lineHeight);
        x += width + partGap;
    }
    const QString size = ByteSizeText::format(row.package.sizeBytes, language());
    geometry.size = QRect(x, content.top(), int(std::ceil(QFontMetricsF(captionFont()).horizontalAdvance(size))) + 1,
                          lineHeight);

    const int descriptionHeight = textHeight(captionFont(), descriptionText(row.package, language()), textWidth);
    geometry.description = QRect(content.left(), content.top() + lineHeight + lineGap, textWidth, descriptionHeight);
    return geometry;
}

int PackageRowDelegate::rowHeight(int width, const PackageListModel::Row &row, const QWidget *widget) const
{
    const Geometry parts = geometry(QRect(0, 0, std::max(width, 200), 1000), row, widget);
    const int bottom = std::max(parts.description.bottom(), parts.control.bottom());
    return bottom + 1 + padding + stripeInsetY;
}

QSize PackageRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const PackageListModel::Row *row = rowOf(index);
    if (!row)
        return {};
    const int width = viewWidth(option);
    return {width, rowHeight(width, *row, option.widget)};
}

void PackageRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const PackageListModel::Row *row = rowOf(index);
    if (!row)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPalette &palette = option.palette;
    const Geometry parts = geometry(option.rect, *row, option.widget);
    const QString language = ::language();

    if (index.row() % 2 == 0) {
        QPainterPath stripe;
        stripe.addRoundedRect(QRectF(parts.stripe), 6, 6);
        QColor fill = palette.color(QPalette::WindowText);
        fill.setAlphaF(0.06f);
        painter->fillPath(stripe, fill);
    }
    if (row->highlighted) {
        QPainterPath tint;
        tint.addRoundedRect(QRectF(parts.highlight), 8, 8);
        QColor accent = palette.color(QPalette::Highlight);
        accent.setAlphaF(0.15f);
        painter->fillPath(tint, accent);
    }

    const QColor primary = palette.color(QPalette::WindowText);
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    painter->setFont(nameFont());
    painter->setPen(primary);
    painter->drawText(parts.name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetrics(nameFont()).elidedText(row->package.name, Qt::ElideRight, parts.name.width()));
    painter->setFont(captionFont());
    painter->setPen(secondary);
    if (parts.version.isValid())
        painter->drawText(parts.version, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, row->package.version);
    painter->drawText(parts.size, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      ByteSizeText::format(row->package.sizeBytes, language));
    painter->drawText(parts.description, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      descriptionText(row->package, language));

    if (PackagesViewModel::isBasePackage(row->package.name)) {
        painter->drawText(parts.control, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          controlText(row->package, language));
    } else {
        QStyleOptionButton checkbox = checkboxOption(*row, option.widget);
        checkbox.rect = parts.control;
        checkbox.palette = palette;
        // The style takes the label's colour from the palette's current group.
        if (!row->checkable)
            checkbox.palette.setCurrentColorGroup(QPalette::Disabled);
        painter->setFont(bodyFont());
        styleOf(option.widget)->drawControl(QStyle::CE_CheckBox, &checkbox, painter, option.widget);
    }
    painter->restore();
}

bool PackageRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    const PackageListModel::Row *row = rowOf(index);
    if (!row || PackagesViewModel::isBasePackage(row->package.name))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        return mouse->button() == Qt::LeftButton
               && geometry(option.rect, *row, option.widget).control.contains(mouse->position().toPoint());
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton
            || !geometry(option.rect, *row, option.widget).control.contains(mouse->position().toPoint()))
            return false;
        if (row->checkable)
            Q_EMIT toggleRequested(index.row());
        return true;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select)
            return false;
        if (row->checkable)
            Q_EMIT toggleRequested(index.row());
        return true;
    }
    default:
        return false;
    }
}

bool PackageRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    const PackageListModel::Row *row = rowOf(index);
    if (event->type() != QEvent::ToolTip || !row)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (!geometry(option.rect, *row, option.widget).control.contains(event->pos())) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(event->globalPos(), controlToolTip(row->package, language()), view);
    return true;
}
