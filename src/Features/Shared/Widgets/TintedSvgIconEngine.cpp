#include "Features/Shared/Widgets/TintedSvgIconEngine.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

TintedSvgIconEngine::TintedSvgIconEngine(const QString &path, QPalette::ColorRole role)
    : m_path(path), m_role(role)
{
}

QColor TintedSvgIconEngine::colorFor(QIcon::Mode mode) const
{
    const QPalette palette = QApplication::palette();
    if (mode == QIcon::Disabled)
        return palette.color(QPalette::Disabled, m_role);
    if (mode == QIcon::Selected)
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    return palette.color(QPalette::Active, m_role);
}

QPixmap TintedSvgIconEngine::render(const QString &path, const QSize &size, const QColor &color,
                                    qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    const QString cacheKey = QStringLiteral("%1|%2x%3|%4|%5")
                                 .arg(path)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(color.name(QColor::HexArgb))
                                 .arg(devicePixelRatio);
    static QHash<QString, QPixmap> cache;
    if (const auto found = cache.constFind(cacheKey); found != cache.constEnd())
        return *found;

    QSvgRenderer renderer(path);
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QSizeF drawn = renderer.defaultSize();
        drawn.scale(QSizeF(pixels), Qt::KeepAspectRatio);
        const QRectF target((pixels.width() - drawn.width()) / 2.0,
                            (pixels.height() - drawn.height()) / 2.0, drawn.width(), drawn.height());
        renderer.render(&painter, target);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    if (cache.size() > 512)
        cache.clear();
    cache.insert(cacheKey, pixmap);
    return pixmap;
}

void TintedSvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                                QIcon::State state)
{
    Q_UNUSED(state);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, render(m_path, rect.size(), colorFor(mode), ratio));
}

QPixmap TintedSvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap TintedSvgIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                          qreal scale)
{
    Q_UNUSED(state);
    return render(m_path, size, colorFor(mode), scale);
}

QIconEngine *TintedSvgIconEngine::clone() const { return new TintedSvgIconEngine(m_path, m_role); }

QString TintedSvgIconEngine::key() const { return QStringLiteral("KestruneTintedSvg"); }

bool TintedSvgIconEngine::isNull() { return !QFile::exists(m_path); }
