#include "Features/Shared/InfoPopover.h"

#include "Features/Shared/AppFontStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

InfoPopover::InfoPopover(QWidget *anchor)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_anchor(anchor), m_title(new QLabel), m_text(new QLabel)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(340);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    appFont(m_title, AppFontStyle::body, QFont::Bold);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    appFont(m_text, AppFontStyle::body);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void InfoPopover::setContent(const QString &title, const QString &text)
{
    m_title->setText(title);
    m_text->setText(text);
    if (isVisible())
        showBelowAnchor();
}

QString InfoPopover::title() const { return m_title->text(); }

QString InfoPopover::text() const { return m_text->text(); }

void InfoPopover::showBelowAnchor()
{
    if (!m_anchor)
        return;
    const QRect anchor(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    QScreen *screen = m_anchor->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();

    layout()->setContentsMargins(14, 12, 14, 12);
    const int height = layout()->totalHeightForWidth(width()) + arrowHeight;
    m_opensUpwards = available.isValid() && anchor.bottom() + height > available.bottom()
                     && anchor.top() - height >= available.top();
    layout()->setContentsMargins(14, 12 + (m_opensUpwards ? 0 : arrowHeight), 14,
                                 12 + (m_opensUpwards ? arrowHeight : 0));
    setFixedHeight(layout()->totalHeightForWidth(width()));

    int x = anchor.center().x() - width() / 2;
    if (available.isValid())
        x = std::clamp(x, available.left() + 4, std::max(available.left() + 4, available.right() - width() - 4));
    const int y = m_opensUpwards ? anchor.top() - this->height() : anchor.bottom() + 1;
    move(x, y);
    show();
    update();
}

void InfoPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_opensUpwards)
        body.setBottom(body.bottom() - arrowHeight);
    else
        body.setTop(body.top() + arrowHeight);

    qreal arrowX = width() / 2.0;
    if (m_anchor)
        arrowX = std::clamp(qreal(mapFromGlobal(m_anchor->mapToGlobal(m_anchor->rect().center())).x()),
                            20.0, width() - 20.0);
    QPainterPath path;
    path.addRoundedRect(body, 10, 10);
    QPainterPath arrow;
    if (m_opensUpwards) {
        arrow.moveTo(arrowX - arrowHeight, body.bottom() - 1);
        arrow.lineTo(arrowX, body.bottom() + arrowHeight - 1);
        arrow.lineTo(arrowX + arrowHeight, body.bottom() - 1);
    } else {
        arrow.moveTo(arrowX - arrowHeight, body.top() + 1);
        arrow.lineTo(arrowX, body.top() - arrowHeight + 1);
        arrow.lineTo(arrowX + arrowHeight, body.top() + 1);
    }
    arrow.closeSubpath();
    path = path.united(arrow);
    painter.fillPath(path, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(path);
}

void InfoPopover::mousePressEvent(QMouseEvent *event)
{
    // Pressing the button that opened us must close us, not reopen us: keep
    // the press from being replayed to the button.
    if (!rect().contains(event->position().toPoint()) && m_anchor
        && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size())
               .contains(event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    QFrame::mousePressEvent(event);
}

void InfoPopover::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    Q_EMIT closed();
}
