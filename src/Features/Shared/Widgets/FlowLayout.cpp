#include "Features/Shared/Widgets/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(int spacing, QWidget *parent) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

QList<FlowLayout::Row> FlowLayout::arrange(const QList<QSize> &sizes, int maxWidth, int spacing)
{
    QList<Row> rows;
    Row current;
    for (int index = 0; index < sizes.size(); ++index) {
        const QSize size = sizes.at(index);
        const bool empty = current.indices.isEmpty();
        const int needed = empty ? size.width() : current.width + spacing + size.width();
        if (maxWidth >= 0 && needed > maxWidth && !empty) {
            rows.append(current);
            current = Row();
        }
        current.width = current.indices.isEmpty() ? size.width()
                                                  : current.width + spacing + size.width();
        current.height = std::max(current.height, size.height());
        current.indices.append(index);
    }
    if (!current.indices.isEmpty())
        rows.append(current);
    return rows;
}

QSize FlowLayout::measure(const QList<Row> &rows, int spacing)
{
    if (rows.isEmpty())
        return {0, 0};
    int width = 0;
    int height = 0;
    for (const Row &row : rows) {
        width = std::max(width, row.width);
        height += row.height;
    }
    return {width, height + spacing * int(rows.size() - 1)};
}

QList<QSize> FlowLayout::itemSizes() const
{
    QList<QSize> sizes;
    sizes.reserve(m_items.size());
    for (QLayoutItem *item : m_items)
        sizes.append(item->isEmpty() ? QSize(0, 0) : item->sizeHint());
    return sizes;
}

void FlowLayout::addItem(QLayoutItem *item) { m_items.append(item); }

int FlowLayout::count() const { return int(m_items.size()); }

QLayoutItem *FlowLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const
{
    return measure(arrange(itemSizes(), width, m_spacing), m_spacing).height();
}

QSize FlowLayout::sizeHint() const { return measure(arrange(itemSizes(), -1, m_spacing), m_spacing); }

QSize FlowLayout::minimumSize() const
{
    QSize widest(0, 0);
    for (const QSize &size : itemSizes())
        widest = widest.expandedTo(size);
    return widest;
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QList<QSize> sizes = itemSizes();
    int y = rect.top();
    for (const Row &row : arrange(sizes, rect.width(), m_spacing)) {
        int x = rect.left();
        for (int index : row.indices) {
            m_items.at(index)->setGeometry(QRect(QPoint(x, y), sizes.at(index)));
            x += sizes.at(index).width() + m_spacing;
        }
        y += row.height + m_spacing;
    }
}
