// Kestrune as src/main.cpp starts it, in a binary of its own linked like the
// program, that prints "<ms> <kB>": the time from exec to the first painted
// frame of the main window (the splash), then the resident set after a
// second idle. The window is shown at the reference program's size. With
// --quit-at-first-paint it ends right after that frame, for counting the
// instructions of the start alone (valgrind --tool=callgrind).
#include "App/KestruneApp.h"
#include "App/MainWindow.h"
#include "App/SplashView.h"
#include "Core/Async/Clock.h"
#include "StartupReport.h"

#include <QApplication>
#include <QIcon>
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
    kestrune.start(false);
    double paintedAt = -1;
    const bool quitAtOnce = app.arguments().contains(QStringLiteral("--quit-at-first-paint"));
    QObject::connect(kestrune.mainWindow()->splash(), &SplashView::firstFramePainted, &app, [&] {
        paintedAt = StartupReport::millisecondsSinceExec();
        if (quitAtOnce) {
            // Nothing after the frame counts: no deferred work, no teardown.
            std::printf("%.2f\n", paintedAt);
            std::fflush(stdout);
            std::_Exit(0);
        }
        QTimer::singleShot(1000, &app, [&] {
            std::printf("%.2f %ld\n", paintedAt, StartupReport::residentKilobytes());
            std::fflush(stdout);
            app.quit();
        });
    }, Qt::SingleShotConnection);
    return app.exec();
}
