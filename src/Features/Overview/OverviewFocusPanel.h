#pragma once

#include <QFrame>

class OverviewCanvas;
class QScrollArea;
class QToolButton;

// The floating panel over the dimmed diagram while a node is selected: the
// node's connected chain as a diagram of its own, unzoomed, with a close
// button. It takes its natural size, scrolling only where the diagram area
// is too small for it.
class OverviewFocusPanel : public QFrame
{
    Q_OBJECT

public:
    explicit OverviewFocusPanel(QWidget *parent = nullptr);

    OverviewCanvas *canvas() const { return m_canvas; }
    QToolButton *closeButton() const { return m_close; }

    // Fits the panel into `area` (its parent's rectangle) and centres it.
    void place(const QRect &area);

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OverviewCanvas *m_canvas;
    QScrollArea *m_scroll;
    QToolButton *m_close;
    QWidget *m_header;
};
