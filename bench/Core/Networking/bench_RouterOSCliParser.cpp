// parseGenericItems on terse listings as RouterOS prints them: ids, flag
// columns, values with blanks and quotes, CR LF line ends. Prints MB/s per
// size; the complexity fit shows whether the time grows linearly.
#include "Core/Networking/RouterOSCliParser.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// About 120 bytes a line: 100,000 lines make some 12 MB.
QString terseListing(int lines)
{
    QString text;
    text.reserve(lines * 125);
    for (int i = 0; i < lines; ++i) {
        text += QStringLiteral("*%1 %2 chain=forward action=accept src-address=192.168.%3.0/24 in-interface=bridge lan "
                               "comment=LAN side \"main\" = primary %4\r\n")
                    .arg(QString::number(i, 16).toUpper(), i % 7 == 0 ? QStringLiteral("X") : QStringLiteral(" "),
                         QString::number(i % 250), QString::number(i));
    }
    return text;
}

// The parse alone (the result is freed outside the timing) and the parse
// with freeing the result, as a caller that drops the list pays it.
void parse(benchmark::State &state, bool timeFreeing)
{
    const QString text = terseListing(int(state.range(0)));
    const qint64 bytes = text.toUtf8().size();
    for (auto _ : state) {
        auto items = RouterOSCliParser::parseGenericItems(text);
        benchmark::DoNotOptimize(items);
        if (!timeFreeing)
            state.PauseTiming();
        items = {};
        if (!timeFreeing)
            state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["MB/s"] = benchmark::Counter(double(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = double(bytes) / 1e6;
}

void parseGenericItems(benchmark::State &state) { parse(state, false); }
void parseGenericItemsAndFree(benchmark::State &state) { parse(state, true); }

} // namespace

BENCHMARK(parseGenericItems)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(parseGenericItemsAndFree)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
