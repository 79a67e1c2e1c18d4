// 20 MB of output from the test sshd's terminal login into the terminal
// window (SSH session, output pump, libvterm, drawing offscreen), against
// OpenSSH's `ssh -tt` writing the same output to /dev/null over the same
// sshd, in interleaved rounds (window, ssh -tt, SSH session alone, then the
// next round), so that both sides see the same load. Each run is timed from
// the moment the shell on the server starts `cat` (it writes the time into a
// file first) to the end on the client: the window showing the line after
// the output, `ssh -tt` having exited. Prints both throughputs, the ratio of
// each round and the longest stall of the GUI thread while the window took
// the output (goal: under 50 ms), each as min/median/max. Needs root, like
// the sshd test fixture. KESTRUNE_BENCH_ROUNDS sets the number of rounds.
#include "Core/Async/ManualClock.h"
#include "Features/Expert/Terminal/RouterTerminalSession.h"
#include "Features/Expert/Terminal/RouterTerminalWindowController.h"
#include "Features/Expert/Terminal/TerminalOutputPump.h"
#include "Features/Expert/Terminal/TerminalView.h"
#include "support/FakeApplicationActivity.h"
#include "support/OpenSSHClient.h"
#include "support/SSHTransportTestSupport.h"
#include "support/TerminalTestSupport.h"
#include "support/TestEnvironment.h"

#include "support/RunSpread.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr qint64 floodBytes = 20 * 1000 * 1000;
const QString floodFile = QStringLiteral("flood.txt");
const QString startStampFile = QStringLiteral("flood-start");
// The shell notes when `cat` starts, in nanoseconds since the epoch.
const QString stampCommand = QStringLiteral("date +%s%N > ") + startStampFile;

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



double megabytesPerSecond(double seconds) { return double(floodBytes) / 1e6 / seconds; }

class StartStamp
{
public:
    explicit StartStamp(QString path) : m_path(std::move(path)) {}

    void clear() const { QFile::remove(m_path); }
    // Seconds from the shell's stamp to now; negative when there is none.
    double secondsUntilNow() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const qint64 started = file.readAll().trimmed().toLongLong();
        if (started <= 0)
            return -1;
        return double(QDateTime::currentMSecsSinceEpoch() * 1000000 - started) / 1e9;
    }

