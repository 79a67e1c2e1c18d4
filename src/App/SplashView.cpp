#include "App/SplashView.h"

#include "App/SplashMotion.h"
#include "Core/Async/Clock.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/SymbolIcon.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace {

constexpr double wifiSize = 48;
constexpr double iconSize = 160;
constexpr double mascotHeight = wifiSize + 8 + iconSize;

QCoro::Task<void> revealAfterDelay(QPointer<SplashView> view, Clock &clock, CancelToken token,
                                   std::function<void()> reveal)
{
    co_await clock.sleep(std::chrono::milliseconds(int(SplashMotion::networkDelay * 1000)), token);
    // Shown at once when the wait was cut short, as long as the view is there.
    if (view)
        reveal();
}

QFont nameFont()
{
    QFont font = QFont();
    font.setPixelSize(28);
    font.setBold(true);
    return font;
}

} // namespace

SplashView::SplashView(Clock &clock, QWidget *parent)
    : QWidget(parent), m_clock(clock), m_icon(QStringLiteral(":/icons/kestrune.svg"))
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

SplashView::~SplashView() { m_cancel.cancel(); }

double SplashView::elapsedSeconds() const
{
    if (!m_startedAt)
        return 0;
    return double((m_clock.now() - *m_startedAt).count()) / 1000.0;
}

void SplashView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_startedAt)
        return;
    m_startedAt = m_clock.now();
    m_frames.start();
    revealAfterDelay(this, m_clock, m_cancel, [this] { revealNetwork(); });
}

void SplashView::revealNetwork()
{
    if (!m_networkShownAt)
        m_networkShownAt = m_clock.now();
    update();
}

void SplashView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background is one plain fill; smoothing it would send the whole
    // window through the path rasteriser.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const double now = elapsedSeconds();
    const QFontMetrics nameMetrics(nameFont());
    const QFontMetrics versionMetrics(font());
    const double total = mascotHeight + 16 + nameMetrics.height() + 16 + versionMetrics.height();
    const double top = (height() - total) / 2;
    const QPointF centre(width() / 2.0, top + mascotHeight / 2);

    paintNetwork(painter, centre, now);
    paintMascot(painter, centre, now);

    const double nameTop = top + mascotHeight + 16;
    painter.setFont(nameFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(0, nameTop, width(), nameMetrics.height()), Qt::AlignCenter,
                     QStringLiteral("Kestrune"));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(QRectF(0, nameTop + nameMetrics.height() + 16, width(), versionMetrics.height()),
                     Qt::AlignCenter, QCoreApplication::applicationVersion());

    if (!m_painted) {
        m_painted = true;
        Q_EMIT firstFramePainted();
    }
}

void SplashView::paintNetwork(QPainter &painter, QPointF centre, double now)
{
    if (!m_networkShownAt)
        return;
    const double shownFor = double((m_clock.now() - *m_networkShownAt).count()) / 1000.0;
    Q_UNUSED(now);
    const QColor teal = NamedColor::teal.resolved(AppPalette::isDark(palette()));
    QFont label = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    label.setPixelSize(15);
    label.setWeight(QFont::DemiBold);
    for (const SplashMotion::NetworkItem &item : SplashMotion::networkItems()) {
        const double scale = SplashMotion::popScale(shownFor - item.delay);
        if (scale <= 0.001)
            continue;
        painter.save();
        painter.translate(centre + QPointF(item.x, item.y));
        painter.scale(scale, scale);
        painter.setOpacity(std::clamp(scale, 0.0, 1.0));
        if (!item.symbol.isEmpty()) {
            const QPixmap pixmap = SymbolIcon::pixmap(item.symbol, QSize(34, 34), teal,
                                                      devicePixelRatioF() * 2);
            painter.drawPixmap(QRectF(-17, -17, 34, 34), pixmap, pixmap.rect());
        } else {
            painter.setFont(label);
            painter.setPen(teal);
            painter.drawText(QRectF(-100, -12, 200, 24), Qt::AlignCenter, item.label);
        }
        painter.restore();
    }
}

void SplashView::paintMascot(QPainter &painter, QPointF centre, double now)
{
    const SplashMotion motion = SplashMotion::at(now);
    painter.save();
    painter.translate(centre + QPointF(motion.x, motion.y));
    painter.rotate(motion.spin);
    // A turn about the vertical axis makes the transform a perspective one,
    // which the painter draws far more slowly, even for no turn at all.
    if (motion.look != 0) {
        QTransform look;
        look.rotate(motion.look, Qt::YAxis);
        painter.setTransform(look, true);
    }
    painter.scale(motion.scale, motion.scale);
    // Squash towards the bottom edge, as a landing does.
    painter.translate(0, mascotHeight / 2);
    painter.scale(1, motion.squash);
    painter.translate(0, -mascotHeight / 2);

    const double top = -mascotHeight / 2;
    paintWifi(painter, QRectF(-wifiSize / 2, top, wifiSize, wifiSize), now, motion.wifi);
    const QRectF iconBox(-iconSize / 2, top + wifiSize + 8, iconSize, iconSize);
    if (m_icon.isValid()) {
        m_icon.render(&painter, iconBox);
    } else {
        painter.setBrush(NamedColor::teal.resolved(false));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(iconBox, 36, 36);
    }
    painter.restore();
}

void SplashView::paintWifi(QPainter &painter, QRectF box, double now, double opacity)
{
    if (opacity <= 0.001)
        return;
    const QColor teal = NamedColor::teal.resolved(AppPalette::isDark(palette()));
    // The arcs light up one after another and back, without end.
    const double cycle = 2.4;
    const double phase = std::fmod(now, cycle) / cycle;
    const double wave = phase < 0.5 ? phase * 2 : 2 - phase * 2;
    const int lit = std::clamp(int(wave * 4), 0, 3);

    painter.save();
    painter.setOpacity(opacity);
    const QPointF base(box.center().x(), box.bottom() - 6);
    QColor dim = teal;
    dim.setAlphaF(0.3f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(teal);
    painter.drawEllipse(base, 4.5, 4.5);
    for (int arc = 1; arc <= 3; ++arc) {
        const double radius = 6 + arc * 11.5;
        QPen pen(arc <= lit ? teal : dim, 6.5, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(base.x() - radius, base.y() - radius, radius * 2, radius * 2),
                        45 * 16, 90 * 16);
    }
    painter.restore();
}
