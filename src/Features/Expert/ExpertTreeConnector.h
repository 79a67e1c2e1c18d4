#pragma once

#include <QWidget>

// The connector drawings of the sidebar tree, 18 points wide and as tall as
// their row: a branch (a vertical line that stops halfway for the last row,
// and a horizontal line to the title) or a parent's continuing line.
class ExpertTreeConnector : public QWidget
{
    Q_OBJECT

public:
    enum class Shape { branch, line };

    ExpertTreeConnector(Shape shape, bool flag, QWidget *parent = nullptr);

    // For a branch: the row is the last of its level. For a line: it is drawn.
    bool flag() const { return m_flag; }
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
    bool m_flag;
};
