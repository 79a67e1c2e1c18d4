// The reference of the start-up benchmark: a minimal Qt Widgets program in a
// binary of its own, linked with Qt6::Widgets only and built like Kestrune.
// It shows a main window with one label, and prints "<ms> <kB>": the time
// from exec to its first paint, then the resident set after a second idle
// (with --quit-at-first-paint right after that paint, for callgrind).
#include "StartupReport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class PaintedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    double paintedAt = -1;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (paintedAt >= 0)
            return;
        paintedAt = StartupReport::millisecondsSinceExec();
        if (qApp->arguments().contains(QStringLiteral("--quit-at-first-paint"))) {
            // Nothing after the frame counts: no deferred work, no teardown.
            std::printf("%.2f\n", paintedAt);
            std::fflush(stdout);
            std::_Exit(0);
        }
        QTimer::singleShot(1000, qApp, [this] {
            std::printf("%.2f %ld\n", paintedAt, StartupReport::residentKilobytes());
            std::fflush(stdout);
            qApp->quit();
        });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QMainWindow window;
    window.setCentralWidget(new PaintedLabel(QStringLiteral("Kestrune")));
    window.resize(1100, 760);
    window.show();
    return app.exec();
}
