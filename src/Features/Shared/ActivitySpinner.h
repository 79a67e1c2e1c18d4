#pragma once

#include <QTimer>
#include <QWidget>

// A small turning arc that says "working", in the text colour. Turns only
// while it is shown.
class ActivitySpinner : public QWidget
{
    Q_OBJECT

public:
    explicit ActivitySpinner(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {14, 14}; }
    bool isTurning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};
