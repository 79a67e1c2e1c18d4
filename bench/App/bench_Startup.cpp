// Start-up of Kestrune against a minimal Qt Widgets program built the same
// way: time from exec to the first painted main window (Kestrune: the splash
// shown) and resident memory once idle. Each round starts this program
// again as a child in one of the two roles, alternately.
#include "App/KestruneApp.h"
#include "App/MainWindow.h"
#include "App/SplashView.h"
#include "Core/Async/Clock.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr const char *roleFlag = "--startup-child=";

// Milliseconds since this process was started by exec, from /proc.
double millisecondsSinceExec()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22: starttime
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowTicks = (double(now.tv_sec) + double(now.tv_nsec) / 1e9) * double(sysconf(_SC_CLK_TCK));
    return (nowTicks - startTicks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Reports "<ms> <kB>" on standard output: the time of the first paint, then
// the memory after a second of idling.
int runChild(const QByteArray &role, int argc, char *argv[])
{
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    double paintedAt = -1;
    auto report = [&] {
        paintedAt = millisecondsSinceExec();
        QTimer::singleShot(1000, &app, [&] {
            std::printf("%.2f %ld\n", paintedAt, residentKilobytes());
            std::fflush(stdout);
            app.quit();
        });
    };
    std::unique_ptr<KestruneApp> kestrune;
    std::unique_ptr<QMainWindow> minimal;
    if (role == "kestrune") {
        kestrune = std::make_unique<KestruneApp>(Clock::steady());
        kestrune->start(false);
        QObject::connect(kestrune->mainWindow()->splash(), &SplashView::firstFramePainted, &app, report,
                         Qt::SingleShotConnection);
    } else {
        minimal = std::make_unique<QMainWindow>();
        auto *label = new QLabel(QStringLiteral("Kestrune"));
        minimal->setCentralWidget(label);
        minimal->resize(1100, 760);
        minimal->show();
        QTimer::singleShot(0, &app, [&] {
            label->repaint();
            report();
        });
    }
    return app.exec();
}

struct Sample
{
    double milliseconds = 0;
    double kilobytes = 0;
};

Sample runOnce(const char *role)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(roleFlag) + QLatin1String(role)});
    child.waitForFinished(30000);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

void startup(benchmark::State &state, const char *role)
{
    double kilobytes = 0;
    int rounds = 0;
    for (auto _ : state) {
        const Sample sample = runOnce(role);
        state.SetIterationTime(sample.milliseconds / 1000.0);
        kilobytes += sample.kilobytes;
        ++rounds;
    }
    state.counters["rss_MiB"] = rounds ? kilobytes / rounds / 1024.0 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], roleFlag, std::strlen(roleFlag)) == 0)
            return runChild(QByteArray(argv[i] + std::strlen(roleFlag)), 1, argv);
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QCoreApplication app(argc, argv);
    // Alternating rounds, so both programs see the same machine state.
    benchmark::RegisterBenchmark("MinimalQtWidgets/exec_to_first_paint", startup, "minimal")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Kestrune/exec_to_first_paint", startup, "kestrune")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("MinimalQtWidgets/exec_to_first_paint", startup, "minimal")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Kestrune/exec_to_first_paint", startup, "kestrune")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
