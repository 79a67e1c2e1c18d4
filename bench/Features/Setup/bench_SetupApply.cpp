// One apply run of the setup wizard, about 600 commands (8 LANs, 13 VLANs,
// all isolated, with the basic firewall), against the loopback HTTPS
// server that waits 2 ms before every answer. Printed: the run's wall time
// next to its floor (requests x 2 ms), the request count, and the longest
// stall of the GUI thread while it ran (a 1 ms timer's largest gap), with
// how often the progress moved.

#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Setup/SetupViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/TestHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using Request = TestHttpsServer::Request;
using Response = TestHttpsServer::Response;

namespace {

constexpr auto latency = std::chrono::milliseconds(2);

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

void fill(SetupViewModel &wizard)
{
    wizard.setMode(SetupMode::expert);
    wizard.goNext();
    for (int i = 0; i < 7; ++i)
        wizard.addLan();
    int port = 2;
    for (LanDhcpConfig lan : wizard.lanConfigs()) {
        // Without network addresses there is nothing to flush afterwards:
        // the run is the REST writes alone.
        lan.interfaceName = QStringLiteral("ether%1").arg(port++);
        lan.routerAddress = QStringLiteral("192.168.%1.1/24").arg(port);
        lan.isolated = true;
        wizard.updateLan(lan);
    }
    wizard.setVlanSectionEnabled(true);
    for (int i = 0; i < 13; ++i)
        wizard.addVlan();
    QList<VlanEntry> vlans = wizard.vlans();
    for (VlanEntry &vlan : vlans)
        vlan.isolated = true;
    wizard.setVlans(vlans);
    wizard.setFirewallSectionEnabled(true);
}

struct Run
{
    double wallSeconds = 0;
    qsizetype requests = 0;
    double longestStallMs = 0;
    int progressMoves = 0;
    bool succeeded = false;
};

Run runOnce(SetupViewModel &wizard, TestHttpsServer &server, const RouterOSCredentials &login)
{
    server.clearRequests();
    Run run;
    QElapsedTimer tick;
    tick.start();
    qint64 last = 0;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = tick.nsecsElapsed();
        run.longestStallMs = std::max(run.longestStallMs, double(now - last) / 1e6);
        last = now;
    });
    qint64 completed = -1;
    const QMetaObject::Connection progress = QObject::connect(&wizard, &SetupViewModel::applyChanged, [&] {
        if (wizard.progress().completed != completed) {
            completed = wizard.progress().completed;
            ++run.progressMoves;
        }
    });
    heartbeat.start();
    last = tick.nsecsElapsed();
    QElapsedTimer wall;
    wall.start();
    awaitValue(wizard.performApply(login));
    run.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    heartbeat.stop();
    QObject::disconnect(progress);
    run.requests = server.requests().size();
    run.succeeded = wizard.didApplySuccessfully();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));

    TestHttpsServer server;
    server.setHandler([](const Request &request) {
        std::this_thread::sleep_for(latency);
        if (request.method == "GET") {
            if (request.target == "/rest/system/resource")
                return Response::json(q("{'board-name':'RB5009','version':'7.15','architecture-name':'arm64'}"));
            if (request.target == "/rest/interface")
                return Response::json(q("[{'.id':'*1','name':'ether1','type':'ether','running':'true','disabled':'false'}]"));
            return Response::json("[]");
        }
        QJsonObject item = QJsonDocument::fromJson(request.body).object();
        item.insert(QStringLiteral(".id"), QStringLiteral("*1"));
        return Response::json(QJsonDocument(item).toJson(QJsonDocument::Compact), 201);
    });
    if (!server.listen())
        return 1;
    // A closed SSH port: the connection runs over REST alone.
    QTcpServer ssh;
    ssh.listen(QHostAddress::LocalHost);
    QObject::connect(&ssh, &QTcpServer::newConnection, [&ssh] {
        while (QTcpSocket *socket = ssh.nextPendingConnection())
            socket->close();
    });
    FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey))
        .trust(QStringLiteral("127.0.0.1"), server.fingerprint());
    const RouterOSCredentials login{QStringLiteral("127.0.0.1"), QStringLiteral("admin"), QStringLiteral("pw"),
                                    server.port(), ssh.serverPort()};

    ConnectionService service(FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
                              FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)));
    awaitValue(service.connect(login));
    if (!service.state().isConnected()) {
        std::fprintf(stderr, "not connected: %s\n", qPrintable(service.state().debugText()));
        return 1;
    }
    SetupViewModel wizard(service, BackupService(), [](RouterOSCredentials) -> QCoro::Task<void> { co_return; });
    fill(wizard);
    waitUntil([&wizard] { return !wizard.isLoadingFirewallRuleCounts(); });
    const qsizetype commands = wizard.plannedCommands().size();

    constexpr int rounds = 5;
    std::vector<Run> runs;
    for (int round = 0; round < rounds; ++round)
        runs.push_back(runOnce(wizard, server, login));
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.wallSeconds < b.wallSeconds; });
    const Run &median = runs[rounds / 2];
    const double floor = double(median.requests) * double(latency.count()) / 1e3;
    double longest = 0;
    for (const Run &run : runs)
        longest = std::max(longest, run.longestStallMs);

    std::printf("apply run of %lld commands (%lld steps) against loopback HTTPS with %lld ms per request, %d runs\n",
                qlonglong(commands), qlonglong(wizard.totalApplySteps()), qlonglong(latency.count()), rounds);
    std::printf("  requests per run: %lld (commands + 2 list reads)%s\n", qlonglong(median.requests),
                median.succeeded ? "" : "  -- RUN FAILED");
    std::printf("  wall time: min %.2f s, median %.2f s, max %.2f s; floor (requests x latency) %.2f s; "
                "ratio median/floor %.2fx\n",
                runs.front().wallSeconds, median.wallSeconds, runs.back().wallSeconds, floor,
                median.wallSeconds / floor);
    std::printf("  longest GUI-thread stall over all runs: %.1f ms; progress moved %d times per run (steps %lld)\n",
                longest, median.progressMoves, qlonglong(wizard.totalApplySteps()));
    awaitValue(service.disconnect());
    return 0;
}
