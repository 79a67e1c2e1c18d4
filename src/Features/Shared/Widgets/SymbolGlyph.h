#pragma once

#include <QColor>
#include <QWidget>

// A symbol in one fixed colour (a category's or an edge kind's) at a fixed
// side, darkened or lightened where needed to stand out from the window.
class SymbolGlyph : public QWidget
{
    Q_OBJECT

public:
    SymbolGlyph(const QString &symbol, const QColor &color, int side, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QColor m_color;
    int m_side;
};
