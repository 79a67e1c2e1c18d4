#include "Core/Async/ManualClock.h"
#include "Core/Networking/SimulatedRouter.h"
#include "Core/Services/LinkProbe.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"
#include "Features/SpeedTest/SpeedTestViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/PacedClock.h"
#include "support/SpeedTestServer.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Phase = SpeedTestViewModel::Phase;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// A computer on a wired gigabit link.
class WiredProbe : public LinkProbe
{
public:
    std::optional<QString> primaryInterface() const override { return QStringLiteral("enp3s0"); }
    std::optional<Wireless> wireless(const QString &) const override { return std::nullopt; }
    std::optional<double> baudRateMbps(const QString &) const override { return 1000; }
};

const WiredProbe wiredProbe;

RouterOSCredentials routerLogin()
{
    return RouterOSCredentials{QStringLiteral("192.0.2.7"), QStringLiteral("admin"), QStringLiteral("pw"), 443, 22};
}

} // namespace

// The run from start to the stored result, against the speed-test service on
// loopback, a fake router's side session and the simulated router.
class TestSpeedTestViewModel : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    std::unique_ptr<SpeedTestServer> m_server;
    std::unique_ptr<ConnectionService> m_service;
    // The router's answers in its side session, by command.
    std::function<QString(const QString &)> m_routerAnswer;
    std::optional<RouterOSError> m_routerConnectFailure;
    // The measuring windows move on only while the service moves data.
    PacedClock m_windowClock{[this] {
        return m_server ? m_server->downloadBytesSent() + m_server->uploadBytesReceived() : 0;
    }};

    SpeedTestViewModel::Environment environment(std::chrono::milliseconds duration, Clock *windowClock)
    {
        SpeedTestViewModel::Environment environment;
        environment.measurement.endpoint = m_server->endpoint();
        environment.measurement.testAuthorities = {m_server->authority().certificate};
        environment.measurement.duration = duration;
        environment.measurement.rampUp = 400ms;
        environment.measurement.clock = windowClock;
        environment.linkProbe = &wiredProbe;
        return environment;
    }

    std::shared_ptr<SpeedTestViewModel> model(std::chrono::milliseconds duration = 1200ms)
    {
        return SpeedTestViewModel::create(m_service.get(), environment(duration, &m_windowClock));
    }

    // For a service that moves nothing: windows on the steady clock.
    std::shared_ptr<SpeedTestViewModel> modelOnTheSteadyClock()
    {
        return SpeedTestViewModel::create(m_service.get(), environment(1200ms, nullptr));
    }

    void connectToRouter()
    {
        auto router = std::make_shared<FakeRouter>();
        awaitValue(m_service->connect(routerLogin(), factoryOf(router), factoryOf(router)));
        QVERIFY(m_service->state().isConnected());
    }

    static bool finished(const SpeedTestViewModel &model)
    {
        return model.phase() == Phase::done || (model.phase() == Phase::idle && model.error());
    }

