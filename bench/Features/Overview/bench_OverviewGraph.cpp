// The network overview's graph and layout for made-up routers of 100, 1,000
// and 10,000 nodes (about 1.4 edges per node): building the graph from the
// thirteen menus, laying it out, and both together. There is no outside
// program doing this work: the figures are absolute times, the time per
// node, and how time grows beside the nodes and edges.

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
    qsizetype previousNodes = 0;
    qsizetype previousEdges = 0;
    for (const auto &[size, menus] : routers()) {
        const OverviewGraph graph = OverviewGraphBuilder::build(menus);
        const RunSpread both = RunSpread::microseconds(
            [&] {
                const OverviewGraph built = OverviewGraphBuilder::build(menus);
                benchmark::DoNotOptimize(OverviewLayout::layout(built).positions.size());
            },
            31);
        const qsizetype nodes = graph.nodes.size();
        const qsizetype edges = graph.edges.size();
        std::printf("  %6d nodes target: %lld nodes, %lld edges (%.2f per node): %.0f / %.0f / %.0f us, "
                    "%.2f us a node",
                    size, qlonglong(nodes), qlonglong(edges), double(edges) / double(nodes), both.minimum,
                    both.median, both.maximum, both.median / double(nodes));
        if (previous > 0)
            std::printf("; from the last: time %.1fx, nodes %.1fx, edges %.1fx", both.median / previous,
                        double(nodes) / double(previousNodes), double(edges) / double(previousEdges));
        std::printf("\n");
        previous = both.median;
        previousNodes = nodes;
        previousEdges = edges;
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
