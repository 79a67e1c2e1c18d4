// SSH commands on an open session against OpenSSH's own client sending the
// same command over a multiplexed connection (ControlMaster) to the same
// test sshd, in interleaved rounds (the program, then OpenSSH, then the
// next round), so that both see the same load:
// - one short command: the time of each, and their ratio per round;
// - one command printing 20 MB: the time of each (OpenSSH writing to
//   /dev/null), and the program's peak heap against the output's size, for
//   the configuration export (kept as UTF-8, as a backup writes it) and for
//   a command whose text goes to a parser (kept as a QString).
// Needs root, like the sshd test fixture. KESTRUNE_BENCH_ROUNDS sets the
// number of rounds.
#include "Core/Networking/SSHTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/HeapPeak.h"
#include "support/OpenSSHClient.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

const QString command = QStringLiteral("/system identity print");
const QByteArray answer = "  name: MikroTik\r\n";
const QString largeCommand = QStringLiteral("/log print without-paging");
const QString exportCommand = QStringLiteral("/export terse show-sensitive");
constexpr qint64 largeBytes = 20 * 1000 * 1000;



double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

// OpenSSH's client running `line` over the control master, its output to /dev/null.
double opensshSeconds(const OpenSSHClient &client, const QStringList &masterArguments, const QString &line)
{
    QProcess process;
    process.setProcessEnvironment(client.environment());
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("ssh"), masterArguments + QStringList{line});
    process.waitForFinished(300000);
    return process.exitCode() == 0 ? seconds(timer) : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
    benchmark::Initialize(&argc, argv);
    const int rounds = qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS")
                           : 3;

    SSHTestServer server;
    if (!server.start()) {
        std::fprintf(stderr, "skipped: %s\n", qPrintable(server.skipReason()));
        return 0;
    }
    server.setAnswer(command, SSHTestAnswer::output(answer));
    server.setAnswer(largeCommand, SSHTestAnswer().filler(largeBytes));
    server.setAnswer(exportCommand, SSHTestAnswer().filler(largeBytes));

    auto transport = connectedTransport(server);
    OpenSSHClient openssh(server);
    if (!openssh.startMaster() || openssh.run(command) != answer) {
        std::fprintf(stderr, "OpenSSH's client could not reach the test sshd.\n");
        return 1;
    }
    if (awaitValue(transport->run(command, 30s)) != QString::fromUtf8(answer)) {
        std::fprintf(stderr, "SSHTransport got another answer.\n");
        return 1;
    }
    const QStringList master = openssh.masterArguments();

    std::vector<double> shortOurs, shortTheirs, shortRatios;
    std::vector<double> exportRates, runRates, opensshRates, rateRatios;
    std::vector<double> exportPeaks, runPeaks;

    const auto shortOursRun = [&](benchmark::State &state) {
        QElapsedTimer timer;
        timer.start();
        qint64 count = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(awaitValue(transport->run(command, 30s)));
            ++count;
        }
        shortOurs.push_back(seconds(timer) * 1000 / double(count));
    };
    const auto shortTheirsRun = [&](benchmark::State &state) {
        QElapsedTimer timer;
        timer.start();
        qint64 count = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(openssh.run(command));
            ++count;
        }
        shortTheirs.push_back(seconds(timer) * 1000 / double(count));
        shortRatios.push_back(shortOurs.back() / shortTheirs.back());
    };
    const auto exportRun = [&](benchmark::State &state) {
        for (auto _ : state) {
            HeapPeak peak;
            QElapsedTimer timer;
            timer.start();
            const QByteArray script = awaitValue(transport->exportConfiguration());
            const double time = seconds(timer);
            exportPeaks.push_back(peak.finish() / double(largeBytes));
            if (script.size() != largeBytes) {
                state.SkipWithError("the export came incomplete");
                return;
            }
            state.SetIterationTime(time);
            exportRates.push_back(double(largeBytes) / 1e6 / time);
        }
    };
    const auto runRun = [&](benchmark::State &state) {
        for (auto _ : state) {
            HeapPeak peak;
            QElapsedTimer timer;
            timer.start();
            const QString text = awaitValue(transport->run(largeCommand, 240s));
            const double time = seconds(timer);
            runPeaks.push_back(peak.finish() / double(largeBytes));
            if (text.size() != largeBytes) {
                state.SkipWithError("the output came incomplete");
                return;
            }
            state.SetIterationTime(time);
            runRates.push_back(double(largeBytes) / 1e6 / time);
        }
    };
    const auto opensshLargeRun = [&](benchmark::State &state) {
        for (auto _ : state) {
            const double time = opensshSeconds(openssh, master, largeCommand);
            if (time <= 0) {
                state.SkipWithError("ssh failed");
                return;
            }
            state.SetIterationTime(time);
            opensshRates.push_back(double(largeBytes) / 1e6 / time);
            if (!exportRates.empty())
                rateRatios.push_back(exportRates.back() / opensshRates.back());
        }
    };

    for (int round = 1; round <= rounds; ++round) {
        const std::string suffix = ", round " + std::to_string(round);
        benchmark::RegisterBenchmark(("short command, SSHTransport::run" + suffix).c_str(), shortOursRun)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
        benchmark::RegisterBenchmark(("short command, OpenSSH ssh, ControlMaster" + suffix).c_str(), shortTheirsRun)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
        benchmark::RegisterBenchmark(("20 MB, SSHTransport::exportConfiguration" + suffix).c_str(), exportRun)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
        benchmark::RegisterBenchmark(("20 MB, SSHTransport::run (text)" + suffix).c_str(), runRun)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
        benchmark::RegisterBenchmark(("20 MB, OpenSSH ssh to /dev/null" + suffix).c_str(), opensshLargeRun)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%d interleaved rounds\n", rounds);
    RunSpread::print("short command, SSHTransport::run", shortOurs, "ms");
    RunSpread::print("short command, OpenSSH multiplexed", shortTheirs, "ms");
    RunSpread::print("short command, ratio per round (goal at most 1.5)", shortRatios, "x");
    RunSpread::print("20 MB, export throughput", exportRates, "MB/s");
    RunSpread::print("20 MB, run (text) throughput", runRates, "MB/s");
    RunSpread::print("20 MB, OpenSSH to /dev/null throughput", opensshRates, "MB/s");
    RunSpread::print("20 MB, export / OpenSSH throughput, per round", rateRatios, "x");
    RunSpread::print("20 MB, export: peak heap / output size (goal at most 1.2)", exportPeaks, "x");
    RunSpread::print("20 MB, run (text): peak heap / output size", runPeaks, "x");
    awaitValue(transport->disconnect());
    return 0;
}
