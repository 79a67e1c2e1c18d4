#pragma once

#include <QWidget>

// One labelled row of a card: the label at the left at its full height, at
// least 12 points of room, and the value at the right edge in the secondary
// colour (a long text value wraps, aligned right).
class BlockLabeledRow : public QWidget
{
    Q_OBJECT

public:
    BlockLabeledRow(QWidget *label, QWidget *value, QWidget *parent = nullptr);

    QWidget *label() const { return m_label; }
    QWidget *value() const { return m_value; }

private:
    QWidget *m_label;
    QWidget *m_value;
};
