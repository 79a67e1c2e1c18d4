#include "Features/Overview/OverviewEdgeTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double distance(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

} // namespace

OverviewEdgeTrace::OverviewEdgeTrace(const OverviewEdgeGeometry &geometry)
{
    const double net = distance(geometry.start, geometry.control1) + distance(geometry.control1, geometry.control2)
                       + distance(geometry.control2, geometry.end);
    const int pieces = std::clamp(int(std::ceil(net / pieceLength)), 2, maximumPieces);
    m_points.reserve(pieces + 1);
    m_lengths.reserve(pieces + 1);
    double length = 0;
    for (int i = 0; i <= pieces; ++i) {
        const QPointF point = geometry.pointAt(double(i) / pieces);
        if (i > 0)
            length += distance(m_points.last(), point);
        m_points.append(point);
        m_lengths.append(length);
    }
}

QPointF OverviewEdgeTrace::pointAtLength(double length) const
{
    if (m_points.isEmpty())
        return {};
    if (length <= 0)
        return m_points.first();
    if (length >= this->length())
        return m_points.last();
    const auto after = std::upper_bound(m_lengths.cbegin(), m_lengths.cend(), length);
    const qsizetype k = after - m_lengths.cbegin();
    const double begin = m_lengths.at(k - 1);
    const double span = m_lengths.at(k) - begin;
    const double t = span > 0 ? (length - begin) / span : 0;
    return m_points.at(k - 1) + (m_points.at(k) - m_points.at(k - 1)) * t;
}

QList<OverviewEdgeTrace::Stretch> OverviewEdgeTrace::visibleStretches(const QRectF &visible) const
{
    QList<Stretch> stretches;
    const QRectF reach = visible.adjusted(-2, -2, 2, 2);
    for (qsizetype k = 1; k < m_points.size(); ++k) {
        if (!reach.intersects(QRectF(m_points.at(k - 1), m_points.at(k)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)))
            continue;
        // A new stretch unless this piece continues the last one.
        if (stretches.isEmpty() || stretches.last().points.last() != m_points.at(k - 1))
            stretches.append(Stretch{QPolygonF{m_points.at(k - 1)}, m_lengths.at(k - 1)});
        stretches.last().points.append(m_points.at(k));
    }
    return stretches;
}

QPainterPath OverviewEdgeTrace::dashes(double on, double off, double phase, const QRectF &visible,
                                       double capExtension) const
{
    QPainterPath path;
    const double period = on + off;
    if (m_points.size() < 2 || period <= 0 || on <= 0)
        return path;
    const QRectF reach = visible.adjusted(-capExtension - 1, -capExtension - 1, capExtension + 1, capExtension + 1);
    const double total = length();
    // Dash j covers [j * period - phase, j * period - phase + on] along the
    // curve. Each is drawn once, also where it spans two visible stretches.
    qint64 lastDrawn = std::numeric_limits<qint64>::min();
    qsizetype k = 1;
    while (k < m_points.size()) {
        // The next stretch of pieces that reaches into view.
        while (k < m_points.size()
               && !reach.intersects(QRectF(m_points.at(k - 1), m_points.at(k)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)))
            ++k;
        if (k >= m_points.size())
            break;
        const double from = m_lengths.at(k - 1);
        while (k < m_points.size()
               && reach.intersects(QRectF(m_points.at(k - 1), m_points.at(k)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)))
            ++k;
        const double to = m_lengths.at(k - 1);
        const qint64 first = qint64(std::floor((from + phase - on) / period)) + 1;
        const qint64 last = qint64(std::floor((to + phase) / period));
        for (qint64 j = std::max(first, lastDrawn + 1); j <= last; ++j) {
            const double start = double(j) * period - phase;
            const double end = start + on;
            if (end <= 0 || start >= total)
                continue;
            path.moveTo(pointAtLength(std::max(0.0, start) - capExtension));
            path.lineTo(pointAtLength(std::min(total, end) + capExtension));
            lastDrawn = j;
        }
    }
    return path;
}
