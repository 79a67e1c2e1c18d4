// The setup wizard's plan for 8 LANs and 16 VLANs, every one isolated (over
// 550 isolation rules): once after a change of the answers, and as a read
// without a change (the plan is built once per change). The reference is
// rendering every planned command's line once, which the review's list
// does anyway.

#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Wizard/Steps/Setup/SetupViewModel.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::unique_ptr<ConnectionService> service;
std::unique_ptr<SetupViewModel> model;

void fill(SetupViewModel &wizard)
{
    wizard.setMode(SetupMode::expert);
    wizard.goNext();
    for (int i = 0; i < 7; ++i)
        wizard.addLan();
    int third = 10;
    for (LanDhcpConfig lan : wizard.lanConfigs()) {
        const QString net = QStringLiteral("192.168.%1.").arg(third++);
        lan.interfaceName = QStringLiteral("ether%1").arg(third);
        lan.routerAddress = net + QStringLiteral("1/24");
        lan.networkAddress = net + QStringLiteral("0/24");
        lan.poolRangeStart = net + QStringLiteral("10");
        lan.poolRangeEnd = net + QStringLiteral("200");
        lan.isolated = true;
        wizard.updateLan(lan);
    }
    wizard.setVlanSectionEnabled(true);
    for (int i = 0; i < 16; ++i)
        wizard.addVlan();
    QList<VlanEntry> vlans = wizard.vlans();
    for (VlanEntry &vlan : vlans) {
        const QString net = QStringLiteral("10.%1.0.").arg(vlan.vlanID);
        vlan.routerAddress = net + QStringLiteral("1/24");
        vlan.networkAddress = net + QStringLiteral("0/24");
        vlan.poolRangeStart = net + QStringLiteral("10");
        vlan.poolRangeEnd = net + QStringLiteral("200");
        vlan.isolated = true;
    }
    wizard.setVlans(vlans);
    wizard.setFirewallSectionEnabled(true);
}

// A change the plan must follow, then the plan.
void BM_PlanAfterChange(benchmark::State &state)
{
    bool flip = false;
    for (auto _ : state) {
        WanConfig wan = model->wanConfig();
        wan.interfaceName = (flip = !flip) ? QStringLiteral("ether1") : QStringLiteral("sfp1");
        model->setWanConfig(wan);
        benchmark::DoNotOptimize(model->plannedCommands().size());
    }
}
BENCHMARK(BM_PlanAfterChange)->Unit(benchmark::kMicrosecond);

void BM_PlanRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(model->plannedCommands().size());
}
BENCHMARK(BM_PlanRead)->Unit(benchmark::kNanosecond);

void summary()
{
    const QList<RouterOSCommand> plan = model->plannedCommands();
    const auto isolation = std::count_if(plan.cbegin(), plan.cend(), [](const RouterOSCommand &command) {
        return command.arguments().value(QStringLiteral("comment")).startsWith(QLatin1String("Isolation "));
    });
    bool flip = false;
    const double build = RunSpread::microseconds(
        [&] {
            WanConfig wan = model->wanConfig();
            wan.interfaceName = (flip = !flip) ? QStringLiteral("ether1") : QStringLiteral("sfp1");
            model->setWanConfig(wan);
            benchmark::DoNotOptimize(model->plannedCommands().size());
        },
        51).median;
    const double render = RunSpread::microseconds(
        [&] {
            qsizetype length = 0;
            for (const RouterOSCommand &command : model->plannedCommands())
                length += command.cliLine().size();
            benchmark::DoNotOptimize(length);
        },
        51).median;
    const double read = RunSpread::microseconds(
        [&] {
            for (int i = 0; i < 1000; ++i)
                benchmark::DoNotOptimize(model->plannedCommands().size());
        },
        51).median / 1000.0;
    std::printf("\nplan of 8 LANs and 16 VLANs, all isolated: %lld commands, %lld of them isolation rules, "
                "%lld steps\n",
                qlonglong(plan.size()), qlonglong(isolation), qlonglong(model->totalApplySteps()));
    std::printf("  median of 51: plan after a change %.0f us; reference: rendering every command line once "
                "%.0f us; ratio %.2fx\n",
                build, render, build / render);
    std::printf("  a read without change: %.3f us (%.0fx cheaper than building)\n", read, build / read);
}

} // namespace

int main(int argc, char **argv)
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
    service = std::make_unique<ConnectionService>(
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)));
    model = std::make_unique<SetupViewModel>(*service, BackupService());
    fill(*model);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();
    model.reset();
    service.reset();
    return 0;
}