private Q_SLOTS:
    void init()
    {
        QSettings().remove(QLatin1String(SpeedTestStore::historyKey));
        QSettings().remove(QLatin1String(SpeedTestStore::plansKey));
        QSettings().remove(QLatin1String(SpeedTestStore::unreadableHistoryKey));
        m_server = std::make_unique<SpeedTestServer>();
        QVERIFY(m_server->listen());
        // The router's side sessions.
        m_service = testConnectionService(m_clock, m_activity,
                                          [this](const RouterOSCredentials &login) -> std::shared_ptr<RouterOSShell> {
                                              if (login.host == SimulatedRouter::reservedHost)
                                                  return SimulatedRouter::shared();
                                              auto shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
                                              shell->connectFailure = m_routerConnectFailure;
                                              shell->answerDiagnostic = m_routerAnswer;
                                              return shell;
                                          });
        m_routerConnectFailure.reset();
        m_routerAnswer = [](const QString &command) -> QString {
            if (command.contains(QStringLiteral("immediate-gw")))
                return QStringLiteral("192.168.1.1%ether1\r\n");
            if (command.contains(QStringLiteral("ethernet monitor")))
                return QStringLiteral("rate: 1Gbps\r\n");
            return QStringLiteral("downloaded=1953;status=finished");
        };
    }

    void cleanup()
    {
        m_service.reset();
        m_server.reset();
    }

    void planTextRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        QTest::newRow("blanks around") << QStringLiteral(" \t250 ") << std::optional<double>(250);
        QTest::newRow("decimal comma") << QStringLiteral("1,5") << std::optional<double>(1.5);
        QTest::newRow("zero") << QStringLiteral("0") << std::optional<double>();
        QTest::newRow("negative") << QStringLiteral("-5") << std::optional<double>();
        QTest::newRow("letters") << QStringLiteral("abc") << std::optional<double>();
        QTest::newRow("blank inside") << QStringLiteral("2 50") << std::optional<double>();
        QTest::newRow("empty") << QString() << std::optional<double>();
        QTest::newRow("line break") << QStringLiteral("250\n") << std::optional<double>();
        QTest::newRow("infinite") << QStringLiteral("inf") << std::optional<double>();
        QTest::newRow("beyond a double") << QStringLiteral("1e999") << std::optional<double>();
    }

    void planTextRule()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        QCOMPARE(SpeedTestViewModel::planValue(text), value);
    }

    void planDisplayRule()
    {
        QCOMPARE(SpeedTestViewModel::planText(250), QStringLiteral("250"));
        QCOMPARE(SpeedTestViewModel::planText(16), QStringLiteral("16.0"));
        QCOMPARE(SpeedTestViewModel::planText(99.5), QStringLiteral("99.5"));
        QCOMPARE(SpeedTestViewModel::planText(std::nullopt), QString());
    }

    void startsIdleWithThePlanOfTheRouter()
    {
        SpeedTestStore().setPlan(250, 40, QString());
        const auto viewModel = model();
        QCOMPARE(viewModel->phase(), Phase::idle);
        QCOMPARE(viewModel->planDown(), QStringLiteral("250"));
        QCOMPARE(viewModel->planUp(), QStringLiteral("40.0"));
        QCOMPARE(viewModel->gaugeValue(), 0.0);
        QCOMPARE(viewModel->phaseLabel(), QStringLiteral("Bereit"));
        QVERIFY(!viewModel->result() && !viewModel->pingMs() && !viewModel->error());
    }

    void aRunWithoutRouterIsStored()
    {
        const auto viewModel = model();
        QSignalSpy planChanges(viewModel.get(), &SpeedTestViewModel::planChanged);
        QSignalSpy historyChanges(viewModel.get(), &SpeedTestViewModel::historyChanged);
        viewModel->setPlanDown(QStringLiteral(" 1,5 "));
        QCOMPARE(planChanges.count(), 1);
        QList<Phase> phases;
        int liveRates = 0;
        connect(viewModel.get(), &SpeedTestViewModel::runChanged, this, [&] {
            // start() itself publishes once before the run begins.
            if (viewModel->phase() != Phase::idle && (phases.isEmpty() || phases.last() != viewModel->phase()))
                phases.append(viewModel->phase());
            if (viewModel->liveMbps() > 0)
                ++liveRates;
        });
        viewModel->start();
        QVERIFY(viewModel->isRunning());
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QVERIFY2(!viewModel->error(), qPrintable(viewModel->error().value_or(QString())));
        QCOMPARE(phases, (QList<Phase>{Phase::ping, Phase::download, Phase::upload, Phase::done}));
        QVERIFY(liveRates > 0);
        // Live rates and phases are news of the run alone: the history
        // changed once, when the result was stored, and the plan not again.
        QCOMPARE(historyChanges.count(), 1);
        QCOMPARE(planChanges.count(), 1);

        const SpeedTestResult &result = *viewModel->result();
        QCOMPARE(result.server, QStringLiteral("FRA, DE"));
        QVERIFY(!result.routerHost && !result.routerName);
        QVERIFY(result.downloadMbps > 0 && result.uploadMbps > 0);
        QCOMPARE(result.pingMs, *viewModel->pingMs());
        QCOMPARE(result.macLink, std::optional<QString>(QStringLiteral("Ethernet")));
        QCOMPARE(result.macLinkMbps, std::optional<double>(1000));
        QCOMPARE(result.planDownloadMbps, std::optional<double>(1.5));
        QVERIFY(!result.planUploadMbps && !result.routerDownloadMbps && !result.wanPortMbps);
        QCOMPARE(viewModel->history(), QList<SpeedTestResult>{result});
        QCOMPARE(SpeedTestStore().history(), QList<SpeedTestResult>{result});
        QCOMPARE(SpeedTestStore().plan(QString()).down, std::optional<double>(1.5));
        QCOMPARE(viewModel->gaugeValue(), *viewModel->downloadMbps());
        QCOMPARE(viewModel->phaseLabel(), QStringLiteral("Download"));
        QCOMPARE(viewModel->routerHistory().size(), 1);
    }

    void startingTwiceStoresOneResult()
    {
        const auto viewModel = model();
        viewModel->start();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QCOMPARE(SpeedTestStore().history().size(), 1);
        QCOMPARE(m_server->requests().filter(QStringLiteral("/cdn-cgi/trace")).size(), 1);
    }

    void theTestEnvironmentHasNoRouterPhase()
    {
        awaitValue(m_service->connect(
            RouterOSCredentials{QString(SimulatedRouter::reservedHost), QStringLiteral("admin"), QString(), 443, 22}));
        QVERIFY(m_service->state().isConnected());
        const auto viewModel = model();
        QList<Phase> phases;
        connect(viewModel.get(), &SpeedTestViewModel::runChanged, this, [&] { phases.append(viewModel->phase()); });
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QCOMPARE(viewModel->phase(), Phase::done);
        QVERIFY(!phases.contains(Phase::router));
        const SpeedTestResult &result = *viewModel->result();
        QCOMPARE(result.routerName, std::optional<QString>(QStringLiteral("hAP lite")));
        QCOMPARE(result.routerHost, std::optional<QString>(QString(SimulatedRouter::reservedHost)));
        QVERIFY(!result.routerDownloadMbps && !result.wanPortMbps && !result.wanInterface);
        QVERIFY(!viewModel->routerNote());
        QCOMPARE(viewModel->routerHistory().size(), 1);
    }

    void theRouterMeasuresItsOwnDownload()
    {
        connectToRouter();
        const auto viewModel = model();
        QList<Phase> phases;
        connect(viewModel.get(), &SpeedTestViewModel::runChanged, this, [&] {
            // start() itself publishes once before the run begins.
            if (viewModel->phase() != Phase::idle && (phases.isEmpty() || phases.last() != viewModel->phase()))
                phases.append(viewModel->phase());
        });
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QVERIFY2(!viewModel->error(), qPrintable(viewModel->error().value_or(QString())));
        QCOMPARE(phases, (QList<Phase>{Phase::ping, Phase::download, Phase::upload, Phase::router, Phase::done}));
        const SpeedTestResult &result = *viewModel->result();
        QCOMPARE(result.wanInterface, std::optional<QString>(QStringLiteral("ether1")));
        QCOMPARE(result.wanPortMbps, std::optional<double>(1000));
        QVERIFY(result.routerDownloadMbps.has_value());
        QCOMPARE(result.routerHost, std::optional<QString>(routerLogin().host));
        QVERIFY(!viewModel->routerNote());
        QCOMPARE(SpeedTestStore().history().first(), result);
    }

    void aRouterWithoutDownloadGetsANote()
    {
        connectToRouter();
        m_routerAnswer = [](const QString &command) -> QString {
            if (command.contains(QStringLiteral("immediate-gw")))
                return QStringLiteral("192.168.1.1%ether1");
            return QStringLiteral("failure: connection timeout");
        };
        const auto viewModel = model();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QCOMPARE(viewModel->routerNote(),
                 std::optional<QString>(QStringLiteral("Der Router konnte keinen Download messen. Hat er selbst Internetzugang?")));
        QCOMPARE(viewModel->result()->wanInterface, std::optional<QString>(QStringLiteral("ether1")));
        QVERIFY(!viewModel->fetchUnlock()->isBlocked());
        QCOMPARE(SpeedTestStore().history().size(), 1);
    }

    void deviceModeOffersTheUnlock()
    {
        connectToRouter();
        m_routerAnswer = [](const QString &command) -> QString {
            if (command.contains(QStringLiteral("/tool fetch")))
                return QStringLiteral("failure: not allowed by device-mode");
            return QStringLiteral("192.168.1.1%ether2");
        };
        const auto viewModel = model();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QVERIFY(viewModel->fetchUnlock()->isBlocked());
        QVERIFY(!viewModel->routerNote());
        QCOMPARE(viewModel->result()->wanInterface, std::optional<QString>(QStringLiteral("ether2")));
        QCOMPARE(SpeedTestStore().history().size(), 1);
    }

    void anUntrustedRouterKeyIsHandedToTheConnection()
    {
        connectToRouter();
        m_routerConnectFailure = RouterOSError::untrustedSSHHostKey(QStringLiteral("AB:CD"));
        const auto viewModel = model();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QCOMPARE(m_service->pendingSSHTrustFingerprint(), std::optional<QString>(QStringLiteral("AB:CD")));
        QCOMPARE(viewModel->routerNote(),
                 std::optional<QString>(RouterOSError::untrustedSSHHostKey(QStringLiteral("AB:CD")).errorDescription()));
        QVERIFY(!viewModel->result()->routerDownloadMbps);
        QCOMPARE(SpeedTestStore().history().size(), 1);
    }

    void aRefusingServiceGivesAnErrorAndNoEntry()
    {
        m_server->setRefusalStatus(403);
        const auto viewModel = model();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QCOMPARE(viewModel->phase(), Phase::idle);
        QCOMPARE(viewModel->error(),
                 std::optional<QString>(QStringLiteral("Der Speedtest-Dienst hat die Messung abgelehnt (HTTP 403).")));
        QVERIFY(!viewModel->result() && !viewModel->pingMs() && !viewModel->downloadMbps());
        QVERIFY(SpeedTestStore().history().isEmpty());
    }

    void anUnreachableServiceLeavesEveryValueEmpty()
    {
        const auto viewModel = model();
        m_server.reset();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QCOMPARE(viewModel->error(),
                 std::optional<QString>(QStringLiteral("Cloudflare ist nicht erreichbar. Besteht eine Internetverbindung?")));
        QVERIFY(!viewModel->pingMs() && !viewModel->jitterMs() && !viewModel->downloadMbps() && !viewModel->uploadMbps());
        QVERIFY(SpeedTestStore().history().isEmpty());
        QCOMPARE(viewModel->phase(), Phase::idle);
    }

    void aDownloadThatMovesNothingIsNoResult()
    {
        m_server->setCloseAfterHeaders(true);
        const auto viewModel = modelOnTheSteadyClock();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QCOMPARE(viewModel->error(), std::optional<QString>(QStringLiteral("Der Speedtest-Dienst hat keine Daten geliefert.")));
        QVERIFY(viewModel->pingMs());
        QVERIFY(SpeedTestStore().history().isEmpty());
    }

    void cancellingDuringTheDownload()
    {
        const auto viewModel = model(10000ms);
        viewModel->start();
        QVERIFY(waitUntil([&] { return viewModel->phase() == Phase::download && viewModel->liveMbps() > 0; }, 20000));
        viewModel->cancel();
        QCOMPARE(viewModel->phase(), Phase::idle);
        QCOMPARE(viewModel->liveMbps(), 0.0);
        // The interrupted download still hands back its rate.
        QVERIFY(waitUntil([&] { return viewModel->downloadMbps().has_value(); }, 5000));
        QTest::qWait(300);
        QCOMPARE(viewModel->phase(), Phase::idle);
        QVERIFY(!viewModel->result() && !viewModel->uploadMbps());
        QVERIFY(SpeedTestStore().history().isEmpty());
        QVERIFY(m_server->requests().filter(QStringLiteral("POST")).isEmpty());
    }

    void aCancelledRunNeverWritesIntoTheNextOne()
    {
        const auto viewModel = model(10000ms);
        viewModel->start();
        QVERIFY(waitUntil([&] { return viewModel->phase() == Phase::download && viewModel->liveMbps() > 0; }, 20000));
        viewModel->cancel();
        viewModel->start();
        QCOMPARE(viewModel->phase(), Phase::ping);
        // The old download winds down and hands back its rate; the new run
        // does not take it.
        QVERIFY(waitUntil([&] { return viewModel->phase() == Phase::download; }, 20000));
        QCOMPARE(m_server->requests().filter(QStringLiteral("/cdn-cgi/trace")).size(), 2);
        QVERIFY(!viewModel->downloadMbps());
        QVERIFY(viewModel->pingMs());
        viewModel->cancel();
        QVERIFY(waitUntil([&] { return viewModel->downloadMbps().has_value(); }, 5000));
    }

    // A service that trickles its location answer holds the run in "ping"
    // only until the user cancels: the next start measures at once.
    void aCancelEndsATricklingLocation()
    {
        const auto viewModel = model();
        m_server->setTraceTrickles(true);
        viewModel->start();
        QVERIFY(waitUntil([&] { return m_server->traceBytesTrickled() >= 2; }));
        QCOMPARE(viewModel->phase(), Phase::ping);
        viewModel->cancel();
        QVERIFY(waitUntil([&] { return m_server->tricklingTraces() == 0; }));
        m_server->setTraceTrickles(false);
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QVERIFY2(!viewModel->error(), qPrintable(viewModel->error().value_or(QString())));
        QCOMPARE(viewModel->result()->server, QStringLiteral("FRA, DE"));
        QCOMPARE(SpeedTestStore().history().size(), 1);
    }

    // A stored history this version cannot read is kept aside by the first
    // result, and the window is told so, once.
    void anUnreadableHistoryIsKeptAsideAndSaidOnce()
    {
        const QByteArray newer = "{\"version\":2,\"entries\":[]}";
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), newer);
        const auto viewModel = model();
        QVERIFY(viewModel->history().isEmpty());
        QVERIFY(!viewModel->historyNotice());
        QSignalSpy historyChanges(viewModel.get(), &SpeedTestViewModel::historyChanged);
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        QVERIFY2(!viewModel->error(), qPrintable(viewModel->error().value_or(QString())));
        QCOMPARE(viewModel->historyNotice(), std::optional<QString>(SpeedTestViewModel::unreadableHistoryKeptAsideText()));
        QCOMPARE(historyChanges.count(), 1);
        QCOMPARE(viewModel->history().size(), 1);
        QCOMPARE(QSettings().value(QLatin1String(SpeedTestStore::unreadableHistoryKey)).toByteArray(), newer);

        // A window opened later has nothing more to say.
        const auto later = model();
        QVERIFY(!later->historyNotice());
        later->start();
        QVERIFY(waitUntil([&] { return finished(*later); }, 30000));
        QVERIFY(!later->historyNotice());
        QCOMPARE(later->history().size(), 2);
    }

    void theRunOutlivesTheWindow()
    {
        std::weak_ptr<SpeedTestViewModel> weak;
        {
            const auto viewModel = model();
            weak = viewModel;
            viewModel->start();
        }
        QVERIFY(!weak.expired());
        QVERIFY(waitUntil([] { return SpeedTestStore().history().size() == 1; }, 30000));
        QVERIFY(waitUntil([&] { return weak.expired(); }));
    }

    void savingThePlanAfterARunChangesOnlyTheShownResult()
    {
        const auto viewModel = model();
        viewModel->start();
        QVERIFY(waitUntil([&] { return finished(*viewModel); }, 30000));
        viewModel->setPlanDown(QStringLiteral("500"));
        viewModel->setPlanUp(QStringLiteral("50"));
        viewModel->savePlan();
        QCOMPARE(viewModel->result()->planDownloadMbps, std::optional<double>(500));
        QCOMPARE(viewModel->result()->planUploadMbps, std::optional<double>(50));
        QVERIFY(!SpeedTestStore().history().first().planDownloadMbps);
        QCOMPARE(SpeedTestStore().plan(QString()), (SpeedTestStore::Plan{500, 50}));
    }

    void theHistoryOfTheCurrentRouter()
    {
        SpeedTestResult withRouter;
        withRouter.id = QUuid::createUuid();
        withRouter.date = QDateTime::currentDateTimeUtc();
        withRouter.routerHost = routerLogin().host;
        withRouter.server = QStringLiteral("Cloudflare");
        withRouter.downloadMbps = 10;
        SpeedTestResult withoutRouter = withRouter;
        withoutRouter.id = QUuid::createUuid();
        withoutRouter.routerHost.reset();
        SpeedTestStore().add(withRouter);
        SpeedTestStore().add(withoutRouter);

        const auto unconnected = model();
        QCOMPARE(unconnected->routerHistory(), QList<SpeedTestResult>{withoutRouter});

        connectToRouter();
        const auto connected = model();
        QCOMPARE(connected->routerHistory(), QList<SpeedTestResult>{withRouter});
        QCOMPARE(connected->routerName(), QStringLiteral("hAP ac2"));
        connected->clearRouterHistory();
        QVERIFY(connected->routerHistory().isEmpty());
        QCOMPARE(SpeedTestStore().history(), QList<SpeedTestResult>{withoutRouter});
    }

    void aFailedConnectToAnotherRouterNamesThatRouter()
    {
        // The service keeps the last router's details through a failed
        // attempt; a result must not be stored under that router's name.
        connectToRouter();
        auto refusing = std::make_shared<FakeRouter>();
        refusing->connectFailure = RouterOSError::authenticationFailed();
        RouterOSCredentials other = routerLogin();
        other.host = QStringLiteral("192.0.2.77");
        awaitValue(m_service->connect(other, factoryOf(refusing), factoryOf(refusing)));
        QVERIFY(!m_service->state().isConnected());
        const auto viewModel = model();
        QCOMPARE(viewModel->routerName(), QStringLiteral("192.0.2.77"));
        QCOMPARE(viewModel->routerKey(), QStringLiteral("192.0.2.77"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSpeedTestViewModel)
#include "tst_SpeedTestViewModel.moc"
