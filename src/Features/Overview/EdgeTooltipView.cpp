#include "Features/Overview/EdgeTooltipView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Style/TextTone.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

EdgeTooltipView::EdgeTooltipView(QWidget *parent)
    : QFrame(parent), m_kind(plainLabel()), m_ends(plainLabel()), m_label(plainLabel())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    appFont(m_kind, AppFontStyle::caption, QFont::Bold);
    appFont(m_ends, AppFontStyle::caption2);
    appFont(m_label, AppFontStyle::caption2);
    TextTone::set(m_label, TextTone::secondary);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_kind);
    layout->addWidget(m_ends);
    layout->addWidget(m_label);
    hide();
}

QString EdgeTooltipView::endTitle(const OverviewGraph &graph, const QString &id)
{
    const OverviewNode *node = graph.node(id);
    return node ? node->title : id;
}

void EdgeTooltipView::showEdge(const OverviewEdge &edge, const OverviewGraph &graph, ColorTheme theme)
{
    const QString language = AppPreferences::instance().language();
    m_kind->setText(L10n::t(edge.kind.rawValue(), language));
    m_ends->setText(endTitle(graph, edge.from) + QStringLiteral(" → ") + endTitle(graph, edge.to));
    m_label->setVisible(edge.label.has_value());
    m_label->setText(edge.label ? L10n::t(*edge.label, language) : QString());
    m_border = theme.color(edge.kind, AppPalette::currentIsDark());
    adjustSize();
    QFrame::show();
    raise();
    update();
}

void EdgeTooltipView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.94f);
    painter.setBrush(fill);
    painter.setPen(QPen(m_border, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
