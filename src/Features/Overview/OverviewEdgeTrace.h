#pragma once

#include "Features/Overview/OverviewEdgeGeometry.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>

#include <span>

// An edge's curve flattened once into short straight pieces, for drawing
// its moving dashes: only the pieces inside the visible area are dashed, so
// a long edge that merely crosses the view costs little, and the dashes are
// straight strokes the painter draws fast.
class OverviewEdgeTrace
{
public:
    // The points of the flattened curve are about this far apart.
    static constexpr double pieceLength = 6;
    static constexpr int maximumPieces = 400;
    // The pieces go in sections of this many, each with the box of its
    // points: a search for the pieces near an area passes over a section
    // away from it at once, and the boxes follow the curve far closer than
    // the curve's own box does.
    static constexpr int piecesPerSection = 16;

    OverviewEdgeTrace() = default;
    explicit OverviewEdgeTrace(const OverviewEdgeGeometry &geometry);

    const QPolygonF &points() const { return m_points; }
    double length() const { return m_lengths.isEmpty() ? 0 : m_lengths.last(); }

    // The dashes (`on` points drawn, `off` points left out, the pattern
    // shifted by `phase` as a dash phase shifts it) of the part of the curve
    // near `visible`, each a straight line lengthened by `capExtension` at
    // both ends. Straight lines with flat ends are what the raster painter
    // strokes fastest.
    QList<QLineF> dashes(double on, double off, double phase, const QRectF &visible, double capExtension) const;
    // The same dashes added to `lines`: a frame collects every edge's
    // dashes in one list it keeps.
    void appendDashes(QList<QLineF> &lines, double on, double off, double phase, const QRectF &visible,
                      double capExtension) const;
    // The same for the parts of the curve near any of `areas`; a dash near
    // two of them is added once.
    void appendDashes(QList<QLineF> &lines, double on, double off, double phase, std::span<const QRectF> areas,
                      double capExtension) const;

    // The stretches of the curve near `visible`, each with its length
    // along the curve where it begins.
    struct Stretch
    {
        QPolygonF points;
        double startLength;
    };
    QList<Stretch> visibleStretches(const QRectF &visible) const;

    // The point at a length along the curve (clamped to its ends).
    QPointF pointAtLength(double length) const;

    // The box of each section's points, in order along the curve: section s
    // holds the pieces between points s * piecesPerSection and
    // (s + 1) * piecesPerSection.
    const QList<QRectF> &sectionBounds() const { return m_sectionBounds; }

private:
    // pointAtLength() for lengths asked in rising order: the search goes
    // on from `cursor`, the point after the last one found (0: none yet).
    QPointF pointAtLength(double length, qsizetype &cursor) const;
    // Whether the piece ending at point k reaches into `reach`.
    bool pieceMeets(qsizetype k, const QRectF &reach) const;
    // The first piece from the one ending at point k on that reaches into
    // `reach`; the number of points when none does.
    qsizetype nextPieceMeeting(qsizetype k, const QRectF &reach) const;

    QPolygonF m_points;
    QRectF m_bounds;
    // The length of the curve up to each point.
    QList<double> m_lengths;
    QList<QRectF> m_sectionBounds;
};
