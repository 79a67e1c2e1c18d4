#pragma once

#include <QList>
#include <QPointF>
#include <QVariantAnimation>
#include <QWidget>

class QPainterPath;

// The speedometer of the speed-test window: an open arc of 240° with the
// value arc over a stretched scale of eight equal segments from 0 to
// 1 Gbit/s, nine scale labels, and the value in large digits with the unit
// and a caption underneath. It draws what it is given; a new value moves
// there with a short ease-out.
class SpeedGauge : public QWidget
{
    Q_OBJECT

public:
    // The scale marks in Mbit/s.
    static const QList<double> &marks();
    // Where a speed lies on the arc, 0 to 1.
    static double position(double mbps);

    static constexpr double startDegrees = 150; // clockwise from the right, y down
    static constexpr double sweepDegrees = 240;
    static constexpr int animationMilliseconds = 250;

    explicit SpeedGauge(QWidget *parent = nullptr);

    double value() const { return m_value; }
    // The value being drawn, on its way to value().
    double shownValue() const { return m_shown; }
    const QString &label() const { return m_label; }
    bool isActive() const { return m_active; }

    void setValue(double mbps);
    // The caption under the unit, already translated.
    void setLabel(const QString &label);
    void setActive(bool active);

    // The texts of the scale labels, in order.
    static QStringList scaleTexts();
    // The digits shown for a value.
    static QString valueText(double mbps);

    // Geometry for a space of w × h.
    struct Geometry
    {
        QPointF center;
        double radius = 0;
        double r0 = 0;
    };
    static Geometry geometry(double width, double height);

    QSize sizeHint() const override { return {280, 220}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QPainterPath arc(const QPointF &center, double radius, double fraction, double start, double sweep);

    double m_value = 0;
    double m_shown = 0;
    QString m_label;
    bool m_active = false;
    QVariantAnimation m_animation;
};
