#include "Features/Shared/Forms/PlannedCommandsList.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Forms/PlannedCommandsModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int rowPadding = 3;
constexpr int lineGap = 2;

class PlannedCommandDelegate : public QStyledItemDelegate
{
public:
    explicit PlannedCommandDelegate(PlannedCommandsList *list) : QStyledItemDelegate(list), m_list(list) {}

    static QFont summaryFont() { return appFontFor(AppFontStyle::body, AppFont::currentScale()); }
    static QFont commandFont()
    {
        return appFontFor(AppFontStyle::caption, AppFont::currentScale(), std::nullopt, FontDesign::monospaced);
    }

    int rowHeight(int width, const QModelIndex &index) const
    {
        const QFontMetrics summary(summaryFont());
        int height = textHeight(summary, index.data(PlannedCommandsModel::summaryRole).toString(), width);
        if (m_list->showsCommandLines()) {
            const QFontMetrics command(commandFont());
            height += lineGap + textHeight(command, index.data(PlannedCommandsModel::commandLineRole).toString(), width);
        }
        return height + 2 * rowPadding;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {option.rect.width(), rowHeight(textWidth(option.rect.width()), index)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        const QPalette &palette = option.palette;
        const int width = textWidth(option.rect.width());
        QRect area = option.rect.adjusted(0, rowPadding, 0, -rowPadding);
        area.setWidth(width);

        painter->setFont(summaryFont());
        painter->setPen(palette.color(QPalette::WindowText));
        const QString summary = index.data(PlannedCommandsModel::summaryRole).toString();
        const int summaryHeight = textHeight(painter->fontMetrics(), summary, width);
        painter->drawText(QRect(area.topLeft(), QSize(width, summaryHeight)), Qt::TextWordWrap | Qt::AlignLeft,
                          summary);
        if (m_list->showsCommandLines()) {
            painter->setFont(commandFont());
            painter->setPen(palette.color(QPalette::PlaceholderText));
            const QString line = index.data(PlannedCommandsModel::commandLineRole).toString();
            const QRect lineRect(area.left(), area.top() + summaryHeight + lineGap, width,
                                 textHeight(painter->fontMetrics(), line, width));
            painter->drawText(lineRect, Qt::TextWrapAnywhere | Qt::AlignLeft, line);
        }
        painter->restore();
    }

private:
    static int textWidth(int rowWidth) { return std::max(rowWidth, 50); }
    static int textHeight(const QFontMetrics &metrics, const QString &text, int width)
    {
        return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::TextWrapAnywhere, text).height();
    }

    PlannedCommandsList *m_list;
};

} // namespace

PlannedCommandsList::PlannedCommandsList(PlannedCommandsModel *model, QWidget *parent) : QListView(parent)
{
    setModel(model);
    setItemDelegate(new PlannedCommandDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setResizeMode(QListView::Adjust);
    setWordWrap(true);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto grow = [this] { updateGeometry(); };
    connect(model, &QAbstractItemModel::modelReset, this, grow);
    connect(model, &QAbstractItemModel::dataChanged, this, grow);
}

void PlannedCommandsList::setShowsCommandLines(bool shows)
{
    if (shows == m_showsCommandLines)
        return;
    m_showsCommandLines = shows;
    // Row heights change: lay the rows out again.
    scheduleDelayedItemsLayout();
    updateGeometry();
    viewport()->update();
}

QSize PlannedCommandsList::sizeHint() const
{
    auto *delegate = static_cast<PlannedCommandDelegate *>(itemDelegate());
    const int width = std::max(viewport()->width(), 300);
    int height = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        height += delegate->rowHeight(width, model()->index(row, 0));
    return {width, height + 2 * frameWidth()};
}

void PlannedCommandsList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Wrapped rows grow or shrink with the width.
    if (viewport()->width() != m_laidOutWidth) {
        m_laidOutWidth = viewport()->width();
        scheduleDelayedItemsLayout();
        updateGeometry();
    }
}

QSize PlannedCommandsList::minimumSizeHint() const { return {100, sizeHint().height()}; }
