#pragma once

#include <QTimer>
#include <QWidget>

// The spinning progress indicator of busy states: an open arc that turns
// while the widget is visible, in the colour of the surrounding text.
class BusyIndicator : public QWidget
{
    Q_OBJECT

public:
    enum class Size { regular, small };

    explicit BusyIndicator(Size size = Size::regular, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    bool isSpinning() const { return m_timer.isActive(); }

    // One frame of the indicator, for buttons that show it as their icon.
    static QPixmap frame(int side, const QColor &color, int angle, qreal devicePixelRatio);
    static constexpr int stepDegrees = 30;
    static constexpr int stepMilliseconds = 80;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Size m_size;
    int m_angle = 0;
    QTimer m_timer;
};
