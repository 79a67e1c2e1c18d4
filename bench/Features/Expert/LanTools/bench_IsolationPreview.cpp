// The isolation tool for 30 marked networks (870 forward rules) on a router
// that holds 2,000 filter rules: 1,130 of the user's own, then the 870 of an
// earlier run, so that a second apply skips every rule. Timed: the plan
// (pendingCommands() after a change of the marks), the duplicate decision
// of every planned rule against the 2,000, and the whole second apply on a
// router in memory (one read of the filter, no writes). The plan is set
// beside a plain loop written here that makes the same commands (checked);
// the decision, which no outside program makes, is given in absolute time
// and in its growth from 15 to 30 networks (four times the rules).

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
#include <QElapsedTimer>

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int networkCount = 30;
constexpr int existingRuleCount = 2000;

QList<NetworkIsolationViewModel::InterfaceOption> rows;
QList<RouterOSCommand> plan;
RouterOSMenuItemList existing;
std::shared_ptr<FakeRouter> router;
std::unique_ptr<ConnectionService> service;

QList<NetworkIsolationViewModel::InterfaceOption> markedRows(int count = networkCount)
{
    QList<NetworkIsolationViewModel::InterfaceOption> options;
    for (int i = 1; i <= count; ++i)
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

// The plan written plainly: two forward drop rules for each pair of the
// marked networks, in row order.
QList<RouterOSCommand> plainPlan(const QList<NetworkIsolationViewModel::InterfaceOption> &marked)
{
    QList<RouterOSCommand> commands;
    commands.reserve(marked.size() * (marked.size() - 1));
    const auto drop = [](const QString &from, const QString &to) {
        return RouterOSCommand(QStringLiteral("/ip firewall filter"), RouterOSCommand::Operation::add(),
                               {{QStringLiteral("chain"), QStringLiteral("forward")},
                                {QStringLiteral("in-interface"), from},
                                {QStringLiteral("out-interface"), to},
                                {QStringLiteral("action"), QStringLiteral("drop")},
                                {QStringLiteral("comment"), QStringLiteral("Isolation %1 -> %2").arg(from, to)}},
                               QStringLiteral("Netzwerk \"%1\" von \"%2\" isolieren").arg(from, to));
    };
    for (qsizetype i = 0; i < marked.size(); ++i) {
        for (qsizetype j = i + 1; j < marked.size(); ++j) {
            commands << drop(marked.at(i).name, marked.at(j).name);
            commands << drop(marked.at(j).name, marked.at(i).name);
        }
    }
    return commands;
}

// As an apply decides: one lookup over the rules read, asked for each rule.
qsizetype decideAll(const QList<RouterOSCommand> &rules = plan, const RouterOSMenuItemList &known = existing)
{
    FirewallRuleLookup lookup(known);
    qsizetype duplicates = 0;
    for (const RouterOSCommand &command : rules) {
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
    // The plan, the program's and the plain loop's taking turns.
    std::vector<double> program, reference, ratios;
    for (int round = 0; round < 21; ++round) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(NetworkIsolationViewModel::planCommands(rows, {}));
        program.push_back(double(timer.nsecsElapsed()) / 1e3);
        timer.restart();
        benchmark::DoNotOptimize(plainPlan(rows));
        reference.push_back(double(timer.nsecsElapsed()) / 1e3);
        ratios.push_back(program.back() / reference.back());
    }
    const auto spread = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return RunSpread{values.front(), values[values.size() / 2], values.back()};
    };
    const RunSpread planned = spread(program);
    const RunSpread plainly = spread(reference);
    const RunSpread ratio = spread(ratios);
    const RunSpread decided = RunSpread::microseconds([] { benchmark::DoNotOptimize(decideAll()); }, 21);
    const RunSpread pairwise = RunSpread::microseconds([] { benchmark::DoNotOptimize(decideAllPairwise()); }, 5);
    const RunSpread applied = RunSpread::microseconds([] { benchmark::DoNotOptimize(secondApply()); }, 11);
    // Half the networks: a quarter of the rules, against the same 2,000.
    const QList<RouterOSCommand> halfPlan = NetworkIsolationViewModel::planCommands(markedRows(networkCount / 2), {});
    const RouterOSMenuItemList halfExisting = existingRules(halfPlan);
    const RunSpread decidedHalf =
        RunSpread::microseconds([&] { benchmark::DoNotOptimize(decideAll(halfPlan, halfExisting)); }, 21);
    std::printf("\n%d marked networks: %lld planned rules against %d existing, %lld of them found again\n",
                networkCount, qlonglong(plan.size()), existingRuleCount, qlonglong(decideAll()));
    std::printf("  plan (pendingCommands) min/median/max %.0f / %.0f / %.0f us; a plain loop making the same "
                "commands %.0f / %.0f / %.0f us; ratio per round %.2f / %.2f / %.2fx\n",
                planned.minimum, planned.median, planned.maximum, plainly.minimum, plainly.median, plainly.maximum,
                ratio.minimum, ratio.median, ratio.maximum);
    std::printf("  duplicate decision of every rule min/median/max %.0f / %.0f / %.0f us; with %d networks "
                "(%lld rules) %.0f us: time %.1fx for %.1fx the rules\n",
                decided.minimum, decided.median, decided.maximum, networkCount / 2, qlonglong(halfPlan.size()),
                decidedHalf.median, decided.median / decidedHalf.median,
                double(plan.size()) / double(halfPlan.size()));
    std::printf("  the same decision comparing every pair min/median/max %.0f / %.0f / %.0f us\n", pairwise.minimum,
                pairwise.median, pairwise.maximum);
    std::printf("  second apply on a router in memory (read of 2,000 rules, every rule skipped) min/median/max "
                "%.0f / %.0f / %.0f us\n",
                applied.minimum, applied.median, applied.maximum);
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
    if (plan != plainPlan(rows)) {
        std::fprintf(stderr, "the plain loop makes other commands than the plan\n");
        return 1;
    }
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
