#pragma once

#include "Features/Settings/SettingsView.h"

#include "Features/Shared/ScreenFittingScrollArea.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

// The settings window is as wide as its pages, and a scroll bar wider when
// the page shown is taller than the screen.
inline int expectedSettingsWidth(const QWidget &window)
{
    int width = SettingsView::contentWidth;
    for (const ScreenFittingScrollArea *page : window.findChildren<ScreenFittingScrollArea *>()) {
        if (page->isVisible() && page->verticalScrollBar()->isVisible())
            width += page->verticalScrollBar()->sizeHint().width();
    }
    return width;
}
