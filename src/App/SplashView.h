#pragma once

#include "Core/Async/CancelToken.h"

#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

class Clock;

// The animated start screen over the main window: the mascot flies in,
// bounces, looks around and gets a pulsing Wi-Fi symbol, while the network
// items around it pop up; below stand the product name and the version.
class SplashView : public QWidget
{
    Q_OBJECT

public:
    explicit SplashView(Clock &clock, QWidget *parent = nullptr);
    ~SplashView() override;

    bool started() const { return m_startedAt.has_value(); }
    bool showNetwork() const { return m_networkShownAt.has_value(); }
    // Seconds since the splash was first shown, on its clock.
    double elapsedSeconds() const;

Q_SIGNALS:
    void firstFramePainted();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void revealNetwork();
    void paintNetwork(QPainter &painter, QPointF centre, double now);
    void paintMascot(QPainter &painter, QPointF centre, double now);
    void paintWifi(QPainter &painter, QRectF box, double now, double opacity);

    Clock &m_clock;
    CancelToken m_cancel;
    QTimer m_frames;
    QSvgRenderer m_icon;
    std::optional<std::chrono::milliseconds> m_startedAt;
    std::optional<std::chrono::milliseconds> m_networkShownAt;
    bool m_painted = false;
};