private:
    QString m_path;
};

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
    const int rounds = qMax(1, qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS") > 0
                                   ? qEnvironmentVariableIntValue("KESTRUNE_BENCH_ROUNDS")
                                   : 5);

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
    const StartStamp stamp(server.homePath() + QLatin1Char('/') + startStampFile);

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
    std::printf("terminal window: %d columns x %d rows\n", view.columns(), view.rows());

    std::vector<double> windowRates;
    std::vector<double> stalls;
    std::vector<double> opensshRates;
    std::vector<double> sessionRates;
    std::vector<double> ratios;
    int marker = 42;

    const auto windowRun = [&](benchmark::State &state) {
        for (auto _ : state) {
            stamp.clear();
            const QString line = QStringLiteral("%1; cat %2; echo FLOOD-$((%3+1))").arg(stampCommand, floodFile).arg(marker);
            const QString shown = QStringLiteral("FLOOD-%1").arg(++marker);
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
            heartbeat.start();
            beat.start();
            // A plain event loop, as in the program (QTest's waiting sleeps between rounds).
            QEventLoop loop;
            QTimer check;
            check.setTimerType(Qt::PreciseTimer);
            check.setInterval(5);
            // The line after the output, next to the cursor: two rows are
            // quickly read.
            QObject::connect(&check, &QTimer::timeout, [&] {
                const int row = view.cursorPosition().y();
                if (view.rowText(row).contains(shown) || (row > 0 && view.rowText(row - 1).contains(shown)))
                    loop.quit();
            });
            check.start();
            loop.exec();
            const double seconds = stamp.secondsUntilNow();
            beat.stop();
            if (seconds <= 0) {
                state.SkipWithError("no start stamp");
                return;
            }
            state.SetIterationTime(seconds);
            windowRates.push_back(megabytesPerSecond(seconds));
            stalls.push_back(double(longestGap) / 1e6);
        }
    };

    OpenSSHClient openssh(server);
    const QString user = server.terminalUserName();
    const auto opensshRun = [&](benchmark::State &state) {
        for (auto _ : state) {
            stamp.clear();
            QProcess process;
            process.setProcessEnvironment(openssh.environment());
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(QStringLiteral("ssh"), QStringList{QStringLiteral("-tt")} + openssh.arguments(user));
            process.write((stampCommand + QStringLiteral("; cat %1; exit\n").arg(floodFile)).toUtf8());
            process.waitForFinished(300000);
            const double seconds = stamp.secondsUntilNow();
            if (seconds <= 0 || process.exitCode() != 0) {
                state.SkipWithError("ssh -tt did not run the output");
                return;
            }
            state.SetIterationTime(seconds);
            opensshRates.push_back(megabytesPerSecond(seconds));
            if (!windowRates.empty())
                ratios.push_back(windowRates.back() / opensshRates.back());
        }
    };

    // The same output through the SSH terminal session alone, for the share
    // of the window.
    RouterOSCredentials login = server.credentials();
    login.username = server.terminalUserName();
    SSHTransport transport(login, sshHostKeyTrust());
    awaitValue(transport.connect());
    const auto sessionRun = [&](benchmark::State &state) {
        for (auto _ : state) {
            stamp.clear();
            SSHTransport::TerminalInputStream input;
            qint64 received = 0;
            input.push(SSHTransport::TerminalInput::data(
                (stampCommand + QStringLiteral("; cat %1; exit\n").arg(floodFile)).toUtf8()));
            awaitValue(transport.runTerminal(80, 24, input, [&received](QByteArray chunk) { received += chunk.size(); }));
            const double seconds = stamp.secondsUntilNow();
            if (received < floodBytes || seconds <= 0) {
                state.SkipWithError("output missing");
                return;
            }
            state.SetIterationTime(seconds);
            sessionRates.push_back(megabytesPerSecond(seconds));
        }
    };

    // The same output fed straight into a terminal view of the window's
    // size, in the pieces the window gets, for the share of the view.
    QFile floodSource(server.homePath() + QLatin1Char('/') + floodFile);
    floodSource.open(QIODevice::ReadOnly);
    const QByteArray floodText = floodSource.readAll().replace("\n", "\r\n");
    std::vector<double> viewRates;
    const auto viewRun = [&](benchmark::State &state) {
        for (auto _ : state) {
            TerminalView alone(view.size(), view.terminalFont());
            QElapsedTimer timer;
            timer.start();
            for (qsizetype offset = 0; offset < floodText.size(); offset += TerminalOutputPump::firstPiece)
                alone.feed(QByteArrayView(floodText).sliced(offset, qMin(TerminalOutputPump::firstPiece, floodText.size() - offset)));
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            state.SetIterationTime(seconds);
            viewRates.push_back(megabytesPerSecond(seconds));
        }
    };

    for (int round = 1; round <= rounds; ++round) {
        const std::string suffix = " 20 MB, round " + std::to_string(round);
        benchmark::RegisterBenchmark(("terminal window," + suffix).c_str(), windowRun)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
        benchmark::RegisterBenchmark(("ssh -tt to /dev/null," + suffix).c_str(), opensshRun)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
        benchmark::RegisterBenchmark(("SSH terminal session alone," + suffix).c_str(), sessionRun)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
        benchmark::RegisterBenchmark(("terminal view alone, no SSH," + suffix).c_str(), viewRun)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    awaitValue(transport.disconnect());

    std::printf("\n%d interleaved rounds, each timed from the shell starting cat on the server\n", rounds);
    RunSpread::print("terminal window throughput", windowRates, "MB/s");
    RunSpread::print("ssh -tt to /dev/null throughput", opensshRates, "MB/s");
    RunSpread::print("SSH terminal session alone throughput", sessionRates, "MB/s");
    RunSpread::print("terminal view alone throughput (no SSH)", viewRates, "MB/s");
    RunSpread::print("terminal window / ssh -tt, per round (goal >= 0.8)", ratios, "x");
    RunSpread::print("longest GUI-thread stall (goal under 50 ms)", stalls, "ms");
    std::printf("the window's plain-text shortcut was taken %d times\n", view.plainTextShortcuts());

    const QPointer<RouterTerminalWindowController> closing(controller);
    controller->window()->close();
    QElapsedTimer drain;
    drain.start();
    while (closing && drain.elapsed() < 2000)
        QCoreApplication::processEvents();
    return 0;
}
