#pragma once

#include <QIconEngine>
#include <QPalette>

// Draws a bundled one-colour SVG in a palette colour of the application,
// looked up at every paint, so icons follow the light and dark appearance.
class TintedSvgIconEngine : public QIconEngine
{
public:
    TintedSvgIconEngine(const QString &path, QPalette::ColorRole role);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

    static QPixmap render(const QString &path, const QSize &size, const QColor &color,
                          qreal devicePixelRatio);

private:
    QColor colorFor(QIcon::Mode mode) const;

    QString m_path;
    QPalette::ColorRole m_role;
};
