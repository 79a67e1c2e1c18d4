#pragma once

#include <QList>
#include <QString>

// The mascot's animated values on the splash screen and the ten network
// items around it, as functions of the time since the splash appeared.
struct SplashMotion
{
    double x = -620;      // points to the right
    double y = -480;      // points downwards (negative is up)
    double spin = -360;   // degrees in the screen plane
    double scale = 0.05;  // uniform
    double squash = 1;    // vertical, anchored at the bottom edge
    double look = 0;      // degrees about the vertical axis
    double wifi = 0;      // opacity of the Wi-Fi symbol

    static SplashMotion at(double seconds);

    // The network items appear this long after the splash.
    static constexpr double networkDelay = 1.9;

    struct NetworkItem
    {
        QString symbol; // or empty for an address label
        QString label;
        double x;
        double y;
        double delay;
    };
    static const QList<NetworkItem> &networkItems();

    // Scale (and opacity) of a popping item, `seconds` after its delay: a
    // springy rise from 0 to 1 with a small overshoot.
    static double popScale(double seconds);
};
