// The setup wizard's plan for 8 LANs and 16 VLANs, every one isolated (over
// 550 isolation rules): once after a change of the answers, and as a read
// without a change (the plan is built once per change). No outside program
// makes this plan: the figures are absolute times, and how the time grows
// from half the networks (4 LANs, 8 VLANs) beside the number of commands.

#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Setup/SetupViewModel.h"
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
std::unique_ptr<SetupViewModel> halfModel; // half the LANs and VLANs

void fill(SetupViewModel &wizard, int lans = 8, int vlanCount = 16)
{
    wizard.setMode(SetupMode::expert);
    wizard.goNext();
    for (int i = 0; i < lans - 1; ++i)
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
    for (int i = 0; i < vlanCount; ++i)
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

// The plan after a change of the WAN port, median of 51, in microseconds.
double planAfterChange(SetupViewModel &wizard)
{
    bool flip = false;
    return RunSpread::microseconds(
               [&] {
                   WanConfig wan = wizard.wanConfig();
                   wan.interfaceName = (flip = !flip) ? QStringLiteral("ether1") : QStringLiteral("sfp1");
                   wizard.setWanConfig(wan);
                   benchmark::DoNotOptimize(wizard.plannedCommands().size());
               },
               51)
        .median;
}

void summary()
{
    const QList<RouterOSCommand> plan = model->plannedCommands();
    const auto isolation = std::count_if(plan.cbegin(), plan.cend(), [](const RouterOSCommand &command) {
        return command.arguments().value(QStringLiteral("comment")).startsWith(QLatin1String("Isolation "));
    });
    const qsizetype halfCommands = halfModel->plannedCommands().size();
    const double half = planAfterChange(*halfModel);
    const double build = planAfterChange(*model);
    const double read = RunSpread::microseconds(
        [&] {
            for (int i = 0; i < 1000; ++i)
                benchmark::DoNotOptimize(model->plannedCommands().size());
        },
        51).median / 1000.0;
    std::printf("\nplan of 8 LANs and 16 VLANs, all isolated: %lld commands, %lld of them isolation rules, "
                "%lld steps\n",
                qlonglong(plan.size()), qlonglong(isolation), qlonglong(model->totalApplySteps()));
    std::printf("  median of 51: plan after a change %.0f us (%.2f us a command)\n", build,
                build / double(plan.size()));
    std::printf("  4 LANs and 8 VLANs: %lld commands, %.0f us; growth to the full plan: time %.2fx for %.2fx the "
                "commands\n",
                qlonglong(halfCommands), half, build / half, double(plan.size()) / double(halfCommands));
    std::printf("  a read without change: %.3f us\n", read);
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
    halfModel = std::make_unique<SetupViewModel>(*service, BackupService());
    fill(*halfModel, 4, 8);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();
    model.reset();
    halfModel.reset();
    service.reset();
    return 0;
}
