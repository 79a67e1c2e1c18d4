#include "Features/Expert/ExpertSectionHeader.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

ExpertSectionHeader::ExpertSectionHeader(QWidget *parent)
    : QAbstractButton(parent), m_chevron(new QLabel), m_title(new QLabel)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(6);
    m_chevron->setFixedWidth(10);
    m_chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    appFont(m_title, AppFontStyle::body);
    row->addWidget(m_title, 1);
    paintChevron();
}

void ExpertSectionHeader::setExpanded(bool expanded)
{
    m_expanded = expanded;
    setAccessibleDescription(expanded ? QStringLiteral("expanded") : QStringLiteral("collapsed"));
    paintChevron();
}

void ExpertSectionHeader::setTitle(const QString &title)
{
    m_title->setText(title);

    setAccessibleName(title);
}

QSize ExpertSectionHeader::sizeHint() const
{
    return layout()->sizeHint();
}

void ExpertSectionHeader::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
    painter.drawPath(shape);
}

void ExpertSectionHeader::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintChevron();
}

void ExpertSectionHeader::paintChevron()
{
    const qreal ratio = devicePixelRatioF();
    QColor color = palette().color(QPalette::PlaceholderText);
    QPixmap chevron = SymbolIcon::pixmap(QStringLiteral("chevron.right"), QSize(10, 10), color, ratio);
    if (m_expanded)
        chevron = chevron.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    chevron.setDevicePixelRatio(ratio);
    m_chevron->setPixmap(chevron);
}
