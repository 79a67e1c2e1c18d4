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
    m_bounds = m_points.boundingRect();
}

bool OverviewEdgeTrace::pieceMeets(qsizetype k, const QRectF &reach) const
{
    const QPointF a = m_points.at(k - 1);
    const QPointF b = m_points.at(k);
    return std::max(a.x(), b.x()) + 0.5 >= reach.left() && std::min(a.x(), b.x()) - 0.5 <= reach.right()
           && std::max(a.y(), b.y()) + 0.5 >= reach.top() && std::min(a.y(), b.y()) - 0.5 <= reach.bottom();
}

QPointF OverviewEdgeTrace::pointAtLength(double length) const
{
    qsizetype cursor = 0;
    return pointAtLength(length, cursor);
}

QList<OverviewEdgeTrace::Stretch> OverviewEdgeTrace::visibleStretches(const QRectF &visible) const
{
    QList<Stretch> stretches;
    const QRectF reach = visible.adjusted(-2, -2, 2, 2);
    if (m_points.size() >= 2 && reach.contains(m_bounds)) {
        stretches.append(Stretch{m_points, 0});
        return stretches;
    }
    for (qsizetype k = 1; k < m_points.size(); ++k) {
        if (!pieceMeets(k, reach))
            continue;
        // A new stretch unless this piece continues the last one.
        if (stretches.isEmpty() || stretches.last().points.last() != m_points.at(k - 1))
            stretches.append(Stretch{QPolygonF{m_points.at(k - 1)}, m_lengths.at(k - 1)});
        stretches.last().points.append(m_points.at(k));
    }
    return stretches;
}

QList<QLineF> OverviewEdgeTrace::dashes(double on, double off, double phase, const QRectF &visible,
                                        double capExtension) const
{
    QList<QLineF> lines;
    appendDashes(lines, on, off, phase, visible, capExtension);
    return lines;
}

QPointF OverviewEdgeTrace::pointAtLength(double length, qsizetype &cursor) const
{
    if (m_points.isEmpty())
        return {};
    if (length <= 0)
        return m_points.first();
    if (length >= this->length())
        return m_points.last();
    qsizetype k = std::max<qsizetype>(cursor, 1);
    if (cursor == 0 || m_lengths.at(k - 1) > length) {
        // No cursor yet, or behind it after all: search from the start.
        k = std::upper_bound(m_lengths.cbegin(), m_lengths.cend(), length) - m_lengths.cbegin();
    } else {
        while (m_lengths.at(k) <= length)
            ++k;
    }
    cursor = k;
    const double begin = m_lengths.at(k - 1);
    const double span = m_lengths.at(k) - begin;
    const double t = span > 0 ? (length - begin) / span : 0;
    return m_points.at(k - 1) + (m_points.at(k) - m_points.at(k - 1)) * t;
}

void OverviewEdgeTrace::appendDashes(QList<QLineF> &lines, double on, double off, double phase, const QRectF &visible,
                                     double capExtension) const
{
    const double period = on + off;
    if (m_points.size() < 2 || period <= 0 || on <= 0)
        return;
    const QRectF reach = visible.adjusted(-capExtension - 1, -capExtension - 1, capExtension + 1, capExtension + 1);
    const bool whole = reach.contains(m_bounds);
    const double total = length();
    // Dash j covers [j * period - phase, j * period - phase + on] along the
    // curve. Each is drawn once, also where it spans two visible stretches.
    qint64 lastDrawn = std::numeric_limits<qint64>::min();
    // The dash ends are asked for in rising order, so finding them walks
    // the curve once.
    qsizetype cursor = 1;
    qsizetype k = 1;
    while (k < m_points.size()) {
        // The next stretch of pieces that reaches into view.
        while (k < m_points.size() && !whole && !pieceMeets(k, reach))
            ++k;
        if (k >= m_points.size())
            break;
        const double from = m_lengths.at(k - 1);
        while (k < m_points.size() && (whole || pieceMeets(k, reach)))
            ++k;
        const double to = m_lengths.at(k - 1);
        const qint64 first = qint64(std::floor((from + phase - on) / period)) + 1;
        const qint64 last = qint64(std::floor((to + phase) / period));
        for (qint64 j = std::max(first, lastDrawn + 1); j <= last; ++j) {
            const double start = double(j) * period - phase;
            const double end = start + on;
            if (end <= 0 || start >= total)
                continue;
            const QPointF a = pointAtLength(std::max(0.0, start) - capExtension, cursor);
            const QPointF b = pointAtLength(std::min(total, end) + capExtension, cursor);
            lines.append(QLineF(a, b));
            lastDrawn = j;
        }
    }
}
