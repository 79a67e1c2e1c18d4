#include "Features/SpeedTest/SpeedGauge.h"

#include "Core/Models/SpeedText.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/NamedColor.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double trackWidth = 14;

QPointF pointAt(const QPointF &center, double distance, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return center + QPointF(std::cos(radians) * distance, std::sin(radians) * distance);
}

} // namespace

const QList<double> &SpeedGauge::marks()
{
    static const QList<double> values{0, 5, 10, 25, 50, 100, 250, 500, 1000};
    return values;
}

double SpeedGauge::position(double mbps)
{
    if (!(mbps > 0))
        return 0;
    const QList<double> &scale = marks();
    const double v = std::min(mbps, scale.last());
    for (qsizetype i = 1; i < scale.size(); ++i) {
        if (v <= scale.at(i))
            return (double(i - 1) + (v - scale.at(i - 1)) / (scale.at(i) - scale.at(i - 1))) / double(scale.size() - 1);
    }
    return 1;
}

QStringList SpeedGauge::scaleTexts()
{
    QStringList texts;
    for (const double mark : marks())
        texts.append(mark >= 1000 ? QStringLiteral("1G") : SpeedText::fixed(mark, 0));
    return texts;
}

QString SpeedGauge::valueText(double mbps) { return SpeedText::value(mbps); }

SpeedGauge::Geometry SpeedGauge::geometry(double width, double height)
{
    const double d = std::min(height * 1.25, width);
    const double r0 = d / 2;
    return Geometry{QPointF(width / 2, r0 + 8), r0 - 16, r0};
}

SpeedGauge::SpeedGauge(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(280, 220);
    m_animation.setDuration(animationMilliseconds);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &shown) {
        m_shown = shown.toDouble();
        update();
    });
}

void SpeedGauge::setValue(double mbps)
{
    if (!std::isfinite(mbps))
        mbps = 0;
    if (mbps == m_value)
        return;
    m_value = mbps;
    m_animation.stop();
    if (!isVisible()) {
        m_shown = mbps;
        update();
        return;
    }
    m_animation.setStartValue(m_shown);
    m_animation.setEndValue(mbps);
    m_animation.start();
}

void SpeedGauge::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    update();
}

void SpeedGauge::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    update();
}

QPainterPath SpeedGauge::arc(const QPointF &center, double radius, double fraction, double start, double sweep)
{
    // Qt counts angles counter-clockwise with y up; the dial runs clockwise
    // on screen, so both the start and the sweep change sign.
    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(box, -start);
    path.arcTo(box, -start, -sweep * std::clamp(fraction, 0.0, 1.0));
    return path;
}

void SpeedGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = AppPalette::isDark(palette());
    const QColor secondary = NamedColor::secondary.resolved(dark);
    const Geometry shape = geometry(width(), height());

    QColor track = secondary;
    track.setAlphaF(0.2f);
    QPen pen(track, trackWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.drawPath(arc(shape.center, shape.radius, 1.0, startDegrees, sweepDegrees));

    const double fraction = position(m_shown);
    if (fraction > 0) {
        // Fixed to the dial: teal at the start, blue at the top, purple at
        // the end. Qt's conical gradient runs counter-clockwise from its
        // angle, so it starts at the dial's end.
        QConicalGradient gradient(shape.center, -(startDegrees + sweepDegrees));
        gradient.setColorAt(0.0, NamedColor::purple.resolved(dark));
        gradient.setColorAt(sweepDegrees / 2 / 360.0, NamedColor::blue.resolved(dark));
        gradient.setColorAt(sweepDegrees / 360.0, NamedColor::teal.resolved(dark));
        gradient.setColorAt(0.9, NamedColor::teal.resolved(dark));
        gradient.setColorAt(1.0, NamedColor::purple.resolved(dark));
        pen.setBrush(gradient);
        painter.setPen(pen);
        painter.drawPath(arc(shape.center, shape.radius, fraction, startDegrees, sweepDegrees));
    }

    painter.setPen(secondary);
    painter.setFont(appFontFor(AppFontStyle::caption2, AppFont::currentScale()));
    const QStringList texts = scaleTexts();
    for (qsizetype i = 0; i < marks().size(); ++i) {
        const QPointF at = pointAt(shape.center, shape.radius - 26,
                                   startDegrees + sweepDegrees * position(marks().at(i)));
        const QRectF box(at.x() - 20, at.y() - 10, 40, 20);
        painter.drawText(box, Qt::AlignCenter, texts.at(i));
    }

    // Value, unit and caption, stacked 2 points apart around the centre.
    const double scale = AppFont::currentScale();
    const QFont valueFont = appFontFor(AppFontStyle::fixedSize(40, QFont::Bold, FontDesign::rounded), scale);
    const QFont unitFont = appFontFor(AppFontStyle::caption, scale);
    const QFont labelFont = appFontFor(AppFontStyle::headline, scale);
    const QFontMetricsF valueMetrics(valueFont), unitMetrics(unitFont), labelMetrics(labelFont);
    const double total = valueMetrics.height() + 2 + unitMetrics.height() + 2 + labelMetrics.height();
    double top = shape.r0 + 8 + 10 - total / 2;
    const auto line = [&](const QFont &font, const QFontMetricsF &metrics, const QColor &color, const QString &text) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(0, top, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text);
        top += metrics.height() + 2;
    };
    line(valueFont, valueMetrics, palette().color(QPalette::WindowText), valueText(m_shown));
    line(unitFont, unitMetrics, secondary, QStringLiteral("Mbit/s"));
    line(labelFont, labelMetrics, m_active ? NamedColor::blue.resolved(dark) : secondary, m_label);
}
