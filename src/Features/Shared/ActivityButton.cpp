#include "Features/Shared/ActivityButton.h"

#include "Features/Shared/BusyIndicator.h"
#include "Features/Shared/SymbolIcon.h"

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
        setIcon(m_symbol.isEmpty() ? QIcon() : SymbolIcon::icon(m_symbol, QPalette::ButtonText));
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

void ActivityButton::showFrame()
{
    const int side = iconSize().height();
    setIcon(QIcon(BusyIndicator::frame(side, palette().color(QPalette::Disabled, QPalette::ButtonText), m_angle,
                                       devicePixelRatioF())));
}
