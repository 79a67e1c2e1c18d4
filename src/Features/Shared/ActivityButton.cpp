#include "Features/Shared/ActivityButton.h"

#include "Features/Shared/BusyIndicator.h"
#include "Features/Shared/SymbolIcon.h"

#include <QApplication>
#include <QEvent>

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
