// 20 MB of output from the test sshd's terminal login into the terminal
// window (SSH session, output pump, libvterm, drawing offscreen), against
// OpenSSH's `ssh -tt` writing the same output to /dev/null over the same
// sshd. Prints both throughputs, their ratio and the longest stall of the
// GUI thread while the window took the output (goal: under 50 ms), each as
// min/median/max of the runs. Needs root, like the sshd test fixture.
#include "Core/Async/ManualClock.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Expert/Terminal/RouterTerminalWindowController.h"
#include "support/FakeApplicationActivity.h"
#include "support/OpenSSHClient.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TerminalTestSupport.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint64 floodBytes = 20 * 1000 * 1000;
const QString floodFile = QStringLiteral("flood.txt");

// Lines like those of a long configuration export.
bool writeFlood(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    for (int line = 0; block.size() < 1024 * 1024; ++line) {
        block += "add address=10." + QByteArray::number(line % 250) + '.' + QByteArray::number(line / 250 % 250)
                 + ".1/24 comment=\"export line " + QByteArray::number(line)
                 + "\" interface=ether" + QByteArray::number(line % 8 + 1) + " network=10.0.0.0\n";
    }
    for (qint64 written = 0; written < floodBytes; written += block.size())
        file.write(block.left(qsizetype(qMin<qint64>(block.size(), floodBytes - written))));
    return file.error() == QFile::NoError;
}

struct Figures
{
    std::vector<double> seconds;
    std::vector<double> stallMilliseconds;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void print(const char *name, const std::vector<double> &values, const char *unit)
{
    if (values.empty())
        return;
    std::printf("%-46s min %8.1f  median %8.1f  max %8.1f %s\n", name,
                *std::min_element(values.begin(), values.end()), median(values),
                *std::max_element(values.begin(), values.end()), unit);
}

std::vector<double> throughput(const std::vector<double> &seconds)
{
    std::vector<double> megabytesPerSecond;
    for (double time : seconds)
        megabytesPerSecond.push_back(double(floodBytes) / 1e6 / time);
    return megabytesPerSecond;
}

// One `ssh -tt` session that types `line` and exits; its output goes to /dev/null.
double opensshSeconds(const OpenSSHClient &client, const QString &user, const QByteArray &line)
{
    QProcess process;
    process.setProcessEnvironment(client.environment());
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("ssh"), QStringList{QStringLiteral("-tt")} + client.arguments(user));
    process.write(line + "exit\n");
    process.waitForFinished(300000);
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    benchmark::Initialize(&argc, argv);

    SSHTestServer server;
    if (!server.start()) {
        std::fprintf(stderr, "skipped: %s\n", qPrintable(server.skipReason()));
        return 0;
    }
    server.trustHostKey();
    if (!writeFlood(server.homePath() + QLatin1Char('/') + floodFile)) {
        std::fprintf(stderr, "Cannot write the output file.\n");
        return 1;
    }

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<ConnectionService> service = testConnectionService(clock, activity);
    connectForTerminal(*service, server);
    RouterTerminalWindowController *controller = RouterTerminalWindowController::show(service.get());
    TerminalView &view = *controller->session()->view();
    if (!waitForScreen(view, SSHTestServer::terminalPrompt().trimmed())) {
        std::fprintf(stderr, "The terminal did not log in.\n");
        return 1;
    }

    Figures ours;
    int round = 0;
    benchmark::RegisterBenchmark("terminal window, 20 MB", [&](benchmark::State &state) {
        for (auto _ : state) {
            const QString marker = QStringLiteral("FLOOD-%1").arg(42 + round);
            const QString line = QStringLiteral("cat %1; echo FLOOD-$((42+%2))").arg(floodFile).arg(round++);
            // A timer due every millisecond shows how long the GUI thread was away.
            QElapsedTimer heartbeat;
            qint64 longestGap = 0;
            QTimer beat;
            beat.setTimerType(Qt::PreciseTimer);
            beat.setInterval(1);
            QObject::connect(&beat, &QTimer::timeout, [&] {
                longestGap = qMax(longestGap, heartbeat.nsecsElapsed());
                heartbeat.restart();
            });
            typeLine(view, line);
            QElapsedTimer timer;
            timer.start();
            heartbeat.start();
            beat.start();
            // A plain event loop, as in the program (QTest's waiting sleeps between rounds).
            QEventLoop loop;
            QTimer check;
            check.setInterval(20);
            QObject::connect(&check, &QTimer::timeout, [&] {
                if (screenShows(view, marker))
                    loop.quit();
            });
            check.start();
            loop.exec();
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            beat.stop();
            state.SetIterationTime(seconds);
            ours.seconds.push_back(seconds);
            ours.stallMilliseconds.push_back(double(longestGap) / 1e6);
        }
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

    // The same output through the SSH terminal session alone, for the share
    // of the window.
    Figures session;
    benchmark::RegisterBenchmark("SSH terminal session alone, 20 MB", [&](benchmark::State &state) {
        RouterOSCredentials login = server.credentials();
        login.username = server.terminalUserName();
        SSHTransport transport(login, sshHostKeyTrust());
        awaitValue(transport.connect());
        for (auto _ : state) {
            SSHTransport::TerminalInputStream input;
            qint64 received = 0;
            QElapsedTimer timer;
            input.push(SSHTransport::TerminalInput::data("cat " + floodFile.toUtf8() + "; exit\n"));
            timer.start();
            awaitValue(transport.runTerminal(80, 24, input, [&received](QByteArray chunk) { received += chunk.size(); }));
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            state.SetIterationTime(seconds);
            session.seconds.push_back(seconds);
            if (received < floodBytes)
                state.SkipWithError("output missing");
        }
        awaitValue(transport.disconnect());
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

    OpenSSHClient openssh(server);
    const QString user = server.terminalUserName();
    std::vector<double> logins;
    for (int attempt = 0; attempt < 3; ++attempt)
        logins.push_back(opensshSeconds(openssh, user, {}));
    const double login = *std::min_element(logins.begin(), logins.end());
    Figures theirs;
    benchmark::RegisterBenchmark("ssh -tt to /dev/null, 20 MB", [&](benchmark::State &state) {
        for (auto _ : state) {
            const QByteArray line = "cat " + floodFile.toUtf8() + "\n";
            const double seconds = opensshSeconds(openssh, user, line) - login;
            state.SetIterationTime(seconds);
            theirs.seconds.push_back(seconds);
        }
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n(OpenSSH login and exit alone: %.0f ms, taken off its times)\n", login * 1000);
    const std::vector<double> ourRates = throughput(ours.seconds);
    const std::vector<double> theirRates = throughput(theirs.seconds);
    print("terminal window throughput", ourRates, "MB/s");
    print("ssh -tt to /dev/null throughput", theirRates, "MB/s");
    print("SSH terminal session alone throughput", throughput(session.seconds), "MB/s");
    std::printf("terminal window / ssh -tt (medians): %.2fx\n", median(ourRates) / median(theirRates));
    print("longest GUI-thread stall (goal under 50 ms)", ours.stallMilliseconds, "ms");

    const QPointer<RouterTerminalWindowController> closing(controller);
    controller->window()->close();
    QElapsedTimer drain;
    drain.start();
    while (closing && drain.elapsed() < 2000)
        QCoreApplication::processEvents();
    return 0;
}
