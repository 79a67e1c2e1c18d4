#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/LinkProbe.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlockBanner.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/SpeedTest/SpeedGauge.h"
#include "Features/SpeedTest/SpeedTestHistoryModel.h"
#include "Features/SpeedTest/SpeedTestReportView.h"
#include "Features/SpeedTest/SpeedTestView.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/PacedClock.h"
#include "support/SpeedTestServer.h"
#include "support/TestEnvironment.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using Phase = SpeedTestViewModel::Phase;
using Format = SpeedTestView::ExportFormat;

namespace {

class WiredProbe : public LinkProbe
{
public:
    std::optional<QString> primaryInterface() const override { return QStringLiteral("enp3s0"); }
    std::optional<Wireless> wireless(const QString &) const override { return std::nullopt; }
    std::optional<double> baudRateMbps(const QString &) const override { return 1000; }
};

const WiredProbe wiredProbe;

SpeedTestResult sample(const QString &host = QString(), int minutes = 0)
{
    SpeedTestResult result;
    result.id = QUuid::createUuid();
    result.date = QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC).addSecs(-60 * minutes);
    if (!host.isEmpty())
        result.routerHost = host;
    result.routerName = QStringLiteral("Büro-Router");
    result.server = QStringLiteral("FRA, DE");
    result.pingMs = 12.34;
    result.jitterMs = 1.2;
    result.downloadMbps = 250.4;
    result.uploadMbps = 40;
    result.planDownloadMbps = 300;
    result.macLink = QStringLiteral("Ethernet");
    result.macLinkMbps = 1000;
    return result;
}

// The MediaBoxes of a PDF's pages.
QList<QList<double>> mediaBoxes(const QByteArray &pdf)
{
    QList<QList<double>> boxes;
    static const QRegularExpression pattern(QStringLiteral("/MediaBox\\s*\\[\\s*([-0-9. ]+)\\]"));
    auto matches = pattern.globalMatch(QString::fromLatin1(pdf));
    while (matches.hasNext()) {
        QList<double> numbers;
        for (const QString &number : matches.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            numbers.append(number.toDouble());
        boxes.append(numbers);
    }
    return boxes;
}

} // namespace

