#include "Features/Shared/Widgets/ActivityButton.h"

#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

ActivityButton::ActivityButton(QWidget *parent) : QPushButton(parent)
{
    m_timer.setInterval(BusyIndicator::stepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + BusyIndicator::stepDegrees) % 360;
        showFrame();
    });
}

void ActivityButton::setIdle(const QString &symbol, const QString &title)
{
    m_symbol = symbol;
    m_title = title;
    if (!m_busy) {
        setIcon(m_symbol.isEmpty() ? QIcon()
                                   : SymbolIcon::icon(m_symbol, m_prominent ? QPalette::HighlightedText
                                                                            : QPalette::ButtonText));
        setText(m_title);
    }
}

void ActivityButton::setBusy(bool busy, const QString &busyTitle)
{
    m_busyTitle = busyTitle;
    const bool changed = busy != m_busy;
    m_busy = busy;
    setEnabled(!busy);
    if (busy) {
        setText(m_busyTitle);
        showFrame();
        if (changed)
            m_timer.start();
    } else if (changed) {
        m_timer.stop();
        setIdle(m_symbol, m_title);
    }
}

void ActivityButton::setProminent(bool prominent)
{
    if (prominent == m_prominent)
        return;
    m_prominent = prominent;
    applyProminence();
    setIdle(m_symbol, m_title);
}

void ActivityButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // The accent fill is taken from the application's palette, which the
    // appearance replaces.
    if (event->type() == QEvent::ApplicationPaletteChange && m_prominent)
        applyProminence();
}

void ActivityButton::applyProminence()
{
    if (!m_prominent) {
        setPalette(QPalette());
        updateGeometry();
        return;
    }
    const QPalette application = QApplication::palette();
    QPalette filled = application;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        filled.setColor(group, QPalette::Button, application.color(QPalette::Active, QPalette::Highlight));
        filled.setColor(group, QPalette::ButtonText, application.color(QPalette::Active, QPalette::HighlightedText));
    }
    // While busy (disabled) it looks like any disabled button.
    setPalette(filled);
    updateGeometry();
}

void ActivityButton::paintEvent(QPaintEvent *event)
{
    if (!m_prominent) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    // Disabled, it looks like any disabled button.
    QColor fill = isEnabled() ? pal.color(QPalette::Active, QPalette::Highlight)
                              : pal.color(QPalette::Disabled, QPalette::Button);
    if (isEnabled() && isDown())
        fill = fill.darker(115);
    const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath path;
    path.addRoundedRect(frame, 5, 5);
    painter.fillPath(path, fill);
    if (!isEnabled()) {
        painter.setPen(QPen(pal.color(QPalette::Disabled, QPalette::Mid), 1));
        painter.drawPath(path);
    }
    if (hasFocus()) {
        QColor ring = pal.color(QPalette::Highlight);
        ring.setAlphaF(0.6f);
        painter.setPen(QPen(ring, 2));
        painter.drawRoundedRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5), 5, 5);
    }
    // Symbol and title centred together, as the style places them.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::ButtonText, isEnabled() ? pal.color(QPalette::Active, QPalette::HighlightedText)
                                                              : pal.color(QPalette::Disabled, QPalette::ButtonText));
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Sunken);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

QSize ActivityButton::sizeHint() const
{
    QSize size = QPushButton::sizeHint();
    if (m_prominent)
        size += QSize(16, 8);
    return size;
}

void ActivityButton::showFrame()
{
    const int side = iconSize().height();
    setIcon(QIcon(BusyIndicator::frame(side, palette().color(QPalette::Disabled, QPalette::ButtonText), m_angle,
                                       devicePixelRatioF())));
}
