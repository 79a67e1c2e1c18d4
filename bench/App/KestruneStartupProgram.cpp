// Kestrune as src/main.cpp starts it (the main window maximised), in a
// binary of its own linked like the program, that prints
// "<splash ns> <tab ns> <stall ms> <kB>": the moments, on the monotonic
// clock, of the first painted frame of the main window (the splash) and of
// the first paint of the shown tab's screen, the longest the event loop was
// away in between (the splash's frames wait as long), then the resident
// set after a second idle. The splash covers the tabs for its first
// seconds, so the tab's screen is painted into an image of its size as soon
// as it is there: the paint the window would show. With
// --quit-at-first-paint it ends right after that paint, for counting the
// instructions of the start alone (valgrind --tool=callgrind).
#include "App/KestruneApp.h"
#include "App/MainWindow.h"
#include "App/SplashView.h"
#include "Core/Async/Clock.h"
#include "StartupReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrune.svg")));

    KestruneApp kestrune(Clock::steady());
    kestrune.start();
    MainWindow *window = kestrune.mainWindow();
    qint64 splashAt = -1;
    qint64 tabAt = -1;
    qint64 longestGap = 0;
    const bool quitAtOnce = app.arguments().contains(QStringLiteral("--quit-at-first-paint"));

    // Every turn of the event loop, from the splash's frame on: how long the
    // loop was away, and whether the shown tab's screen has taken the place
    // of its stand-in.
    QElapsedTimer sinceTurn;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, &app, [&] {
        longestGap = qMax(longestGap, sinceTurn.nsecsElapsed());
        QWidget *shown = window->tabs()->currentWidget();
        // A plain QWidget stands in for a tab until its screen is built.
        if (tabAt < 0 && shown->metaObject() != &QWidget::staticMetaObject) {
            QImage image(shown->size() * shown->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(shown->devicePixelRatio());
            shown->render(&image);
            tabAt = StartupReport::monotonicNanoseconds();
            if (quitAtOnce) {
                // Nothing after the paint counts: no deferred work, no teardown.
                std::printf("%lld\n", tabAt);
                std::fflush(stdout);
                std::_Exit(0);
            }
            QTimer::singleShot(1000, &app, [&] {
                std::printf("%lld %lld %.2f %ld\n", splashAt, tabAt, double(longestGap) / 1e6,
                            StartupReport::residentKilobytes());
                std::fflush(stdout);
                std::_Exit(0);
            });
            QTimer::singleShot(200, &app, [&] { turns.stop(); });
        }
        sinceTurn.restart();
    });
    QObject::connect(window->splash(), &SplashView::firstFramePainted, &app, [&] {
        splashAt = StartupReport::monotonicNanoseconds();
        sinceTurn.start();
        turns.start();
    }, Qt::SingleShotConnection);
    return app.exec();
}
