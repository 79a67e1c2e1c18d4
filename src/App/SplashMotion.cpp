#include "App/SplashMotion.h"

#include <cmath>
#include <numbers>

namespace {

enum class Curve { cubic, linear, spring };

struct Keyframe
{
    Curve curve;
    double target;
    double duration;
};

double smooth(double p) { return p * p * (3 - 2 * p); }

// A damped spring from 0 to 1 of the given period and bounce.
double spring(double t, double period, double bounce)
{
    const double damping = 1.0 - bounce;
    const double omega = 2 * std::numbers::pi / period;
    const double damped = omega * std::sqrt(1 - damping * damping);
    const double decay = std::exp(-damping * omega * t);
    return 1 - decay * (std::cos(damped * t) + damping * omega / damped * std::sin(damped * t));
}

double track(double initial, const QList<Keyframe> &frames, double t)
{
    double from = initial;
    double start = 0;
    for (const Keyframe &frame : frames) {
        if (t < start + frame.duration) {
            const double p = std::clamp((t - start) / frame.duration, 0.0, 1.0);
            double eased = p;
            if (frame.curve == Curve::cubic)
                eased = smooth(p);
            else if (frame.curve == Curve::spring)
                eased = spring(t - start, 0.5, 0.3);
            return from + (frame.target - from) * eased;
        }
        from = frame.target;
        start += frame.duration;
    }
    return from;
}

} // namespace

SplashMotion SplashMotion::at(double seconds)
{
    const double t = std::max(0.0, seconds);
    SplashMotion m;
    m.x = track(-620, {{Curve::cubic, 0, 0.8}}, t);
    m.spin = track(-360, {{Curve::cubic, 0, 0.8}}, t);
    m.scale = track(0.05, {{Curve::cubic, 1.3, 0.7}, {Curve::spring, 1.0, 0.4}}, t);
    m.y = track(-480, {{Curve::cubic, 0, 0.8}, {Curve::cubic, -70, 0.25}, {Curve::cubic, 0, 0.25},
                       {Curve::cubic, -28, 0.18}, {Curve::cubic, 0, 0.18}}, t);
    m.squash = track(1, {{Curve::linear, 1.0, 0.75}, {Curve::linear, 0.8, 0.05},
                         {Curve::linear, 1.0, 0.15}, {Curve::linear, 1.0, 0.3},
                         {Curve::linear, 0.86, 0.05}, {Curve::linear, 1.0, 0.12},
                         {Curve::linear, 1.0, 0.17}, {Curve::linear, 0.93, 0.05},
                         {Curve::linear, 1.0, 0.1}}, t);
    m.look = track(0, {{Curve::linear, 0, 2.0}, {Curve::cubic, 40, 0.35}, {Curve::linear, 40, 0.6},
                       {Curve::cubic, -40, 0.6}, {Curve::linear, -40, 0.6}, {Curve::cubic, 0, 0.4}}, t);
    m.wifi = track(0, {{Curve::linear, 0, 1.9}, {Curve::linear, 1, 0.3}}, t);
    return m;
}

const QList<SplashMotion::NetworkItem> &SplashMotion::networkItems()
{
    static const QList<NetworkItem> items{
        {QStringLiteral("wifi.router"), {}, -270, -40, 0},
        {QStringLiteral("desktopcomputer"), {}, 270, -60, 0.35},
        {QStringLiteral("laptopcomputer"), {}, -230, 130, 0.7},
        {QStringLiteral("iphone"), {}, 240, 130, 1.0},
        {QStringLiteral("server.rack"), {}, -130, -170, 1.3},
        {QStringLiteral("network"), {}, 140, -170, 1.6},
        {{}, QStringLiteral("192.168.88.1"), -380, 50, 0.2},
        {{}, QStringLiteral("192.168.88.254"), 390, 40, 0.55},
        {{}, QStringLiteral("10.0.0.1"), -360, -130, 0.9},
        {{}, QStringLiteral("fe80::1"), 370, -140, 1.2},
    };
    return items;
}

double SplashMotion::popScale(double seconds)
{
    if (seconds <= 0)
        return 0;
    return spring(seconds, 0.4, 0.5);
}
