#include "Features/Expert/LanTools/IsolationRowsView.h"

#include "Features/Expert/LanTools/IsolationRowsModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

constexpr int switchHeight = 20;
constexpr int switchWidth = switchHeight * 9 / 5;

QFont rowFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale()); }

class IsolationRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), IsolationRowsView::rowHeight()};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPalette &palette = option.palette;
        // The stripe of even rows, inset 6 points left and right.
        const QRectF row = QRectF(option.rect).adjusted(0, 1, 0, -1);
        if (index.row() % 2 == 0) {
            QColor stripe = palette.color(QPalette::WindowText);
            stripe.setAlphaF(0.06f);
            QPainterPath path;
            path.addRoundedRect(row, 6, 6);
            painter->fillPath(path, stripe);
        }
        const QRectF content = row.adjusted(6, 0, -6, 0);
        const QRectF knob(content.right() - switchWidth, content.center().y() - switchHeight / 2.0, switchWidth,
                          switchHeight);
        painter->setFont(rowFont());
        painter->setPen(palette.color(QPalette::WindowText));
        const QRectF text(content.left(), content.top(), knob.left() - content.left() - 8, content.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, int(text.width())));
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool focused = option.state.testFlag(QStyle::State_HasFocus);
        ToggleSwitch::paintSwitch(*painter, knob, palette, checked, option.state.testFlag(QStyle::State_Enabled),
                                  focused);
        painter->restore();
    }
};

} // namespace

IsolationRowsView::IsolationRowsView(IsolationRowsModel *model, QWidget *parent) : QListView(parent)
{
    setModel(model);
    setItemDelegate(new IsolationRowDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        Q_EMIT toggleRequested(index.data().toString());
    });
    connect(model, &QAbstractItemModel::modelReset, this, &IsolationRowsView::fitRows);
    connect(model, &QAbstractItemModel::rowsInserted, this, &IsolationRowsView::fitRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &IsolationRowsView::fitRows);
    fitRows();
}

int IsolationRowsView::rowHeight()
{
    return std::max(QFontMetrics(rowFont()).height(), switchHeight) + 12;
}

QSize IsolationRowsView::sizeHint() const
{
    const int rows = model() ? model()->rowCount() : 0;
    return {200, rows * rowHeight()};
}

QSize IsolationRowsView::minimumSizeHint() const { return sizeHint(); }

void IsolationRowsView::fitRows()
{
    setFixedHeight(sizeHint().height());
    updateGeometry();
}

void IsolationRowsView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && currentIndex().isValid()) {
        Q_EMIT toggleRequested(currentIndex().data().toString());
        return;
    }
    QListView::keyPressEvent(event);
}
