#pragma once

#include "Features/Settings/SettingsView.h"
#include "Features/Shared/Style/AppFontStyle.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

// The settings window is as wide as its pages at the current text size, and
// a scroll bar wider when the pages scroll.
inline int expectedSettingsWidth(const QWidget &window)
{
    int width = AppFont::scaled(SettingsView::contentWidth);
    const auto *view = qobject_cast<const SettingsView *>(&window);
    if (!view)
        view = window.findChild<SettingsView *>();
    if (view && view->page(0)->verticalScrollBar()->maximum() > 0)
        width += view->page(0)->verticalScrollBar()->sizeHint().width();
    return width;
}
