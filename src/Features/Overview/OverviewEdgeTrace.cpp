#include "Features/Overview/OverviewEdgeTrace.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double distance(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

// Whether a piece inside `box` can reach into `reach` as pieceMeets() asks:
// the pieces' ends lie inside the box, widened as a piece is (and by a hair
// more: a box's sides are sums, not the points' own coordinates).
bool boxMeets(const QRectF &box, const QRectF &reach)
{
    constexpr double slack = 0.5 + 1e-6;
    return box.right() + slack >= reach.left() && box.left() - slack <= reach.right()
           && box.bottom() + slack >= reach.top() && box.top() - slack <= reach.bottom();
}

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
    m_sectionBounds.reserve((pieces + piecesPerSection - 1) / piecesPerSection);
    for (qsizetype first = 0; first < pieces; first += piecesPerSection) {
        const qsizetype last = std::min<qsizetype>(first + piecesPerSection, pieces);
        double left = m_points.at(first).x();
        double right = left;
        double top = m_points.at(first).y();
        double bottom = top;
        for (qsizetype k = first + 1; k <= last; ++k) {
            const QPointF point = m_points.at(k);
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
        m_sectionBounds.append(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
}

bool OverviewEdgeTrace::pieceMeets(qsizetype k, const QRectF &reach) const
{
    const QPointF a = m_points.at(k - 1);
    const QPointF b = m_points.at(k);
    return std::max(a.x(), b.x()) + 0.5 >= reach.left() && std::min(a.x(), b.x()) - 0.5 <= reach.right()
           && std::max(a.y(), b.y()) + 0.5 >= reach.top() && std::min(a.y(), b.y()) - 0.5 <= reach.bottom();
}

qsizetype OverviewEdgeTrace::nextPieceMeeting(qsizetype k, const QRectF &reach) const
{
    const qsizetype end = m_points.size();
    while (k < end) {
        if ((k - 1) % piecesPerSection == 0) {
            if (!boxMeets(m_sectionBounds.at((k - 1) / piecesPerSection), reach)) {
                k += piecesPerSection;
                continue;
            }
        }
        if (pieceMeets(k, reach))
            return k;
        ++k;
    }
    return end;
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
    for (qsizetype k = nextPieceMeeting(1, reach); k < m_points.size(); k = nextPieceMeeting(k + 1, reach)) {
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
    appendDashes(lines, on, off, phase, std::span<const QRectF>(&visible, 1), capExtension);
}

void OverviewEdgeTrace::appendDashes(QList<QLineF> &lines, double on, double off, double phase,
                                     std::span<const QRectF> areas, double capExtension) const
{
    const double period = on + off;
    if (m_points.size() < 2 || period <= 0 || on <= 0)
        return;
    // The areas, widened by the caps and a point, that the curve comes near.
    QVarLengthArray<QRectF, 16> reaches;
    bool whole = false;
    for (const QRectF &area : areas) {
        const QRectF reach = area.adjusted(-capExtension - 1, -capExtension - 1, capExtension + 1, capExtension + 1);
        whole = whole || reach.contains(m_bounds);
        if (boxMeets(m_bounds, reach))
            reaches.append(reach);
    }
    if (reaches.isEmpty())
        return;
    const qsizetype count = m_points.size();
    // Those the section of the piece looked at comes near, taken anew at
    // each section's first piece.
    QVarLengthArray<QRectF, 16> near;
    const auto enterSection = [&](qsizetype k) {
        near.clear();
        const QRectF &box = m_sectionBounds.at((k - 1) / piecesPerSection);
        for (const QRectF &reach : reaches) {
            if (boxMeets(box, reach))
                near.append(reach);
        }
    };
    const auto meets = [&](qsizetype k) {
        return std::any_of(near.cbegin(), near.cend(), [&](const QRectF &reach) { return pieceMeets(k, reach); });
    };
    const double total = length();
    // Dash j covers [j * period - phase, j * period - phase + on] along the
    // curve. Each is drawn once, also where it spans two visible stretches.
    qint64 lastDrawn = std::numeric_limits<qint64>::min();
    qsizetype k = 1;
    while (k < count) {
        // The next stretch of pieces that reaches into an area: the pieces
        // in a row that reach into any of them.
        if (!whole) {
            while (k < count) {
                if ((k - 1) % piecesPerSection == 0) {
                    enterSection(k);
                    if (near.isEmpty()) {
                        k += piecesPerSection;
                        continue;
                    }
                }
                if (meets(k))
                    break;
                ++k;
            }
        }
        if (k >= count)
            break;
        const double from = m_lengths.at(k - 1);
        if (whole) {
            k = count;
        } else {
            for (++k; k < count; ++k) {
                if ((k - 1) % piecesPerSection == 0)
                    enterSection(k);
                if (!meets(k))
                    break;
            }
        }
        const double to = m_lengths.at(k - 1);
        // Within a stretch the dash ends are asked for in rising order, so
        // finding them walks it once; its first one is searched for, as the
        // stretch may begin far along the curve.
        qsizetype cursor = 0;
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
