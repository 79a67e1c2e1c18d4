#include "Features/Connect/ReconnectBanner.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Style/TextTone.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

ReconnectBanner::ReconnectBanner(ConnectionService *connectionService, QWidget *parent)
    : QWidget(parent), m_connection(new ConnectionViewModel(connectionService, this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    m_spinner = new BusyIndicator(BusyIndicator::Size::small);
    TextTone::set(m_spinner, TextTone::warning);
    titleRow->addWidget(m_spinner, 0, Qt::AlignVCenter);
    m_title = new QLabel;
    TextTone::set(m_title, TextTone::warning);
    titleRow->addWidget(m_title, 1, Qt::AlignVCenter);
    outer->addLayout(titleRow);
    m_status = new QLabel;
    appFont(m_status, AppFontStyle::caption);
    TextTone::set(m_status, TextTone::warning);
    // A dimmer level of the banner's colour.
    auto *dimmer = new QGraphicsOpacityEffect(m_status);
    dimmer->setOpacity(0.75);
    m_status->setGraphicsEffect(dimmer);
    outer->addWidget(m_status);
    if (parent)
        parent->installEventFilter(this);

    connect(m_connection, &ConnectionViewModel::reconnectChanged, this, &ReconnectBanner::refresh);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        refresh();
    });
    refresh();
}

QString ReconnectBanner::statusText(int attempt, std::optional<int> secondsUntilNext, const QString &language)
{
    QString line = L10n::t(QStringLiteral("Versuch"), language) + QLatin1Char(' ') + QString::number(attempt);
    if (!secondsUntilNext)
        return line + QStringLiteral(" …");
    return line + QStringLiteral(" · ") + L10n::t(QStringLiteral("nächster in"), language) + QLatin1Char(' ')
           + QString::number(*secondsUntilNext) + QLatin1Char('s');
}

void ReconnectBanner::refresh()
{
    const bool reconnecting = m_connection->isReconnecting();
    if (reconnecting) {
        const QString language = AppPreferences::instance().language();
        m_title->setText(
            L10n::t(QStringLiteral("Verbindung unterbrochen — versuche automatisch, erneut zu verbinden…"), language));
        m_status->setText(statusText(m_connection->reconnectAttemptCount(),
                                     m_connection->secondsUntilNextReconnectAttempt(), language));
    }
    setVisible(reconnecting);
    if (reconnecting)
        place();
}

void ReconnectBanner::place()
{
    QWidget *area = parentWidget();
    if (!area)
        return;
    adjustSize();
    move((area->width() - width()) / 2, area->height() - height() - edgeMargin);
    raise();
}

bool ReconnectBanner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void ReconnectBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    // A translucent plate of the window colour, lifted by a hairline.
    QColor plate = palette().color(QPalette::Window);
    plate.setAlphaF(0.92);
    painter.fillPath(path, plate);
    QColor edge = palette().color(QPalette::Mid);
    edge.setAlphaF(0.5);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(path);
}
