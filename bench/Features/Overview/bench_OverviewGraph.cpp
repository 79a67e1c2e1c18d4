// The network overview's graph and layout for made-up routers of 100, 1,000
// and 10,000 nodes (about 1.4 edges per node): building the graph from the
// thirteen menus, laying it out, and both together. The reference is
// linear growth: ten times the nodes should cost about ten times as much.

#include "Features/Overview/OverviewGraphBuilder.h"
#include "Features/Overview/OverviewLayout.h"
#include "support/SyntheticOverviewMenus.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

const std::map<int, OverviewMenus> &routers()
{
    static const std::map<int, OverviewMenus> menus{
        {100, syntheticOverviewMenus(100)}, {1000, syntheticOverviewMenus(1000)}, {10000, syntheticOverviewMenus(10000)}};
    return menus;
}

void BM_BuildGraph(benchmark::State &state)
{
    const OverviewMenus &menus = routers().at(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(OverviewGraphBuilder::build(menus).nodes.size());
}
BENCHMARK(BM_BuildGraph)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Layout(benchmark::State &state)
{
    const OverviewGraph graph = OverviewGraphBuilder::build(routers().at(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(OverviewLayout::layout(graph).positions.size());
}
BENCHMARK(BM_Layout)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void summary()
{
    std::printf("\nbuildGraph + layout, 31 runs each (min / median / max):\n");
    double previous = 0;
    int previousSize = 0;
    for (const auto &[size, menus] : routers()) {
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        const RunSpread both = RunSpread::microseconds(
            [&] {
                const OverviewGraph built = OverviewGraphBuilder::build(menus);
                benchmark::DoNotOptimize(OverviewLayout::layout(built).positions.size());
            },
            31);
        std::printf("  %6d nodes target: %lld nodes, %lld edges (%.2f per node): %.0f / %.0f / %.0f us",
                    size, qlonglong(graph.nodes.size()), qlonglong(graph.edges.size()),
                    double(graph.edges.size()) / double(graph.nodes.size()), both.minimum, both.median,
                    both.maximum);
        if (previous > 0)
            std::printf("; growth from %d: %.1fx (reference: linear %.0fx; ratio %.2f)", previousSize,
                        both.median / previous, double(size) / previousSize,
                        (both.median / previous) / (double(size) / previousSize));
        std::printf("\n");
        previous = both.median;
        previousSize = size;
    }
}

} // namespace

int main(int argc, char **argv)
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();
    return 0;
}
