#include "Features/Overview/EdgeEndpointRow.h"

#include "Features/Overview/OverviewStyle.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/SymbolGlyph.h"
#include "Features/Shared/Style/TextTone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

EdgeEndpointRow::EdgeEndpointRow(const QString &title, const OverviewNode *node, const QString &fallbackTitle,
                                 const QString &id, ColorTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_id(id)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    auto *caption = new QLabel(title);
    caption->setTextFormat(Qt::PlainText);
    appFont(caption, AppFontStyle::caption);
    TextTone::set(caption, TextTone::secondary);
    column->addWidget(caption);
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    m_name = new QLabel(node ? node->title : fallbackTitle);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    appFont(m_name, AppFontStyle::callout, QFont::Bold);
    if (node) {
        m_hasIcon = true;
        line->addWidget(new SymbolGlyph(OverviewStyle::icon(node->kind), theme.color(node->category, AppPalette::currentIsDark()),
                                        m_name->fontMetrics().height()));
    }
    line->addWidget(m_name, 1);
    column->addLayout(line);
    row->addLayout(column, 1);
    auto *chevron = new QLabel;
    appFont(chevron, AppFontStyle::caption);
    const int side = chevron->fontMetrics().height();
    row->addWidget(new SymbolGlyph(QStringLiteral("chevron.right"), palette().color(QPalette::PlaceholderText), side));
    delete chevron;
    for (QLabel *label : findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize EdgeEndpointRow::sizeHint() const { return layout() ? layout()->sizeHint() : QAbstractButton::sizeHint(); }

void EdgeEndpointRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::PlaceholderText);
    fill.setAlphaF(fill.alphaF() * 0.3f * 0.5f);
    if (underMouse())
        fill.setAlphaF(std::min(1.0f, fill.alphaF() * 1.8f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}
