// The isolation tool for 30 marked networks (870 forward rules) on a router
// that holds 2,000 filter rules: 1,130 of the user's own, then the 870 of an
// earlier run, so that a second apply skips every rule. Timed: the plan
// (pendingCommands() after a change of the marks), the duplicate decision
// of every planned rule against the 2,000, and the whole second apply on a
// router in memory (one read of the filter, no writes). The reference is
// rendering every planned command's line once, which the preview list does
// anyway.

#include "Core/Async/ManualClock.h"
#include "Core/Models/FirewallRuleLookup.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/TolerantWrites.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/FakeRouter.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int networkCount = 30;
constexpr int existingRuleCount = 2000;

QList<NetworkIsolationViewModel::InterfaceOption> rows;
QList<RouterOSCommand> plan;
RouterOSMenuItemList existing;
std::shared_ptr<FakeRouter> router;
std::unique_ptr<ConnectionService> service;

QList<NetworkIsolationViewModel::InterfaceOption> markedRows()
{
    QList<NetworkIsolationViewModel::InterfaceOption> options;
    for (int i = 1; i <= networkCount; ++i)
        options.append({QStringLiteral("vlan%1").arg(100 + i), true});
    return options;
}

// The user's rules first, on ports and chains of their own, then the rules
// the tool wrote before, as the router lists them back.
RouterOSMenuItemList existingRules(const QList<RouterOSCommand> &written)
{
    RouterOSMenuItemList items;
    const int own = existingRuleCount - int(written.size());
    const QStringList chains{QStringLiteral("forward"), QStringLiteral("input"), QStringLiteral("output")};
    const QStringList actions{QStringLiteral("accept"), QStringLiteral("drop"), QStringLiteral("reject")};
    for (int i = 0; i < own; ++i) {
        QMap<QString, QString> fields{{QStringLiteral("chain"), chains.at(i % 3)},
                                      {QStringLiteral("action"), actions.at((i / 3) % 3)},
                                      {QStringLiteral("in-interface"), QStringLiteral("ether%1").arg(i % 24 + 1)},
                                      {QStringLiteral("out-interface"), QStringLiteral("vlan%1").arg(101 + i % networkCount)},
                                      {QStringLiteral("protocol"), QStringLiteral("tcp")},
                                      {QStringLiteral("dst-port"), QString::number(1000 + i)},
                                      {QStringLiteral("comment"), QStringLiteral("user rule %1").arg(i)},
                                      {QStringLiteral("disabled"), QStringLiteral("false")}};
        items.append(RouterOSMenuItem{QStringLiteral("*%1").arg(items.size() + 1), fields});
    }
    for (const RouterOSCommand &command : written) {
        QMap<QString, QString> fields = command.arguments();
        fields.insert(QStringLiteral("disabled"), QStringLiteral("false"));
        fields.insert(QStringLiteral("bytes"), QStringLiteral("0"));
        items.append(RouterOSMenuItem{QStringLiteral("*%1").arg(items.size() + 1), fields});
    }
    return items;
}

// As an apply decides: one lookup over the rules read, asked for each rule.
qsizetype decideAll()
{
    FirewallRuleLookup lookup(existing);
    qsizetype duplicates = 0;
    for (const RouterOSCommand &command : std::as_const(plan)) {
        if (command.menuPath() == TolerantWrites::firewallFilterMenuPath && lookup.contains(command))
            ++duplicates;
    }
    return duplicates;
}

// Every rule compared with every existing one, as the single-rule check does.
qsizetype decideAllPairwise()
{
    qsizetype duplicates = 0;
    for (const RouterOSCommand &command : std::as_const(plan)) {
        if (command.menuPath() == TolerantWrites::firewallFilterMenuPath
            && std::any_of(existing.cbegin(), existing.cend(), [&command](const RouterOSMenuItem &rule) {
                   return FirewallRuleLookup::isSameRule(command, rule);
               }))
            ++duplicates;
    }
    return duplicates;
}

qsizetype secondApply()
{
    TolerantWrites writes(*service);
    return awaitValue(writes.applyFilterCommandsSkippingDuplicates(plan)).size();
}

void BM_PendingCommands(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(NetworkIsolationViewModel::planCommands(rows, {}).size());
}
BENCHMARK(BM_PendingCommands)->Unit(benchmark::kMicrosecond);

void BM_DuplicateDecision(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decideAll());
}
BENCHMARK(BM_DuplicateDecision)->Unit(benchmark::kMicrosecond);

void BM_SecondApply(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(secondApply());
}
BENCHMARK(BM_SecondApply)->Unit(benchmark::kMillisecond);

void summary()
{
    const RunSpread planned = RunSpread::microseconds([] { benchmark::DoNotOptimize(NetworkIsolationViewModel::planCommands(rows, {})); }, 21);
    const RunSpread decided = RunSpread::microseconds([] { benchmark::DoNotOptimize(decideAll()); }, 21);
    const RunSpread pairwise = RunSpread::microseconds([] { benchmark::DoNotOptimize(decideAllPairwise()); }, 5);
    const RunSpread applied = RunSpread::microseconds([] { benchmark::DoNotOptimize(secondApply()); }, 11);
    const RunSpread rendered = RunSpread::microseconds(
        [] {
            qsizetype length = 0;
            for (const RouterOSCommand &command : std::as_const(plan))
                length += command.cliLine().size();
            benchmark::DoNotOptimize(length);
        },
        21);
    const double preview = planned.median + decided.median;
    std::printf("\n%d marked networks: %lld planned rules against %d existing, %lld of them found again\n",
                networkCount, qlonglong(plan.size()), existingRuleCount, qlonglong(decideAll()));
    std::printf("  plan (pendingCommands) min/median/max %.0f / %.0f / %.0f us\n", planned.minimum, planned.median,
                planned.maximum);
    std::printf("  duplicate decision of every rule min/median/max %.0f / %.0f / %.0f us\n", decided.minimum,
                decided.median, decided.maximum);
    std::printf("  the same decision comparing every pair min/median/max %.0f / %.0f / %.0f us (%.0fx the lookup)\n",
                pairwise.minimum, pairwise.median, pairwise.maximum, pairwise.median / decided.median);
    std::printf("  plan + decision %.0f us; reference: rendering every command line once %.0f us; ratio %.2fx\n",
                preview, rendered.median, preview / rendered.median);
    std::printf("  second apply on a router in memory (read of 2,000 rules, every rule skipped) min/median/max "
                "%.0f / %.0f / %.0f us; ratio to the reference %.2fx\n",
                applied.minimum, applied.median, applied.maximum, applied.median / rendered.median);
}

} // namespace

int main(int argc, char **argv)
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));

    rows = markedRows();
    plan = NetworkIsolationViewModel::planCommands(rows, {});
    existing = existingRules(plan);

    ManualClock clock;
    FakeApplicationActivity activity;
    router = std::make_shared<FakeRouter>();
    router->menus.insert(QString(TolerantWrites::firewallFilterMenuPath), existing);
    service = testConnectionService(clock, activity, router, router);
    awaitValue(service->connect(RouterOSCredentials{QStringLiteral("127.0.0.1"), QStringLiteral("admin"),
                                                    QStringLiteral("pw"), 443, 22},
                                factoryOf(router), factoryOf(router)));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();
    awaitValue(service->disconnect());
    service.reset();
    router.reset();
    return 0;
}
