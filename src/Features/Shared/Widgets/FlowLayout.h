#pragma once

#include <QLayout>
#include <QList>
#include <QSize>

// Lays its items out left to right at their ideal sizes and starts a new row
// when the next item does not fit. An item wider than the whole width gets a
// row of its own and keeps its width.
class FlowLayout : public QLayout
{
    Q_OBJECT

public:
    struct Row
    {
        QList<int> indices;
        int width = 0;
        int height = 0;
    };

    explicit FlowLayout(int spacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    // The rows for items of `sizes` within `maxWidth` (negative: unlimited).
    static QList<Row> arrange(const QList<QSize> &sizes, int maxWidth, int spacing);
    // The size the rows take: the widest row by the rows' heights and gaps.
    static QSize measure(const QList<Row> &rows, int spacing);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QSize> itemSizes() const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
};
