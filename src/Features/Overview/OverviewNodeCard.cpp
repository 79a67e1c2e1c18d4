#include "Features/Overview/OverviewNodeCard.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Overview/OverviewStyle.h"
#include "Features/Shared/Style/ReadableColor.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Icons drawn at the device size they are shown at, made once per symbol,
// colour and size.
const QImage &iconImage(const QString &symbol, const QColor &color, int pixels)
{
    static QHash<QString, QImage> cache;
    const QString key = symbol + QLatin1Char('|') + color.name(QColor::HexArgb) + QLatin1Char('|')
                        + QString::number(pixels);
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() > 512)
            cache.clear();
        found = cache.insert(key, SymbolIcon::pixmap(symbol, QSize(pixels, pixels), color, 1.0).toImage());
    }
    return *found;
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

} // namespace

QFont OverviewNodeCard::titleFont()
{
    QFont font;
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont OverviewNodeCard::subtitleFont()
{
    QFont font;
    font.setPixelSize(10);
    return font;
}

OverviewNodeCard::Face OverviewNodeCard::face(const OverviewNode &node)
{
    Face result;
    result.symbol = OverviewStyle::icon(node.kind);
    const double inner = width - 2 * padding;
    result.title = QFontMetricsF(titleFont()).elidedText(node.title, Qt::ElideRight, inner - iconSize - iconSpacing);
    // A subtitle is the program's word ("DHCP-Server", "über 10.0.0.1") or a
    // value of the router, which no translation table holds.
    if (node.subtitle && !node.subtitle->isEmpty())
        result.subtitle = QFontMetricsF(subtitleFont())
                              .elidedText(L10n::t(*node.subtitle, AppPreferences::instance().language()),
                                          Qt::ElideRight, inner);
    return result;
}

QImage OverviewNodeCard::icon(const OverviewNode &node, const Face &face, ColorTheme theme, const QPalette &palette,
                              bool dark, int pixels)
{
    const QColor tint = theme.color(node.category, dark);
    return iconImage(face.symbol, ReadableColor::on(tint, palette.color(QPalette::Window), ReadableColor::symbolContrast),
                     pixels);
}

int OverviewNodeCard::iconPixels(double scale, qreal ratio)
{
    return std::max(1, int(std::lround(iconSize * scale * ratio)));
}

QImage OverviewNodeCard::picture(const OverviewNode &node, const Face &face, bool isSelected, ColorTheme theme,
                                 const QPalette &palette, bool dark, double scale, qreal ratio, const QImage &icon)
{
    const QSizeF logical((width + 2 * pictureMargin) * scale, (height + 2 * pictureMargin) * scale);
    QImage picture(QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    paint(painter, QPointF(width / 2 + pictureMargin, height / 2 + pictureMargin), node, face, isSelected, theme,
          palette, dark, icon);
    return picture;
}

void OverviewNodeCard::paint(QPainter &painter, QPointF centre, const OverviewNode &node, const Face &face,
                             bool isSelected, ColorTheme theme, const QPalette &palette, bool dark, const QImage &icon)
{
    const QRectF body(centre.x() - width / 2, centre.y() - height / 2, width, height);
    const QColor tint = theme.color(node.category, dark);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Shadow: a few soft layers below the card.
    painter.setPen(Qt::NoPen);
    if (isSelected) {
        for (int layer = 1; layer <= 4; ++layer) {
            painter.setBrush(QColor(0, 0, 0, int(255 * 0.22 / 4)));
            painter.drawRoundedRect(body.translated(0, 2).adjusted(-layer, -layer + 1, layer, layer),
                                    cornerRadius + layer, cornerRadius + layer);
        }
    } else {
        painter.setBrush(QColor(0, 0, 0, int(255 * 0.08)));
        painter.drawRoundedRect(body.translated(0, 1).adjusted(-0.5, 0, 0.5, 0.5), cornerRadius, cornerRadius);
    }
    painter.setBrush(palette.color(QPalette::Window));
    painter.drawRoundedRect(body, cornerRadius, cornerRadius);
    painter.setBrush(withAlpha(tint, 0.15));
    painter.drawRoundedRect(body, cornerRadius, cornerRadius);
    QPen outline(isSelected ? palette.color(QPalette::Highlight) : withAlpha(tint, 0.5), isSelected ? 2 : 1);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    const double inset = outline.widthF() / 2;
    painter.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), cornerRadius - inset, cornerRadius - inset);

    // Content, centred: icon and title, then the subtitle.
    const QFont title = titleFont();
    const QFont subtitle = subtitleFont();
    const QFontMetricsF titleMetrics(title);
    const QFontMetricsF subtitleMetrics(subtitle);
    const double firstLine = std::max(iconSize, titleMetrics.height());
    const bool hasSubtitle = !face.subtitle.isEmpty();
    const double contentHeight = firstLine + (hasSubtitle ? lineSpacing + subtitleMetrics.height() : 0);
    double top = centre.y() - contentHeight / 2;

    const double titleWidth = titleMetrics.horizontalAdvance(face.title);
    const double rowWidth = iconSize + iconSpacing + titleWidth;
    double x = centre.x() - rowWidth / 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(x, top + (firstLine - iconSize) / 2, iconSize, iconSize), icon,
                      QRectF(0, 0, icon.width(), icon.height()));
    x += iconSize + iconSpacing;
    painter.setFont(title);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QPointF(x, top + (firstLine - titleMetrics.height()) / 2 + titleMetrics.ascent()), face.title);
    if (hasSubtitle) {
        top += firstLine + lineSpacing;
        painter.setFont(subtitle);
        painter.setPen(palette.color(QPalette::PlaceholderText));
        const double subtitleWidth = subtitleMetrics.horizontalAdvance(face.subtitle);
        painter.drawText(QPointF(centre.x() - subtitleWidth / 2, top + subtitleMetrics.ascent()), face.subtitle);
    }
    painter.restore();
}
