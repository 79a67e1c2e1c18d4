#include "Features/Overview/OverviewFittedListView.h"

#include <QResizeEvent>
#include <QScrollBar>

OverviewFittedListView::OverviewFittedListView(QWidget *parent) : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize OverviewFittedListView::sizeHint() const
{
    int height = 0;
    if (model()) {
        const int rows = model()->rowCount(rootIndex());
        for (int row = 0; row < rows && height <= maximumFittedHeight; ++row)
            height += sizeHintForRow(row) + 2 * spacing();
    }
    return QSize(QListView::sizeHint().width(), std::min(height, maximumFittedHeight) + 2 * frameWidth());
}

QSize OverviewFittedListView::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

void OverviewFittedListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Rows wrap to the new width: heights change.
    if (event->oldSize().width() != event->size().width()) {
        scheduleDelayedItemsLayout();
        updateGeometry();
    }
}
