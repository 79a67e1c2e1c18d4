// The "LAN-Scanner" tab with 1,000 devices in 50 port groups (offscreen):
// from the router's tables (an in-memory router) to the first painted list,
// the list's rows alone from the view model's groups to a painted window,
// and a switch of the colour theme until the window is painted again. The
// goal for each is 200 ms.

#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Devices/DeviceListModel.h"
#include "Features/Devices/DevicesView.h"
#include "Features/Devices/DevicesViewModel.h"
#include "support/AnalysisTestSupport.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int deviceCount = 1000;
constexpr int portCount = 50;
constexpr double goalMilliseconds = 200;

std::map<std::string, std::vector<double>> figures;

std::shared_ptr<FakeRouter> largeNetwork()
{
    auto router = std::make_shared<FakeRouter>();
    QList<QMap<QString, QString>> interfaces, leases, hosts;
    for (int port = 1; port <= portCount; ++port)
        interfaces.append({{"name", QStringLiteral("ether%1").arg(port)}, {"type", "ether"}});
    interfaces.append({{"name", "bridge"}, {"type", "bridge"}});
    for (int i = 0; i < deviceCount; ++i) {
        const QString mac = QStringLiteral("02:00:00:00:%1:%2")
                                .arg(i / 256, 2, 16, QLatin1Char('0'))
                                .arg(i % 256, 2, 16, QLatin1Char('0'));
        leases.append({{"address", QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 2)},
                       {"mac-address", mac},
                       {"host-name", QStringLiteral("geraet-%1").arg(i)},
                       {"dynamic", i % 4 == 0 ? "no" : "yes"},
                       {"server", "defconf"}});
        hosts.append({{"mac-address", mac}, {"on-interface", QStringLiteral("ether%1").arg(i % portCount + 1)}});
    }
    router->menus.insert(QStringLiteral("/interface"), menuItems(interfaces));
    router->menus.insert(QStringLiteral("/ip dhcp-server lease"), menuItems(leases));
    router->menus.insert(QStringLiteral("/interface bridge host"), menuItems(hosts));
    return router;
}

struct Tab
{
    ManualClock clock;
    FakeApplicationActivity activity;
    std::shared_ptr<FakeRouter> router = largeNetwork();
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<DevicesView> view;

    Tab()
    {
        activity.setActive(false);
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(RouterOSCredentials{QStringLiteral("10.0.0.1"), QStringLiteral("admin"),
                                                        QStringLiteral("pw"), 443, 22},
                                    factoryOf(router), factoryOf(std::make_shared<FakeRouter>(RouterOSTransportKind::ssh))));
        view = std::make_unique<DevicesView>(service.get(), BackupService(), nullptr);
        view->resize(1100, 720);
    }

    void paint() { benchmark::DoNotOptimize(view->grab()); }
};

double elapsedMs(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

void BM_LoadAndPaint(benchmark::State &state)
{
    for (auto _ : state) {
        Tab tab;
        QElapsedTimer timer;
        timer.start();
        awaitValue(tab.view->viewModel()->load());
        tab.paint();
        const double took = elapsedMs(timer);
        figures["tables to painted list"].push_back(took);
        state.SetIterationTime(took / 1000);
        if (tab.view->viewModel()->devices().size() != deviceCount)
            state.SkipWithError("not every device was listed");
    }
}

void BM_RowsAndPaint(benchmark::State &state)
{
    Tab tab;
    awaitValue(tab.view->viewModel()->load());
    const QList<DevicePortGroup> groups = tab.view->viewModel()->portGroups();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        tab.view->listModel()->setGroups(groups);
        tab.paint();
        const double took = elapsedMs(timer);
        figures["groups to painted list"].push_back(took);
        state.SetIterationTime(took / 1000);
    }
}

void BM_ThemeSwitch(benchmark::State &state)
{
    Tab tab;
    awaitValue(tab.view->viewModel()->load());
    tab.paint();
    const QStringList themes{QStringLiteral("standard"), QStringLiteral("highContrast"), QStringLiteral("pastel")};
    int next = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::colorThemeKey), themes.at(next++ % 3));
        const double stored = elapsedMs(timer);
        tab.paint();
        const double took = elapsedMs(timer);
        // The preference is written to the settings file at once; the
        // disk's share of the figure is shown on its own.
        figures["theme switch to painted"].push_back(took);
        figures["  of which the settings write"].push_back(stored);
        figures["  of which the repaint"].push_back(took - stored);
        state.SetIterationTime(took / 1000);
    }
}

} // namespace

BENCHMARK(BM_LoadAndPaint)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsAndPaint)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeSwitch)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nLAN-Scanner tab, %d devices in %d port groups, window 1100 x 720 (offscreen)\n", deviceCount,
                portCount);
    for (auto &[name, runs] : figures) {
        if (runs.empty())
            continue;
        std::sort(runs.begin(), runs.end());
        const double median = runs[runs.size() / 2];
        std::printf("  %-30s min %7.2f ms  median %7.2f ms  max %7.2f ms  = %.2fx the goal of %.0f ms\n", name.c_str(),
                    runs.front(), median, runs.back(), median / goalMilliseconds, goalMilliseconds);
    }
    benchmark::Shutdown();
    return 0;
}
