#include "Features/Overview/OverviewZoomRender.h"

QString OverviewZoomRender::iconKey(const QString &symbol, OverviewNode::Category category)
{
    return symbol + QLatin1Char('|') + QString::number(category.index());
}

QRectF OverviewZoomRender::cardReach() const
{
    return edges.canvasRect(drawn, ratio)
        .adjusted(-OverviewNodeCard::width, -OverviewNodeCard::height, OverviewNodeCard::width, OverviewNodeCard::height);
}

bool OverviewZoomRender::run(const std::function<bool()> &stop)
{
    QList<QLineF> batch;
    edgeLayer = edges.picture(drawn, ratio, batch, stop);
    if (edgeLayer.isNull())
        return false;
    edgeLayer.setDevicePixelRatio(ratio);
    const QRectF reach = cardReach();
    for (qsizetype i = 0; i < nodes.size() && i < positions.size() && i < faces.size(); ++i) {
        if (!positions.at(i) || !reach.contains(*positions.at(i)))
            continue;
        if (stop()) {
            edgeLayer = QImage();
            cardPictures.clear();
            return false;
        }
        const OverviewNode &node = nodes.at(i);
        const OverviewNodeCard::Face &face = faces.at(i);
        const bool selected = selectedNodeID == node.id;
        cardPictures.append({i, selected,
                             OverviewNodeCard::picture(node, face, selected, edges.theme, palette, edges.dark,
                                                       edges.scale, ratio,
                                                       icons.value(iconKey(face.symbol, node.category)))});
    }
    return true;
}
