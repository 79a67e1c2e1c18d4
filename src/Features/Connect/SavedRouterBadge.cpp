#include "Features/Connect/SavedRouterBadge.h"

#include "Core/Localization/L10n.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 3;
constexpr int iconGap = 4;

} // namespace

SavedRouterBadge::SavedRouterBadge(QWidget *parent) : QWidget(parent)
{
    appFont(this, AppFontStyle::caption, QFont::Bold);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hide();
}

QString SavedRouterBadge::title(SavedRouterStatus status)
{
    switch (status) {
    case SavedRouterStatus::selected: return QStringLiteral("Ausgewählt");
    case SavedRouterStatus::connected: return QStringLiteral("Verbunden");
    case SavedRouterStatus::reconnecting: return QStringLiteral("Verbinde neu…");
    case SavedRouterStatus::none: break;
    }
    return {};
}

QString SavedRouterBadge::symbol(SavedRouterStatus status)
{
    switch (status) {
    case SavedRouterStatus::selected: return QStringLiteral("circle.dashed");
    case SavedRouterStatus::connected: return QStringLiteral("checkmark.circle.fill");
    case SavedRouterStatus::reconnecting: return QStringLiteral("arrow.triangle.2.circlepath");
    case SavedRouterStatus::none: break;
    }
    return {};
}

QString SavedRouterBadge::toolTipSource(SavedRouterStatus status)
{
    return status == SavedRouterStatus::selected ? QStringLiteral("Aktuell ausgefüllt") : QString();
}

QColor SavedRouterBadge::color(SavedRouterStatus status, const QPalette &palette)
{
    const bool dark = AppPalette::isDark(palette);
    switch (status) {
    case SavedRouterStatus::selected: return palette.color(QPalette::Link);
    case SavedRouterStatus::connected: return NamedColor::green.resolved(dark);
    case SavedRouterStatus::reconnecting: return NamedColor::orange.resolved(dark);
    case SavedRouterStatus::none: break;
    }
    return {};
}

void SavedRouterBadge::setStatus(SavedRouterStatus status, const QString &language)
{
    m_status = status;
    m_text = status == SavedRouterStatus::none ? QString() : L10n::t(title(status), language);
    const QString tip = toolTipSource(status);
    setToolTip(tip.isEmpty() ? QString() : L10n::t(tip, language));
    setVisible(status != SavedRouterStatus::none);
    updateGeometry();
    update();
}

QSize SavedRouterBadge::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int iconSide = metrics.height() - 2;
    return {horizontalPadding * 2 + iconSide + iconGap + metrics.horizontalAdvance(m_text),
            verticalPadding * 2 + metrics.height()};
}

void SavedRouterBadge::paintEvent(QPaintEvent *)
{
    if (m_status == SavedRouterStatus::none)
        return;
    const QColor tint = color(m_status, palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    QColor fill = tint;
    fill.setAlphaF(0.15);
    painter.fillPath(path, fill);
    QColor stroke = tint;
    stroke.setAlphaF(0.6);
    painter.setPen(QPen(stroke, 1));
    painter.drawPath(path);

    const QFontMetrics metrics = fontMetrics();
    const int iconSide = metrics.height() - 2;
    const int iconTop = (height() - iconSide) / 2;
    painter.drawPixmap(horizontalPadding, iconTop,
                       SymbolIcon::pixmap(symbol(m_status), QSize(iconSide, iconSide), tint, devicePixelRatioF()));
    painter.setPen(tint);
    const QRect textRect(horizontalPadding + iconSide + iconGap, 0, width(), height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
