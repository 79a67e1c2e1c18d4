#pragma once

#include "Core/Models/OverviewNode.h"
#include "Features/Shared/Style/ColorTheme.h"

#include <QFont>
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
    // painter's transform, which may zoom.
    static void paint(QPainter &painter, QPointF centre, const OverviewNode &node, const Face &face, bool isSelected,
                      ColorTheme theme, const QPalette &palette, bool dark);
};
