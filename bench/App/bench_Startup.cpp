// Start-up of Kestrune against its reference, a minimal Qt Widgets program in
// a binary of its own (Qt6::Widgets only) with a tab of comparable widgets,
// built the same way, both maximised on a screen of 1920 x 1080 (the
// offscreen platform unless QT_QPA_PLATFORM says otherwise): the time from
// starting the process to the first paint of the shown tab (for Kestrune
// also to the first frame, its splash, and the longest the event loop was
// away in between) and the resident set once idle. Both programs are the
// executables next to this one; the rounds alternate between them, with the
// same fresh settings and data folders. KESTRUNE_BENCH_ROUNDS sets the
// number of rounds.
#include "App/StartupReport.h"

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample
{
    double firstFrame = 0; // milliseconds after the start
    double tab = 0;
    double stall = 0;
    double kilobytes = 0;
};

struct Program
{
    const char *name;
    QString path;
    std::vector<Sample> samples;
};

QProcessEnvironment environment;

void prepareEnvironment(const QString &home)
{
    environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = home + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(path);
        environment.insert(QString::fromLatin1(name), path);
    }
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        const QString screens = home + QStringLiteral("/screens.json");
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
    }
}

Sample runOnce(const Program &program)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = StartupReport::monotonicNanoseconds();
    child.start(program.path, {});
    child.waitForFinished(30000);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    const auto after = [started](const QByteArray &moment) { return double(moment.toLongLong() - started) / 1e6; };
    if (parts.size() == 2) // the reference: its tab is its first frame
        return {after(parts[0]), after(parts[0]), 0, parts[1].toDouble()};
    if (parts.size() == 4)
        return {after(parts[0]), after(parts[1]), parts[2].toDouble(), parts[3].toDouble()};
    return {};
}

void startup(benchmark::State &state, Program *program)
{
    for (auto _ : state) {
        const Sample sample = runOnce(*program);
        if (sample.tab <= 0) {
            state.SkipWithError("the program reported nothing");
            break;
        }
        state.SetIterationTime(sample.tab / 1000.0);
        program->samples.push_back(sample);
    }
}



template<typename Field>
std::vector<double> values(const Program &program, Field field)
{
    std::vector<double> result;
    for (const Sample &sample : program.samples)
        result.push_back(field(sample));
    return result;
}

void summary(const Program &reference, const Program &kestrune)
{
    if (reference.samples.empty() || kestrune.samples.empty())
        return;
    std::vector<double> ratios;
    for (size_t index = 0; index < std::min(reference.samples.size(), kestrune.samples.size()); ++index)
        ratios.push_back(kestrune.samples[index].tab / reference.samples[index].tab);
    std::printf("\nstart of the process to the first paint of the shown tab, maximised on 1920 x 1080, "
                "%zu runs each, alternating\n", kestrune.samples.size());
    RunSpread::print("reference (minimal Qt Widgets program)", values(reference, [](const Sample &s) { return s.tab; }), "ms");
    RunSpread::print("Kestrune, first frame (the splash)", values(kestrune, [](const Sample &s) { return s.firstFrame; }), "ms");
    RunSpread::print("Kestrune, shown tab painted", values(kestrune, [](const Sample &s) { return s.tab; }), "ms");
    RunSpread::print("Kestrune, event loop away at most (after the splash)", values(kestrune, [](const Sample &s) { return s.stall; }), "ms");
    RunSpread::print("ratio Kestrune / reference, per pair (goal at most 1.5)", ratios, "x");
    std::printf("  ratio of the medians: %.2fx\n",
                RunSpread::of(values(kestrune, [](const Sample &s) { return s.tab; })).median
                    / RunSpread::of(values(reference, [](const Sample &s) { return s.tab; })).median);
    RunSpread::print("resident set, reference", values(reference, [](const Sample &s) { return s.kilobytes / 1024; }), "MiB");
    RunSpread::print("resident set, Kestrune", values(kestrune, [](const Sample &s) { return s.kilobytes / 1024; }), "MiB");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    Program reference{"MinimalQtWidgets", folder + QStringLiteral("/minimal_widgets_program"), {}};
    Program kestrune{"Kestrune", folder + QStringLiteral("/kestrune_startup_probe"), {}};
    QTemporaryDir home;
    prepareEnvironment(home.path());
    const int rounds = qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS")
                           : 10;

    // Alternating rounds, so both programs see the same machine state.
    for (int round = 1; round <= rounds; ++round) {
        for (Program *program : {&reference, &kestrune}) {
            const std::string name = std::string(program->name) + "/start_to_shown_tab, round " + std::to_string(round);
            benchmark::RegisterBenchmark(name.c_str(), startup, program)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary(reference, kestrune);
    return 0;
}
