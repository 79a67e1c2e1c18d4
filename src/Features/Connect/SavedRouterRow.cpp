#include "Features/Connect/SavedRouterRow.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/TextLines.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/ElidedLabel.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Connect/SavedRouterBadge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Only spaces and tabs: a line break in a draft stays.
bool isSpaceOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

} // namespace

SavedRouterRow::SavedRouterRow(const SavedRouter &router, SavedRouterStatus status, const QString &language,
                               Actions actions, QWidget *parent)
    : QWidget(parent), m_router(router), m_status(status), m_language(language), m_actions(std::move(actions))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 8, 6);

    m_information = new QWidget;
    m_information->setCursor(Qt::PointingHandCursor);
    m_information->installEventFilter(this);
    auto *column = new QVBoxLayout(m_information);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    m_nameLine = new QWidget;
    auto *nameLine = new QHBoxLayout(m_nameLine);
    nameLine->setContentsMargins(0, 0, 0, 0);
    nameLine->setSpacing(6);
    m_name = new ElidedLabel(Qt::ElideRight);
    m_name->setText(router.name);
    appFont(m_name, AppFontStyle::body, QFont::Bold);
    nameLine->addWidget(m_name, 1);
    m_badge = new SavedRouterBadge;
    m_badge->setStatus(status, language);
    nameLine->addWidget(m_badge, 0, Qt::AlignVCenter);
    column->addWidget(m_nameLine);

    m_location = new IconLabel(QStringLiteral("mappin.and.ellipse"), router.location);
    appFont(m_location->textLabel(), AppFontStyle::caption);
    m_location->setTone(TextTone::secondary);
    m_location->setWordWrap(true);
    column->addWidget(m_location);

    m_nameField = new QLineEdit;
    m_nameField->setPlaceholderText(L10n::t(QStringLiteral("Name"), language));
    m_locationField = new QLineEdit;
    m_locationField->setPlaceholderText(L10n::t(QStringLiteral("Standort (optional, z.B. Keller, 1. OG)"), language));
    for (QLineEdit *field : {m_nameField, m_locationField}) {
        connect(field, &QLineEdit::returnPressed, this, &SavedRouterRow::commitEdits);
        column->addWidget(field);
    }

    auto *login = new ElidedLabel(Qt::ElideMiddle);
    login->setText(router.username + QLatin1Char('@') + router.host);
    appFont(login, AppFontStyle::caption);
    TextTone::set(login, TextTone::secondary);
    column->addWidget(login);

    if (router.serialNumber) {
        auto *serial = new QLabel(QStringLiteral("SN: ") + *router.serialNumber);
        serial->setTextFormat(Qt::PlainText);
        appFont(serial, AppFontStyle::caption2);
        TextTone::set(serial, TextTone::secondary);
        column->addWidget(serial);
    }
    row->addWidget(m_information, 1);

    m_menuButton = new QToolButton;
    m_menuButton->setIcon(SymbolIcon::icon(QStringLiteral("ellipsis.circle")));
    m_menuButton->setAutoRaise(true);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    m_menu = new QMenu(m_menuButton);
    m_editAction = m_menu->addAction(QString());
    connect(m_editAction, &QAction::triggered, this, [this] {
        if (m_editing)
            commitEdits();
        else
            startEditing();
    });
    m_removeAction = m_menu->addAction(L10n::t(QStringLiteral("Entfernen"), language));
    connect(m_removeAction, &QAction::triggered, this, [this] {
        if (m_actions.onDelete)
            m_actions.onDelete();
    });
    m_menuButton->setMenu(m_menu);
    row->addWidget(m_menuButton, 0, Qt::AlignVCenter);

    showEditing();
}

void SavedRouterRow::setStatus(SavedRouterStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    m_badge->setStatus(status, m_language);
    update();
}

void SavedRouterRow::startEditing()
{
    m_nameField->setText(m_router.name);
    m_locationField->setText(m_router.location);
    m_editing = true;
    showEditing();
    m_nameField->setFocus();
}

void SavedRouterRow::commitEdits()
{
    if (!m_editing)
        return;
    QString name = TextLines::trimmedWhere(m_nameField->text(), isSpaceOrTab);
    const QString location = TextLines::trimmedWhere(m_locationField->text(), isSpaceOrTab);
    if (name.isEmpty())
        name = m_router.name;
    m_editing = false;
    showEditing();
    // Saving replaces the list, and with it this row: nothing of it is used afterwards.
    if (m_actions.onSave)
        m_actions.onSave(name, location);
}

void SavedRouterRow::showEditing()
{
    m_nameLine->setVisible(!m_editing);
    m_location->setVisible(!m_editing && !m_router.location.isEmpty());
    m_nameField->setVisible(m_editing);
    m_locationField->setVisible(m_editing);
    m_information->setCursor(m_editing ? Qt::ArrowCursor : Qt::PointingHandCursor);
    m_editAction->setText(L10n::t(m_editing ? QStringLiteral("Fertig") : QStringLiteral("Bearbeiten"), m_language));
}

bool SavedRouterRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_information && event->type() == QEvent::MouseButtonRelease && !m_editing) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_information->rect().contains(mouse->position().toPoint())
            && m_actions.onSelect) {
            m_actions.onSelect();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SavedRouterRow::paintEvent(QPaintEvent *)
{
    const QColor color = SavedRouterBadge::color(m_status, palette());
    if (!color.isValid())
        return;
    QPainter painter(this);
    QColor tint = color;
    tint.setAlphaF(m_status == SavedRouterStatus::selected ? 0.14 : 0.16);
    painter.fillRect(rect(), tint);
    painter.fillRect(QRect(0, 0, 4, height()), color);
}