// The speed-test window: what it shows before, during and after a run
// against the speed-test service on loopback, the gauge's scale, the report
// and the exports.
class TestSpeedTestView : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    FakeApplicationActivity m_activity;
    std::unique_ptr<SpeedTestServer> m_server;
    std::unique_ptr<ConnectionService> m_service;
    QTemporaryDir m_folder;
    // The router's side session, held at its commands until the test lets go.
    std::shared_ptr<FakeRouter> m_shell;
    // The measuring windows move on only while the service moves data.
    PacedClock m_windowClock{[this] {
        return m_server ? m_server->downloadBytesSent() + m_server->uploadBytesReceived() : 0;
    }};

    std::unique_ptr<SpeedTestView> view(std::chrono::milliseconds duration = 1500ms)
    {
        SpeedTestViewModel::Environment environment;
        environment.measurement.endpoint = m_server->endpoint();
        environment.measurement.testAuthorities = {m_server->authority().certificate};
        environment.measurement.duration = duration;
        environment.measurement.rampUp = 500ms;
        environment.measurement.clock = &m_windowClock;
        environment.linkProbe = &wiredProbe;
        auto window = std::make_unique<SpeedTestView>(m_service.get(), environment);
        window->resize(900, 820);
        return window;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().remove(QLatin1String(SpeedTestStore::historyKey));
        QSettings().remove(QLatin1String(SpeedTestStore::plansKey));
        QSettings().remove(QLatin1String(SpeedTestStore::unreadableHistoryKey));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        m_server = std::make_unique<SpeedTestServer>();
        QVERIFY(m_server->listen());
        m_shell = std::make_shared<FakeRouter>(RouterOSTransportKind::ssh);
        m_service = testConnectionService(m_clock, m_activity, [this](const RouterOSCredentials &) {
            return std::shared_ptr<RouterOSShell>(m_shell);
        });
    }

    void cleanup()
    {
        m_service.reset();
        m_server.reset();
    }

    void gaugePosition_data()
    {
        QTest::addColumn<double>("mbps");
        QTest::addColumn<double>("position");
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("negative") << -3.0 << 0.0;
        QTest::newRow("not a number") << std::nan("") << 0.0;
        QTest::newRow("5") << 5.0 << 0.125;
        QTest::newRow("7.5") << 7.5 << 0.1875;
        QTest::newRow("100") << 100.0 << 0.625;
        QTest::newRow("300") << 300.0 << 0.775;
        QTest::newRow("1000") << 1000.0 << 1.0;
        QTest::newRow("2000") << 2000.0 << 1.0;
        for (int k = 0; k < SpeedGauge::marks().size(); ++k)
            QTest::addRow("mark %d", k) << SpeedGauge::marks().at(k) << double(k) / 8.0;
    }

    void gaugePosition()
    {
        QFETCH(double, mbps);
        QFETCH(double, position);
        QCOMPARE(SpeedGauge::position(mbps), position);
    }

    void gaugeTextsAndGeometry()
    {
        const QStringList labels = SpeedGauge::scaleTexts();
        QCOMPARE(labels.size(), 9);
        QCOMPARE(labels.first(), QStringLiteral("0"));
        QCOMPARE(labels.last(), QStringLiteral("1G"));
        QCOMPARE(SpeedGauge::valueText(0), QStringLiteral("0.0"));
        QCOMPARE(SpeedGauge::valueText(99.96), QStringLiteral("100.0"));
        QCOMPARE(SpeedGauge::valueText(100), QStringLiteral("100"));
        QCOMPARE(SpeedGauge::valueText(950.4), QStringLiteral("950"));
        const SpeedGauge::Geometry geometry = SpeedGauge::geometry(280, 220);
        QCOMPARE(geometry.center, QPointF(140, 145.5));
        QCOMPARE(geometry.radius, 121.5);
        // Wider than 1.25 times the height: the height decides, centred.
        const SpeedGauge::Geometry wide = SpeedGauge::geometry(600, 220);
        QCOMPARE(wide.radius, 121.5);
        QCOMPARE(wide.center.x(), 300.0);
        QCOMPARE(SpeedGauge::geometry(200, 220).radius, 84.0);
    }

    void beforeARun()
    {
        const auto window = view();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->gauge()->value(), 0.0);
        QCOMPARE(SpeedGauge::valueText(window->gauge()->shownValue()), QStringLiteral("0.0"));
        QCOMPARE(window->gauge()->label(), QStringLiteral("Bereit"));
        QCOMPARE(window->metricValues(), QStringList(4, QStringLiteral("\u2013")));
        QCOMPARE(window->actionButton()->text(), QStringLiteral("Speedtest starten"));
        QVERIFY(!window->resultSection()->isVisible());
        QVERIFY(!window->unlockBanner()->isBoxed());
        QVERIFY(window->emptyHistoryLabel()->isVisible());
        QVERIFY(!window->clearButton()->isVisible());
        QVERIFY2(clippedTexts(window.get()).isEmpty(), qPrintable(clippedTexts(window.get()).join(QStringLiteral("; "))));
    }

    void inEnglish()
    {
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        const auto window = view();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->gauge()->label(), QStringLiteral("Ready"));
        QCOMPARE(window->actionButton()->text(), QStringLiteral("Start Speed Test"));
        QCOMPARE(window->metricValues().size(), 4);
        QVERIFY2(germanLookingTexts(window.get()).isEmpty(),
                 qPrintable(germanLookingTexts(window.get()).join(QStringLiteral(" | "))));
    }

    void aWholeRunFromTheWindow()
    {
        m_server->setRateLimit(5 * 1000 * 1000);
        const auto window = view(3000ms);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->planDownField()->setText(QStringLiteral("500"));
        emit window->planDownField()->textEdited(QStringLiteral("500"));
        window->actionButton()->click();

        SpeedTestViewModel *model = window->viewModel();
        QVERIFY(waitUntil([&] { return model->phase() == Phase::download && model->liveMbps() > 0; }, 20000));
        QCOMPARE(window->gauge()->label(), QStringLiteral("Download"));
        QVERIFY(window->gauge()->isActive());
        QCOMPARE(window->actionButton()->text(), QStringLiteral("Abbrechen"));
        QVERIFY(waitUntil([&] { return window->gauge()->shownValue() > 0; }));

        QVERIFY(waitUntil([&] { return model->phase() == Phase::done || model->error(); }, 30000));
        QVERIFY2(!model->error(), qPrintable(model->error().value_or(QString())));
        QCOMPARE(window->actionButton()->text(), QStringLiteral("Erneut messen"));
        QCOMPARE(window->gauge()->label(), QStringLiteral("Download"));
        QCOMPARE(window->gauge()->value(), *model->downloadMbps());
        QVERIFY(!window->gauge()->isActive());
        QVERIFY(window->resultSection()->isVisible());
        QVERIFY(window->report());
        QCOMPARE(window->report()->barTitles(),
                 (QStringList{QStringLiteral("Tarif"), QStringLiteral("Netzwerkanschluss dieses Computers (Ethernet)"),
                              QStringLiteral("Gemessen an diesem Computer")}));
        QVERIFY(!window->report()->showsRouterNote());
        QVERIFY(window->report()->verdictText().startsWith(QStringLiteral("Du bekommst ")));
        QVERIFY(!window->routerNoteLabel()->isVisible());
        QCOMPARE(window->historyModel()->rowCount(), 1);
        QVERIFY(window->historyTable()->isVisible());
        QVERIFY(window->clearButton()->isVisible());
        for (const QString &value : window->metricValues())
            QVERIFY2(value != QStringLiteral("\u2013"), qPrintable(value));
        QVERIFY2(clippedTexts(window.get()).isEmpty(), qPrintable(clippedTexts(window.get()).join(QStringLiteral("; "))));

        // Another language builds the report anew, in place of the old one.
        const qsizetype parts = window->report()->findChildren<QWidget *>().size();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(window->report()->barTitles().value(0), QStringLiteral("Plan"));
        QCOMPARE(window->report()->findChildren<QWidget *>().size(), parts);
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        QCOMPARE(window->report()->barTitles().value(0), QStringLiteral("Tarif"));
    }

    void anUnreadableHistoryIsSaidOverTheHistory()
    {
        QSettings().setValue(QLatin1String(SpeedTestStore::historyKey), QByteArray("{\"version\":2,\"entries\":[]}"));
        const auto window = view();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!window->historyNoticeLabel()->isVisible());
        window->actionButton()->click();
        SpeedTestViewModel *model = window->viewModel();
        QVERIFY(waitUntil([&] { return model->phase() == Phase::done || model->error(); }, 30000));
        QVERIFY2(!model->error(), qPrintable(model->error().value_or(QString())));
        QVERIFY(window->historyNoticeLabel()->isVisible());
        QCOMPARE(window->historyNoticeLabel()->text(),
                 QStringLiteral("Der bisherige Verlauf ließ sich nicht lesen (vielleicht stammt er von einer neueren "
                                "Version). Er wurde unverändert aufbewahrt, der Verlauf beginnt neu."));
        QCOMPARE(window->historyModel()->rowCount(), 1);
        QVERIFY2(clippedTexts(window.get()).isEmpty(), qPrintable(clippedTexts(window.get()).join(QStringLiteral("; "))));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        QCOMPARE(window->historyNoticeLabel()->text(),
                 QStringLiteral("The previous history could not be read (it may come from a newer version). It has "
                                "been kept unchanged; the history starts anew."));
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
    }

    void theRouterPhaseShowsItsRow()
    {
        auto router = std::make_shared<FakeRouter>();
        awaitValue(m_service->connect(RouterOSCredentials{QStringLiteral("192.0.2.7"), QStringLiteral("admin"),
                                                          QStringLiteral("pw"), 443, 22},
                                      factoryOf(router), factoryOf(router)));
        m_shell->closeGate(QStringLiteral("runDiagnosticCommand"));
        m_shell->diagnosticOutput = QStringLiteral("failure: not allowed by device-mode");
        const auto window = view();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!window->routerRow()->isVisible());
        window->actionButton()->click();
        SpeedTestViewModel *model = window->viewModel();
        QVERIFY(waitUntil([&] { return model->phase() == Phase::router || model->error(); }, 30000));
        QCOMPARE(model->phase(), Phase::router);
        QVERIFY(window->routerRow()->isVisible());
        QCOMPARE(window->gauge()->label(), QStringLiteral("Router"));
        QCOMPARE(window->gauge()->value(), 0.0);
        QCOMPARE(window->actionButton()->text(), QStringLiteral("Abbrechen"));
        m_shell->openGate(QStringLiteral("runDiagnosticCommand"));
        QVERIFY(waitUntil([&] { return model->phase() == Phase::done; }, 10000));
        QVERIFY(!window->routerRow()->isVisible());
        // The router refused its download: the window offers the unlock.
        QVERIFY(window->unlockBanner()->isBoxed());
        QVERIFY(!window->routerNoteLabel()->isVisible());
    }

    void historyShowsTwentyAndExportsAll()
    {
        for (int i = 0; i < 25; ++i)
            SpeedTestStore().add(sample(QString(), i));
        SpeedTestStore().add(sample(QStringLiteral("10.9.9.9")));
        const auto window = view();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->historyModel()->rowCount(), SpeedTestHistoryModel::shownRows);
        QCOMPARE(window->historyModel()->index(0, SpeedTestHistoryModel::router).data().toString(), QStringLiteral("\u2013"));
        QCOMPARE(window->historyModel()->index(0, SpeedTestHistoryModel::download).data().toString(),
                 QStringLiteral("250 Mbit/s"));
        QCOMPARE(window->historyModel()->index(0, SpeedTestHistoryModel::ping).data().toString(), QStringLiteral("12.3 ms"));

        QString suggested;
        window->setSaveLocation([&](const QString &name, Format, bool csv) -> std::optional<QString> {
            suggested = name;
            return csv ? m_folder.filePath(QStringLiteral("Speedtest-Verlauf.csv")) : QString();
        });
        window->csvButton()->click();
        QCOMPARE(suggested, QStringLiteral("Speedtest-Verlauf.csv"));
        QFile file(m_folder.filePath(QStringLiteral("Speedtest-Verlauf.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // The header and all 25 results of this (no) router, not the other router's.
        QCOMPARE(csv.count(QLatin1Char('\n')), 26);
        QVERIFY(csv.contains(QStringLiteral(",Büro-Router,")));
        QCOMPARE(window->exportMessage(), std::optional<QString>(QStringLiteral("Gespeichert: Speedtest-Verlauf.csv")));
    }

    void clearingAsksAndKeepsTheOtherRouters()
    {
        SpeedTestStore().add(sample());
        SpeedTestStore().add(sample(QStringLiteral("10.9.9.9")));
        const auto window = view();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->historyModel()->rowCount(), 1);

        window->clearButton()->click();
        auto *question = window->findChild<QMessageBox *>(QStringLiteral("clearHistoryConfirmation"));
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("Die angezeigten Messungen werden aus dem Verlauf entfernt. "
                                                  "Die Messungen anderer Router bleiben erhalten."));
        for (QAbstractButton *button : question->buttons()) {
            if (question->buttonRole(button) == QMessageBox::RejectRole)
                button->click();
        }
        QCOMPARE(SpeedTestStore().history().size(), 2);

        window->clearButton()->click();
        question = window->findChild<QMessageBox *>(QStringLiteral("clearHistoryConfirmation"));
        QVERIFY(question);
        for (QAbstractButton *button : question->buttons()) {
            if (question->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
        }
        QVERIFY(window->emptyHistoryLabel()->isVisible());
        QCOMPARE(SpeedTestStore().history().size(), 1);
        QCOMPARE(SpeedTestStore().history().first().routerHost, std::optional<QString>(QStringLiteral("10.9.9.9")));
    }

    void exportsThePdfAndThePng()
    {
        const SpeedTestResult result = sample();
        const QString pdfPath = m_folder.filePath(QStringLiteral("report.pdf"));
        const QString pngPath = m_folder.filePath(QStringLiteral("report.png"));
        SpeedTestView::writeReport(result, QStringLiteral("de"), Format::pdf, pdfPath);
        SpeedTestView::writeReport(result, QStringLiteral("de"), Format::png, pngPath);

        const QImage image(pngPath);
        QCOMPARE(image.width(), 1536);
        const std::unique_ptr<SpeedTestReportView> report = SpeedTestReportView::exportForm(result, QStringLiteral("de"));
        QCOMPARE(report->width(), 768);
        QCOMPARE(image.height(), 2 * report->height());
        // White around the report.
        QCOMPARE(image.pixelColor(4, 4), QColor(Qt::white));

        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        const QList<QList<double>> boxes = mediaBoxes(bytes);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().value(2), 768.0);
        QCOMPARE(boxes.first().value(3), double(report->height()));
    }

    void exportMessagesAndNames()
    {
        SpeedTestResult late = sample();
        // 00:30 in a zone one hour ahead is still the 14th in UTC.
        late.date = QDateTime(QDate(2026, 3, 15), QTime(0, 30), Qt::OffsetFromUTC, 3600);
        QCOMPARE(SpeedTestView::suggestedName(late), QStringLiteral("Speedtest 2026-03-14"));

        const auto window = view();
        std::optional<QString> location = m_folder.filePath(QStringLiteral("Speedtest 2026-03-14.png"));
        QString suggested;
        window->setSaveLocation([&](const QString &name, Format, bool) {
            suggested = name;
            return location;
        });
        window->exportResult(late, Format::png);
        QCOMPARE(suggested, QStringLiteral("Speedtest 2026-03-14"));
        QCOMPARE(window->exportMessage(), std::optional<QString>(QStringLiteral("Gespeichert: Speedtest 2026-03-14.png")));
        // Cancelling keeps the earlier message.
        location.reset();
        window->exportResult(late, Format::pdf);
        QCOMPARE(window->exportMessage(), std::optional<QString>(QStringLiteral("Gespeichert: Speedtest 2026-03-14.png")));
        // A place that cannot be written reports the failure.
        location = m_folder.filePath(QStringLiteral("missing/folder/x.pdf"));
        window->exportResult(late, Format::pdf);
        QVERIFY(window->exportMessage() && !window->exportMessage()->startsWith(QStringLiteral("Gespeichert:")));
    }

    void reportParts()
    {
        SpeedTestResult result = sample(QStringLiteral("192.168.88.1"));
        result.routerName.reset();
        result.routerDownloadMbps = 310;
        result.wanPortMbps = 1000;
        result.wanInterface = QStringLiteral("ether1");
        SpeedTestReportView report(result, QStringLiteral("de"), false);
        QCOMPARE(report.barTitles().size(), 5);
        QVERIFY(report.showsRouterNote());
        QVERIFY(SpeedTestReportView::titleLine(result, QStringLiteral("de")).endsWith(
            QStringLiteral(" \u00B7 192.168.88.1 \u00B7 Cloudflare FRA, DE")));

        result.routerHost.reset();
        result.server = QStringLiteral("Cloudflare");
        const QString line = SpeedTestReportView::titleLine(result, QStringLiteral("de"));
        QVERIFY2(line.endsWith(QStringLiteral(" \u00B7 Cloudflare")) && line.count(QStringLiteral("\u00B7")) == 1,
                 qPrintable(line));

        QCOMPARE(SpeedTestReportView::cardValue(12.34), QStringLiteral("12.3"));
        QCOMPARE(SpeedTestReportView::cardValue(250.4), QStringLiteral("250"));
        QCOMPARE(SpeedTestReportView::cardValue(99.94), QStringLiteral("99.9"));
        QCOMPARE(SpeedTestReportView::cardValue(100), QStringLiteral("100"));
    }
};

KESTRUNE_TEST_MAIN(TestSpeedTestView)
#include "tst_SpeedTestView.moc"
