#include "Features/Shared/Widgets/IconLabel.h"

#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The symbol, drawn in the foreground colour of the text beside it.
class Glyph : public QWidget
{
public:
    Glyph(const IconLabel *owner, QLabel *text) : m_owner(owner), m_text(text)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const int side = m_text->fontMetrics().height();
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int side = qMin(width(), height());
        const QColor color = m_text->palette().color(m_text->foregroundRole());
        painter.drawPixmap((width() - side) / 2, (height() - side) / 2,
                           SymbolIcon::pixmap(m_owner->symbol(), QSize(side, side), color, devicePixelRatioF()));
    }

private:
    const IconLabel *m_owner;
    QLabel *m_text;
};

} // namespace

IconLabel::IconLabel(const QString &symbol, const QString &text, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_text(new QLabel(text))
{
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_glyph = new Glyph(this, m_text);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(m_glyph, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
}

QString IconLabel::text() const { return m_text->text(); }

void IconLabel::setText(const QString &text) { m_text->setText(text); }

void IconLabel::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    m_glyph->update();
}

void IconLabel::setTone(TextTone::Tone tone)
{
    TextTone::set(m_text, tone);
    m_glyph->update();
}

void IconLabel::setWordWrap(bool wrap) { m_text->setWordWrap(wrap); }
