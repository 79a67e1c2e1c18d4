#include "Features/Expert/ExpertItemDelegate.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/ExpertItemListModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

constexpr int insetX = 6;
constexpr int insetY = 5;
constexpr int buttonSide = 24;

QString language() { return AppPreferences::instance().language(); }

// The red of error texts (TextTone::error).
QColor red(const QPalette &palette)
{
    return NamedColor::red.resolved(AppPalette::isDark(palette));
}

} // namespace

ExpertItemDelegate::ExpertItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QFont ExpertItemDelegate::captionFont(const QStyleOptionViewItem &) const
{
    return appFontFor(AppFontStyle::caption, AppFont::currentScale());
}

QString ExpertItemDelegate::brokerTitle(const QModelIndex &index) const
{
    const QString action = index.data(ExpertItemListModel::brokerActionRole).toString();
    return action.isEmpty() ? QString() : L10n::t(action, language());
}

QRect ExpertItemDelegate::removeRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.data(ExpertItemListModel::offersRemovalRole).toBool())
        return {};
    const QRect inner = option.rect.adjusted(insetX, insetY, -insetX, -insetY);
    return QRect(inner.right() - buttonSide + 1, inner.center().y() - buttonSide / 2, buttonSide, buttonSide);
}

QRect ExpertItemDelegate::brokerRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString title = brokerTitle(index);
    if (title.isEmpty())
        return {};
    const QRect inner = option.rect.adjusted(insetX, insetY, -insetX, -insetY);
    const QRect remove = removeRect(option, index);
    const int right = remove.isValid() ? remove.left() - 8 : inner.right();
    const int width = option.fontMetrics.horizontalAdvance(title) + 24;
    const int height = option.fontMetrics.height() + 8;
    return QRect(right - width + 1, inner.center().y() - height / 2, width, height);
}

ExpertItemDelegate::Part ExpertItemDelegate::partAt(const QStyleOptionViewItem &option, const QModelIndex &index,
                                                    const QPoint &point) const
{
    if (!option.rect.contains(point))
        return Part::none;
    if (removeRect(option, index).contains(point))
        return Part::remove;
    if (brokerRect(option, index).contains(point))
        return Part::broker;
    return Part::row;
}

QSize ExpertItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    int height = option.fontMetrics.height();
    if (index.data(ExpertItemListModel::isInvalidRole).toBool())
        height += 2 + QFontMetrics(captionFont(option)).height();
    height = std::max(height, buttonSide);
    if (!index.data(ExpertItemListModel::brokerActionRole).toString().isEmpty())
        height = std::max(height, option.fontMetrics.height() + 8);
    return {200, height + 2 * insetY + 4};
}

void ExpertItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPalette &palette = option.palette;
    const QRect rowRect = option.rect.adjusted(0, 2, 0, -2);

    // The shared stripe: every other row on a faint fill.
    QPainterPath stripe;
    stripe.addRoundedRect(QRectF(rowRect), 6, 6);
    if (index.row() % 2 == 0) {
        QColor fill = palette.color(QPalette::WindowText);
        fill.setAlphaF(0.06);
        painter->fillPath(stripe, fill);
    }
    if (m_hovered == index && m_hoveredPart == Part::row && m_opensForm) {
        QColor hover = palette.color(QPalette::Highlight);
        hover.setAlphaF(0.10);
        painter->fillPath(stripe, hover);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(palette.color(QPalette::Highlight), 1.2));
        painter->drawPath(stripe);
    }

    const QRect inner = rowRect.adjusted(insetX, insetY - 2, -insetX, -(insetY - 2));
    const QRect broker = brokerRect(option, index);
    const QRect remove = removeRect(option, index);
    int textRight = inner.right();
    if (broker.isValid())
        textRight = broker.left() - 10;
    else if (remove.isValid())
        textRight = remove.left() - 10;

    const bool disabled = index.data(ExpertItemListModel::isDisabledRole).toBool();
    const bool invalid = index.data(ExpertItemListModel::isInvalidRole).toBool();
    const QFontMetrics metrics = option.fontMetrics;
    const QFont caption = captionFont(option);
    const QFontMetrics captionMetrics(caption);
    const int lines = metrics.height() + (invalid ? 2 + captionMetrics.height() : 0);
    int y = inner.top() + (inner.height() - lines) / 2;

    // First line: the label, then the badge of a disabled item.
    const QString badge = disabled ? L10n::t(QStringLiteral("deaktiviert"), language()) : QString();
    const int badgeWidth = disabled ? captionMetrics.horizontalAdvance(badge) + 12 : 0;
    const int labelWidth = std::max(0, textRight - inner.left() - (disabled ? badgeWidth + 8 : 0));
    const QString label = metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, labelWidth);
    painter->setFont(option.font);
    painter->setPen(palette.color(disabled ? QPalette::PlaceholderText : QPalette::WindowText));
    const QRect labelRect(inner.left(), y, labelWidth, metrics.height());
    painter->drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    if (disabled) {
        const QRect capsule(inner.left() + metrics.horizontalAdvance(label) + 8,
                            y + (metrics.height() - captionMetrics.height() - 2) / 2, badgeWidth,
                            captionMetrics.height() + 2);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(capsule), capsule.height() / 2.0, capsule.height() / 2.0);
        QColor fill = palette.color(QPalette::WindowText);
        fill.setAlphaF(0.10);
        painter->fillPath(pill, fill);
        painter->setFont(caption);
        painter->setPen(palette.color(QPalette::PlaceholderText));
        painter->drawText(capsule, Qt::AlignCenter, badge);
    }

    // Second line: why RouterOS does not use the item.
    if (invalid) {
        y += metrics.height() + 2;
        const int side = captionMetrics.height();
        const QPixmap warning = SymbolIcon::pixmap(QStringLiteral("exclamationmark.triangle.fill"), QSize(side, side),
                                                   red(palette), painter->device()->devicePixelRatioF());
        painter->drawPixmap(QRect(inner.left(), y, side, side), warning);
        QString text = L10n::t(QStringLiteral("Von RouterOS nicht aktiv"), language());
        const QString reason = index.data(ExpertItemListModel::invalidReasonRole).toString();
        if (!reason.isEmpty())
            text += QStringLiteral(": ") + reason;
        painter->setFont(caption);
        painter->setPen(red(palette));
        const QRect textRect(inner.left() + side + 4, y, std::max(0, textRight - inner.left() - side - 4), side);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          captionMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
    }

    if (broker.isValid()) {
        QStyleOptionButton button;
        button.rect = broker;
        button.text = brokerTitle(index);
        button.palette = palette;
        button.fontMetrics = metrics;
        button.state = QStyle::State_Raised;
        if (!m_busy)
            button.state |= QStyle::State_Enabled;
        if (!m_busy && m_hovered == index && m_hoveredPart == Part::broker)
            button.state |= QStyle::State_MouseOver;
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        painter->setFont(option.font);
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    }
    if (remove.isValid()) {
        const bool possible = index.data(ExpertItemListModel::removalProblemRole).toString().isEmpty();
        if (possible && m_hovered == index && m_hoveredPart == Part::remove) {
            QPainterPath round;
            round.addRoundedRect(QRectF(remove), 6, 6);
            QColor hover = red(palette);
            hover.setAlphaF(0.14);
            painter->fillPath(round, hover);
        }
        QColor color = possible ? red(palette) : palette.color(QPalette::PlaceholderText);
        const QPixmap trash = SymbolIcon::pixmap(QStringLiteral("trash"), QSize(16, 16), color,
                                                 painter->device()->devicePixelRatioF());
        painter->drawPixmap(QRect(remove.center().x() - 7, remove.center().y() - 7, 16, 16), trash);
    }
    painter->restore();
}

bool ExpertItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const Part part = partAt(option, index, mouse->position().toPoint());
        if (m_hovered != index || m_hoveredPart != part) {
            m_hovered = index;
            m_hoveredPart = part;
            if (auto *view = qobject_cast<QAbstractItemView *>(const_cast<QWidget *>(option.widget)))
                view->viewport()->update();
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        switch (partAt(option, index, mouse->position().toPoint())) {
        case Part::remove:
            if (index.data(ExpertItemListModel::removalProblemRole).toString().isEmpty())
                Q_EMIT removePressed(index);
            return true;
        case Part::broker:
            if (!m_busy)
                Q_EMIT brokerPressed(index);
            return true;
        case Part::row:
            if (m_opensForm)
                Q_EMIT rowPressed(index);
            return true;
        case Part::none:
            return false;
        }
        return false;
    }
    default:
        return false;
    }
}

bool ExpertItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString tip;
    switch (partAt(option, index, event->pos())) {
    case Part::remove: {
        const QString problem = index.data(ExpertItemListModel::removalProblemRole).toString();
        tip = L10n::t(problem.isEmpty() ? (m_removalLogsOut ? QStringLiteral("Gerät abmelden")
                                                           : QStringLiteral("Eintrag löschen"))
                                        : problem,
                      language());
        break;
    }
    case Part::row: {
        const QString label = index.data(Qt::DisplayRole).toString();
        if (option.fontMetrics.horizontalAdvance(label) > option.rect.width() - 80)
            tip = label; // the whole label of an elided row
        break;
    }
    default:
        break;
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    // Router text in a tooltip stays plain: escape what Qt would read as markup.
    QToolTip::showText(event->globalPos(), QStringLiteral("<p style='white-space:pre-wrap'>") + tip.toHtmlEscaped()
                                               + QStringLiteral("</p>"),
                       view);
    return true;
}
