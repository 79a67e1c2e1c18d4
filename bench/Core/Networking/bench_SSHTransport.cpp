// One short command on an open session: SSHTransport::run against OpenSSH's
// own client sending the same command over a multiplexed connection
// (ControlMaster) to the same test sshd, in one run. Prints both and their
// ratio. Needs root, like the sshd test fixture.
#include "Core/Networking/SSHTransport.h"
#include "support/AsyncTestSupport.h"
#include "support/OpenSSHClient.h"
#include "support/SSHTestServer.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <string>

using namespace std::chrono_literals;

namespace {

const QString command = QStringLiteral("/system identity print");
const QByteArray answer = "  name: MikroTik\r\n";

// Collects the mean real time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
    benchmark::Initialize(&argc, argv);

    SSHTestServer server;
    if (!server.start()) {
        std::fprintf(stderr, "skipped: %s\n", qPrintable(server.skipReason()));
        return 0;
    }
    server.setAnswer(command, SSHTestAnswer::output(answer));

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

    benchmark::RegisterBenchmark("SSHTransport::run", [&transport](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(awaitValue(transport->run(command, 30s)));
    })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
    benchmark::RegisterBenchmark("OpenSSH ssh, ControlMaster", [&openssh](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(openssh.run(command));
    })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ours = reporter.m_times["SSHTransport::run"];
    const double theirs = reporter.m_times["OpenSSH ssh, ControlMaster"];
    if (ours > 0 && theirs > 0)
        std::printf("SSHTransport::run / OpenSSH multiplexed: %.2fx (goal at most 1.5x)\n", ours / theirs);
    awaitValue(transport->disconnect());
    return 0;
}
