#include "Features/Shared/Widgets/ScreenFittingScrollArea.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>

namespace {

// Room left on the screen for the window's title bar and the page tabs.
constexpr int reservedHeight = 140;
constexpr int smallestHeight = 240;

} // namespace

ScreenFittingScrollArea::ScreenFittingScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(content);
    content->installEventFilter(this);
}

int ScreenFittingScrollArea::availableHeight() const
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return QWIDGETSIZE_MAX;
    return std::max(shownOn->availableGeometry().height() - reservedHeight, smallestHeight);
}

QSize ScreenFittingScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    // A content of fixed width or height says so through its limits, not
    // its size hint.
    QSize size = widget()->sizeHint().expandedTo(widget()->minimumSize()).boundedTo(widget()->maximumSize());
    // Wrapping texts make a page taller at its width than its plain hint.
    if (widget()->hasHeightForWidth())
        size.setHeight(std::max(size.height(), widget()->heightForWidth(size.width())));
    const int limit = availableHeight();
    if (size.height() > limit) {
        size.setHeight(limit);
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    return size;
}

QSize ScreenFittingScrollArea::minimumSizeHint() const { return sizeHint(); }

bool ScreenFittingScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
