#include "Features/Shared/Glossary/InfoPopover.h"

#include "Features/Shared/Style/AppFontStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

InfoPopover::InfoPopover(QWidget *anchor)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_anchor(anchor), m_title(new QLabel), m_text(new QLabel), m_scroll(new QScrollArea)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(340);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    appFont(m_title, AppFontStyle::body, QFont::Bold);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    appFont(m_text, AppFontStyle::body);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidget(m_text);
    // The bubble's own colour shows through.
    m_scroll->viewport()->setAutoFillBackground(false);
    m_text->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(spacing);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_title);
    layout->addWidget(m_scroll, 1);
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

QRect InfoPopover::body() const
{
    return rect().adjusted(0, m_opensUpwards ? 0 : arrowHeight, 0, m_opensUpwards ? -arrowHeight : 0);
}

void InfoPopover::fitInto(int room)
{
    const int inner = width() - 2 * paddingX;
    const int titleHeight = m_title->heightForWidth(inner);
    const int chrome = 2 * paddingY + arrowHeight + titleHeight + spacing;
    int textHeight = m_text->heightForWidth(inner);
    if (chrome + textHeight > room) {
        // Too tall for the screen: the text scrolls, beside its scroll bar.
        const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
        textHeight = std::max(m_text->fontMetrics().lineSpacing() * 3, room - chrome);
        m_text->setFixedWidth(std::max(1, inner - bar));
    } else {
        m_text->setMinimumWidth(0);
        m_text->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_title->setFixedHeight(titleHeight);
    m_scroll->setFixedHeight(textHeight);
    layout()->setContentsMargins(paddingX, paddingY + (m_opensUpwards ? 0 : arrowHeight), paddingX,
                                 paddingY + (m_opensUpwards ? arrowHeight : 0));
    setFixedHeight(chrome + textHeight);
}

void InfoPopover::showBelowAnchor()
{
    if (!m_anchor)
        return;
    ensurePolished();
    const QRect anchor(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    QScreen *screen = m_anchor->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();

    // Below the button unless only the room above holds the whole text.
    m_opensUpwards = false;
    fitInto(QWIDGETSIZE_MAX);
    if (available.isValid()) {
        const int below = available.bottom() - screenMargin - anchor.bottom();
        const int above = anchor.top() - screenMargin - available.top();
        m_opensUpwards = height() > below && (height() <= above || above > below);
        fitInto(m_opensUpwards ? above : below);
    }

    int x = anchor.center().x() - width() / 2;
    if (available.isValid())
        x = std::clamp(x, available.left() + screenMargin,
                       std::max(available.left() + screenMargin, available.right() - width() - screenMargin));
    const int y = m_opensUpwards ? anchor.top() - height() : anchor.bottom() + 1;
    move(x, y);
    m_scroll->verticalScrollBar()->setValue(0);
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
