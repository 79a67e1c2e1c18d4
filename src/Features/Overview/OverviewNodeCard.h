#pragma once

#include "Core/Models/OverviewNode.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRectF>
#include <QString>

class QPainter;

// The card of one overview node, painted: the icon of its kind and its
// title on the first line, its subtitle below, on a rounded body tinted in
// the colour of its column; an accent outline when selected. Router texts
// are drawn as plain text, cut off with an ellipsis where they are too long.
// The card texts keep their fixed sizes whatever the text size setting.
class OverviewNodeCard
{
public:
    static constexpr double width = 180;
    static constexpr double height = 50;
    static constexpr double cornerRadius = 8;
    static constexpr double padding = 6;
    static constexpr double iconSize = 14;
    static constexpr double iconSpacing = 4;
    static constexpr double lineSpacing = 2;
    // Room around a card's picture for its shadow.
    static constexpr double pictureMargin = 7;

    // What a card shows, fitted to its width once per graph.
    struct Face
    {
        QString symbol;
        QString title;
        QString subtitle;
    };

    static QFont titleFont();
    static QFont subtitleFont();
    static Face face(const OverviewNode &node);

    // Paints the card centred on `centre` (canvas points) with the
    // painter's transform, which may zoom, and its icon as icon() makes it
    // for that zoom; on any thread.
    static void paint(QPainter &painter, QPointF centre, const OverviewNode &node, const Face &face, bool isSelected,
                      ColorTheme theme, const QPalette &palette, bool dark, const QImage &icon);

    // The icon of a card, drawn for `pixels` device pixels and kept (on the
    // GUI thread only: it is made from the bundled drawing).
    static QImage icon(const OverviewNode &node, const Face &face, ColorTheme theme, const QPalette &palette, bool dark,
                       int pixels);
    // How many device pixels wide the icon is at `scale` (canvas points to
    // pixels) and the device's `ratio`.
    static int iconPixels(double scale, qreal ratio);

    // The card alone at `scale`, in `ratio` device pixels per pixel, with
    // `pictureMargin` around it (times the scale): a picture to draw again
    // and again; on any thread.
    static QImage picture(const OverviewNode &node, const Face &face, bool isSelected, ColorTheme theme,
                          const QPalette &palette, bool dark, double scale, qreal ratio, const QImage &icon);
};
