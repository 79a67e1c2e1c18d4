// parseGenericItems on terse listings as RouterOS prints them: ids, flag
// columns, values with blanks and quotes, CR LF line ends; 10,000, 100,000
// and 1,000,000 lines. Prints MB/s (of the UTF-8 text) per size against the
// goal of 150 MB/s, and beside it one vectorised pass over the same text
// (counting its line feeds), the least any reader of it costs.
#include "Core/Networking/RouterOSCliParser.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr double goalMegabytesPerSecond = 150;

// About 130 bytes a line: 100,000 lines make some 13 MB.
QString terseListing(int lines)
{
    QString text;
    text.reserve(qsizetype(lines) * 135);
    for (int i = 0; i < lines; ++i) {
        text += QStringLiteral("*%1 %2 chain=forward action=accept src-address=192.168.%3.0/24 in-interface=bridge lan "
                               "comment=LAN side \"main\" = primary %4\r\n")
                    .arg(QString::number(i, 16).toUpper(), i % 7 == 0 ? QStringLiteral("X") : QStringLiteral(" "),
                         QString::number(i % 250), QString::number(i));
    }
    return text;
}

const QString &listing(int lines)
{
    static std::map<int, QString> listings;
    auto found = listings.find(lines);
    if (found == listings.end())
        found = listings.emplace(lines, terseListing(lines)).first;
    return found->second;
}

struct Figures
{
    double megabytes = 0;
    std::vector<double> parseSeconds;
    std::vector<double> freeSeconds;
    std::vector<double> scanSeconds;
};
std::map<int, Figures> figures;

void parse(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QString &text = listing(lines);
    Figures &figure = figures[lines];
    figure.megabytes = double(text.toUtf8().size()) / 1e6;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto items = RouterOSCliParser::parseGenericItems(text);
        benchmark::DoNotOptimize(items);
        figure.parseSeconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        timer.restart();
        items = RouterOSMenuItemList();
        figure.freeSeconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["MB/s"] = benchmark::Counter(figure.megabytes, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = figure.megabytes;
}

void scan(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QStringView text = listing(lines);
    Figures &figure = figures[lines];
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qsizetype count = 0;
        for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
            ++count;
        benchmark::DoNotOptimize(count);
        figure.scanSeconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void summary()
{
    std::printf("\nparseGenericItems, medians of the runs above\n");
    std::printf("%10s %8s %12s %10s %8s %12s %14s\n", "lines", "MB", "parse MB/s", "goal MB/s", "ratio",
                "free ms", "one pass MB/s");
    for (const auto &[lines, figure] : figures) {
        const double rate = figure.megabytes / median(figure.parseSeconds);
        const double scanRate = figure.scanSeconds.empty() ? 0 : figure.megabytes / median(figure.scanSeconds);
        std::printf("%10d %8.1f %12.1f %10.0f %7.2fx %12.2f %14.0f\n", lines, figure.megabytes, rate,
                    goalMegabytesPerSecond, rate / goalMegabytesPerSecond, median(figure.freeSeconds) * 1e3,
                    scanRate);
    }
}

} // namespace

BENCHMARK(parse)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(scan)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    return 0;
}
