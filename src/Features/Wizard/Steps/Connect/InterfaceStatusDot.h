#pragma once

#include <QWidget>

// The small dot beside an interface: green while it is running, grey otherwise.
class InterfaceStatusDot : public QWidget
{
    Q_OBJECT

public:
    explicit InterfaceStatusDot(bool running, QWidget *parent = nullptr);

    bool running() const { return m_running; }
    QColor color() const;

    QSize sizeHint() const override { return {8, 8}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_running;
};
