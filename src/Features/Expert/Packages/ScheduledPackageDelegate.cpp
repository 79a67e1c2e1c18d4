#include "Features/Expert/Packages/ScheduledPackageDelegate.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

#include <cmath>

namespace {

constexpr int paddingY = 3;
constexpr int gap = 6;

QString language() { return AppPreferences::instance().language(); }
QFont nameFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale(), QFont::Bold); }
QFont bodyFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale()); }
QFont captionFont() { return appFontFor(AppFontStyle::caption, AppFont::currentScale()); }
QStyle *styleOf(const QWidget *widget) { return widget ? widget->style() : QApplication::style(); }

QString undoTitle() { return L10n::t(QStringLiteral("Zurücknehmen"), language()); }

const PackageListModel::Row *rowOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const PackageListModel *>(index.model());
    return model && index.row() < model->rowCount() ? &model->row(index.row()) : nullptr;
}

QSize buttonSize(const QWidget *widget)
{
    QStyleOptionButton option;
    option.fontMetrics = QFontMetrics(bodyFont());
    option.text = undoTitle();
    const QSize text(option.fontMetrics.horizontalAdvance(option.text), option.fontMetrics.height());
    return styleOf(widget)->sizeFromContents(QStyle::CT_PushButton, &option, text, widget);
}

} // namespace

ScheduledPackageDelegate::ScheduledPackageDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QString ScheduledPackageDelegate::changeText(const RouterPackage &package, const QString &language)
{
    return L10n::t(package.scheduled.contains(QLatin1String("uninstall")) ? QStringLiteral("wird entfernt")
                                                                          : QStringLiteral("wird installiert"),
                   language);
}

QRect ScheduledPackageDelegate::buttonRect(const QRect &rect, const PackageListModel::Row &row,
                                           const QWidget *widget) const
{
    if (!row.undoable)
        return {};
    const QSize size = buttonSize(widget);
    return QRect(QPoint(rect.right() - size.width() + 1, rect.center().y() - size.height() / 2 + 1), size);
}

QSize ScheduledPackageDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int line = std::max(QFontMetrics(nameFont()).height(), QFontMetrics(captionFont()).height());
    const PackageListModel::Row *row = rowOf(index);
    const int button = row && row->undoable ? buttonSize(nullptr).height() : 0;
    return {200, std::max(line, button) + 2 * paddingY};
}

void ScheduledPackageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const PackageListModel::Row *row = rowOf(index);
    if (!row)
        return;
    painter->save();
    const QPalette &palette = option.palette;
    const QRect button = buttonRect(option.rect, *row, option.widget);
    const int right = button.isValid() ? button.left() - gap : option.rect.right();

    const QFontMetrics name(nameFont());
    const QString change = changeText(row->package, language());
    const int changeWidth = int(std::ceil(QFontMetricsF(captionFont()).horizontalAdvance(change))) + 1;
    const int fullName = int(std::ceil(QFontMetricsF(nameFont()).horizontalAdvance(row->package.name))) + 1;
    const int nameWidth = std::max(0, std::min(fullName, right - option.rect.left() - gap - changeWidth));
    const QRect nameRect(option.rect.left(), option.rect.top(), nameWidth, option.rect.height());
    painter->setFont(nameFont());
    painter->setPen(palette.color(QPalette::WindowText));
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      name.elidedText(row->package.name, Qt::ElideRight, nameWidth));
    painter->setFont(captionFont());
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(QRect(nameRect.right() + 1 + gap, option.rect.top(), changeWidth, option.rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, change);

    if (button.isValid()) {
        QStyleOptionButton push;
        push.rect = button;
        push.text = undoTitle();
        push.palette = palette;
        // The style takes the label's colour from the palette's current group.
        if (!row->undoEnabled)
            push.palette.setCurrentColorGroup(QPalette::Disabled);
        push.fontMetrics = QFontMetrics(bodyFont());
        push.state = QStyle::State_Raised;
        if (row->undoEnabled) {
            push.state |= QStyle::State_Enabled;
            if (m_hovered == index)
                push.state |= QStyle::State_MouseOver;
            if (m_pressed == index)
                push.state |= QStyle::State_Sunken;
        }
        painter->setFont(bodyFont());
        styleOf(option.widget)->drawControl(QStyle::CE_PushButton, &push, painter, option.widget);
    }
    painter->restore();
}

bool ScheduledPackageDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                           const QModelIndex &index)
{
    const PackageListModel::Row *row = rowOf(index);
    if (!row)
        return false;
    const auto repaint = [&option] {
        if (auto *view = qobject_cast<QAbstractItemView *>(const_cast<QWidget *>(option.widget)))
            view->viewport()->update();
    };
    const QRect button = buttonRect(option.rect, *row, option.widget);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const bool over = button.contains(static_cast<QMouseEvent *>(event)->position().toPoint());
        const QPersistentModelIndex hovered = over ? QPersistentModelIndex(index) : QPersistentModelIndex();
        if (hovered != m_hovered) {
            m_hovered = hovered;
            repaint();
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !button.contains(mouse->position().toPoint()))
            return false;
        if (row->undoEnabled) {
            m_pressed = index;
            repaint();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool wasPressed = m_pressed == index;
        m_pressed = QPersistentModelIndex();
        repaint();
        if (mouse->button() != Qt::LeftButton || !button.contains(mouse->position().toPoint()))
            return false;
        if (wasPressed && row->undoEnabled)
            Q_EMIT undoRequested(index.row());
        return true;
    }
    default:
        return false;
    }
}

bool ScheduledPackageDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const PackageListModel::Row *row = rowOf(index);
    if (event->type() != QEvent::ToolTip || !row)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (!buttonRect(option.rect, *row, option.widget).contains(event->pos())) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(event->globalPos(),
                       L10n::t(QStringLiteral("Nimmt die Vormerkung auf dem Router zurück. Kein Neustart."), language()),
                       view);
    return true;
}
