#include "Features/Expert/Packages/PackageListView.h"

#include "Features/Expert/Packages/PackageListModel.h"
#include "Features/Expert/Packages/PackageRowDelegate.h"
#include "Features/Shared/Glossary/TermInfoButton.h"

#include <QResizeEvent>

PackageListView::PackageListView(PackageListModel *model, QAbstractItemDelegate *delegate, QWidget *parent)
    : QListView(parent), m_model(model)
{
    setModel(model);
    delegate->setParent(this);
    setItemDelegate(delegate);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(model, &QAbstractItemModel::modelReset, this, &PackageListView::relayout);
    connect(model, &QAbstractItemModel::dataChanged, this, &PackageListView::relayout);
}

TermInfoButton *PackageListView::infoButton() const { return m_infoButton; }

void PackageListView::relayout()
{
    scheduleDelayedItemsLayout();
    updateGeometry();
    viewport()->update();
}

QSize PackageListView::sizeHint() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int width = std::max(viewport()->width(), 300);
    option.rect = QRect(0, 0, width, 0);
    int height = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        height += itemDelegate()->sizeHint(option, model()->index(row, 0)).height();
    return {width, height + 2 * frameWidth()};
}

QSize PackageListView::minimumSizeHint() const { return {200, sizeHint().height()}; }

void PackageListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Wrapped descriptions grow or shrink with the width.
    if (viewport()->width() != m_laidOutWidth) {
        m_laidOutWidth = viewport()->width();
        relayout();
    }
}

void PackageListView::updateGeometries()
{
    QListView::updateGeometries();
    placeInfoButton();
}

void PackageListView::placeInfoButton()
{
    const auto *packages = qobject_cast<PackageRowDelegate *>(itemDelegate());
    int row = -1;
    for (int index = 0; packages && index < m_model->rowCount(); ++index) {
        if (PackageRowDelegate::hasInfoButton(m_model->row(index).package)) {
            row = index;
            break;
        }
    }
    if (row < 0) {
        if (m_infoButton)
            m_infoButton->hide();
        return;
    }
    if (!m_infoButton)
        m_infoButton = new TermInfoButton(GlossaryTerm::hotspot, false, viewport());
    const QRect place = packages->geometry(visualRect(m_model->index(row)), m_model->row(row), this).info;
    const QSize size = m_infoButton->sizeHint();
    m_infoButton->setGeometry(QRect(place.center() - QPoint(size.width() / 2, size.height() / 2), size));
    m_infoButton->show();
}
