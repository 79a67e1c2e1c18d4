#include "Features/Shared/Glossary/InfoPopoverButton.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Glossary/InfoPopover.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int capsulePaddingX = 8;
constexpr int capsulePaddingY = 3;
constexpr int iconGap = 4;
} // namespace

InfoPopoverButton::InfoPopoverButton(bool showsTitle, QWidget *parent)
    : QAbstractButton(parent), m_showsTitle(showsTitle)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (showsTitle)
        appFont(this, AppFontStyle::caption);
    // Accent-coloured like a link: legible on light and dark backgrounds.
    setIcon(SymbolIcon::icon(QStringLiteral("info.circle"), QPalette::Link));
    connect(this, &QAbstractButton::clicked, this, &InfoPopoverButton::toggle);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        retranslate();
    });
}

void InfoPopoverButton::finishSetup() { retranslate(); }

bool InfoPopoverButton::isPresented() const { return m_popover && m_popover->isVisible(); }

void InfoPopoverButton::toggle()
{
    if (isPresented()) {
        m_popover->close();
        return;
    }
    if (!m_popover)
        m_popover = new InfoPopover(this);
    m_popover->setContent(popoverTitle(), popoverText());
    m_popover->showBelowAnchor();
}

void InfoPopoverButton::retranslate()
{
    setText(labelTitle());
    if (m_popover)
        m_popover->setContent(popoverTitle(), popoverText());
    updateGeometry();
    update();
}

int InfoPopoverButton::iconSize() const
{
    return m_showsTitle ? fontMetrics().height() : QFontMetrics(QFont()).height();
}

QSize InfoPopoverButton::sizeHint() const
{
    const int icon = iconSize();
    if (!m_showsTitle)
        return {icon + 2, icon + 2};
    const QFontMetrics metrics = fontMetrics();
    return {capsulePaddingX * 2 + icon + iconGap + metrics.horizontalAdvance(text()),
            capsulePaddingY * 2 + std::max(icon, metrics.height())};
}

void InfoPopoverButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Link);
    const int icon = iconSize();
    if (!m_showsTitle) {
        const QRect target((width() - icon) / 2, (height() - icon) / 2, icon, icon);
        this->icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    } else {
        QColor fill = accent;
        fill.setAlphaF(isDown() ? 0.24f : 0.12f);
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.fillPath(capsule, fill);
        const QRect iconRect(capsulePaddingX, (height() - icon) / 2, icon, icon);
        this->icon().paint(&painter, iconRect, Qt::AlignCenter);
        painter.setPen(accent);
        painter.setFont(font());
        painter.drawText(QRect(iconRect.right() + 1 + iconGap, 0, width(), height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (hasFocus()) {
        painter.setPen(QPen(accent, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), height() / 2.0, height() / 2.0);
    }
}

void InfoPopoverButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}
