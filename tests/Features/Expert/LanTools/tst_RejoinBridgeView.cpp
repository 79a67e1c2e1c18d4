#include "Core/Async/ManualClock.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/RejoinBridgeView.h"
#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"
#include "Features/Shared/Widgets/ActivityButton.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "support/AsyncTestSupport.h"
#include "support/ConnectionTestSupport.h"
#include "support/FakeApplicationActivity.h"
#include "support/RestRouterFixture.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using Request = TestHttpsServer::Request;

namespace {

QJsonObject item(std::initializer_list<std::pair<const char *, const char *>> fields)
{
    QJsonObject object;
    for (const auto &[key, value] : fields)
        object.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    return object;
}

QPushButton *button(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *candidate : box->buttons()) {
        if (candidate->text() == text)
            return qobject_cast<QPushButton *>(candidate);
    }
    return nullptr;
}

} // namespace

// The rejoin page against the router's REST API on a loopback HTTPS
// server: what it shows, when it asks, and the requests it sends, in order.
class TestRejoinBridgeView : public QObject
{
    Q_OBJECT

    ManualClock clock;
    FakeApplicationActivity activity;
    std::unique_ptr<RestRouterFixture> rest;
    std::unique_ptr<ConnectionService> service;
    std::unique_ptr<RejoinBridgeViewModel> model;
    std::unique_ptr<RejoinBridgeView> page;

    ScriptedRestRouter &router() { return rest->router(); }

    void showPage()
    {
        page = std::make_unique<RejoinBridgeView>(model.get());
        page->resize(760, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(waitUntil([this] { return !model->isLoading() && !model->isReadingPlan(); }));
    }

    QStringList writtenLines() const
    {
        QStringList lines;
        for (const Request &request : rest->writes())
            lines << QString::fromUtf8(request.method + ' ' + request.target);
        return lines;
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("de"));
        rest = std::make_unique<RestRouterFixture>();
        router().setMenu("/rest/interface", {item({{"name", "ether1"}, {"type", "ether"}}),
                                             item({{"name", "ether2"}, {"type", "ether"}}),
                                             item({{"name", "bridge"}, {"type", "bridge"}})});
        router().setMenu("/rest/interface/bridge", {item({{"name", "bridge"}})});
        router().setMenu("/rest/interface/bridge/port", {});
        router().setMenu("/rest/ip/firewall/nat",
                         {item({{"chain", "srcnat"}, {"action", "masquerade"}, {"out-interface", "ether1"}})});
        activity.setActive(false);
        service = testConnectionService(clock, activity);
        awaitValue(service->connect(rest->credentials()));
        QCOMPARE(service->state(), ConnectionState::connected(RouterOSTransportKind::rest));
        service->sessionBackup().noteManualBackup(); // the backup step is the view model's test
        model = std::make_unique<RejoinBridgeViewModel>(service.get());
    }

    void cleanup()
    {
        page.reset();
        model.reset();
        awaitValue(service->disconnect());
        service.reset();
        rest.reset();
    }

    void aPortWithNothingOnItIsInsertedWithoutAsking()
    {
        showPage();
        QVERIFY(page->planCard()->isVisible());
        QCOMPARE(page->planLines()->text(),
                 QStringLiteral("Am Port hängt nichts, es wird nur die Bridge-Mitgliedschaft angelegt."));
        QVERIFY(page->actionButton()->isEnabled());
        rest->clearRequests();
        page->actionButton()->click();
        QVERIFY(!page->confirmation());
        QVERIFY(waitUntil([this] { return model->didApplySuccessfully() && !model->isLoading(); }));
        QCOMPARE(writtenLines(), QStringList{"PUT /rest/interface/bridge/port"});
        QCOMPARE(RestRouterFixture::body(rest->writes().first()),
                 QJsonObject({{"bridge", "bridge"}, {"interface", "ether2"}}));
        // The choices are read again; ether2 is a bridge port now.
        QCOMPARE(rest->requestLines().mid(1, 4),
                 (QList<QByteArray>{"GET /rest/interface", "GET /rest/interface/bridge",
                                    "GET /rest/interface/bridge/port", "GET /rest/ip/firewall/nat"}));
        QVERIFY(waitUntil([this] { return page->noPortLine()->isVisible(); }));
        QVERIFY(page->outcome()->successLine()->isVisible());
        QCOMPARE(page->outcome()->successLine()->text(), QStringLiteral("Port in Bridge eingefügt."));
        QCOMPARE(page->outcome()->doneSteps()->text(), QStringLiteral("ether2 in Bridge bridge einfügen"));
        QCOMPARE(page->outcome()->doneCard()->headerLabel()->text(), QStringLiteral("Das wurde ausgeführt"));
    }

