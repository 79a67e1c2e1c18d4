#pragma once

#include <QListView>

class IsolationRowsModel;

// The networks of the isolation tool, one row each: the name at the left,
// a switch at the right edge, every other row lightly striped. A click on
// a row (or Space on the current one) asks to flip its mark. As tall as its
// rows: the page around it scrolls.
class IsolationRowsView : public QListView
{
    Q_OBJECT

public:
    explicit IsolationRowsView(IsolationRowsModel *model, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height of one row.
    static int rowHeight();
    // Takes the height of the rows (after a change of rows or text size).
    void fitRows();

Q_SIGNALS:
    void toggleRequested(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
