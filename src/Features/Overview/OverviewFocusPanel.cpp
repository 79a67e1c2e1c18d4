#include "Features/Overview/OverviewFocusPanel.h"

#include "Features/Overview/OverviewCanvas.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int areaMargin = 24;

} // namespace

OverviewFocusPanel::OverviewFocusPanel(QWidget *parent)
    : QFrame(parent), m_canvas(new OverviewCanvas), m_scroll(new QScrollArea), m_close(new QToolButton),
      m_header(new QWidget)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *texts = new TranslatedTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(10, 10, 10, 10);
    QLabel *title = texts->label(QStringLiteral("Fokus"));
    appFont(title, AppFontStyle::headline);
    header->addWidget(title);
    header->addStretch(1);
    m_close->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), QPalette::PlaceholderText));
    m_close->setAutoRaise(true);
    m_close->setIconSize(QSize(16, 16));
    texts->bindToolTip(m_close, QStringLiteral("Fokus-Ansicht schließen"));
    connect(m_close, &QToolButton::clicked, this, &OverviewFocusPanel::closeRequested);
    header->addWidget(m_close);
    layout->addWidget(m_header);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    layout->addWidget(divider);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_canvas);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    layout->addWidget(m_scroll);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(40);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, int(255 * 0.3)));
    setGraphicsEffect(shadow);
}

void OverviewFocusPanel::place(const QRect &area)
{
    const QSize natural = m_canvas->sizeHint();
    const int headerHeight = m_header->sizeHint().height() + 1;
    const int maxWidth = std::max(200, area.width() - 2 * areaMargin);
    const int maxHeight = std::max(120, area.height() - 2 * areaMargin);
    int width = natural.width();
    int height = natural.height() + headerHeight;
    // Too big for the area: the diagram scrolls inside the panel.
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (height > maxHeight)
        width += bar;
    if (width > maxWidth)
        height += bar;
    width = std::min(width, maxWidth);
    height = std::min(height, maxHeight);
    m_canvas->resize(natural);
    setGeometry(area.left() + (area.width() - width) / 2, area.top() + (area.height() - height) / 2, width, height);
}

void OverviewFocusPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.96f);
    QColor outline = palette().color(QPalette::PlaceholderText);
    outline.setAlphaF(outline.alphaF() * 0.25f);
    painter.setBrush(fill);
    painter.setPen(QPen(outline, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}