    // Two addresses and a rule of the user's: the card names what goes,
    // the button asks first, and "Abbrechen" sends nothing.
    void removalsAreListedAndConfirmed()
    {
        router().setMenu("/rest/ip/address", {item({{".id", "*A1"}, {"address", "192.168.50.1/24"}, {"interface", "ether2"}}),
                                              item({{".id", "*A2"}, {"address", "192.168.50.1/24"}, {"interface", "bridge"}}),
                                              item({{".id", "*A3"}, {"address", "10.5.0.1/16"}, {"interface", "ether2"}})});
        router().setMenu("/rest/ip/firewall/filter",
                         {item({{".id", "*F1"}, {"chain", "forward"}, {"in-interface", "bridge"},
                                {"out-interface", "ether2"}, {"action", "accept"}, {"comment", "Drucker erlauben"}})});
        showPage();
        QCOMPARE(page->planLines()->text().split(QLatin1Char('\n')),
                 (QStringList{"Firewall-Regel mit Ausgang ether2 entfernen",
                              "    Kette forward · Eingang bridge · Ausgang ether2 · Aktion accept · Kommentar \"Drucker erlauben\"",
                              "IP-Adresse 192.168.50.1/24 von ether2 entfernen",
                              "IP-Adresse 10.5.0.1/16 von ether2 entfernen"}));
        rest->clearRequests();
        page->actionButton()->click();
        QVERIFY(page->confirmation());
        QCOMPARE(page->confirmation()->text(), QStringLiteral("Port in Bridge einfügen?"));
        QCOMPARE(page->confirmation()->informativeText(),
                 QStringLiteral("Das Netzwerk auf diesem Port (Adresse, DHCP, Isolations-Regeln) wird entfernt. Vorher "
                                "wird eine Sicherung angelegt, falls noch keine existiert."));
        button(page->confirmation(), QStringLiteral("Abbrechen"))->click();
        QVERIFY(waitUntil([this] { return !page->confirmation(); }));
        QTest::qWait(50);
        QVERIFY(rest->server().requests().isEmpty());

        page->actionButton()->click();
        button(page->confirmation(), QStringLiteral("Entfernen und einfügen"))->click();
        QVERIFY(waitUntil([this] { return model->didApplySuccessfully(); }));
        // Each by its own id: the bridge's 192.168.50.1/24 stays.
        QCOMPARE(writtenLines(), (QStringList{"DELETE /rest/ip/firewall/filter/*F1", "DELETE /rest/ip/address/*A1",
                                              "DELETE /rest/ip/address/*A3", "PUT /rest/interface/bridge/port"}));
        QCOMPARE(router().menu("/rest/ip/address").size(), 1);
        QCOMPARE(router().menu("/rest/ip/address").first().toObject().value("interface").toString(), QStringLiteral("bridge"));
    }

    void aFailedSecondStepShowsWhatWasDone()
    {
        router().setMenu("/rest/ip/address", {item({{".id", "*A1"}, {"address", "192.168.50.1/24"}, {"interface", "ether2"}})});
        router().setMenu("/rest/interface/list/member", {item({{".id", "*M1"}, {"interface", "ether2"}, {"list", "LAN"}})});
        router().setRefusal([](const Request &request) -> std::optional<QByteArray> {
            if (request.method == "DELETE" && request.target.startsWith("/rest/interface/list/member"))
                return QByteArray("not allowed");
            return std::nullopt;
        });
        showPage();
        page->actionButton()->click();
        button(page->confirmation(), QStringLiteral("Entfernen und einfügen"))->click();
        QVERIFY(waitUntil([this] { return model->applyError().has_value() && !model->isLoading(); }));
        LanToolOutcomeView *outcome = page->outcome();
        QVERIFY(outcome->doneCard()->isVisible());
        QCOMPARE(outcome->doneCard()->headerLabel()->text(), QStringLiteral("Bis zum Fehler ausgeführt"));
        QCOMPARE(outcome->doneSteps()->text(), QStringLiteral("IP-Adresse 192.168.50.1/24 von ether2 entfernen"));
        QVERIFY(outcome->errorLine()->isVisible());
        QVERIFY2(outcome->errorLine()->text().contains(QLatin1String("not allowed")), qPrintable(outcome->errorLine()->text()));
        QCOMPARE(outcome->failedStepLine()->text(), QStringLiteral("Fehlgeschlagen bei: ether2 aus Interface-Liste entfernen"));
        QVERIFY(!outcome->successLine()->isVisible());
        QVERIFY(!writtenLines().contains(QStringLiteral("PUT /rest/interface/bridge/port")));
    }

    // The router's (or the connection's) sentence is shown as it came.
    void aLoadErrorStaysUntranslated()
    {
        showPage();
        AppPreferences::instance().setValue(QLatin1String(AppPreferences::appLanguageKey), QStringLiteral("en"));
        awaitValue(service->disconnect());
        awaitValue(model->load());
        QVERIFY(page->loadErrorLine()->isVisible());
        QCOMPARE(page->loadErrorLine()->text(), QStringLiteral("Keine Verbindung zum Router."));
        // The pickers keep the choices of the last load.
        QVERIFY(!page->noPortLine()->isVisible());
        QCOMPARE(page->selectionCard()->headerLabel()->text(), QStringLiteral("Selection"));
    }

    void aFailedPlanReadShowsALine()
    {
        router().setRefusal([](const Request &request) -> std::optional<QByteArray> {
            if (request.target == "/rest/ip/pool")
                return QByteArray("busy");
            return std::nullopt;
        });
        showPage();
        QVERIFY(page->planErrorLine()->isVisible());
        QVERIFY2(page->planErrorLine()->text().startsWith(QStringLiteral("Konnte nicht lesen, was am Port hängt:")),
                 qPrintable(page->planErrorLine()->text()));
        QVERIFY(!page->planCard()->isVisible());
        QVERIFY(!page->actionButton()->isEnabled());
    }
};

KESTRUNE_TEST_MAIN(TestRejoinBridgeView)
#include "tst_RejoinBridgeView.moc"
