#pragma once

#include <QAbstractButton>

class QPainter;

// An on/off toggle drawn as a switch, without a label of its own.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Draws a switch into `rect`, also for item views that show one per row.
    static void paintSwitch(QPainter &painter, const QRectF &rect, const QPalette &palette, bool checked,
                            bool enabled, bool focused);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
};
