// Start-up of Kestrune against its reference, a minimal Qt Widgets program in
// a binary of its own (Qt6::Widgets only), built the same way: the time from
// exec to the first painted window (Kestrune: the first frame of its main
// window, the splash) and the resident set once idle. Both programs are the
// executables next to this one; each round starts one of them, alternately,
// with the same fresh settings and data folders.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample
{
    double milliseconds = 0;
    double kilobytes = 0;
};

struct Program
{
    const char *name;
    QString path;
    std::vector<Sample> samples;
};

QProcessEnvironment childEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = home + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(path);
        environment.insert(QString::fromLatin1(name), path);
    }
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QProcessEnvironment environment;

Sample runOnce(const Program &program)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program.path, {});
    child.waitForFinished(30000);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

void startup(benchmark::State &state, Program *program)
{
    for (auto _ : state) {
        const Sample sample = runOnce(*program);
        if (sample.milliseconds <= 0) {
            state.SkipWithError("the program reported nothing");
            break;
        }
        state.SetIterationTime(sample.milliseconds / 1000.0);
        program->samples.push_back(sample);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<double> times(const Program &program)
{
    std::vector<double> values;
    for (const Sample &sample : program.samples)
        values.push_back(sample.milliseconds);
    return values;
}

std::vector<double> memory(const Program &program)
{
    std::vector<double> values;
    for (const Sample &sample : program.samples)
        values.push_back(sample.kilobytes / 1024.0);
    return values;
}

void summary(const Program &reference, const Program &kestrune)
{
    const std::vector<double> referenceTimes = times(reference);
    const std::vector<double> kestruneTimes = times(kestrune);
    if (referenceTimes.empty() || kestruneTimes.empty())
        return;
    const double referenceMedian = median(referenceTimes);
    const double kestruneMedian = median(kestruneTimes);
    const double referenceMin = *std::min_element(referenceTimes.begin(), referenceTimes.end());
    const double kestruneMin = *std::min_element(kestruneTimes.begin(), kestruneTimes.end());
    std::printf("\nexec to first painted window, %zu rounds each, alternating\n", kestruneTimes.size());
    std::printf("  reference (minimal Qt Widgets program): median %.1f ms, min %.1f ms, RSS %.1f MiB\n",
                referenceMedian, referenceMin, median(memory(reference)));
    std::printf("  Kestrune:                               median %.1f ms, min %.1f ms, RSS %.1f MiB\n",
                kestruneMedian, kestruneMin, median(memory(kestrune)));
    std::printf("  ratio Kestrune / reference: %.2fx (medians), %.2fx (minima); goal <= 1.5x\n",
                kestruneMedian / referenceMedian, kestruneMin / referenceMin);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    Program reference{"MinimalQtWidgets", folder + QStringLiteral("/minimal_widgets_program"), {}};
    Program kestrune{"Kestrune", folder + QStringLiteral("/kestrune_startup_probe"), {}};
    QTemporaryDir home;
    environment = childEnvironment(home.path());

    // Alternating rounds, so both programs see the same machine state.
    for (int round = 0; round < 3; ++round) {
        for (Program *program : {&reference, &kestrune}) {
            benchmark::RegisterBenchmark((std::string(program->name) + "/exec_to_first_paint").c_str(), startup,
                                         program)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary(reference, kestrune);
    return 0;
}
